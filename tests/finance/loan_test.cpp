/*
 * Checks a yearly loan schedule by the text it prints, so rounding, column width and leading
 * spaces are tested together with the values. Each table entry goes through computeLoan once, and
 * its payment, totals, effective rate and yearly rows are formatted and compared. Further tests
 * cover out-of-range terms that are adjusted with a note, terms that are refused, and a
 * calculation that fails on its size.
 */
#include "finance/loan.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "numbers/number_text.h"

namespace pvns::loan_test {
namespace {

// The pictures give fixed-width text: this one is 14 characters, so 1,000.001 comes out with five
// spaces in front. Those spaces belong to the expected strings and must be kept when a figure is
// changed.
std::string money(Real value) { return formatUsing(" #,###,###.###", value); }
std::string cents(Real value) { return formatUsing("#,###,###.##", value); }
std::string percent(Real value) { return formatUsing(" ###.###%", value); }

// A year as the schedule prints it.
struct YearTexts {
  const char* interest;
  const char* principal;
  const char* balance;
};

struct LoanCase {
  const char* name;
  LoanInputs in;
  const char* payment;
  const char* totalPayments;
  // Follows from the rate alone: 8 % a year gives (1 + 0.08 / 12)^12 - 1 = 8.300 %, even in the
  // case with four payments a year.
  const char* effectiveRate;
  const char* annuity;
  std::vector<YearTexts> years;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of LoanCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LoanCase& c, std::ostream* out) { *out << c.name; }

class LoanSchedules : public testing::TestWithParam<LoanCase> {};

TEST_P(LoanSchedules, GiveTheScreensFigures) {
  const LoanCase& c = GetParam();
  // The inputs are payments a year, principal, years and percent, in that order, which differs
  // from the order of the lender's terms.
  const LoanSchedule s = computeLoan(c.in);
  EXPECT_EQ(cents(s.payment), c.payment);
  // The total is taken from the unrounded payment. For the monthly case 36 x 332.14 would be
  // 11,957.04, but 11,957.15 is expected.
  EXPECT_EQ(cents(s.totalPayments), c.totalPayments);
  EXPECT_EQ(percent(s.effectiveRatePercent), c.effectiveRate);
  // Must hold before the loop, which indexes both lists by the expected number of years.
  ASSERT_EQ(s.years.size(), c.years.size());
  for (std::size_t k = 0; k < c.years.size(); ++k) {
    const LoanYear& y = s.years[k];
    EXPECT_EQ(y.year.value(), static_cast<float>(k + 1));
    // The annuity is one year's payments, 12 x 332.143 = 3,985.717 in the monthly case, and is the
    // same every year. Interest and principal share it out, so they move in opposite directions.
    EXPECT_EQ(money(y.annuity), c.annuity) << "year " << k + 1;
    EXPECT_EQ(money(y.interest), c.years[k].interest) << "year " << k + 1;
    EXPECT_EQ(money(y.principal), c.years[k].principal) << "year " << k + 1;
    EXPECT_EQ(money(y.balance), c.years[k].balance) << "year " << k + 1;
  }
}

// The last argument names each test after its case. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique, which limits what a new case can be called.
INSTANTIATE_TEST_SUITE_P(Examples, LoanSchedules,
                         testing::Values(LoanCase{"AnnualTenYears",
                                                  {1, 10000, 10, 10},
                                                  "    1,627.45",
                                                  "   16,274.54",
                                                  "  10.471%",
                                                  "     1,627.454",
                                                  {{"     1,000.001", "       627.453", "     9,372.547"},
                                                   {"       937.254", "       690.200", "     8,682.347"},
                                                   {"       868.235", "       759.219", "     7,923.128"},
                                                   {"       792.313", "       835.142", "     7,087.986"},
                                                   {"       708.798", "       918.656", "     6,169.331"},
                                                   {"       616.933", "     1,010.521", "     5,158.810"},
                                                   {"       515.880", "     1,111.574", "     4,047.236"},
                                                   {"       404.724", "     1,222.730", "     2,824.505"},
                                                   {"       282.450", "     1,345.004", "     1,479.502"},
                                                   // The subtractions leave -0.003: the last balance is 0.
                                                   {"       147.950", "     1,479.505", "         0.000"}}},
                                         // The base i + 1 is rounded before each power: unrounded, the first
                                         // year's principal would be 2,944.155.
                                         LoanCase{"MonthlyThreeYears",
                                                  {12, 10000, 3, 12},
                                                  "      332.14",
                                                  "   11,957.15",
                                                  "  12.683%",
                                                  "     3,985.717",
                                                  {{"     1,041.563", "     2,944.153", "     7,055.847"},
                                                   {"       668.172", "     3,317.545", "     3,738.302"},
                                                   {"       247.424", "     3,738.293", "         0.000"}}},
                                         // The effective rate compounds monthly whatever the payments are.
                                         LoanCase{"QuarterlyOneYear",
                                                  {4, 1000, 1, 8},
                                                  "      262.62",
                                                  "    1,050.49",
                                                  "   8.300%",
                                                  "     1,050.495",
                                                  {{"        50.496", "       999.999", "         0.000"}}},
                                         // No rate at all is taken as 1 %.
                                         LoanCase{"NoRateIsOnePercent",
                                                  {1, 1000, 1, 0},
                                                  "    1,010.00",
                                                  "    1,010.00",
                                                  "   1.005%",
                                                  "     1,010.000",
                                                  {{"        10.000", "     1,000.000", "         0.000"}}}),
                         [](const testing::TestParamInfo<LoanCase>& param) { return std::string(param.param.name); });

TEST(LoanSchedule, TermsAsUsedAndTheirNotes) {
  Adjustments notes;
  // Both terms are out of range but usable: 55 years is cut to 40 and a rate of 0 is raised to 1.
  // The schedule reports the terms it used, and the notes come in the order years, then rate.
  const LoanSchedule s = computeLoan({12, 150000, 55, 0}, &notes);
  EXPECT_EQ(s.terms.years.value(), 40.0f);
  EXPECT_EQ(s.terms.ratePercent.value(), 1.0f);
  EXPECT_EQ(percent(s.ratePercent), "   1.000%");
  EXPECT_EQ(s.years.size(), 40u);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "years");
  EXPECT_EQ(notes[0].note, "55 taken as 40");
  EXPECT_EQ(notes[1].field, "rate");
  EXPECT_EQ(notes[1].note, "0 taken as 1");

