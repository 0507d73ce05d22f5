/*
 * Checks the conversion between nominal and effective yearly rates in both directions against one
 * table of pairs, then the inputs that are refused. Rates are in percent, and an absent
 * compounding count means continuous compounding.
 */
#include "finance/rate_convert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::rate_convert_test {
namespace {

// A spreadsheet's EFFECT and NOMINAL; EXP and LN for continuous compounding.
TEST(RateConvert, GoesBothWaysAsSpreadsheetsDo) {
  struct Case {
    double nominal;
    CompoundsPerYear compounds;
    double effective;
  };
  const Case cases[] = {
      {5.25, 4, 5.3542667370758057},
      {12, 12, 12.682503013196972},
      {11.334628081421251, 365, 12},
      {5.25, std::nullopt, 5.3902562078537331},
      {7, 1, 7},
      {-5, 2, -4.9375},  // a negative rate compounds as any other
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nominal);
    // The added 1 keeps the tolerance from shrinking to nothing for rates near zero, while larger
    // rates get a nearly relative one.
    EXPECT_NEAR(effectivePercent(c.nominal, c.compounds), c.effective, 1e-12 * (1 + std::abs(c.effective)));
    EXPECT_NEAR(nominalPercent(c.effective, c.compounds), c.nominal, 1e-12 * (1 + std::abs(c.nominal)));
  }
}

TEST(RateConvert, RefusesRatesThatCannotCompound) {
  EXPECT_THROW(effectivePercent(5, 0), InputRefused);
  EXPECT_THROW(nominalPercent(5, -2), InputRefused);
  EXPECT_THROW(effectivePercent(-400, 4), InputRefused);  // -100 % a quarter
  EXPECT_THROW(nominalPercent(-100, 4), InputRefused);
  EXPECT_THROW(nominalPercent(-100, std::nullopt), InputRefused);
  EXPECT_THROW(effectivePercent(std::nan(""), 4), InputRefused);
  // The rate itself is acceptable, but the result is beyond the largest double, about 1.8e308,
  // hence a different exception from the refusals above.
  EXPECT_THROW(effectivePercent(1e6, std::nullopt), NoSolution);  // e^10,000
}

}  // namespace
}  // namespace pvns::rate_convert_test
