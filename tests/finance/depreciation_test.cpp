/*
 * Checks yearly depreciation schedules by three methods as the texts a screen would show, and then
 * how unusual inputs are handled. A table of cases drives one parameterised test: inputs go
 * through computeDepreciation, and the accumulated, remaining and charged amounts are formatted
 * before they are compared. Some inputs are adjusted, with a note left for the caller, while
 * others are refused with InputRefused. The separate tests at the end pin down which is which.
 */
#include "finance/depreciation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "numbers/number_text.h"

namespace pvns::depreciation_test {
namespace {

// Formats to two decimals in a field 13 characters wide, which is why the expected texts carry
// leading spaces. Differences too small to change the printed cents do not show.
std::string cents(Real value) { return formatUsing(" #,###,###.##", value); }

// One row as the schedule prints it: accumulated, remaining, charge.
struct RowTexts {
  // Leading spaces are part of the comparison, so a text with the right digits but the wrong
  // padding fails.
  const char* accumulated;
  const char* remaining;
  const char* charge;
};

// The inputs are cost, residual, life and method number. The expected method is held separately
// because the number need not be one of the three: 7 must come out as straight-line.
struct ScheduleCase {
  const char* name;
  DepreciationInputs in;
  DepreciationMethod method;
  // May be shorter than the life: 1000 over 2 years at twice the straight-line rate is used up in
  // a single row.
  std::vector<RowTexts> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScheduleCase. It makes a failing case print its name instead of its raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }

class DepreciationSchedules : public testing::TestWithParam<ScheduleCase> {};

TEST_P(DepreciationSchedules, GiveTheScreensRows) {
  const ScheduleCase& c = GetParam();
  const DepreciationResult r = computeDepreciation(c.in);
  EXPECT_EQ(r.method, c.method);
  // Stops the test when the lengths differ, since the loop would otherwise index past the end of
  // r.years.
  ASSERT_EQ(r.years.size(), c.rows.size());
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    const DepreciationYear& y = r.years[k];
    // Years count from 1 and are held as a Real, hence the comparison with a float; whole numbers
    // this small are exact in it.
    EXPECT_EQ(y.year.value(), static_cast<float>(k + 1));
    EXPECT_EQ(cents(y.accumulated), c.rows[k].accumulated) << "year " << k + 1;
    EXPECT_EQ(cents(y.remaining), c.rows[k].remaining) << "year " << k + 1;
    EXPECT_EQ(cents(y.charge), c.rows[k].charge) << "year " << k + 1;
  }
  // Compared by stored value, not by printed text. The total is what was really charged, which can
  // be less than cost minus residual: 922.24 of 1000 in the case that ends above the residual.
  EXPECT_EQ(r.totalCharged.value(), r.years.back().accumulated.value());
}

// Short names that keep the table of cases below readable.
constexpr auto straight = DepreciationMethod::straightLine;
constexpr auto declining = DepreciationMethod::decliningBalance;
constexpr auto digits = DepreciationMethod::sumOfYearsDigits;

// Declining balance charges 2 / life of what remains: 40 % of 1000 is 400. In the fifth year 40 %
// of 129.60 would be 51.84 and pass the residual of 100, so the charge is cut to 29.60. The years'
// digits for a life of 4 add up to 10, so the first charge is 900 * 4 / 10 = 360 and the last 900
// * 1 / 10 = 90.
INSTANTIATE_TEST_SUITE_P(Examples, DepreciationSchedules,
                         testing::Values(ScheduleCase{"StraightLine",
                                                      {1000, 100, 5, 1},
                                                      straight,
                                                      {{"       180.00", "       820.00", "       180.00"},
                                                       {"       360.00", "       640.00", "       180.00"},
                                                       {"       540.00", "       460.00", "       180.00"},
                                                       {"       720.00", "       280.00", "       180.00"},
                                                       {"       900.00", "       100.00", "       180.00"}}},
                                         // The last year takes what the others left: exactly 0 remains.
                                         ScheduleCase{"StraightLineLastYearTakesTheRest",
                                                      {1000, 0, 3, 0},
                                                      straight,
                                                      {{"       333.33", "       666.67", "       333.33"},
                                                       {"       666.67", "       333.33", "       333.33"},
                                                       {"     1,000.00", "         0.00", "       333.33"}}},
                                         // Nine stored charges fall short by 0.88; the last year makes it up.
                                         ScheduleCase{"StraightLineLastYearMakesUpTheRounding",
                                                      {999999, 0, 10, 1},
                                                      straight,
                                                      {{"    99,999.90", "   899,999.13", "    99,999.90"},
                                                       {"   199,999.80", "   799,999.25", "    99,999.90"},
                                                       {"   299,999.69", "   699,999.38", "    99,999.90"},
                                                       {"   399,999.59", "   599,999.50", "    99,999.90"},
                                                       {"   499,999.50", "   499,999.59", "    99,999.90"},
                                                       {"   599,999.38", "   399,999.69", "    99,999.90"},
                                                       {"   699,999.25", "   299,999.78", "    99,999.90"},
                                                       {"   799,999.13", "   199,999.88", "    99,999.90"},
                                                       {"   899,999.00", "    99,999.98", "    99,999.90"},
                                                       {"   999,999.00", "         0.00", "   100,000.00"}}},
                                         ScheduleCase{"DecliningBalanceMeetsTheFloor",
                                                      {1000, 100, 5, 2},
                                                      declining,
                                                      {{"       400.00", "       600.00", "       400.00"},
                                                       {"       640.00", "       360.00", "       240.00"},
                                                       {"       784.00", "       216.00", "       144.00"},
                                                       {"       870.40", "       129.60", "        86.40"},
                                                       {"       900.00", "       100.00", "        29.60"}}},
                                         // No switch to straight-line: the life ends above the residual.
                                         ScheduleCase{"DecliningBalanceEndsAboveTheResidual",
                                                      {1000, 0, 5, 2},
                                                      declining,
                                                      {{"       400.00", "       600.00", "       400.00"},
                                                       {"       640.00", "       360.00", "       240.00"},
                                                       {"       784.00", "       216.00", "       144.00"},
                                                       {"       870.40", "       129.60", "        86.40"},
                                                       {"       922.24", "        77.76", "        51.84"}}},
                                         ScheduleCase{"DecliningBalanceReachesZeroInOneYear",
                                                      {1000, 0, 2, 2},
                                                      declining,
                                                      {{"     1,000.00", "         0.00", "     1,000.00"}}},
                                         ScheduleCase{"DecliningBalanceFirstChargeBreaksTheFloor",
                                                      {1000, 100, 1, 2},
                                                      declining,
                                                      {{"       900.00", "       100.00", "       900.00"}}},
                                         ScheduleCase{"SumOfTheYearsDigits",
                                                      {1000, 100, 4, 3},
                                                      digits,
                                                      {{"       360.00", "       640.00", "       360.00"},
                                                       {"       630.00", "       370.00", "       270.00"},
                                                       {"       810.00", "       190.00", "       180.00"},
                                                       {"       900.00", "       100.00", "        90.00"}}},
                                         ScheduleCase{"MethodAboveThreeIsStraightLine",
                                                      {1000, 0, 1, 7},
                                                      straight,
                                                      {{"     1,000.00", "         0.00", "     1,000.00"}}}),
                         [](const testing::TestParamInfo<ScheduleCase>& param) {
                           // The case name becomes part of the test's name, so it must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(param.param.name);
                         });

// An unknown method or a residual not below the cost is replaced instead of refused. The result's
// terms carry the values actually used, and the notes tell the caller what was changed.
TEST(Depreciation, NormalisesAndNotesTheMethodAndResidual) {
  Adjustments notes;
  const DepreciationResult r = computeDepreciation({1000, 1500, 5, 7}, &notes);
  EXPECT_EQ(r.terms.method.value(), 1.0f);
  EXPECT_EQ(r.terms.residual.value(), 0.0f);
  // Has to stop the test on a wrong count, because the lines below index both notes. Their order
  // matters too: the method comes before the residual, which is noted under the field name
  // "salvage".
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "method");
  EXPECT_EQ(notes[0].note, "7 taken as 1");
  EXPECT_EQ(notes[1].field, "salvage");
  EXPECT_EQ(notes[1].note, "1500 taken as 0");