  Adjustments none;
  // Forty years is exactly the upper limit, so it passes unchanged and adds no note.
  computeLoan({12, 150000, 40, 6.5_r}, &none);
  EXPECT_TRUE(none.empty());
}

TEST(LoanSchedule, TotalsOfTheColumns) {
  const LoanSchedule s = computeLoan({1, 10000, 10, 10});
  // The total adds up the yearly column with its rounding error, so it exceeds the 10,000 lent by
  // 0.003. That matches the -0.003 left over in the last year, which the balance shows as 0.
  EXPECT_EQ(money(s.totalPrincipal), "    10,000.003");
  EXPECT_EQ(money(s.totalInterest), "     6,274.539");
}

TEST(LoanSchedule, ChoicesOfTheTypeMenu) {
  // Menu numbers and payments a year part ways after 2: choice 3 means 4 a year and choice 5 means
  // 12. A number outside 1 to 5, or between two choices, gives no value.
  const std::vector<std::pair<Real, std::optional<Real>>> choices{
      {1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 12}, {0, std::nullopt}, {6, std::nullopt}, {1.5_r, std::nullopt}};
  for (const auto& [choice, perYear] : choices) {
    const std::optional<Real> got = loanPerYearOfChoice(choice);
    // Asserted first, so that perYear is dereferenced below just when it holds a value.
    ASSERT_EQ(got.has_value(), perYear.has_value()) << choice.value();
    if (got) {
      EXPECT_EQ(got->value(), perYear->value());
    }
  }
}

TEST(LoanSchedule, Refusals) {
  struct Case {
    LoanInputs in;
    const char* field;
    const char* reason;
  };
  // Unlike a term that is too long or a rate of 0, these inputs are not adjusted: zero years, a
  // principal under 10 or an unlisted frequency stops the calculation.
  for (const Case& c : {
           Case{{3, 10000, 10, 10}, "per-year", "3 is not 1, 2, 4, 6 or 12"},
           Case{{12, 9.99_r, 10, 10}, "principal", "9.99 is below 10"},
           Case{{12, 10000, 0, 10}, "years", "0 is below 1"},
       }) {
    try {
      computeLoan(c.in);
      ADD_FAILURE() << c.reason << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// The rate passes as input and the power fails: about 84.3 raised to 480 is near 10^924, beyond
// even binary64. That is why CalculationError is expected and not InputRefused.
TEST(LoanSchedule, RatesBeyondTheRangeRaise) { EXPECT_THROW(computeLoan({12, 10000, 40, 99999}), CalculationError); }

}  // namespace
}  // namespace pvns::loan_test
