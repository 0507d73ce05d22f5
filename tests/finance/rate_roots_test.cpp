#include "finance/rate_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::rate_roots_test {
namespace {

std::vector<Decimal> flowsOf(const std::string& texts) {
  std::vector<Decimal> flows;
  std::istringstream words(texts);
  for (std::string word; words >> word;) flows.push_back(*Decimal::read(word).number);
  return flows;
}

// The expected rates were found once by exact root isolation of the flows'
// polynomial (sympy's real-root intervals on the exact rationals).
struct Case {
  const char* flows;
  int signChanges;
  std::vector<double> ratesPercent;
};

const Case cases[] = {
    {"-100 230 -132", 2, {10, 20}},
    {"-1 3.95 -5.135 2.2", 3, {10, 25, 60}},
    // Two rates 0.001 % apart.
    {"-1000000 2200010 -1210011", 2, {10, 10.001}},
    // Rates where the NPV only touches 0, at 0 % and at 10 %.
    {"-100 200 -100", 2, {0}},
    {"-1 2.2 -1.21", 2, {10}},
    // A hump that just crosses 0, and one that just misses it.
    {"-1 2.2 -1.2099999", 2, {9.968377223398, 10.031622776602}},
    {"-1 2.2 -1.2100001", 2, {}},
    // A triple rate, and rates a ten-thousandth of a point apart beside another.
    {"-1 3.21 -3.4347 1.225043", 3, {7}},
    {"-1 3.400001 -3.83250235 1.433251365", 3, {5, 5.0001, 30}},
    {"-1 9.615 -30.48625 41.971875 -25.6975 5.596875", 5, {-50, 0, 12.5, 99, 400}},
    {"-1 6.41 -17.1152 24.365902 -19.50671181 8.3265216561 -1.48051187613", 6, {2, 3, 5, 7, 11, 13}},
    {"0 -1000 0 0 1331 0", 1, {10}},
    {"-10000 3000 4200 6800", 1, {16.340560068899}},
    // Fewer rates than sign changes.
    {"773 146 754 892 599 -47 -75 40 751 202 -612", 3, {-33.286411089107}},
    {"646 48 -26 289 257 624", 2, {}},
    {"276 -970 703 82 -871 -879", 3, {175.728704567459}},
    // The flows as typed, 17 digits each: twenty sign changes, four rates.
    {"1 -41 795.14999999999998 -9698.5499999999993 83434.194600000003 -538097.52179999999 2699374.24663 "
     "-10785163.95827 34854716.831133813 -92003765.74056524 199435933.28963029 -355624348.71851778 "
     "520696775.77202535 -622573576.98480165 601897403.67520225 -463257462.460917 277182715.44160813 "
     "-124251095.85739744 39253368.569827907 -7792233.1273515923 730965.77329197282",
     20,
     {9.999893192217, 20.002672854832, 29.975431566213, 39.993142112195}},
};

TEST(PeriodicRateRoots, ListsExactlyTheRatesWhereTheNpvIsZero) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flows);
    const RateRoots found = periodicRateRoots(flowsOf(c.flows));
    EXPECT_EQ(found.signChanges, c.signChanges);
    EXPECT_TRUE(found.undecided.empty());
    ASSERT_EQ(found.roots.size(), c.ratesPercent.size());
    for (std::size_t k = 0; k < found.roots.size(); ++k) {
      const RateRoot& root = found.roots[k];
      EXPECT_NEAR(root.rate * 100, c.ratesPercent[k], 1e-9);
      EXPECT_LE(root.low, root.rate);
      EXPECT_GE(root.high, root.rate);
    }
  }
}

