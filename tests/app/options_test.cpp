/*
 * Checks how the program answers its command-line options before any screen is opened. handle()
 * calls handleArguments with temporary files for standard output and error, and returns the status
 * with what each file received. No status means that the full-screen program should run; 0 is an
 * answered option, 1 a failed write and 2 a usage error, while a command gives the status of its
 * runner. The tables of cases feed the two parameterized suites, and the other tests call handle()
 * or handleArguments themselves.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pvns::options_test {
namespace {

// What was written to a stream, read back from its temporary file.
class Captured {
 public:
  // A file from tmpfile is deleted when it is closed, so the deleter also cleans up.
  Captured() : file_(std::tmpfile(), &std::fclose) {}
  std::FILE* stream() const { return file_.get(); }
  std::string text() const {
    // Buffered output has to reach the file before it is read back from the start.
    std::fflush(stream());
    std::rewind(stream());
    std::string text;
    // The result stays an int until it has been compared, because as a char the byte 0xFF could be
    // taken for EOF.
    for (int c = std::fgetc(stream()); c != EOF; c = std::fgetc(stream())) text.push_back(static_cast<char>(c));
    return text;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

struct Outcome {
  // Empty when the arguments ask for the full screen, which differs from a status of 0.
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Without a runner, a command is reported as unknown, which the usage cases rely on.
Outcome handle(const std::vector<std::string_view>& arguments, CommandRunner runner = {}) {
  const Captured out;
  const Captured err;
  const std::optional<int> status =
      handleArguments(arguments, {.out = out.stream(), .err = err.stream(), .runCommands = std::move(runner)});
  // The files are read after handleArguments has returned, so they hold all it wrote.
  return {status, out.text(), err.text()};
}

// The cases keep views of this string, so it has to outlive them.
const std::string versionFirstLine = "pvns 2.00\n";

struct AnswerCase {
  std::string name;
  std::vector<std::string_view> arguments;
  std::string_view outStart;  // empty: nothing on standard output
};

// GoogleTest finds this by the type's namespace and prints the name for a failing case instead of
// the bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnsweredWithoutTheScreen : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnsweredWithoutTheScreen, PrintsOnStandardOutputAndSucceeds) {
  const Outcome outcome = handle(GetParam().arguments);
  // An empty optional is not equal to 0, so this also fails if the full screen was asked for.
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.out.starts_with(GetParam().outStart)) << outcome.out;
  EXPECT_EQ(outcome.err, "");
}

// The first answer wins, both between arguments and inside a cluster: "-hV" prints the help and
// not the version. Long options may be shortened, as "--he" and "--v" are. The lambda makes each
// case's name part of the test's name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Options, AnsweredWithoutTheScreen,
                         testing::Values(AnswerCase{"LongHelp", {"--help"}, "Usage: pvns [OPTION]\n"},
                                         AnswerCase{"ShortHelp", {"-h"}, "Usage: pvns [OPTION]\n"},
                                         AnswerCase{"HelpAbbreviated", {"--he"}, "Usage: pvns [OPTION]\n"},
                                         AnswerCase{"LongVersion", {"--version"}, versionFirstLine},
                                         AnswerCase{"ShortVersion", {"-V"}, versionFirstLine},
                                         AnswerCase{"VersionAbbreviated", {"--v"}, versionFirstLine},
                                         AnswerCase{"FirstOfTwoAnswers", {"--version", "--help"}, versionFirstLine},
                                         AnswerCase{"FirstLetterOfACluster", {"-hV"}, "Usage: pvns [OPTION]\n"},
                                         AnswerCase{"OptionBeforeACommand", {"-V", "list"}, versionFirstLine}),
                         [](const testing::TestParamInfo<AnswerCase>& param) { return param.param.name; });

TEST(Options, VersionNamesTheCopyrightAndTheLicence) {
  const Outcome outcome = handle({"--version"});
  EXPECT_EQ(outcome.out,
            "pvns 2.00\n"
            "Copyright (c) 2026 the Parvensa authors\n"
            "License MIT: <https://opensource.org/licenses/MIT>\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(Options, HelpNamesBothOptionsAndTheCommandList) {
  const std::string help = handle({"--help"}).out;
  for (const std::string_view part : {"-h, --help", "-V, --version", "pvns list", "pvns NAME --help"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
  // Walks the help line by line: `end` is the next newline and `start` the character after it,
  // until the text is used up. The newline itself is not counted, so 79 characters is the longest
  // line allowed.
  for (std::size_t start = 0, end = 0; start < help.size(); start = end + 1) {
    end = help.find('\n', start);
    EXPECT_LT(end - start, 80U) << "fits an 80-column terminal: " << help.substr(start, end - start);
  }
}

TEST(Options, NoArgumentsRunFullScreen) {
  EXPECT_EQ(handle({}).status, std::nullopt);
  // A lone "--" only ends the options, and with nothing after it the result is the same as for no
  // arguments.
  EXPECT_EQ(handle({"--"}).status, std::nullopt);
}

struct UsageErrorCase {
  std::string name;
  std::vector<std::string_view> arguments;
  std::string_view problem;
};

void PrintTo(const UsageErrorCase& c, std::ostream* os) { *os << c.name; }

class UsageErrors : public testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrors, NameTheArgumentOnStandardErrorAndExitTwo) {
  const Outcome outcome = handle(GetParam().arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  // The whole message is compared, so its prefix, quoting and closing hint are all fixed by this
  // test.
  EXPECT_EQ(outcome.err, "pvns: " + std::string(GetParam().problem) + "\nTry 'pvns --help' for more information.\n");
}

// An abbreviated option is reported by its full name, as "--ver=1" shows, and the first bad
// argument is the one named. Bytes without a short escape appear as three octal digits: 0x1b
// becomes \033 and 0x9b becomes \233. The literal before "2J" is split because a hexadecimal
// escape would otherwise take the 2 as another digit.
INSTANTIATE_TEST_SUITE_P(
    Options, UsageErrors,
    testing::Values(UsageErrorCase{"UnknownLongOption", {"--bogus"}, "unrecognized option '--bogus'"},
                    UsageErrorCase{"UnknownWithValue", {"--colour=no"}, "unrecognized option '--colour=no'"},
                    UsageErrorCase{"NoName", {"--=x"}, "unrecognized option '--=x'"},
                    UsageErrorCase{"UnknownShortOption", {"-x"}, "invalid option -- 'x'"},
                    UsageErrorCase{"UnknownFirstInCluster", {"-xh"}, "invalid option -- 'x'"},
                    UsageErrorCase{"ValueForHelp", {"--help=all"}, "option '--help' doesn't allow an argument"},
                    UsageErrorCase{"ValueForAbbreviation", {"--ver=1"}, "option '--version' doesn't allow an argument"},
                    UsageErrorCase{"UnknownBeforeHelp", {"--bogus", "--help"}, "unrecognized option '--bogus'"},
                    UsageErrorCase{"CommandWithoutCommandLine", {"list"}, "unknown command 'list'"},
                    UsageErrorCase{"LoneDashIsACommand", {"-"}, "unknown command '-'"},
                    UsageErrorCase{"AfterDoubleDash", {"--", "--help"}, "unknown command '--help'"},
                    // What was typed is quoted with its controls escaped, never sent to the terminal.
                    UsageErrorCase{"ControlsInALongOption", {"--\x1b]0;x\a"}, "unrecognized option '--\\033]0;x\\a'"},
                    UsageErrorCase{"AnEightBitCsiInALongOption", {"--\x9b"}, "unrecognized option '--\\233'"},
                    UsageErrorCase{"AControlAsAShortOption", {"-\x1b"}, "invalid option -- '\\033'"},
                    UsageErrorCase{"ControlsInACommand",
                                   {"\xc2\x9b"
                                    "2J"},
                                   "unknown command '\\302\\2332J'"}),
    [](const testing::TestParamInfo<UsageErrorCase>& param) { return param.param.name; });

TEST(Options, ACommandAndEverythingAfterItGoToTheCommandLine) {
  // Strings rather than views, so the arguments can be compared after the call that passed them
  // has ended.
  std::vector<std::string> seen;
  const CommandRunner runner = [&](std::span<const std::string_view> arguments) {
    seen.assign(arguments.begin(), arguments.end());
    // Different from the 0, 1 and 2 expected elsewhere in these tests, so a 7 can be seen to come
    // from the runner.
    return 7;
  };
  EXPECT_EQ(handle({"loan", "--help", "-V"}, runner).status, 7);
  EXPECT_EQ(seen, (std::vector<std::string>{"loan", "--help", "-V"}));
  // The "--" is dropped and lets "-5" through as a command instead of an option.
  EXPECT_EQ(handle({"--", "-5"}, runner).status, 7);
  EXPECT_EQ(seen, (std::vector<std::string>{"-5"}));
  // Clears the "-5" of the call before, so that an empty list proves the runner was not called.
  seen.clear();
  EXPECT_EQ(handle({"--help", "loan"}, runner).status, 0);
  EXPECT_TRUE(seen.empty()) << "an option before the command is the program's own";
}

TEST(Options, AnAnswerThatCannotBeWrittenFails) {
  // On Linux this device opens normally but refuses the data with "No space left on device". With
  // a buffered stream that shows only when the buffer is written out, so the answer must be
  // flushed before the status is chosen.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> full(std::fopen("/dev/full", "w"), &std::fclose);
  ASSERT_NE(full, nullptr);
  for (const std::string_view option : {"--help", "--version"}) {
    const Captured err;
    const std::vector<std::string_view> arguments{option};
    EXPECT_EQ(handleArguments(arguments, {.out = full.get(), .err = err.stream()}), 1) << option;
    EXPECT_EQ(err.text(), "pvns: write error: No space left on device\n") << option;
    // The stream's error mark stays set until it is cleared, and would otherwise carry over from
    // "--help" to "--version".
    std::clearerr(full.get());
  }
}

}  // namespace
}  // namespace pvns::options_test
