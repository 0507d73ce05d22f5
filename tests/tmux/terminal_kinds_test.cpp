/*
 * Runs pvns in tmux panes under different terminal types, sizes and ways of ending, then checks
 * the screen, the tty modes and the exit status it leaves behind. Keys reach the program some time
 * after they are sent, so the tests wait for the effect of one before sending the next. FromAShell
 * starts the program by hand from an interactive shell, to see that shell's screen come back. The
 * other tests leave the start to the session's own script, which records status and modes and
 * prints "pvns ended" below whatever the program left.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <thread>

#include "tmux_session.h"

namespace pvns::tmux::terminal_kinds_test {
namespace {

constexpr std::string_view farewellLine = "Thank you for using Parvensa by Voskel";

// A shell in the pane with some output of its own, then the program started
// from it and taken to the main menu.
class FromAShell : public testing::Test {
 protected:
  void SetUp() override {
    NEED_TMUX();
    t_.emplace(SessionOptions{.shell = true});
    ASSERT_TRUE(t().waitForText("$")) << t().capture().dump();
    t().type("echo earlier output\r");
    // waitFor returns its last capture on a timeout too, so the condition is tested again on what
    // came back. Row 1 holds the typed command, row 2 its output and row 3 the next prompt, whose
    // trailing blank row() drops: "$ " reads as "$".
    ASSERT_TRUE(t().waitFor([](const Capture& c) { return c.row(3) == "$"; }).row(3) == "$") << t().capture().dump();
    t().type("\"$PVNS\"\r");
    ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
    EXPECT_EQ(t().format("#{alternate_on}"), "1");
    t().keys({"Space"});
    ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
  }
  TmuxSession& t() { return *t_; }

  // The shell's screen as it was before the program, and the next prompt.
  Capture expectShellScreen() {
    // Row 3 holds the command line that started the program, so a new prompt can stand in row 4 at
    // the earliest, or in row 5 below the farewell line. The search from row 4 down serves both
    // endings.
    const Capture after = t().waitFor([&](const Capture& c) {
      for (int r = 4; r <= c.height(); ++r)
        if (c.row(r) == "$") return true;
      return false;
    });
    EXPECT_EQ(after.row(1), "$ echo earlier output") << after.dump();
    EXPECT_EQ(after.row(2), "earlier output") << after.dump();
    EXPECT_EQ(after.row(3), "$ \"$PVNS\"") << after.dump();
    EXPECT_FALSE(after.contains("MAIN MENU")) << after.dump();
    EXPECT_EQ(t().format("#{cursor_flag} #{alternate_on}"), "1 0");
    return after;
  }
  // Empty until SetUp has passed NEED_TMUX: a plain member would have started tmux before the test
  // could be skipped.
  std::optional<TmuxSession> t_;
};

TEST_F(FromAShell, AfterEscapeTheShellsScreenIsBackWithTheFarewellLineBelowIt) {
  t().keys({"Escape"});
  const Capture after = expectShellScreen();
  EXPECT_EQ(after.row(4), farewellLine) << after.dump();
  EXPECT_EQ(after.row(5), "$") << after.dump();
  // In the terminal's own colours, which suit its theme, light or dark.
  EXPECT_EQ(after.cell(4, 1).foreground, -1);
  EXPECT_EQ(after.cell(4, 1).background, -1);
  EXPECT_FALSE(after.cell(4, 1).bold);
  EXPECT_EQ(after.cell(5, 1).foreground, -1) << "and the prompt too";
}

TEST_F(FromAShell, ASignalLeavesTheShellsScreenWithoutTheFarewellLine) {
  t().keys({"C-c"});
  const Capture after = expectShellScreen();
  EXPECT_FALSE(after.contains(farewellLine)) << after.dump();
}

TEST(TerminalKinds, ADumbTerminalIsRefusedBeforeAnythingIsDrawn) {
  NEED_TMUX();
  TmuxSession t({.term = "dumb"});
  EXPECT_EQ(t.waitForExit(), 1);
  // The script writes the status file before it prints this line, so a known exit status does not
  // mean the line is on screen yet.
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  EXPECT_EQ(after.row(1), "pvns: terminal type 'dumb' cannot position the cursor") << after.dump();
  EXPECT_EQ(after.row(2), "pvns ended") << after.dump();
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
}

TEST(TerminalKinds, Vt100PaddingNeverReachesTheScreen) {
  NEED_TMUX();
  TmuxSession t({.term = "vt100"});
  // Terminfo strings may hold delays written as $<5>, which tputs takes out. One sent without it
  // would show its "$<" as text in some row.
  auto noPadding = [](const Capture& c) {
    for (int r = 1; r <= c.height(); ++r)
      if (c.row(r).find("$<") != std::string::npos) return false;
    return true;
  };
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  EXPECT_TRUE(noPadding(t.capture())) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  t.type("7");
  const Capture typed = t.waitFor([](const Capture& c) { return c.text(20, 26, 1) == "7"; });
  EXPECT_TRUE(noPadding(typed)) << typed.dump();
  EXPECT_TRUE(typed.cell(20, 26).reverse) << "the field in reverse video";
  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0);
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  EXPECT_TRUE(noPadding(after)) << after.dump();
  // No alternate screen on a vt100: the last screen stays, the version line
  // on it, moved up as the shell's lines came below it.
  EXPECT_TRUE(after.contains(std::string("        ") + std::string(farewellLine))) << after.dump();
  EXPECT_TRUE(after.contains(" Version: 2.00")) << after.dump();
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
}

TEST(TerminalKinds, NoColorSendsNoColourAndKeepsFieldsAndHighlightsVisible) {
  NEED_TMUX();
  TmuxSession t({.environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  const Capture menu = t.waitFor([](const Capture& c) { return c.text(20, 26, 2) == "░░"; });
  // ASSERT stops at the first coloured cell, where EXPECT could report up to 25 x 80 x 2 = 4000
  // failures.
  for (int r = 1; r <= menu.height(); ++r)
    for (int c = 1; c <= 80; ++c) {
      ASSERT_EQ(menu.cell(r, c).foreground, -1) << "row " << r << " column " << c;
      ASSERT_EQ(menu.cell(r, c).background, -1) << "row " << r << " column " << c;
    }
  EXPECT_TRUE(menu.cell(20, 26).reverse) << "the field";
  EXPECT_TRUE(menu.cell(7, 5).bold) << "MAIN MENU, light green";
  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0);
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  ASSERT_EQ(after.row(1), farewellLine) << after.dump();
  EXPECT_EQ(after.cell(1, 1).foreground, -1) << "no colour for the farewell line either";
}

TEST(TerminalKinds, TermLinuxInAnEmulatorRingsTheBellNotTheConsoleTones) {
  NEED_TMUX();
  // Only a real virtual console plays tones; asked of the tty, not of TERM.
  TmuxSession t({.term = "linux"});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  t.type("x");
  // bells() returns once the count has held still for 500 ms, so a second ring close behind the
  // first would make this 2.
  EXPECT_EQ(t.bells(), 1);
  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0);
  EXPECT_EQ(t.bells(), 1);
}

// Started in a terminal far too small, then given room.
class TinyAtStart : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TinyAtStart, TheNoticeThenTheProgramAndTheTerminalLeftWhole) {
  NEED_TMUX();
  const auto [columns, rows] = GetParam();
  TmuxSession t({.columns = columns, .rows = rows});
  // Only the first letter is looked for, since in a pane of 1x1 no more of the notice fits.
  const Capture tiny = t.waitFor([](const Capture& c) { return c.row(1).starts_with("P"); });
  ASSERT_TRUE(tiny.row(1).starts_with("P")) << tiny.dump();
  EXPECT_EQ(t.format("#{alternate_on}"), "1");
  t.resize(80, 25);
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0);
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  // Where the user's screen has its cursor after the resizes is the
  // terminal's business; the line is whole and at the left edge.
  int at = 1;
  while (at < after.height() && after.row(at) != farewellLine) ++at;
  EXPECT_EQ(after.row(at), farewellLine) << after.dump();
  EXPECT_EQ(after.row(at + 1), "pvns ended") << after.dump();
  EXPECT_FALSE(after.contains("\x1b") || after.contains("[1")) << "no cut-off sequence\n" << after.dump();
  EXPECT_EQ(t.format("#{cursor_flag} #{alternate_on}"), "1 0");
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(TerminalKinds, TinyAtStart,
                         testing::Values(std::pair{1, 1}, std::pair{2, 1}, std::pair{5, 1}, std::pair{1, 2}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& c) {
                           return std::to_string(c.param.first) + "x" + std::to_string(c.param.second);
                         });

class StalledTerminal : public testing::TestWithParam<int> {};

TEST_P(StalledTerminal, ASignalEndsTheProgramWithinASecond) {
  NEED_TMUX();
  const int signal = GetParam();
  TmuxSession t;
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  const int program = t.programPid();
  const int server = t.serverPid();
  // serverPid() gives 0 when tmux answers with no number, and kill() on 0 would stop the test's
  // own process group. From the SIGSTOP to the SIGCONT no tmux command gets an answer, so only
  // calls that use files and /proc, such as programAlive(), can be made in between.
  ASSERT_GT(server, 0);
  // The terminal stops reading; each SIGCONT has the program draw its whole
  // screen again, until its writes block.
  ASSERT_EQ(::kill(server, SIGSTOP), 0);
  for (int i = 0; i < 300; ++i) {
    ::kill(program, SIGCONT);
    // Pending signals of one kind merge into one, so without the pauses the 300 could end up as a
    // few redraws, perhaps too few to fill the terminal's buffer.
    std::this_thread::sleep_for(1ms);
  }
  std::this_thread::sleep_for(200ms);
  // Had it ended already, the time taken below would prove nothing.
  ASSERT_TRUE(t.programAlive());
  const auto sent = std::chrono::steady_clock::now();
  ::kill(program, signal);
  while (t.programAlive() && std::chrono::steady_clock::now() - sent < 5s) std::this_thread::sleep_for(10ms);
  // Taken before the server goes on, so the program has to end with its output still stuck. The 5
  // s only keep a failing run from waiting for ever.
  const auto took = std::chrono::steady_clock::now() - sent;
  ::kill(server, SIGCONT);
  EXPECT_FALSE(t.programAlive());
  EXPECT_LT(took, 1s);
  // For SIGTERM, number 15, this is 128 + 15 = 143, as a shell reports a death by signal.
  EXPECT_EQ(t.waitForExit(), 128 + signal);
}

INSTANTIATE_TEST_SUITE_P(TerminalKinds, StalledTerminal, testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGHUP),
                         [](const testing::TestParamInfo<int>& c) { return std::string(sigabbrev_np(c.param)); });

}  // namespace
}  // namespace pvns::tmux::terminal_kinds_test