TEST(PeriodicRateRoots, ARateOfAShortFractionIsProvenExactly) {
  const RateRoots zero = periodicRateRoots(flowsOf("-100 200 -100"));
  ASSERT_EQ(zero.roots.size(), 1u);
  EXPECT_EQ(zero.roots[0].rate, 0);
  EXPECT_EQ(zero.roots[0].low, zero.roots[0].high);
  const RateRoots ten = periodicRateRoots(flowsOf("-1 2.2 -1.21"));
  ASSERT_EQ(ten.roots.size(), 1u);
  EXPECT_EQ(ten.roots[0].rate, 0.1);
}

TEST(PeriodicRateRoots, ARateOfAShortFractionIsExactWhateverTheDecimalPlaces) {
  // The exact amounts are built only where binary64 cannot tell a sign, from
  // the digits as typed: each of these is 10 % exactly.
  for (const char* flows : {"-1e3 0.11e4", "-1000.000 1100", "-12e2 1320", "-0.001 0.0022 -0.00121", "-1e-300 1.1e-300",
                            "-1e300 1.1e300", "-1 2.2 -1.21 0 0 0"}) {
    SCOPED_TRACE(flows);
    const RateRoots found = periodicRateRoots(flowsOf(flows));
    ASSERT_EQ(found.roots.size(), 1u);
    EXPECT_EQ(found.roots[0].rate, 0.1);
    EXPECT_EQ(found.roots[0].low, found.roots[0].high);
  }
}

TEST(PeriodicRateRoots, OfALongSeriesAreThoseOfItsShortStart) {
  // Thousands of zeros after the flows widen every binary64 bound, so that
  // the search leans on its more precise sums; the rates stay the short
  // series' own.
  for (const Case& c : {cases[5], cases[8], cases[12]}) {
    SCOPED_TRACE(c.flows);
    std::vector<Decimal> flows = flowsOf(c.flows);
    flows.resize(3000);
    const RateRoots found = periodicRateRoots(flows);
    EXPECT_TRUE(found.undecided.empty());
    ASSERT_EQ(found.roots.size(), c.ratesPercent.size());
    // Past a ten-billionth of the rate a long series is not narrowed further,
    // but each bracket holds its rate.
    for (std::size_t k = 0; k < found.roots.size(); ++k) {
      EXPECT_NEAR(found.roots[k].rate * 100, c.ratesPercent[k], 2e-8);
      EXPECT_LE(found.roots[k].low * 100, c.ratesPercent[k] + 1e-11);
      EXPECT_GE(found.roots[k].high * 100, c.ratesPercent[k] - 1e-11);
    }
  }
}

TEST(PeriodicRateRoots, SaysWhereNoPrecisionDecides) {
  // (1 - 2 x^2)^2 with x = 1 / (1 + r): it touches 0 at r = sqrt(2) - 1,
  // which no fraction reaches.
  const RateRoots found = periodicRateRoots(flowsOf("1 0 -4 0 4"));
  EXPECT_TRUE(found.roots.empty());
  ASSERT_EQ(found.undecided.size(), 1u);
  EXPECT_NEAR(found.undecided[0].low, 0.41421356237309503, 1e-12);
  EXPECT_NEAR(found.undecided[0].high, 0.41421356237309503, 1e-12);
  try {
    provenRates(found, "the NPV");
    ADD_FAILURE() << "no refusal";
  } catch (const NoResult& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 56), "no result: no precision decides whether the NPV reaches ");
  }
}

TEST(PeriodicRateRoots, SearchesOnlyTheRangeAndAtMostItsSignChanges) {
  EXPECT_TRUE(periodicRateRoots(flowsOf("-1 0 0 0 0 0 0 0 0 0 1e30")).roots.empty());  // 99,900 %
  EXPECT_EQ(periodicRateRoots(flowsOf("100 200")).signChanges, 0);
  const RateRoots narrow = periodicRateRoots(flowsOf("-100 230 -132"), 0.15, 1);
  ASSERT_EQ(narrow.roots.size(), 1u);
  EXPECT_NEAR(narrow.roots[0].rate, 0.2, 1e-15);
  std::string alternating;
  for (int k = 0; k <= mostRootSignChanges + 1; ++k) alternating += k % 2 == 0 ? "1 " : "-1 ";
  EXPECT_THROW(periodicRateRoots(flowsOf(alternating)), NoResult);
}

