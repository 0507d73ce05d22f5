// The runner as a caller with its own writer meets it (a batch of records):
// inputs read from (name, value) pairs as the command line reads them, the
// writer told in order, and no number that is not finite ever written.

#include "cli/runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "catalogue/loan.h"
#include "catalogue/values.h"
#include "cli/arguments.h"

namespace pvns::cli::runner_test {
namespace {

// What a writer is told, one word a call.
class RecordingWriter : public Writer {
 public:
  // The count is of every input the runner read, not of the pairs the caller gave: the first test
  // names four inputs and expects 12 here.
  void begin(const catalogue::Calculator& c, const RunInputs& inputs, const Adjustments&) override {
    calls.push_back("begin " + std::string(c.name) + " " + std::to_string(inputs.read.size()));
  }
  void results(std::span<const catalogue::Value> values) override {
    calls.push_back("results " + std::to_string(values.size()));
  }
  // Keeps the row's first value only, enough to tell the rows of a schedule apart. front() needs
  // at least one value, so a calculator reporting an empty row can't be used with this writer.
  void row(std::span<const catalogue::Value> values) override { calls.push_back("row " + values.front().text()); }
  void totals(std::span<const catalogue::Value> values) override {
    calls.push_back("totals " + std::to_string(values.size()));
  }
  void end() override { calls.push_back("end"); }
  // In the order the calls came, so one comparison checks both what was told and when.
  std::vector<std::string> calls;
};

TEST(Runner, ReadsNamedInputsAsTheCommandLineDoesAndTellsTheWriterInOrder) {
  using Pair = std::pair<std::string_view, std::string_view>;
  // "per-y" is a shortened name, accepted because it fits one input alone. A quarter of a year at
  // 12 payments a year makes 3 payments, hence the three rows expected below.
  const std::vector<Pair> named{{"principal", "1000"}, {"rate", "6"}, {"years", "0.25"}, {"per-y", "12"}};
  const catalogue::Givens given = readNamedInputs(catalogue::amortize::calculator(), named);
  RecordingWriter writer;
  const RunEnd end = runCalculation(catalogue::amortize::calculator(), given, writer);
  EXPECT_EQ(end.status, exitOk);
  EXPECT_EQ(writer.calls,
            (std::vector<std::string>{"begin amortize 12", "results 2", "row 1", "row 2", "row 3", "totals 5", "end"}));
}

TEST(Runner, RefusesNamedInputsAsTheCommandLineDoes) {
  using Pair = std::pair<std::string_view, std::string_view>;
  // Gives the refusal's words, or "read" when nothing was thrown, so that accepted and refused
  // inputs are checked in the same way.
  const auto message = [](std::vector<Pair> named) {
    try {
      readNamedInputs(catalogue::amortize::calculator(), named);
    } catch (const UsageError& error) {
      return error.message;
    }
    // A std::string, not a bare literal: the lambda's return type is deduced, and both returns
    // must agree on it.
    return std::string("read");
  };
  EXPECT_EQ(message({{"principal", "1000"}, {"years", "30"}}), "missing --rate");
  // One letter fits three names, so the name is refused before the missing inputs are looked at.
  EXPECT_EQ(message({{"p", "1000"}}),
            "option '--p' is ambiguous; possibilities: '--principal' '--per-year' '--payment'");
  EXPECT_EQ(message({{"principal", "1,000"}, {"rate", "6"}, {"years", "1"}}), "principal '1,000' is not a number");
  EXPECT_EQ(message({{"principal", "1000"}, {"rate", "6"}, {"years", "1"}, {"exact", "no"}}), "read");
}

// A calculation whose result can be too large for a number: its square.
struct Base {
  double x = 0;
};
// Ties the input's declaration to the member it fills: what is read for "x" reaches compute as
// in.x.
const catalogue::Field<Base> baseField{{.name = "x", .meaning = "the base", .kind = catalogue::Kind::number}, &Base::x};
const catalogue::Calculator squares{catalogue::Declaration<Base>{
    .name = "squares",
    .description = "Squares of a number and its powers",
    .precision = catalogue::Precision::binary64,
    .inputs = {baseField},
    .results = {"square"},
    .columns = {"power"},
    .compute =
        [](const Base& in, Adjustments&, catalogue::Report& report) {
          // Reported ahead of the rows, so a square out of range refuses the calculation before a
          // row is worked out.
          report.results({catalogue::decimals("square", in.x * in.x, 2)});
          double power = in.x;
          // Row k holds x to the power k: for 3 they are 3, 9 and 27. The multiplication follows
          // the report, so the fourth power is computed after the last row but not reported.
          for (int k = 1; k <= 3; ++k, power *= in.x) report.row({catalogue::decimals("power", power, 2)});
        },
}};

// Hands back how the run ended and, through `out`, whatever was written by then, also when the run
// was refused.
RunEnd squaresOf(std::string_view x, std::string& out) {
  using Pair = std::pair<std::string_view, std::string_view>;
  const std::vector<Pair> named{{"x", x}};
  std::ostringstream stream;
  const auto writer = jsonWriter(stream);
  const RunEnd end = runCalculation(squares, readNamedInputs(squares, named), *writer);
  out = stream.str();
  return end;
}

TEST(Runner, RefusesAResultThatIsNoFiniteNumberBeforeWritingIt) {
  std::string out;
  RunEnd end = squaresOf("3", out);
  EXPECT_EQ(end.status, exitOk);
  EXPECT_NE(out.find(R"("square":{"value":9,"text":"9.00"})"), std::string::npos) << out;

  // The square would be 1e400, past binary64's largest value of about 1.8e308, so it becomes
  // infinity. The empty output shows that not even the opening of the JSON was written.
  end = squaresOf("1e200", out);
  EXPECT_EQ(end.status, exitRefused);
  EXPECT_EQ(out, "");
  EXPECT_EQ(end.messages, std::vector<std::string>{"no result: square is too large or not a number"});
}

TEST(Runner, StopsARowThatIsNoFiniteNumber) {
  std::string out;
  // 1e120 squares to 1e240, but its cube is beyond the range: the third row.
  const RunEnd end = squaresOf("1e120", out);
  EXPECT_EQ(end.status, exitRefused);
  EXPECT_EQ(end.messages, std::vector<std::string>{"no result: power is too large or not a number"});
  // Unlike a refused result, a refused row may leave earlier output behind, so the test asks only
  // that no such number is in it.
  EXPECT_EQ(out.find("inf"), std::string::npos) << out;
  EXPECT_EQ(out.find("nan"), std::string::npos) << out;
}

}  // namespace
}  // namespace pvns::cli::runner_test
