// How a long option's name is read, the same in a single call and a batch:
// a name or an earlier name in full, or the start of only one of the names
// --help shows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "command_line_run.h"
#include "text_file.h"

namespace pvns::cli::option_names_test {
namespace {

// The first line of stderr, and the status, of the arguments as a single call
// and with --batch (reading no records).
struct Read {
  int status;
  std::string message;
};

Read single(std::vector<std::string_view> arguments) {
  const Printed r = run(arguments);
  return {r.status, lines(r.err).empty() ? "" : lines(r.err).front()};
}

Read batch(std::vector<std::string_view> arguments) {
  arguments.insert(arguments.begin() + 1, "--batch");
  TextFile none("");
  std::ostringstream out;
  std::string err;
  const int status = runCommandLine(arguments, out, err, none.get());
  return {status, lines(err).empty() ? "" : lines(err).front()};
}

TEST(OptionNames, ReadAlikeInASingleCallAndABatch) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string message;  // "" where the name is read
  };
  const Case cases[] = {
      // An earlier name no longer makes a shown name's start ambiguous.
      {{"fv-annuity", "--pay", "100", "--rate", "5", "--years", "10", "--per-year", "12"}, ""},
      {{"fv-account", "--d", "100", "--balance", "1", "--compounds-per-year", "1", "--rate", "1", "--per-year", "1",
        "--years", "1"},
       ""},
      {{"bond", "--p", "2", "--face", "1000", "--coupon", "8", "--yield", "10", "--years", "10"}, ""},
      // An earlier name in full, but no start of it.
      {{"bond", "--market-rate", "10", "--face", "1000", "--coupon", "8", "--years", "10", "--per-year", "2"}, ""},
      {{"bond", "--market", "10"}, "pvns: bond: unrecognized option '--market'"},
      {{"npv", "--amount", "500", "--amount", "400", "--amount", "300", "--outlay", "1000", "--life", "3", "--rate",
        "10"},
       ""},
      // Only the names that start so are named.
      {{"tvm", "--p", "1"}, "pvns: tvm: option '--p' is ambiguous; possibilities: '--pv' '--pmt' '--per-year'"},
      {{"tvm", "--b"}, "pvns: tvm: option '--b' is ambiguous; possibilities: '--batch' '--begin'"},
      {{"tvm", "--pv", "1", "--pv", "2"}, "pvns: tvm: --pv is given more than once"},
      {{"tvm", "--format", "csv", "--form", "csv"}, "pvns: tvm: --format is given more than once"},
      {{"tvm", "--begin=yes"}, "pvns: tvm: option '--begin' takes no value"},
      {{"tvm", "--pv"}, "pvns: tvm: option '--pv' requires a value"},
      {{"tvm", "--pv", "abc"}, "pvns: tvm: pv 'abc' is not a number"},
      {{"tvm", "--solve", "x"}, "pvns: tvm: solve 'x' is not one of n, rate, pv, pmt, fv"},
      {{"loan", "--per-year", "3"}, "pvns: loan: per-year '3' is not one of 1, 2, 4, 6, 12"},
  };
  for (const Case& c : cases) {
    const Read one = single(c.arguments);
    const Read many = batch(c.arguments);
    SCOPED_TRACE(std::string(c.arguments.front()) + " " + std::string(c.arguments[1]));
    if (c.message.empty()) {
      // Read: whatever else the batch lacks, its name is no mistake.
      EXPECT_EQ(one.status, exitOk) << one.message;
      EXPECT_EQ(many.message.find("option"), std::string::npos) << many.message;
    } else {
      EXPECT_EQ(one.message, c.message);
      EXPECT_EQ(many.message, c.message);
      EXPECT_EQ(one.status, exitUsage);
      EXPECT_EQ(many.status, exitUsage);
    }
  }
}

TEST(OptionNames, SayWhichOptionsAreOnlyForABatch) {
  EXPECT_EQ(single({"fv-sum", "--input=1"}).message, "pvns: fv-sum: --input works only with --batch");
  EXPECT_EQ(single({"fv-sum", "--in", "csv"}).message, "pvns: fv-sum: --input works only with --batch");
}

// Continuous compounding by name wherever a classic screen's 99 means it.
TEST(OptionNames, ContinuousIsTheClassicScreensNinetyNine) {
  const std::vector<std::string_view> calls[][2] = {
      {{"fv-sum", "1000", "10", "1", "continuous"}, {"fv-sum", "1000", "10", "1", "99"}},
      {{"fv-sum", "--principal", "1000", "--rate", "10", "--years", "1", "--compounds-per-year", "continuous"},
       {"fv-sum", "1000", "10", "1", "99"}},
      {{"pv-sum", "--future-value", "1000", "--rate", "10", "--years", "1", "--comp", "continuous"},
       {"pv-sum", "1000", "10", "1", "99"}},
      {{"fv-account", "10000", "continuous", "8", "2000", "1", "10", "--format", "json"},
       {"fv-account", "10000", "99", "8", "2000", "1", "10", "--format", "json"}},
  };
  for (const auto& [named, coded] : calls) {
    const Printed byName = run(named);
    EXPECT_EQ(byName.status, exitOk) << byName.err;
    EXPECT_EQ(byName.out, run(coded).out) << named.front();
  }
  EXPECT_EQ(single({"fv-sum", "1000", "10", "1", "often"}).message,
            "pvns: fv-sum: compounds-per-year 'often': the field takes only digits and a point");
  EXPECT_EQ(single({"rate-convert", "--nominal", "5", "--compounds-per-year", "often"}).message,
            "pvns: rate-convert: compounds-per-year 'often' is neither a number nor continuous");
}

}  // namespace
}  // namespace pvns::cli::option_names_test
