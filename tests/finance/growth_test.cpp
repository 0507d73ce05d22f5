// A schedule of rates and fractional prices, against gnumeric's FVSCHEDULE,
// DOLLARDE and DOLLARFR.

#include "finance/growth.h"

#include <gtest/gtest.h>

#include <vector>

#include "finance/refusal.h"

namespace pvns::growth_test {
namespace {

TEST(ScheduledFutureValue, CompoundsAtEachRateInTurn) {
  // 1.09 x 1.11 x 1.10 = 1.33089. An empty list of rates, two lines down, leaves the amount as it
  // was.
  EXPECT_NEAR(scheduledFutureValue(1, {9, 11, 10}), 1.33089, 1e-15);
  EXPECT_NEAR(scheduledFutureValue(-250, {3, 4}), -267.8, 1e-12);
  EXPECT_EQ(scheduledFutureValue(1000, {}), 1000);
  try {
    // The bad rate comes second, so checking only the first one would not be enough.
    scheduledFutureValue(1000, {5, -100});
    ADD_FAILURE() << "no refusal";
  } catch (const InputRefused& e) {
    EXPECT_EQ(e.refusal.field, "rate");
    EXPECT_EQ(e.refusal.reason, "-100 is -100 % or less");
  }
}

TEST(FractionalPrices, TurnBothWaysWithAsManyDigitsAsTheFractionHas) {
  // The digits after the point count fractions, in as many places as the denominator has: 1.02 in
  // 16ths is 1 + 2/16 = 1.125, and 1.1 in 8ths is 1 + 1/8. A negative price mirrors the positive
  // one.
  const struct {
    double fractional;
    double fraction;
    double decimal;
  } cases[] = {
      {1.02, 16, 1.125}, {101.12, 32, 101.375}, {-1.02, 16, -1.125}, {1.1, 8, 1.125},
      {2.5, 1, 2.5},     {1.003, 100, 1.003},   {0.5, 100, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fractional);
    EXPECT_NEAR(decimalPrice(c.fractional, c.fraction), c.decimal, 1e-12);
    EXPECT_NEAR(fractionalPrice(c.decimal, c.fraction), c.fractional, 1e-12);
  }
}

TEST(FractionalPrices, RefuseAFractionThatIsNotAWholeNumberFromOne) {
  // Zero, a negative number and a non-integer, each refused in both directions.
  for (const double fraction : {0.0, -16.0, 16.5}) {
    SCOPED_TRACE(fraction);
    EXPECT_THROW(decimalPrice(1.02, fraction), InputRefused);
    EXPECT_THROW(fractionalPrice(1.125, fraction), InputRefused);
  }
}

}  // namespace
}  // namespace pvns::growth_test
