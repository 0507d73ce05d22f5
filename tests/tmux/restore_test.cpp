/*
 * Ends the program, or a small probe, by a key, a signal, an exception or the loss of its
 * terminal, and examines what it leaves behind. Once it has exited, the session's own line "pvns
 * ended" appears in the pane, and the tests judge the cursor, screen and colours from there. Where
 * the alternate screen works, expectRestored checks the state of the terminal. Where it is
 * switched off, a table of cases lists the exact lines that may remain. Death by a signal is
 * expected as 128 plus its number, the way shells report it.
 */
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
  // Callers wait for the exit first, so these are the modes left behind and not those in use while
  // the program ran.
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  ASSERT_TRUE(after.contains("pvns ended")) << after.dump();
  // The cursor is visible (1) and the alternate screen is not in use (0).
  EXPECT_EQ(t.format("#{cursor_flag} #{alternate_on}"), "1 0");
  for (int r = 1; r <= after.height(); ++r) {
    const auto at = after.row(r).find("pvns ended");
    if (at == std::string::npos) continue;
    // The offset found counts from 0 and columns count from 1, so text at offset 0 starts in
    // column 1. This first cell takes on any colour or attribute left switched on, and -1 is the
    // terminal's default colour.
    const Cell& first = after.cell(r, static_cast<int>(at) + 1);
    EXPECT_EQ(first.foreground, -1);
    EXPECT_EQ(first.background, -1);
    EXPECT_FALSE(first.bold || first.blink);
  }
}

// Leaves each test at the main menu with a digit typed but not entered, so that the ending
// interrupts an edit and has a changed cursor and terminal modes to put back.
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
  // The alternate screen has been left by now, so the line must have been written to the user's
  // own screen to be seen here.
  EXPECT_TRUE(t().capture().contains("Thank you for using Parvensa by Voskel"));
}

TEST_F(Ending, SigtermRestoresThenEndsByTheSignal) {
  ::kill(t().programPid(), SIGTERM);
  // SIGTERM is 15, so 143: the status of a process that died by the signal, where an ordinary exit
  // after tidying up would give a small number such as 0.
  EXPECT_EQ(t().waitForExit(), 128 + SIGTERM);
  expectRestored(t());
}

TEST_F(Ending, CtrlCInterruptsAndRestores) {
  t().keys({"C-c"});
  // The same ending asked for from the keyboard, with status 130 as SIGINT is 2.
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
  // No status means the program never ended, so this must hold before the value is read. Only a
  // nonzero status is asked for, because a sanitized build may catch the fault, print a report and
  // exit with a status of its own.
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  expectRestored(t());
}

// GNU screen with its default `altscreen off` ignores the switch back to the
// user's screen: whatever way the program ends, nothing of its screens may
// stay there, above, beside or below what is written after it (the farewell
// line, a message, the shell's report of the signal, the next program's
// line), and every cell is in the terminal's own colours.
enum class Way { keys, signal };
// One way to end and what may remain. The defaults describe an ending by keys with status 0, so
// such a case gives little more than its name, keys and lines. When a command is given, the fields
// for keys and signals are not used, since the probe ends by itself. Designated initializers must
// follow the order of the fields here.
struct IgnoredSwitchCase {
  std::string name;
  std::vector<std::string> command;  // pvns when empty
  std::vector<std::string> environment;
  std::vector<std::string> keysBeforeEnd;  // from the main menu
  std::string shownBeforeEnd;
  Way way = Way::keys;
  std::vector<std::string> endingKeys;  // Way::keys
  int endingSignal = 0;                 // Way::signal
  int status = 0;
  std::vector<std::string> linesAfter;  // every row with text, top to bottom
  friend void PrintTo(const IgnoredSwitchCase& c, std::ostream* out) { *out << c.name; }
};

class IgnoredAlternateScreen : public testing::TestWithParam<IgnoredSwitchCase> {};

TEST_P(IgnoredAlternateScreen, NothingOfTheProgramStaysOnAnyRow) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const IgnoredSwitchCase& c = GetParam();
  // With the alternate screen off, the program draws straight onto the user's screen, and nothing
  // but its own clearing can remove what it drew.
  TmuxSession t({.command = c.command, .environment = c.environment, .alternateScreen = false});
  if (c.command.empty()) {
    ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
    t.keys({"Space"});
    ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
    if (!c.keysBeforeEnd.empty()) {
      for (const std::string& key : c.keysBeforeEnd) t.keys({key});
      // Waits for the screen those keys lead to, so that the ending strikes there and not on the
      // way.
      ASSERT_TRUE(t.waitForText(c.shownBeforeEnd)) << t.capture().dump();
    }
    if (c.way == Way::keys) t.keys(c.endingKeys);
    if (c.way == Way::signal) ::kill(t.programPid(), c.endingSignal);
  }
  ASSERT_EQ(t.waitForExit(), c.status) << t.capture().dump();
  const Capture after = t.waitFor([](const Capture& screen) { return screen.contains("pvns ended"); });
  EXPECT_EQ(t.format("#{alternate_on}"), "0");

  std::vector<std::string> lines;
  for (int r = 1; r <= after.height(); ++r) {
    if (!after.row(r).empty()) lines.push_back(after.row(r));
    // Blank cells are examined too: a space with a coloured background leaves no text in its row
    // but would still be seen.
    for (int column = 1; column <= static_cast<int>(after.rows[static_cast<std::size_t>(r - 1)].size()); ++column) {
      const Cell& cell = after.cell(r, column);
      if (cell.foreground == -1 && cell.background == -1 && !cell.bold && !cell.blink && !cell.reverse) continue;
      ADD_FAILURE() << "row " << r << " column " << column << " is not in the terminal's own colours\n" << after.dump();
      // One stray cell is enough to fail. Going on could report a whole coloured screen cell by
      // cell, each time with a full dump.
      return;
    }
  }
  // Compares the complete list in order, so a leftover menu row fails as an extra entry, and a
  // missing farewell or signal report fails as well.
  EXPECT_EQ(lines, c.linesAfter) << after.dump();
}