  // Method 0 is straight-line without being changed; a residual just below
  // the cost stays.
  Adjustments none;
  // 999 against a cost of 1000 is just inside the limit, so the list of notes must stay empty.
  const DepreciationResult kept = computeDepreciation({1000, 999, 5, 0}, &none);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(kept.method, DepreciationMethod::straightLine);
  EXPECT_EQ(kept.terms.residual.value(), 999.0f);
  // A residual equal to the cost already counts as too high and becomes 0. The notes argument is
  // left out here, as it is optional.
  EXPECT_EQ(computeDepreciation({1000, 1000, 5, 3}).terms.residual.value(), 0.0f);
}

// Here there is no substitute value: a cost below 10 or a life outside 1 to 20 ends the
// calculation. 0 and 21 sit directly beside the limits of the life, so a limit moved outwards by
// one would be caught.
TEST(Depreciation, Refusals) {
  struct Case {
    DepreciationInputs in;
    const char* field;
    const char* reason;
  };
  for (const Case& c : {
           Case{{9.5_r, 0, 5, 1}, "cost", "9.5 is below 10"},
           Case{{1000, 0, 0, 1}, "life", "0 is below 1"},
           Case{{1000, 0, 21, 1}, "life", "21 is above 20"},
       }) {
    // The failure line runs only if no exception was thrown. An exception of another type is not
    // caught here and GoogleTest reports it as a failure.
    try {
      computeDepreciation(c.in);
      ADD_FAILURE() << c.reason << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace pvns::depreciation_test