// From -100 % to every size, the NPV's sign as the rate nears either end is
// that of the latest flow or the earliest, so no root is lost to a bound.
TEST(PeriodicRateRoots, OverEveryRateFindRootsNearEitherEnd) {
  struct Wide {
    const char* flows;
    std::vector<double> ratesPercent;
  };
  const Wide wide[] = {
      {"-1 0 0 0 0 0 0 0 0 0 1e30", {99900}},
      {"-1e6 1", {-99.9999}},
      {"-1 0 1e-20", {-99.99999999}},
      {"-100 230 -132", {10, 20}},
      {"1 -2 2", {}},
  };
  for (const Wide& c : wide) {
    SCOPED_TRACE(c.flows);
    const RateRoots found = periodicRateRoots(flowsOf(c.flows), everyRateFrom, everyRateTo);
    EXPECT_TRUE(found.undecided.empty());
    ASSERT_EQ(found.roots.size(), c.ratesPercent.size());
    for (std::size_t k = 0; k < found.roots.size(); ++k)
      EXPECT_NEAR(found.roots[k].rate * 100, c.ratesPercent[k], 1e-9 * std::max(1.0, std::fabs(c.ratesPercent[k])));
  }
}

TEST(DatedRateRoots, OfAPublishedWorkedExample) {
  // -10,000 on 1 January 2008, then 2,750, 4,250, 3,250 and 2,750 on
  // 1 March 2008, 30 October 2008, 15 February 2009 and 1 April 2009: the
  // yearly rate is 37.34 %, 37.336253351883151 % in 40-digit arithmetic
  // (mpmath).
  const std::vector<Decimal> amounts = flowsOf("-10000 2750 4250 3250 2750");
  const std::vector<double> years{0, 60.0 / 365, 303.0 / 365, 411.0 / 365, 456.0 / 365};
  const RateRoots found = datedRateRoots(amounts, years);
  EXPECT_EQ(found.signChanges, 1);
  ASSERT_EQ(found.roots.size(), 1u);
  EXPECT_NEAR(found.roots[0].rate, 0.37336253351883151, 1e-13);
}

TEST(DatedRateRoots, AreThePeriodicOnesAtWholeYearsInAnyOrder) {
  const std::vector<Decimal> amounts = flowsOf("-132 -100 230");
  const RateRoots found = datedRateRoots(amounts, std::vector<double>{2, 0, 1});
  ASSERT_EQ(found.roots.size(), 2u);
  EXPECT_NEAR(found.roots[0].rate, 0.1, 1e-12);
  EXPECT_NEAR(found.roots[1].rate, 0.2, 1e-12);
  // Flows on one date are added first: -50 and -50 now are -100.
  const RateRoots same = datedRateRoots(flowsOf("-50 230 -50 -132"), std::vector<double>{0, 1, 0, 2});
  ASSERT_EQ(same.roots.size(), 2u);
  EXPECT_NEAR(same.roots[1].rate, 0.2, 1e-12);
  // Half a year: 100 now against 110.25 in two halves at 5 % a half, 10.25 % a year.
  const RateRoots half = datedRateRoots(flowsOf("-100 110.25"), std::vector<double>{0.5, 1.5});
  ASSERT_EQ(half.roots.size(), 1u);
  EXPECT_NEAR(half.roots[0].rate, 0.1025, 1e-12);
}

