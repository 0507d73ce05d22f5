#include "finance/core_routines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"
#include "numbers/real.h"

namespace pvns::core_routines_test {
namespace {

using Routine = void (*)(const Real&, Real&, Real&, Real&, Real&);

// The caller's variables after one call, as the caller finds them.
struct Call {
  Real rate;
  Real periodsPerYear;
  Real years;
  Real result;
};

Call call(Routine routine, Real amount, Real rate, Real periodsPerYear, Real years) {
  Call c{rate, periodsPerYear, years, Real(-1)};
  routine(amount, c.rate, c.periodsPerYear, c.years, c.result);
  return c;
}

struct ResultCase {
  const char* name;
  Routine routine;
  int amount;
  Real rate;
  Real periodsPerYear;
  Real years;
  float expected;
  float tolerance;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class CoreRoutineResults : public testing::TestWithParam<ResultCase> {};

TEST_P(CoreRoutineResults, MatchTheCompoundInterestFigures) {
  const ResultCase& c = GetParam();
  EXPECT_NEAR(call(c.routine, c.amount, c.rate, c.periodsPerYear, c.years).result.value(), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, CoreRoutineResults,
    testing::Values(ResultCase{"FvSumYearly", fvOfSum, 1000, 10, 1, 1, 1100.0f, 0.001f},
                    ResultCase{"FvSumMonthly", fvOfSum, 1000, 10, 12, 1, 1104.713f, 0.01f},
                    ResultCase{"FvSumContinuousAt99", fvOfSum, 1000, 10, 99, 1, 1105.1709f, 0.0005f},
                    // The stored base 2.71828, not e: e^10 would be 22026.466.
                    ResultCase{"FvSumContinuousUsesTheStoredBase", fvOfSum, 1, 100, 99, 10, 22026.324f, 0.002f},
                    ResultCase{"FvSum100TimesAYearIsDiscrete", fvOfSum, 1000, 10, 100, 1, 1105.1157f, 0.01f},
                    ResultCase{"FvSumZeroYearsIsOne", fvOfSum, 1000, 10, 1, 0, 1100.0f, 0.001f},
                    ResultCase{"FvSumZeroPeriodsIsOne", fvOfSum, 1000, 10, 0, 1, 1100.0f, 0.001f},
                    ResultCase{"FvAnnuityTenYears", fvOfAnnuity, 100, 10, 1, 10, 1593.742f, 0.01f},
                    ResultCase{"FvAnnuityOnePaymentEarnsNothing", fvOfAnnuity, 100, 10, 1, 1, 100.0f, 0.0f},
                    ResultCase{"FvAnnuityAtZeroRate", fvOfAnnuity, 100, 0, 12, 1, 1200.0f, 0.0f},
                    ResultCase{"PvAnnuityTenYears", pvOfAnnuity, 100, 10, 1, 10, 614.4567f, 0.01f},
                    ResultCase{"PvAnnuityMonthly", pvOfAnnuity, 100, 10, 12, 1, 1137.451f, 0.01f},
                    ResultCase{"PvAnnuityAtZeroRate", pvOfAnnuity, 100, 0, 12, 1, 1200.0f, 0.0f},
                    // A fractional count of periods stops at its whole part: 2.5 sums two.
                    ResultCase{"PvAnnuityFractionalPeriods", pvOfAnnuity, 100, 10, 2.5_r, 1,
                               100 / 1.04f + 100 / (1.04f * 1.04f), 0.01f},
                    ResultCase{"PvSumYearly", pvOfSum, 1000, 10, 1, 1, 909.0909f, 0.001f},
                    ResultCase{"PvSumContinuousAt99", pvOfSum, 1000, 10, 99, 1, 904.8377f, 0.0005f},
                    ResultCase{"PvSumContinuousAbove99", pvOfSum, 1000, 10, 100, 1, 904.8377f, 0.0005f},
                    ResultCase{"PvSumContinuousZeroYearsKeepsTheAmount", pvOfSum, 1000, 10, 99, 0, 1000.0f, 0.0f},
                    ResultCase{"PvSumZeroYearsDiscountsOneYear", pvOfSum, 1000, 10, 1, 0, 909.0909f, 0.001f},
                    ResultCase{"PvSumNegativeAmount", pvOfSum, -1000, 10, 1, 1, -909.0909f, 0.001f}),
    [](const testing::TestParamInfo<ResultCase>& param) { return std::string(param.param.name); });

TEST(CoreRoutineRewrites, RateBecomesAFractionAndZeroCountsBecomeOne) {
  for (Routine routine : {fvOfSum, fvOfAnnuity, pvOfSum, pvOfAnnuity}) {
    const Call c = call(routine, 1000, 8, 0, 0);
    EXPECT_EQ(c.rate.value(), Real(8 * 0.01_r).value());
    EXPECT_EQ(c.periodsPerYear.value(), 1.0f);
    EXPECT_EQ(c.years.value(), 1.0f);
  }
}

TEST(CoreRoutineRewrites, NonZeroCountsStayAsEntered) {
  for (Routine routine : {fvOfSum, fvOfAnnuity, pvOfSum, pvOfAnnuity}) {
    const Call c = call(routine, 1000, 8, 4, 7);
    EXPECT_EQ(c.periodsPerYear.value(), 4.0f);
    EXPECT_EQ(c.years.value(), 7.0f);
  }
}

TEST(CoreRoutineRewrites, ContinuousPathsRewriteLess) {
  // fvOfSum still turns the rate into a fraction and zero years into one year.
  const Call fv = call(fvOfSum, 1000, 10, 99, 0);
  EXPECT_EQ(fv.rate.value(), Real(10 * 0.01_r).value());
  EXPECT_EQ(fv.periodsPerYear.value(), 99.0f);
  EXPECT_EQ(fv.years.value(), 1.0f);

  // pvOfSum leaves everything as entered.
  const Call pv = call(pvOfSum, 1000, 10, 120, 0);
  EXPECT_EQ(pv.rate.value(), 10.0f);
  EXPECT_EQ(pv.periodsPerYear.value(), 120.0f);
  EXPECT_EQ(pv.years.value(), 0.0f);
}

TEST(CoreRoutineRewrites, ReusingTheRewrittenRateTakesAHundredthAgain) {
  Real rate = 10;
  Real m = 1;
  Real n = 1;
  Real result;
  fvOfSum(1000, rate, m, n, result);
  fvOfSum(1000, rate, m, n, result);
  EXPECT_NEAR(result.value(), 1001.0f, 0.001f);
}

TEST(CoreRoutineArithmetic, EveryStepIsRoundedToReal) {
  // 1000 at 12 % monthly for a year: the per-period rate and the base are
  // rounded before the power, and the power before the product.
  Real rate = 12;
  Real m = 12;
  Real n = 1;
  Real result;
  fvOfSum(1000, rate, m, n, result);
  const Real r = 12 * 0.01_r;
  const Real i = r / 12;
  const Real c = i + 1;
  const Real expected = 1000 * powReal(c, 12);
  EXPECT_EQ(result.value(), expected.value());
  const Real unroundedBase = 1000 * powReal(12 * 0.01_r / 12 + 1, 12);
  EXPECT_NE(result.value(), unroundedBase.value());
}

TEST(CoreRoutineArithmetic, AnnuitySumsOnePowerPerPeriodInAscendingOrder) {
  Real rate = 10;
  Real m = 1;
  Real n = 3;
  Real result;
  pvOfAnnuity(100, rate, m, n, result);
  const Real c = 10 * 0.01_r + 1;
  Real expected = 0;
  for (Real k = 1; k <= 3; k = k + 1) {
    const Real d = 1 / powReal(c, k);
    const Real t = 100 * d;
    expected = expected + t;
  }
  EXPECT_EQ(result.value(), expected.value());
}

// Inputs whose last printed digit a wrong store would change: each comment
// gives what the mistake prints instead.
TEST(CoreRoutineArithmetic, PrintedDigitsFollowTheStores) {
  struct Case {
    const char* name;
    Routine routine;
    int amount;
    Real rate, periodsPerYear, years;
    const char* printed;
  };
  const Case cases[] = {
      // The discount factor 1 / c^N is stored before the product (A / c^N: 6,936.310).
      {"PvSumStoresTheDiscount", pvOfSum, 7662, 1, 1, 10, "     6,936.309"},
      // The base i + 1 is stored before the power (one chain: 1,105.125).
      {"FvSumStoresTheBase", fvOfSum, 1000, 1, 12, 10, "     1,105.133"},
      // One power per period, summed; the closed form gives 6,150.355.
      {"FvAnnuitySumsTermByTerm", fvOfAnnuity, 100, 1, 12, 5, "     6,149.916"},
      // The continuous base is the stored 2.71828, not e (4,786.496).
      {"ContinuousUsesTheStoredBase", fvOfSum, 4331, 10, 99, 1, "     4,786.495"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatUsing(" #,###,###.###", call(c.routine, c.amount, c.rate, c.periodsPerYear, c.years).result),
              c.printed)
        << c.name;
}

TEST(CoreRoutineFailures, HugeRatesRaiseCalculationError) {
  // 99999 % compounded 99 times a year for 99 years is far beyond the Real range.
  EXPECT_THROW(call(fvOfAnnuity, 1, 99999, 99, 99), CalculationError);
  EXPECT_THROW(call(pvOfAnnuity, 1, 99999, 99, 99), CalculationError);
  EXPECT_THROW(call(fvOfSum, 1, 99999, 98, 99), CalculationError);
}

}  // namespace
}  // namespace pvns::core_routines_test
