#include <gtest/gtest.h>

#include "tmux_session.h"

namespace pvns::tmux {
namespace {

// None of these touches a terminal: the program's standard input is empty.
TEST(CommandLine, VersionPrintsTheVersion) {
  const Ran ran = runCommand({TmuxSession::programPath(), "--version"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.output, "2.00\n");
}

TEST(CommandLine, HelpPrintsAShortUsage) {
  const Ran ran = runCommand({TmuxSession::programPath(), "--help"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_TRUE(ran.output.starts_with("Usage: pvns [--help | --version]\n")) << ran.output;
  EXPECT_EQ(ran.output.find('\x1b'), std::string::npos) << "no terminal codes";
}

TEST(CommandLine, AnUnknownArgumentIsRefused) {
  for (const char* argument : {"--colour", "-h", "1"}) {
    const Ran ran = runCommand({TmuxSession::programPath(), argument});
    EXPECT_EQ(ran.status, 2) << argument;
    EXPECT_TRUE(ran.output.starts_with("Usage: pvns")) << ran.output;
  }
  EXPECT_EQ(runCommand({TmuxSession::programPath(), "--version", "--help"}).status, 2);
}

TEST(CommandLine, WithoutATerminalItSaysSoAndEnds) {
  const Ran ran = runCommand({TmuxSession::programPath()}, {"TERM=xterm"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.output, "pvns: standard input and output must be a terminal\n");
}

TEST(CommandLine, AnUnknownTerminalTypeLeavesTheTerminalAlone) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession t({.term = "no-such-terminal"});
  EXPECT_EQ(t.waitForExit(), 1);
  EXPECT_TRUE(t.waitForText("pvns: unknown terminal type no-such-terminal")) << t.capture().dump();
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
}

}  // namespace
}  // namespace pvns::tmux