TEST(DatedRateRoots, AddFlowsOnOneDateExactly) {
  // 0.3 - 0.1 - 0.2 is 0, where binary64 makes it -2.8e-17 and two sign
  // changes; digits beyond 64 bits are added as rationals.
  EXPECT_EQ(datedRateRoots(flowsOf("100 0.3 -0.1 -0.2 1"), std::vector<double>{0, 1, 1, 1, 2}).signChanges, 0);
  const RateRoots found =
      datedRateRoots(flowsOf("-12345678901234567890 12345678901234567889 1.1"), std::vector<double>{0, 0, 1});
  ASSERT_EQ(found.roots.size(), 1u);
  EXPECT_NEAR(found.roots[0].rate, 0.1, 1e-12);
}

TEST(DatedRateRoots, OfBinary64AmountsAreThoseOfTheirShortestDecimals) {
  struct Flows {
    const char* what;
    std::vector<double> amounts;
    std::vector<double> years;
  };
  const std::vector<double> many(9001, 0.01);
  std::vector<double> manyYears(9001, 1);
  manyYears.insert(manyYears.begin(), 0);
  std::vector<double> manyAmounts = many;
  manyAmounts.insert(manyAmounts.begin(), -80);
  const Flows series[] = {
      {"cancelling in decimals, not in binary64", {100, 0.3, -0.1, -0.2, 1}, {0, 1, 1, 1, 2}},
      {"17 digits, -0 and the least subnormal", {-1000, 795.14999999999998, 300.005, -0.0, 5e-324}, {0, 1, 1, 1, 1}},
      {"ties of the last digit", {-2.5, 0.125, 1.0000000000000002, 1.5, -0.5}, {0, 1, 1, 2, 2}},
      {"powers of ten beyond 2^53", {-1e22, 1e22, 1.2345678901234568e20, 3e21}, {0, 1, 1, 2}},
      {"beyond 64-bit sums", {-1e300, 6e299, 6e299, -1e-300, 1e-300}, {0, 1, 1, 2, 2}},
      {"tiny amounts", {-3e-310, 1e-310, 2.5e-310, 1e-320}, {0, 1, 1, 1}},
      {"more amounts on a date than add in 64 bits", manyAmounts, manyYears},
      {"dates in any order", {0.75, -2, 0.75, 0.5, 0.25}, {3, 0, 1, 3, 1}},
      {"the edges of 15 digits",
       {-1, 999999999999999, -999999999999998, 9999999999999.99, -9999999999999.98, 99999999999999.99, -1e14, 1e-6,
        -0.07, 1234.5678, -1234.5678, 0.1, 0.2, -0.30000000000000004},
       {0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5}},
  };
  for (const Flows& c : series) {
    SCOPED_TRACE(c.what);
    const std::vector<Decimal> shortest(c.amounts.begin(), c.amounts.end());
    const RateRoots typed = datedRateRoots(shortest, c.years, everyRateFrom, everyRateTo);
    const RateRoots found = datedRateRoots(c.amounts, c.years, everyRateFrom, everyRateTo);
    EXPECT_EQ(found.signChanges, typed.signChanges);
    ASSERT_EQ(found.roots.size(), typed.roots.size());
    for (std::size_t k = 0; k < found.roots.size(); ++k) {
      EXPECT_EQ(found.roots[k].rate, typed.roots[k].rate);
      EXPECT_EQ(found.roots[k].low, typed.roots[k].low);
      EXPECT_EQ(found.roots[k].high, typed.roots[k].high);
    }
    EXPECT_EQ(found.undecided.size(), typed.undecided.size());
  }
  EXPECT_EQ(
      datedRateRoots(std::vector<double>{100, 0.3, -0.1, -0.2, 1}, std::vector<double>{0, 1, 1, 1, 2}).signChanges, 0);
}

TEST(DatedRateRoots, RefusesTimesThatAreNone) {
  EXPECT_THROW(datedRateRoots(flowsOf("-1 2"), std::vector<double>{0, -1}), InputRefused);
  EXPECT_THROW(datedRateRoots(flowsOf("-1 2"), std::vector<double>{0}), InputRefused);
}

}  // namespace
}  // namespace pvns::rate_roots_test
