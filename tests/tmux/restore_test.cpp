#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace pvns::tmux::restore_test {
namespace {

// After the program, however it ended: the terminal's modes as they were,
// the cursor shown, the alternate screen left, and the next program's text
// in the terminal's own colours.
void expectRestored(TmuxSession& t) {
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  ASSERT_TRUE(after.contains("pvns ended")) << after.dump();
  EXPECT_EQ(t.format("#{cursor_flag} #{alternate_on}"), "1 0");
  for (int r = 1; r <= after.height(); ++r) {
    const auto at = after.row(r).find("pvns ended");
    if (at == std::string::npos) continue;
    const Cell& first = after.cell(r, static_cast<int>(at) + 1);
    EXPECT_EQ(first.foreground, -1);
    EXPECT_EQ(first.background, -1);
    EXPECT_FALSE(first.bold || first.blink);
  }
}

class Ending : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    t_.emplace();
    ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
    t().keys({"Space"});
    ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
    t().type("1");  // the cursor shown, in the middle of an edit
    t().waitFor([](const Capture& c) { return c.text(20, 26, 1) == "1"; });
  }
  TmuxSession& t() { return *t_; }
  std::optional<TmuxSession> t_;
};

TEST_F(Ending, TheFarewellRestoresAndLeavesItsLineOnTheUsersScreen) {
  t().keys({"Escape"});
  ASSERT_EQ(t().waitForExit(), 0);
  expectRestored(t());
  EXPECT_TRUE(t().capture().contains("Thank you for using Parvensa by Voskel"));
}

TEST_F(Ending, SigtermRestoresThenEndsByTheSignal) {
  ::kill(t().programPid(), SIGTERM);
  EXPECT_EQ(t().waitForExit(), 128 + SIGTERM);
  expectRestored(t());
}

TEST_F(Ending, CtrlCInterruptsAndRestores) {
  t().keys({"C-c"});
  EXPECT_EQ(t().waitForExit(), 128 + SIGINT);
  expectRestored(t());
}

TEST_F(Ending, CtrlBackslashQuitsAndRestores) {
  t().keys({"C-\\"});
  EXPECT_EQ(t().waitForExit(), 128 + SIGQUIT);
  expectRestored(t());
}

TEST_F(Ending, SighupRestoresThenEndsByTheSignal) {
  ::kill(t().programPid(), SIGHUP);
  EXPECT_EQ(t().waitForExit(), 128 + SIGHUP);
  expectRestored(t());
}

TEST_F(Ending, ACrashRestoresWithWhatWasPreparedAtStartUp) {
  ::kill(t().programPid(), SIGSEGV);
  const auto status = t().waitForExit();
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  expectRestored(t());
}

// GNU screen with its default `altscreen off` ignores the switch back to the
// user's screen: the farewell line lands on the program's last screen, and
// must stand alone there, in the terminal's own colours, with nothing of that
// screen beside or below it.
struct IgnoredSwitchCase {
  std::string name;
  std::vector<std::string> keysBeforeEscape;  // from the main menu
  std::string shownBeforeEscape;
  friend void PrintTo(const IgnoredSwitchCase& c, std::ostream* out) { *out << c.name; }
};

class IgnoredAlternateScreen : public testing::TestWithParam<IgnoredSwitchCase> {};

TEST_P(IgnoredAlternateScreen, TheFarewellLineStandsAloneInPlainColours) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const IgnoredSwitchCase& c = GetParam();
  TmuxSession t({.alternateScreen = false});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  if (!c.keysBeforeEscape.empty()) {
    t.keys(c.keysBeforeEscape);
    ASSERT_TRUE(t.waitForText(c.shownBeforeEscape)) << t.capture().dump();
  }
  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0) << t.capture().dump();
  const Capture after = t.waitFor([](const Capture& screen) { return screen.contains("pvns ended"); });
  EXPECT_EQ(t.format("#{alternate_on}"), "0");

  constexpr std::string_view farewell = "Thank you for using Parvensa by Voskel";
  int farewellRow = 0;
  for (int r = 1; r <= after.height(); ++r)
    if (after.row(r).find(farewell) != std::string::npos) farewellRow = r;
  ASSERT_GT(farewellRow, 0) << after.dump();
  EXPECT_EQ(after.row(farewellRow), farewell) << after.dump();
  for (int column = 1; column <= 80; ++column) {
    const Cell& cell = after.cell(farewellRow, column);
    if (cell.foreground == -1 && cell.background == -1 && !cell.bold && !cell.blink && !cell.reverse) continue;
    ADD_FAILURE() << "column " << column << " of the farewell line is not in plain colours";
    break;
  }
  ASSERT_LT(farewellRow, after.height()) << after.dump();
  EXPECT_EQ(after.row(farewellRow + 1), "pvns ended") << after.dump();
  for (int r = farewellRow + 2; r <= after.height(); ++r) {
    EXPECT_EQ(after.row(r), "") << "row " << r << " below the farewell line:\n" << after.dump();
    EXPECT_EQ(after.cell(r, 1).background, -1) << "row " << r << " below the farewell line";
  }
  EXPECT_FALSE(after.contains("Version: 2.00")) << after.dump();
}

INSTANTIATE_TEST_SUITE_P(Ending, IgnoredAlternateScreen,
                         testing::Values(IgnoredSwitchCase{"FromTheMainMenu", {}, ""},
                                         IgnoredSwitchCase{
                                             "FromTheLoansTypeMenu", {"7", "Enter"}, "Loan Amortization Type"}),
                         [](const testing::TestParamInfo<IgnoredSwitchCase>& c) { return c.param.name; });

TEST(UnexpectedEnds, AnExceptionUnwindingThroughTheTerminalRestoresIt) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.command = {TmuxSession::probePath(), "throw"}});
  EXPECT_EQ(t.waitForExit(), 1);
  expectRestored(t);
  const Capture after = t.capture();
  EXPECT_FALSE(after.contains("probe running")) << after.dump();  // gone with the alternate screen
  EXPECT_TRUE(after.contains("caught: unexpected")) << after.dump();
}

TEST(UnexpectedEnds, StdTerminateRestoresThenAborts) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.command = {TmuxSession::probePath(), "terminate"}});
  EXPECT_EQ(t.waitForExit(), 128 + SIGABRT);
  expectRestored(t);
}

TEST(TerminalGone, TheProgramEndsInsteadOfSpinning) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // Started as under nohup, so no hangup signal ends it: only its reads
  // failing tell it the terminal has gone.
  // (The leak check at exit of a sanitized build stops the process with
  // ptrace; the hangup's SIGCONT can undo that stop and hang the check.)
  TmuxSession t({.environment = {"ASAN_OPTIONS=detect_leaks=0"}, .ignoreHangup = true});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  ASSERT_TRUE(t.programAlive());
  t.killPane();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (t.programAlive() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(t.programAlive());
}

}  // namespace
}  // namespace pvns::tmux::restore_test
