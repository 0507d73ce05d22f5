// The outline that the completions and the manual page are written from: it
// names what the command line takes, and the manual's list reads as troff.

#include "cli/command_outline.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cli/completion.h"
#include "cli/manual_page.h"
#include "command_line_run.h"

namespace pvns::cli::command_outline_test {
namespace {

// Holds the outline of the commands against the running program, then checks the texts generated
// from it. The first tests run each outlined command, option and fixed value through `run`, so an
// outline that drifts from the parser fails. The later ones pass small hand-made outlines to the
// manual and completion writers, which keeps their expected text independent of the real
// calculators.
TEST(CommandOutline, NamesListThenEveryCalculatorOfPvnsList) {
  // `pvns list` prints calculators only, so its own name is put in front by hand. The comparison
  // below covers order as well as content.
  std::vector<std::string> listed{"list"};
  for (const std::string& line : lines(run({"list"}).out)) listed.push_back(line.substr(0, line.find(' ')));
  std::vector<std::string> outlined;
  for (const CommandOutline& command : commandOutlines()) outlined.push_back(command.name);
  EXPECT_EQ(outlined, listed);
}

// A flag leaves the next argument alone (--help still answers); an option
// with a value takes it (--help is then its value, and no help is printed).
TEST(CommandOutline, FlagsAndOptionsWithValuesAreWhatTheCommandLineReads) {
  for (const CommandOutline& command : commandOutlines()) {
    for (const InputOutline& input : command.inputs) {
      // `run` takes string views, so the option is built in a named string that outlives the call.
      const std::string option = "--" + input.name;
      const Printed given = run({command.name, option, "--help"});
      SCOPED_TRACE(command.name + " " + option);
      // An empty placeholder is how the outline marks a flag; the two branches check that the
      // parser agrees.
      if (input.placeholder.empty()) {
        EXPECT_EQ(given.status, exitOk);
        EXPECT_TRUE(given.out.starts_with("Usage: pvns " + command.name));
      } else {
        // The status is left open here, because a field may accept or refuse the text "--help".
        // What counts is that it was consumed as a value. With nothing after it, the same option
        // is a usage error.
        EXPECT_FALSE(given.out.starts_with("Usage:"));
        EXPECT_EQ(run({command.name, option}).status, exitUsage);
      }
    }
  }
}

TEST(CommandOutline, FixedValuesAreTheOnesTheCommandsName) {
  // Both lists stay empty if the command or input is not found, and the comparisons below then
  // fail.
  std::vector<std::string> solvable;
  std::vector<std::string> loanPerYear;
  for (const CommandOutline& command : commandOutlines())
    for (const InputOutline& input : command.inputs) {
      if (command.name == "tvm" && input.name == "solve") solvable = input.values;
      if (command.name == "loan" && input.name == "per-year") loanPerYear = input.values;
    }
  EXPECT_EQ(solvable, (std::vector<std::string>{"n", "rate", "pv", "pmt", "fv"}));
  // These are the payments a year that the named option takes, not the menu numbers 1 to 5 used in
  // order.
  EXPECT_EQ(loanPerYear, (std::vector<std::string>{"1", "2", "4", "6", "12"}));
  for (const std::string& format : formatNames())
    EXPECT_EQ(run({"fv-sum", "1000", "10", "1", "1", "--format", format}).status, exitOk) << format;
  // A batch of no records.
  for (const std::string& input : batchInputNames())
    EXPECT_EQ(run({"fv-sum", "--batch", "--input", input}).status, exitOk) << input;
  for (const std::string& format : batchFormatNames())
    EXPECT_EQ(run({"fv-sum", "--batch", "--format", format}).status, exitOk) << format;
  // A single run accepts json but a batch does not, so the two lists of formats must stay
  // separate.
  EXPECT_EQ(run({"fv-sum", "--batch", "--format", "json"}).status, exitUsage);
}

// Each input shows a different form: in order, repeated, required with fixed values, optional with
// a value, and a flag. The completion test relies on `solve` being at index 2.
const CommandOutline demo{
    .name = "demo-sum",
    .description = "future value of a sum",
    .inputs = {{.name = "principal", .meaning = "the amount", .placeholder = "N", .inOrder = true},
               {.name = "amount", .meaning = "one a year", .placeholder = "TEXT", .inOrder = true, .repeated = true},
               {.name = "solve", .meaning = "the unknown", .placeholder = "X", .values = {"n", "pv"}, .required = true},
               {.name = "per-year", .meaning = "payments a year", .placeholder = "P"},
               {.name = "begin", .meaning = "at the start"}}};

// A required option stands bare while the optional ones get brackets, and "..." marks a repeated
// value. Hyphens are escaped for troff, and the description gains a capital and a full stop.
TEST(ManualPage, AnEntryShowsValuesInOrderThenOptionsByName) {
  // Passed first but expected last: binary64 commands are gathered under their own paragraph after
  // the classic ones, whatever the order given.
  const CommandOutline binary{.name = "irr",
                              .description = "rate of return",
                              .binary64 = true,
                              .inputs = {{.name = "flow", .placeholder = "N", .inOrder = true, .repeated = true}}};
  // Left-aligned, a list of values breakable after each bar.
  EXPECT_EQ(manualCommands({binary, demo}),
            ".na\n"
            ".TP\n"
            "\\fBdemo\\-sum\\fR \\fIprincipal amount...\\fR \\fB\\-\\-solve\\fR \\fBn\\fR|\\:\\fBpv\\fR "
            "[\\fB\\-\\-per\\-year\\fR \\fIP\\fR] [\\fB\\-\\-begin\\fR]\n"
            "Future value of a sum.\n"
            ".PP\n"
            "Beyond the classic screens, computed in binary64 with money rounded to cents\n"
            "(see each one's\n"
            ".BR \\-\\-help ):\n"
            ".TP\n"
            "\\fBirr\\fR \\fIflow...\\fR\n"
            "Rate of return.\n"
            ".ad\n");
}

TEST(ManualPage, TheListGoesBetweenItsMarkersAndNowhereElse) {
  const std::string page = ".SH COMMANDS\nThe calculators:\n" + std::string(manualCommandsStart) + ".TP\nold\n" +
                           std::string(manualCommandsEnd) + ".SH SCREENS\n";
  // The markers themselves survive and only the text between them changes, so the result can be
  // filled in again.
  EXPECT_EQ(withManualCommands(page, ".TP\nnew\n"), ".SH COMMANDS\nThe calculators:\n" +
                                                        std::string(manualCommandsStart) + ".TP\nnew\n" +
                                                        std::string(manualCommandsEnd) + ".SH SCREENS\n");
  // A page without markers is an error; returned unchanged, it would pass for an updated one.
  EXPECT_THROW(withManualCommands(".SH COMMANDS\n.SH SCREENS\n", "x"), std::invalid_argument);
}

// Names go into the scripts unquoted: one that a shell would read as more
// than a word stops the build rather than the user's shell.
TEST(Completion, RefusesANameThatIsNoPlainWord) {
  for (const std::string name : {"it's", "a b", "$(x)", "-x", ""}) {
    CommandOutline odd = demo;
    odd.name = name;
    EXPECT_THROW(bashCompletion({odd}), std::invalid_argument) << name;
    // Starts again from the valid outline, so that only the odd value, not the odd name, can cause
    // the second refusal.
    odd = demo;
    odd.inputs[2].values = {name};
    EXPECT_THROW(fishCompletion({odd}), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace pvns::cli::command_outline_test
