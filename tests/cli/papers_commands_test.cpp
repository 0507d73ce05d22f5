// Discount papers, Treasury bills, papers that pay at maturity, accrued
// interest, a schedule of rates and fractional prices as a script meets them:
// the published worked examples in text, JSON and CSV, and the refusals.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_line_run.h"

namespace pvns::cli::papers_commands_test {
namespace {

// Runs worked examples of the date-based paper calculators through the command line and checks
// what a script would read back. Two tables drive two parameterized tests: one row is one test, so
// a new case needs only a new row. An Example goes through three separate runs, as text, JSON and
// CSV, and its Figures are compared with the first two. A Mistake goes through a single run, which
// must leave its status and first error line, and nothing on standard output.
struct Figure {
  std::string key;
  // Compared exactly, so it holds the rounding, the digit grouping and any unit: 1014584.654407102
  // has to print as "1,014,584.65", and a rate as "9.000000 %".
  std::string text;  // in the text format, after "key : "
  // Rates are in percent here too, not fractions: 9 for 9 %. For DiscountPrice, 2008-02-16 to
  // 2008-03-01 is 14 days, so the price is 100 - 5.25 * 14 / 360 = 99.7958333333.
  double value;      // in the JSON, unrounded
  // An absolute difference, no finer than the digits given in value: MaturityPrice is written to
  // six decimals and so allows 1e-6, where most rows allow 1e-9.
  double tolerance;
};

struct Example {
  std::string name;
  // Starts with the calculator's name and leaves out --format, which the test adds itself for JSON
  // and CSV. The views point at string literals, which outlive the table; a view of a temporary
  // string would dangle by the time the test runs.
  std::vector<std::string_view> arguments;
  // Need not list all that the calculator prints: TbillBondEquivalent checks one figure of a run
  // that also gives a price. What isn't listed goes unchecked.
  std::vector<Figure> figures;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Example's namespace.
// Without it a failure would show the parameter as raw bytes instead of the case's name.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class PaperExamples : public testing::TestWithParam<Example> {};

TEST_P(PaperExamples, GiveTheirFiguresAsTextJsonAndCsv) {
  const Example& e = GetParam();
  const Printed text = run(e.arguments);
  // An assertion that ends the test, as are the later status checks: after a failed run there are
  // no figures to compare, and parsing its empty output as JSON would throw.
  ASSERT_EQ(text.status, exitOk) << text.err;
  // Stricter than the status alone: a run that succeeds may still write notes to stderr, so a row
  // whose arguments draw a note fails here.
  EXPECT_EQ(text.err, "");
  const Printed json = run(with(e.arguments, "json"));
  ASSERT_EQ(json.status, exitOk) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  for (const Figure& f : e.figures) {
    EXPECT_EQ(textOf(text.out, f.key), f.text) << f.key << "\n" << text.out;
    // The document is const, so this lookup can't add a missing key: each key in the table must be
    // present under "results", spelled as in the text output.
    EXPECT_NEAR(parsed["results"][f.key]["value"].get<double>(), f.value, f.tolerance) << f.key;
  }
  const Printed csv = run(with(e.arguments, "csv"));
  ASSERT_EQ(csv.status, exitOk) << csv.err;
  // Two line ends in the whole output, however many figures or repeated options the case has:
  // FvSchedule's three rates don't add lines. The CSV's figures themselves are not compared.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 2) << csv.out;
}

// The spreadsheets' published examples of PRICEDISC, YIELDDISC, DISC,
// TBILLPRICE, TBILLEQ, TBILLYIELD, PRICEMAT, YIELDMAT, ACCRINTM, ACCRINT,
// INTRATE, RECEIVED, FVSCHEDULE, DOLLARDE and DOLLARFR.
const std::vector<Example> examples = {
    {"DiscountPrice",
     {"discount-price", "--settlement", "2008-02-16", "--maturity", "2008-03-01", "--discount", "5.25", "--basis",
      "actual-360"},
     {{"price", "99.795833", 99.7958333333, 1e-9}}},
    {"DiscountYield",
     {"discount-yield", "--settlement", "2008-02-16", "--maturity", "2008-03-01", "--price", "99.795", "--basis",
      "actual-360"},
     {{"yield", "5.282257 %", 5.2822571987, 1e-9}}},
    {"DiscountRate",
     {"discount-rate", "--settlement", "2018-07-01", "--maturity", "2048-01-01", "--price", "97.975", "--basis",
      "actual-actual"},
     {{"discount", "0.068590 %", 0.0685899220, 1e-9}}},
    {"TbillFromItsDiscount",
     {"tbill", "--settlement", "2008-03-31", "--maturity", "2008-06-01", "--discount", "9"},
     {{"price", "98.450000", 98.45, 1e-9}, {"bond_equivalent", "9.268664 %", 9.2686642966, 1e-9}}},
    {"TbillBondEquivalent",
     {"tbill", "--settlement", "2008-03-31", "--maturity", "2008-06-01", "--discount", "9.14"},
     {{"bond_equivalent", "9.415149 %", 9.4151493566, 1e-9}}},
    {"TbillFromItsPrice",
     {"tbill", "--settlement", "2008-03-31", "--maturity", "2008-06-01", "--price", "98.45"},
     {{"yield", "9.141696 %", 9.1416962925, 1e-9}, {"discount", "9.000000 %", 9, 1e-9}}},
    {"MaturityPrice",
     {"maturity-price", "--settlement", "2008-02-15", "--maturity", "2008-04-13", "--issue", "2007-11-11", "--coupon",
      "6.1", "--yield", "6.1"},
     {{"price", "99.984499", 99.984499, 1e-6}}},
    {"MaturityYield",
     {"maturity-yield", "--settlement", "2008-03-15", "--maturity", "2008-11-03", "--issue", "2007-11-08", "--coupon",
      "6.25", "--price", "100.0123"},
     {{"yield", "6.095433 %", 6.0954333692, 1e-9}}},
    {"AccruedAtMaturity",
     {"accrued-at-maturity", "--issue", "2008-04-01", "--maturity", "2008-06-15", "--coupon", "10", "--par", "1000",
      "--basis", "actual-365"},
     {{"accrued", "20.547945", 20.5479452055, 1e-9}}},
    {"AccruedFromTheIssue",
     {"accrued", "--issue", "2008-03-01", "--first-coupon", "2008-08-31", "--settlement", "2008-05-01", "--coupon",
      "10", "--par", "1000", "--per-year", "2"},
     {{"accrued", "16.666667", 16.6666666667, 1e-9}}},
    {"AccruedFromTheLastCoupon",
     {"accrued", "--issue", "2008-03-01", "--first-coupon", "2008-08-31", "--settlement", "2008-09-01", "--coupon", "8",
      "--from-last-coupon"},
     {{"accrued", "0.222222", 0.2222222222, 1e-9}}},
    {"AccruedWithoutCoupons",
     {"accrued", "--issue", "2008-04-01", "--settlement", "2008-06-15", "--coupon", "10", "--basis", "3"},
     {{"accrued", "20.547945", 20.5479452055, 1e-9}}},
    {"InterestRate",
     {"interest-rate", "--settlement", "2008-02-15", "--maturity", "2008-05-15", "--investment", "1000000",
      "--redemption", "1014420", "--basis", "actual-360"},
     {{"rate", "5.768000 %", 5.768, 1e-9}}},
    {"Received",
     {"received", "--settlement", "2008-02-15", "--maturity", "2008-05-15", "--investment", "1000000", "--discount",
      "5.75", "--basis", "actual-360"},
     {{"received", "1,014,584.65", 1014584.654407102, 1e-8}}},
    {"FvSchedule",
     {"fv-schedule", "--principal", "1", "--rate", "9", "--rate", "11", "--rate", "10"},
     {{"future_value", "1.33089", 1.33089, 1e-12}}},
    {"FractionalToDecimal",
     {"fractional-price", "--fractional", "1.02", "--fraction", "16"},
     {{"decimal", "1.125", 1.125, 1e-12}, {"fractional", "1.02", 1.02, 1e-12}}},
    {"DecimalToFractional",
     {"fractional-price", "--decimal", "1.125", "--fraction", "16"},
     {{"fractional", "1.02", 1.02, 1e-12}}},
};

// The names become part of the test names, so they must be unique within the table and use only
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Papers, PaperExamples, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<Example>& param) { return param.param.name; });

class PaperMistakes : public testing::TestWithParam<Mistake> {};

TEST_P(PaperMistakes, AreNamedOnStderrWithTheirStatus) {
  const Mistake& m = GetParam();
  const Printed r = run(m.arguments);
  EXPECT_EQ(r.status, m.status);
  // Only the first line is compared, since a usage error goes on with a pointer to --help. If
  // stderr has no line end, find gives npos and substr keeps the whole text.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), m.err);
  EXPECT_EQ(r.out, "");
}

// exitUsage is for arguments that can't be read or don't go together, such as 2023-02-29 or two
// options that exclude each other; exitRefused is for values that were read but that the
// calculator won't work with. The two bill rows sit on either side of the limit: 2008 is a leap
// year, so 2009-01-01 is 366 days away and too far, while 2008-12-31 is 365 and passes, to fail on
// the price instead: 100 - 100 * 365 / 360 is about -1.39.
const std::vector<Mistake> mistakes = {
    {"DiscountSettledAfterMaturity",
     {"discount-price", "--settlement", "2008-03-02", "--maturity", "2008-03-01", "--discount", "5"},
     exitRefused,
     "pvns: discount-price: settlement 2008-03-02 is not before the maturity, 2008-03-01"},
    {"NoSuchDay",
     {"discount-yield", "--settlement", "2023-02-29", "--maturity", "2023-06-01", "--price", "99"},
     exitUsage,
     "pvns: discount-yield: settlement '2023-02-29' is no such day"},
    {"PriceNotAbove0",
     {"discount-rate", "--settlement", "2023-02-28", "--maturity", "2023-06-01", "--price", "-3"},
     exitRefused,
     "pvns: discount-rate: price -3 is not above 0"},
    {"BillOverAYear",
     {"tbill", "--settlement", "2008-01-01", "--maturity", "2009-01-01", "--discount", "5"},
     exitRefused,
     "pvns: tbill: maturity 2009-01-01 is 366 days after the settlement, more than a year: a bill runs at most 365"},
    {"BillBothWays",
     {"tbill", "--settlement", "2008-03-31", "--maturity", "2008-06-01", "--discount", "9", "--price", "98"},
     exitUsage,
     "pvns: tbill: give one of --discount and --price"},
    {"BillDiscountLeavesNoPrice",
     {"tbill", "--settlement", "2008-01-01", "--maturity", "2008-12-31", "--discount", "100"},
     exitRefused,
     "pvns: tbill: no solution: a discount of 100 % leaves no price above 0"},
    {"IssuedAfterSettlement",
     {"maturity-yield", "--settlement", "2008-03-15", "--maturity", "2008-11-03", "--issue", "2008-04-08", "--coupon",
      "6.25", "--price", "100"},
     exitRefused,
     "pvns: maturity-yield: issue 2008-04-08 is after the settlement, 2008-03-15"},
    {"AccruedBothStarts",
     {"accrued", "--issue", "2008-03-01", "--first-coupon", "2008-08-31", "--settlement", "2008-05-01", "--coupon",
      "10", "--from-issue", "--from-last-coupon"},
     exitUsage,
     "pvns: accrued: give one of --from-issue and --from-last-coupon"},
    {"AccruedLastCouponWithoutCoupons",
     {"accrued", "--issue", "2008-03-01", "--settlement", "2008-05-01", "--coupon", "10", "--from-last-coupon"},
     exitUsage,
     "pvns: accrued: --from-last-coupon needs --first-coupon"},
    {"AccruedQuarterlyOrNot",
     {"accrued", "--issue", "2008-03-01", "--first-coupon", "2008-08-31", "--settlement", "2008-05-01", "--coupon",
      "10", "--per-year", "3"},
     exitRefused,
     "pvns: accrued: per-year 3 is not 1, 2 or 4"},
    {"AccruedAtMaturityBeforeIssue",
     {"accrued-at-maturity", "--issue", "2008-06-15", "--maturity", "2008-04-01", "--coupon", "10"},
     exitRefused,
     "pvns: accrued-at-maturity: maturity 2008-04-01 is not after the issue, 2008-06-15"},
    {"FractionNotWhole",
     {"fractional-price", "--decimal", "1.125", "--fraction", "16.5"},
     exitRefused,
     "pvns: fractional-price: fraction 16.5 is not a whole number from 1"},
    {"ScheduleWithoutRates",
     {"fv-schedule", "--principal", "1"},
     exitUsage,
     "pvns: fv-schedule: needs at least 1 --rate; 0 given"},
};

// Shares the prefix Papers with the examples without a clash, because the fixture's name is part
// of the full test name: Papers/PaperMistakes against Papers/PaperExamples.
INSTANTIATE_TEST_SUITE_P(Papers, PaperMistakes, testing::ValuesIn(mistakes),
                         [](const testing::TestParamInfo<Mistake>& param) { return param.param.name; });

}  // namespace
}  // namespace pvns::cli::papers_commands_test