const std::string farewell = "Thank you for using Parvensa by Voskel";
const std::vector<std::string> afterFarewell = {farewell, "pvns ended"};
// Also what is left after SIGINT, for which the shell prints no report, unlike "Terminated" or
// "Hangup".
const std::vector<std::string> ended = {"pvns ended"};
// Two menu choices, each confirmed with Enter, that lead into a calculator's first field.
const std::vector<std::string> fromTheField = {"1", "Enter", "1", "Enter"};
constexpr std::string_view fieldShown = "Principle Amount";

// The lines expected after a signal include the shell's own message, so they depend on its
// wording. The last argument turns each case's name into part of the test's name, which GoogleTest
// requires to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ending, IgnoredAlternateScreen,
    testing::Values(
        IgnoredSwitchCase{.name = "EscapeFromTheMainMenu", .endingKeys = {"Escape"}, .linesAfter = afterFarewell},
        IgnoredSwitchCase{.name = "EscapeFromTheLoansTypeMenu",
                          .keysBeforeEnd = {"7", "Enter"},
                          .shownBeforeEnd = "Loan Amortization Type",
                          .endingKeys = {"Escape"},
                          .linesAfter = afterFarewell},
        IgnoredSwitchCase{.name = "EscapeInACalculatorsField",
                          .keysBeforeEnd = fromTheField,
                          .shownBeforeEnd = std::string(fieldShown),
                          .endingKeys = {"Escape"},
                          .linesAfter = afterFarewell},
        IgnoredSwitchCase{.name = "CtrlC", .endingKeys = {"C-c"}, .status = 128 + SIGINT, .linesAfter = ended},
        IgnoredSwitchCase{.name = "CtrlBackslash",
                          .endingKeys = {"C-\\"},
                          .status = 128 + SIGQUIT,
                          .linesAfter = {"Quit", "pvns ended"}},
        IgnoredSwitchCase{.name = "Sigterm",
                          .keysBeforeEnd = fromTheField,
                          .shownBeforeEnd = std::string(fieldShown),
                          .way = Way::signal,
                          .endingSignal = SIGTERM,
                          .status = 128 + SIGTERM,
                          .linesAfter = {"Terminated", "pvns ended"}},
        IgnoredSwitchCase{.name = "Sighup",
                          .way = Way::signal,
                          .endingSignal = SIGHUP,
                          .status = 128 + SIGHUP,
                          .linesAfter = {"Hangup", "pvns ended"}},
        IgnoredSwitchCase{
            .name = "Sigint", .way = Way::signal, .endingSignal = SIGINT, .status = 128 + SIGINT, .linesAfter = ended},
        IgnoredSwitchCase{.name = "Sigquit",
                          .way = Way::signal,
                          .endingSignal = SIGQUIT,
                          .status = 128 + SIGQUIT,
                          .linesAfter = {"Quit", "pvns ended"}},
        // The sanitizers' report of a crash would be a message of its own.
        IgnoredSwitchCase{.name = "Crash",
                          .environment = {"ASAN_OPTIONS=handle_segv=0"},
                          .way = Way::signal,
                          .endingSignal = SIGSEGV,
                          .status = 128 + SIGSEGV,
                          .linesAfter = {"Segmentation fault", "pvns ended"}},
        IgnoredSwitchCase{.name = "AnExceptionThroughTheTerminal",
                          .command = {TmuxSession::probePath(), "throw"},
                          .status = 1,
                          .linesAfter = {"caught: unexpected", "pvns ended"}},
        IgnoredSwitchCase{.name = "StdTerminate",
                          .command = {TmuxSession::probePath(), "terminate"},
                          .status = 128 + SIGABRT,
                          .linesAfter = {"Aborted", "pvns ended"}}),
    [](const testing::TestParamInfo<IgnoredSwitchCase>& c) { return c.param.name; });

TEST(UnexpectedEnds, AnExceptionUnwindingThroughTheTerminalRestoresIt) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.command = {TmuxSession::probePath(), "throw"}});
  EXPECT_EQ(t.waitForExit(), 1);
  expectRestored(t);
  const Capture after = t.capture();
  EXPECT_FALSE(after.contains("probe running")) << after.dump();  // gone with the alternate screen
  // The message must outlive the alternate screen: written before the switch back, it would have
  // vanished with it.
  EXPECT_TRUE(after.contains("caught: unexpected")) << after.dump();
}

// std::terminate does not unwind the stack, so the restoring cannot be left to destructors here.
// SIGABRT is 6, hence status 134.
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
  // Makes sure that the program outlived its start, so that its end below can be put down to
  // losing the terminal.
  ASSERT_TRUE(t.programAlive());
  t.killPane();
  // With the pane gone there is no screen left to wait for, so the process itself is polled. A
  // program that kept retrying its failed reads would still be alive after the ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (t.programAlive() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(t.programAlive());
}

}  // namespace
}  // namespace pvns::tmux::restore_test
