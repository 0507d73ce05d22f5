/*
 * Checks two ways of writing an asset down by a rate on its remaining book value, and the charge
 * that falls between two points of such a schedule. Terms go into decliningBalanceSchedule, which
 * gives yearly rows; depreciationBetween then works from those rows alone, without the terms.
 * Schedules are compared to the cent by default, and within a tolerance where the terms ask for
 * unrounded charges. fixedDecliningSchedule is separate: it derives its own rate from cost,
 * salvage and life and returns it beside the rows. Inputs outside the limits must raise
 * InputRefused with the exact field and wording.
 */
#include "finance/declining_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/refusal.h"

namespace pvns::declining_balance_test {
namespace {

// Expected figures for one year. The year number is left out because expectRows derives it from
// the position.
struct Row {
  double depreciation;
  double accumulated;
  double bookValue;
  bool straightLine;
};

// Compares a schedule row by row with exact equality, so a charge left unrounded, such as
// 666.666..., fails against 666.67.
void expectRows(const std::vector<DepreciationRow>& rows, const std::vector<Row>& expected) {
  // A differing length ends this helper before the loop can index past the shorter list; the
  // calling test itself carries on.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(rows[k].year, static_cast<int>(k) + 1);
    EXPECT_EQ(rows[k].depreciation, expected[k].depreciation);
    EXPECT_EQ(rows[k].accumulated, expected[k].accumulated);
    EXPECT_EQ(rows[k].bookValue, expected[k].bookValue);
    EXPECT_EQ(rows[k].straightLine, expected[k].straightLine);
  }
}

TEST(DecliningBalance, DoubleDecliningSwitchesToStraightLineWhenThatGivesMore) {
  // The terms are cost, salvage, life, factor, switch to straight line and months in the first
  // year. The rate is 2 / 5 = 40 %. In the fourth year it would give 2160 * 0.4 = 864, less than
  // 2160 / 2 = 1080 over the two years left, so the straight line takes over.
  expectRows(decliningBalanceSchedule({10000, 0, 5, 2, true, 12}), {
                                                                       {4000, 4000, 6000, false},
                                                                       {2400, 6400, 3600, false},
                                                                       {1440, 7840, 2160, false},
                                                                       {1080, 8920, 1080, true},
                                                                       {1080, 10000, 0, true},
                                                                   });
}

TEST(DecliningBalance, WithoutTheSwitchLeavesWhatTheRateDoesNotReach) {
  // The same asset without the switch keeps to 40 %: 864, then 1296 * 0.4 = 518.40, which leaves
  // 777.60 unclaimed when the life ends. Nothing forces the book value down to salvage.
  expectRows(decliningBalanceSchedule({10000, 0, 5, 2, false, 12}), {
                                                                        {4000, 4000, 6000, false},
                                                                        {2400, 6400, 3600, false},
                                                                        {1440, 7840, 2160, false},
                                                                        {864, 8704, 1296, false},
                                                                        {518.4, 9222.4, 777.6, false},
                                                                    });
}

// Salvage is a floor under the book value. Once it is reached the schedule keeps its full length,
// with a row of zero charge for the third year.
TEST(DecliningBalance, NeverGoesBelowSalvage) {
  // 150 % declining on 1000 over 3 years with 400 salvage: the second year's
  // 250 would leave 250, so it stops at 400.
  expectRows(decliningBalanceSchedule({1000, 400, 3, 1.5, false, 12}), {
                                                                           {500, 500, 500, false},
                                                                           {100, 600, 400, false},
                                                                           {0, 600, 400, false},
                                                                       });
  // With the switch, the straight line over the remaining life takes it to
  // salvage exactly.
  const auto rows = decliningBalanceSchedule({10000, 1000, 5, 2, true, 12});
  // After four years the book value is 1296, so the last charge is the 296 above salvage and not
  // 40 % of 1296, which is 518.40.
  EXPECT_EQ(rows.back().bookValue, 1000);
  EXPECT_EQ(rows.back().accumulated, 9000);
}

// A first year of 3 months makes six rows out of a five-year life, and the life left after it is
// 4.75 years, not 4. That fraction decides when the straight line becomes the larger charge.
TEST(DecliningBalance, AShortFirstYearTakesItsShareAndLeavesTheRestToALastRow) {
  // Bought in October: 3 months of 40 % in the first year.
  expectRows(decliningBalanceSchedule({10000, 0, 5, 2, true, 3}), {
                                                                      {1000, 1000, 9000, false},
                                                                      {3600, 4600, 5400, false},
                                                                      {2160, 6760, 3240, false},
                                                                      // 1296 is more than 3240 over 2.75 years
                                                                      {1296, 8056, 1944, false},
                                                                      // 1944 over 1.75 years is more than 777.60
                                                                      {1110.86, 9166.86, 833.14, true},
                                                                      // the 9 months left of the fifth year
                                                                      {833.14, 10000, 0, true},
                                                                  });
}

TEST(DecliningBalance, RoundsEachChargeToCents) {
  // Double declining over 3 years: 666.666... up, then 222.222 down, then the
  // straight line takes the rest, so the cents add up to the cost.
  expectRows(decliningBalanceSchedule({1000, 0, 3, 2, true, 12}), {
                                                                      {666.67, 666.67, 333.33, false},
                                                                      {222.22, 888.89, 111.11, false},
                                                                      {111.11, 1000, 0, true},
                                                                  });
  // 2 at 1/16 is a charge of exactly 0.125: the tie goes away from zero.
  EXPECT_EQ(decliningBalanceSchedule({2, 0, 8, 0.5, false, 12})[0].depreciation, 0.13);
}

TEST(DecliningBalance, RefusesInputsOutsideTheirLimits) {
  // A row breaks one limit and keeps the others, so the field named in the refusal does not depend
  // on the order in which the inputs are checked.
  struct Case {
    DecliningBalanceTerms terms;
    const char* field;
    const char* reason;
  };
  const Case cases[] = {
      {{0, 0, 5, 2, true, 12}, "cost", "0 is not above 0"},
      {{1000, -1, 5, 2, true, 12}, "salvage", "-1 is below 0"},
      {{1000, 1001, 5, 2, true, 12}, "salvage", "1001 is above the cost 1000"},
      {{1000, 0, 0, 2, true, 12}, "life", "0 is below 1"},
      {{1000, 0, 4.5, 2, true, 12}, "life", "4.5 is not a whole number of years"},
      {{1000, 0, 1001, 2, true, 12}, "life", "1001 is above 1000"},
      {{1000, 0, 5, 0, true, 12}, "factor", "0 is not above 0"},
      {{1000, 0, 5, 2, true, 0}, "first-year-months", "0 is not a whole number of months from 1 to 12"},
      {{1000, 0, 5, 2, true, 13}, "first-year-months", "13 is not a whole number of months from 1 to 12"},
      {{1000, 0, 5, 2, true, 6.5}, "first-year-months", "6.5 is not a whole number of months from 1 to 12"},
  };
  for (const auto& c : cases) {
    try {
      decliningBalanceSchedule(c.terms);
      // Reached only when the call returns normally; without it a missing refusal would pass
      // unnoticed.
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// VDB of a spreadsheet (gnumeric): the depreciation between two points of the
// period count, each year's charge spread over its year, with and without the
// switch to straight line, unrounded.
TEST(DepreciationBetween, IsASpreadsheetsVdbOnTheUnroundedSchedule) {
  // The flag here is noSwitch, the opposite of the flag in DecliningBalanceTerms, so it is negated
  // when the terms are built.
  struct Case {
    double cost, salvage, life, factor;
    bool noSwitch;
    double from, to;
    double vdb;
  };
  // A part of a year takes that part of its charge. In the second row the rate is 15 %, giving
  // charges of 360 and 306; from 0.875 to 1.5 that is 0.125 * 360 + 0.5 * 306 = 45 + 153 = 198.
  const Case cases[] = {
      {2400, 300, 10, 1.5, false, 0, 0.875, 315},
      {2400, 300, 10, 1.5, false, 0.875, 1.5, 198},
      {2400, 300, 10, 1.5, true, 0.875, 1.5, 198},
      {2400, 300, 10, 1.5, false, 0, 10, 2100},
      {2400, 300, 10, 1.5, false, 9.5, 10, 75.644854687500013735},
      {2400, 300, 10, 2, false, 6, 10, 329.14559999999999995},
      {2400, 300, 10, 2, false, 6.5, 9.25, 249.6391296000000164},
      {2400, 300, 10, 2, false, 2.25, 2.25, 0},
      {10000, 0, 5, 2, false, 3, 4, 1080},  // on the straight line by then
      {10000, 0, 5, 2, false, 3.5, 4.25, 810},
      {10000, 0, 5, 2, true, 3.5, 4.25, 561.5999999999999999},
      {10000, 0, 5, 2, true, 0, 5, 9222.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    DecliningBalanceTerms terms{c.cost, c.salvage, c.life, c.factor, !c.noSwitch, 12};
    // Keeps the charges unrounded. Rounding to cents would move results such as 75.644854... by
    // far more than the tolerance below allows.
    terms.exact = true;
    EXPECT_NEAR(depreciationBetween(decliningBalanceSchedule(terms), c.from, c.to), c.vdb, 1e-9 * (1 + c.vdb));
  }
}

TEST(DepreciationBetween, RefusesPointsOutsideTheSchedule) {
  // The one schedule of ten periods serves the three cases, and its length sets the upper limit of
  // 10 that the second refusal quotes.
  const auto rows = decliningBalanceSchedule({2400, 300, 10, 2, true, 12});
  const struct {
    double from, to;
    const char* field;
    const char* reason;
  } cases[] = {
      {-0.5, 1, "from", "-0.5 is below 0, the start of the first period"},
      {0, 10.5, "to", "10.5 is after the end of the last period, 10"},
      {2, 1, "to", "1 is before from, 2"},
  };
  for (const auto& c : cases) {
    try {
      depreciationBetween(rows, c.from, c.to);
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// DB of a spreadsheet (gnumeric), year by year.
TEST(FixedDeclining, IsASpreadsheetsDbYearByYear) {
  // Terms are cost, salvage, life and months in the first year. The expected rate stands beside
  // the charges because the schedule works it out itself.
  struct Case {
    FixedDecliningTerms terms;
    double rate;
    std::vector<double> charges;  // DB(cost, salvage, life, year, months) for year 1, 2, ...
  };
  // The rate is 1 - (salvage / cost)^(1 / life), rounded to three decimals: 1 - 0.1^(1/6) = 0.3187
  // becomes 0.319. With 7 months the first charge is 1000000 * 0.319 * 7 / 12 = 186083.33, and a
  // seventh row takes the other 5 months. Zero salvage gives a rate of 1, so the third case is
  // used up in its second row and ends in zeros.
  const Case cases[] = {
      {{1000000, 100000, 6, 7},
       0.319,
       {186083.33333333333333, 259639.41666666666667, 176814.44275, 120410.63551275, 81999.64278418275,
        55841.756736028452742, 15845.098473848073465}},
      {{10000, 1000, 5, 12}, 0.369, {3690, 2328.39, 1469.21409, 927.07409079, 584.98375128849000004}},
      {{5000, 0, 3, 1}, 1, {416.66666666666666666, 4583.3333333333333335, 0, 0}},
      {{1000, 999, 1, 12}, 0.001, {0.99999999999999999995}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terms.cost);
    const FixedDecliningSchedule schedule = fixedDecliningSchedule(c.terms);
    EXPECT_EQ(schedule.rate, c.rate);
    ASSERT_EQ(schedule.rows.size(), c.charges.size());
    // Summed from the schedule's own charges, not the expected ones, so the book value is checked
    // for agreement with the rows it belongs to.
    double accumulated = 0;
    for (std::size_t k = 0; k < c.charges.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_NEAR(schedule.rows[k].depreciation, c.charges[k], 1e-8 * (1 + c.charges[k]));
      accumulated += schedule.rows[k].depreciation;
      EXPECT_NEAR(schedule.rows[k].bookValue, c.terms.cost - accumulated, 1e-6);
    }
  }
}

TEST(FixedDeclining, RefusesInputsOutsideTheirLimits) {
  // These limits differ in wording from those of the other schedule: the field is "months", and
  // one reason covers both a fractional life and one out of range.
  const struct {
    FixedDecliningTerms terms;
    const char* field;
    const char* reason;
  } cases[] = {
      {{0, 0, 5, 12}, "cost", "0 is not above 0"},
      {{1000, -1, 5, 12}, "salvage", "-1 is below 0"},
      {{1000, 1001, 5, 12}, "salvage", "1001 is above the cost 1000"},
      {{1000, 0, 2.5, 12}, "life", "2.5 is not a whole number of years from 1 to 1000"},
      {{1000, 0, 0, 12}, "life", "0 is not a whole number of years from 1 to 1000"},
      {{1000, 0, 5, 0}, "months", "0 is not a whole number of months from 1 to 12"},
      {{1000, 0, 5, 12.5}, "months", "12.5 is not a whole number of months from 1 to 12"},
  };
  for (const auto& c : cases) {
    try {
      fixedDecliningSchedule(c.terms);
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace pvns::declining_balance_test
