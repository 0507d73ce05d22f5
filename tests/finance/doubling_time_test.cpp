#include "finance/doubling_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::doubling_time_test {
namespace {

// A spreadsheet's 72/r and LN(2)/LN(1+r).
TEST(DoublingTime, EstimatesByTheRuleOf72AndCountsExactly) {
  struct Case {
    double ratePercent;
    double byRuleOf72;
    double periods;
  };
  const Case cases[] = {
      {8, 9, 9.006468342000595596},
      {6, 12, 11.895661045941885618},
      {12, 6, 6.1162553741997049733},
      {0.5, 144, 138.97572161069378346},  // the rule's estimate runs long at low rates
      {100, 0.72, 1},                     // and short at high ones
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratePercent);
    const DoublingTime time = doublingTime(c.ratePercent);
    EXPECT_NEAR(time.byRuleOf72, c.byRuleOf72, 1e-12 * c.byRuleOf72);
    EXPECT_NEAR(time.periods, c.periods, 1e-12 * c.periods);
  }
}

TEST(DoublingTime, RefusesARateAtWhichNothingDoubles) {
  EXPECT_THROW(doublingTime(0), InputRefused);
  EXPECT_THROW(doublingTime(-5), InputRefused);
  EXPECT_THROW(doublingTime(std::nan("")), InputRefused);
  EXPECT_THROW(doublingTime(1e-320), NoResult);  // 72 / 1e-320 is beyond binary64
}

}  // namespace
}  // namespace pvns::doubling_time_test
