/*
 * Hands functions with known zeros to ratesWhereZero and onlyRateWhereZero and compares what they
 * return. The first gives a container of rates, so its size is asserted before any element is
 * read; the second gives an optional, empty when it finds no rate. A found rate need only lie
 * within rateTolerance of the true zero, but a zero exactly at an end of the range must come back
 * exactly.
 */
#include "finance/rate_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pvns::rate_search_test {
namespace {

TEST(RatesWhereZero, FindsEverySignChangeInAscendingOrder) {
  // (r - 0.1)(r - 0.2)(r + 0.5)
  const auto rates = ratesWhereZero([](double r) { return (r - 0.1) * (r - 0.2) * (r + 0.5); });
  ASSERT_EQ(rates.size(), 3u);
  EXPECT_NEAR(rates[0], -0.5, rateTolerance);
  EXPECT_NEAR(rates[1], 0.1, rateTolerance);
  EXPECT_NEAR(rates[2], 0.2, rateTolerance);
}

TEST(RatesWhereZero, CoversTheWholeRangeToItsEnds) {
  const auto nearTop = ratesWhereZero([](double r) { return r - 99.5; });
  ASSERT_EQ(nearTop.size(), 1u);
  EXPECT_NEAR(nearTop[0], 99.5, rateTolerance);
  const auto nearBottom = ratesWhereZero([](double r) { return r + 0.99985; });
  ASSERT_EQ(nearBottom.size(), 1u);
  EXPECT_NEAR(nearBottom[0], -0.99985, rateTolerance);
  // Exactly zero at an end of the range counts once.
  const auto atBottom = ratesWhereZero([](double r) { return r - lowestSearchedRate; });
  ASSERT_EQ(atBottom.size(), 1u);
  EXPECT_EQ(atBottom[0], lowestSearchedRate);
}

TEST(RatesWhereZero, FindsNothingOutsideTheRangeOrWithoutASignChange) {
  EXPECT_TRUE(ratesWhereZero([](double r) { return r - 150; }).empty());
  // The zero at -1 lies just below the range, whereas -0.99985 in the test before is inside it.
  EXPECT_TRUE(ratesWhereZero([](double r) { return r + 1; }).empty());
  EXPECT_TRUE(ratesWhereZero([](double r) { return r * r + 1; }).empty());
}

TEST(RatesWhereZero, SkipsPointsWhereTheValueIsUnknown) {
  // Undefined below 0: only the zero at 0.3 counts, not the jump from NaN.
  const auto rates = ratesWhereZero([](double r) { return r < 0 ? std::nan("") : r - 0.3; });
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_NEAR(rates[0], 0.3, rateTolerance);
}

TEST(OnlyRateWhereZero, HalvesTheWholeRangeWithoutAGrid) {
  // Positive below 0.07 and negative above it: the halving has to compare signs, not assume that
  // the value rises with the rate.
  const auto rate = onlyRateWhereZero([](double r) { return 0.07 - r; });
  ASSERT_TRUE(rate.has_value());
  EXPECT_NEAR(*rate, 0.07, rateTolerance);
  EXPECT_EQ(onlyRateWhereZero([](double r) { return r - highestSearchedRate; }), highestSearchedRate);
  EXPECT_EQ(onlyRateWhereZero([](double r) { return r - 150; }), std::nullopt);
  EXPECT_EQ(onlyRateWhereZero([](double) { return std::nan(""); }), std::nullopt);
}

}  // namespace
}  // namespace pvns::rate_search_test
