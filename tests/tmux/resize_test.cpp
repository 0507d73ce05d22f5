/*
 * Runs the program in a real tmux window, changes the window's size under it and compares what it
 * draws with what it drew before. The fixture brings each of its tests to the main menu and keeps
 * a capture of it, and those tests resize, wait for the rows to match that capture again and then,
 * in some cases, press keys to see that input still counts. Three tests stand outside the fixture
 * because they begin at the title screen or in a shell that can stop and continue the program.
 * Redrawing takes time, so the tests wait for an expected screen before they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace pvns::tmux::resize_test {
namespace {

// Just the part of the notice that does not depend on the window's size. At 22 characters it also
// stays whole on row 1 of a 40-column window, where the full sentence wraps.
constexpr std::string_view notice = "Parvensa needs 80 x 24";

class Resizing : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    t_.emplace();
    ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
    t().keys({"Space"});
    ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
    // The title can appear while the rest is still being drawn. The capture is the reference for
    // later comparisons, so it is taken once the bottom row has arrived.
    menu_ = t().waitFor([](const Capture& c) { return c.row(25) == " Version: 2.00"; });
    ASSERT_EQ(menu_.row(25), " Version: 2.00") << menu_.dump();
  }

  TmuxSession& t() { return *t_; }

  // Waits until rows 1..rows of the screen show the menu as it was.
  Capture showsMenu(int rows) {
    return t().waitFor([&](const Capture& c) {
      // A capture from before the window has grown has too few rows to compare, so it counts as
      // not there yet.
      if (c.height() < rows) return false;
      for (int r = 1; r <= rows; ++r)
        if (c.row(r) != menu_.row(r)) return false;
      return true;
    });
  }

  // When the wait runs out, the last capture is compared again row by row, so that the failure
  // names the first row that differs.
  void expectMenu(int rows) {
    const Capture now = showsMenu(rows);
    for (int r = 1; r <= rows; ++r) ASSERT_EQ(now.row(r), menu_.row(r)) << "row " << r << "\n" << now.dump();
  }

  // Empty until tmux is known to be there, so a skipped test starts no session.
  std::optional<TmuxSession> t_;
  Capture menu_;
};

TEST_F(Resizing, TooSmallShowsANoticeAndTheProgramCarriesOnWhenLargeEnough) {
  // Too small both ways, and the notice must give the actual size.
  t().resize(60, 20);
  const Capture small = t().waitFor([](const Capture& c) { return c.row(1).starts_with(notice); });
  EXPECT_EQ(small.row(1), "Parvensa needs 80 x 24; this terminal is 60 x 20.");
  EXPECT_EQ(small.row(2), "Make it larger to go on, or press Ctrl+C to quit.");
  for (int r = 3; r <= small.height(); ++r) EXPECT_EQ(small.row(r), "") << small.dump();

  t().resize(80, 25);
  expectMenu(25);
  t().keys({"F1"});
  EXPECT_TRUE(t().waitForText("Accounting Ratio Reference Card")) << t().capture().dump();
}

// The smallest size accepted: the notice must not replace the menu, and the bottom row must come
// back when there is room again.
TEST_F(Resizing, At80By24RowTwentyFiveIsLeftOut) {
  t().resize(80, 24);
  expectMenu(24);
  EXPECT_EQ(t().capture().height(), 24);
  t().resize(80, 25);
  expectMenu(25);
}

TEST_F(Resizing, ALargerTerminalShowsTheScreenTopLeftAndBlankAround) {
  t().resize(100, 30);
  const Capture large = showsMenu(25);
  for (int r = 1; r <= 25; ++r) {
    ASSERT_EQ(large.row(r), menu_.row(r)) << "row " << r << "\n" << large.dump();
    // Columns 81 to 100, everything to the right of the 80-column screen.
    EXPECT_EQ(large.text(r, 81, 20), std::string(20, ' '));
  }
  for (int r = 26; r <= 30; ++r) EXPECT_EQ(large.row(r), "") << large.dump();
}

TEST_F(Resizing, KeysTypedWhileTooSmallAreDiscardedNotActedOnUnseen) {
  // Tall enough but too narrow: the width alone must bring the notice.
  t().resize(70, 25);
  ASSERT_TRUE(t().waitForText(notice));
  t().keys({"F1"});
  t().type("7");
  // Gives the program time to read both keys while still too small. Were the window enlarged at
  // once, they might be read afterwards and rightly count.
  std::this_thread::sleep_for(300ms);
  t().resize(80, 25);
  expectMenu(25);
  EXPECT_EQ(t().capture().text(20, 26, 2), "░░");
  t().type("3");  // and keys typed afterwards count again
  EXPECT_EQ(t().waitFor([](const Capture& c) { return c.text(20, 26, 2) == "3░"; }).text(20, 26, 2), "3░");
}

TEST_F(Resizing, AStormOfResizesLeavesTheScreenWhole) {
  // Six sizes in turn, from 50 x 15 and 100 x 25 to 100 x 35, with no wait between them. The width
  // crosses the limit at each step, and 100 x 15 is too low although wide enough.
  for (int i = 0; i < 40; ++i) t().resize(50 + i % 2 * 50, 15 + i % 3 * 10);
  t().resize(80, 25);
  expectMenu(25);
  EXPECT_TRUE(t().programAlive());
}

TEST(ResizingTheTitle, AResizeIsNoKey) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t;
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  // Any key would dismiss the title screen; resizes must not.
  t.resize(100, 30);
  t.resize(80, 24);
  t.resize(80, 25);
  t.waitFor([](const Capture& c) { return c.height() == 25 && c.contains("Press A Key"); });
  // Time for a wrongly dismissed title to give way to the menu, which the check right after the
  // resize could miss.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(t.capture().contains("Press A Key To Continue!")) << t.capture().dump();
  EXPECT_FALSE(t.capture().contains("MAIN MENU"));
}

TEST(Suspending, CtrlZSuspendsAndResumingRedraws) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.shell = true});
  ASSERT_TRUE(t.waitForText("$")) << t.capture().dump();
  t.type("\"$PVNS\"\r");
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();

  t.keys({"C-z"});
  // Back at the shell: clear its screen, then bring the program back.
  const Capture stopped = t.waitFor([](const Capture& c) { return c.contains("Stopped"); });
  ASSERT_TRUE(stopped.contains("Stopped")) << stopped.dump();
  // With the shell's screen wiped first, whatever is seen afterwards was drawn on resuming and is
  // not left over.
  t.type("printf '\\033[H\\033[2J'; fg\r");
  const Capture resumed =
      t.waitFor([](const Capture& c) { return c.contains("MAIN MENU") && c.contains("Version: 2.00"); });
  EXPECT_EQ(resumed.row(10), "  [ 1]  Future Value Functions         [ 2]  Present Value Functions") << resumed.dump();
  EXPECT_EQ(resumed.row(25), " Version: 2.00") << resumed.dump();
  // And it still takes keys.
  t.keys({"F1"});
  EXPECT_TRUE(t.waitForText("Accounting Ratio Reference Card")) << t.capture().dump();
}

// Resized while stopped, only the shell hears of it: the program reads the
// size again when it is continued, shows the notice the small window needs,
// discards what is typed meanwhile, and comes back whole when the window grows.
TEST(Suspending, ResizedWhileStoppedShowsTheNoticeThenTheScreenOnceLargeAgain) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.shell = true});
  ASSERT_TRUE(t.waitForText("$")) << t.capture().dump();
  t.type("\"$PVNS\"\r");
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();

  t.keys({"C-z"});
  ASSERT_TRUE(t.waitForText("Stopped")) << t.capture().dump();
  t.resize(40, 10);
  // The new size must be in force before the program is continued.
  t.waitFor([](const Capture& c) { return c.height() == 10; });
  t.type("fg\r");
  const Capture small = t.waitFor([](const Capture& c) { return c.row(1).starts_with(notice); });
  // Both sentences break after exactly 40 characters, so the notice takes four rows here instead
  // of two.
  const std::vector<std::string> noticeRows = {"Parvensa needs 80 x 24; this terminal is", "40 x 10.",
                                               "Make it larger to go on, or press Ctrl+C", "to quit."};
  for (int r = 1; r <= small.height(); ++r)
    EXPECT_EQ(small.row(r), r <= 4 ? noticeRows[static_cast<std::size_t>(r - 1)] : "") << small.dump();

  t.keys({"1", "Enter"});  // unseen: discarded, not acted on
  std::this_thread::sleep_for(300ms);
  t.resize(80, 25);
  const Capture menu =
      t.waitFor([](const Capture& c) { return c.contains("MAIN MENU") && c.row(25) == " Version: 2.00"; });
  EXPECT_EQ(menu.row(10), "  [ 1]  Future Value Functions         [ 2]  Present Value Functions") << menu.dump();
  EXPECT_EQ(menu.text(20, 26, 2), "░░") << menu.dump();
  t.type("3");
  EXPECT_EQ(t.waitFor([](const Capture& c) { return c.text(20, 26, 2) == "3░"; }).text(20, 26, 2), "3░");
}

}  // namespace
}  // namespace pvns::tmux::resize_test
