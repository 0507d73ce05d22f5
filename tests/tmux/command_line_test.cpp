/*
 * Runs the program as a child process and checks its exit status and text for options, unwritable
 * output and unusable terminals. Cases that need no terminal go through runCommand, whose output
 * holds the error messages as well; the two about terminal types start the program inside tmux and
 * are skipped where tmux is missing. The expected status is 0 for success, 2 for an unknown option
 * and 1 for the other failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_session.h"

namespace pvns::tmux::command_line_test {
namespace {

// None of these touches a terminal: the program's standard input is empty.
TEST(CommandLine, VersionPrintsTheVersion) {
  for (const char* option : {"--version", "-V"}) {
    const Ran ran = runCommand({TmuxSession::programPath(), option});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.output.starts_with("pvns 2.00\nCopyright (c) 2026 the Parvensa authors\n")) << ran.output;
  }
}

TEST(CommandLine, HelpPrintsAShortUsage) {
  for (const char* option : {"--help", "-h"}) {
    const Ran ran = runCommand({TmuxSession::programPath(), option});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.output.starts_with("Usage: pvns [OPTION]\n")) << ran.output;
    EXPECT_EQ(ran.output.find('\x1b'), std::string::npos) << "no terminal codes";
  }
}

TEST(CommandLine, AnUnknownOptionIsNamed) {
  const Ran ran = runCommand({TmuxSession::programPath(), "--bogus"});
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.output, "pvns: unrecognized option '--bogus'\nTry 'pvns --help' for more information.\n");
  EXPECT_EQ(runCommand({TmuxSession::programPath(), "-x"}).status, 2);
}

// A full disk or a closed standard output is an error, not a silent success.
TEST(CommandLine, AnAnswerThatCannotBeWrittenFails) {
  // /dev/full can be opened but refuses each write, while >&- leaves the program without
  // descriptor 1, so the two fail with different system messages.
  const struct {
    const char* redirect;
    const char* error;
  } cases[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& c : cases) {
    for (const char* option : {"--help", "--version"}) {
      // The shell takes the argument after the script as $0, so the path needs no escaping inside
      // the script, and exec makes the status that of the program itself.
      const std::string script = std::string("exec \"$0\" ") + option + " " + c.redirect;
      const Ran ran = runCommand({"/bin/sh", "-c", script, TmuxSession::programPath()});
      EXPECT_EQ(ran.status, 1) << script;
      EXPECT_EQ(ran.output, std::string("pvns: write error: ") + c.error + "\n") << script;
    }
  }
}

// A result nobody received fails too, a long one as a short one.
TEST(CommandLine, AResultThatCannotBeWrittenFails) {
  for (const char* redirect : {">/dev/full", ">&-"}) {
    // A short result may sit in an output buffer until the end, while a long one can fail when
    // only part of it is written; both have to end in the same message.
    for (const char* command : {"fv-sum 1000 10 1 1 --format csv", "amortize --principal 200000 --rate 6 --years 30"}) {
      const std::string script = std::string("exec \"$0\" ") + command + " " + redirect;
      const Ran ran = runCommand({"/bin/sh", "-c", script, TmuxSession::programPath()});
      EXPECT_EQ(ran.status, 1) << script;
      EXPECT_EQ(ran.output, "pvns: cannot write the result\n") << script;
    }
  }
}

// terminfo is loaded for the full screen only: a calculation, its help and
// the list of calculators never map it (glibc's loader names every file it
// maps under LD_DEBUG=files).
TEST(CommandLine, ACalculationLoadsNoTerminalLibrary) {
  const std::vector<std::vector<std::string>> runs = {
      {"fv-sum", "1000", "10", "1", "1", "--format", "csv"}, {"fv-sum", "--help"}, {"list"}, {"--version"}};
  for (const std::vector<std::string>& run : runs) {
    std::vector<std::string> arguments{TmuxSession::programPath()};
    arguments.insert(arguments.end(), run.begin(), run.end());
    const Ran ran = runCommand(arguments, {"LD_DEBUG=files", "TERM=xterm"});
    EXPECT_EQ(ran.status, 0) << run.front();
    // The next two checks look for something absent and would pass on a loader that ignores
    // LD_DEBUG, so without the libc line the test is skipped.
    if (ran.output.find("file=libc.so") == std::string::npos) GTEST_SKIP() << "the loader names no files";
    EXPECT_EQ(ran.output.find("tinfo"), std::string::npos) << run.front() << "\n" << ran.output;
    EXPECT_EQ(ran.output.find("ncurses"), std::string::npos) << run.front() << "\n" << ran.output;
  }
}

TEST(CommandLine, WithoutATerminalItSaysSoAndEnds) {
  // TERM names a usual type, so the refusal comes from the missing terminal and not from the type.
  const Ran ran = runCommand({TmuxSession::programPath()}, {"TERM=xterm"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.output, "pvns: standard input and output must be a terminal\n");
}

TEST(CommandLine, AnUnknownTerminalTypeLeavesTheTerminalAlone) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.term = "no-such-terminal"});
  EXPECT_EQ(t.waitForExit(), 1);
  EXPECT_TRUE(t.waitForText("pvns: unknown terminal type 'no-such-terminal'")) << t.capture().dump();
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
}

TEST(CommandLine, ATerminalTypeIsQuotedWithItsControlsEscaped) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // A raw \x1b[2J in the message would clear the screen; the escape byte has to appear as the
  // octal text \033 instead.
  TmuxSession t({.term = "x\x1b[2J"});
  EXPECT_EQ(t.waitForExit(), 1);
  EXPECT_TRUE(t.waitForText("pvns: unknown terminal type 'x\\033[2J'")) << t.capture().dump();
}

}  // namespace
}  // namespace pvns::tmux::command_line_test
