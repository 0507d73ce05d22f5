#include "screens/bond_valuation.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::bond_valuation_test {
namespace {

class BondValues : public testing::TestWithParam<ScreenCase> {};

TEST_P(BondValues, PrintTheValueOfPrincipalAndCoupons) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(bondValuationScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Screen, BondValues,
    testing::Values(
        // 385.543 for the principal and 491.565 for ten coupons of 80.
        ScreenCase{"Yearly", "1000\r8\r10\r10\r1\r", 11, " Bond Value              :       877.108"},
        // Twenty coupons of 40 at 5 %: the yearly coupon shared by the two payments.
        ScreenCase{"HalfYearly", "1000\r8\r10\r10\r2\r", 11, " Bond Value              :       875.378"},
        ScreenCase{"ZeroPaymentsPerYearIsOne", "1000\r8\r10\r10\r0\r", 11, " Bond Value              :       877.108"},
        // The principal is discounted continuously, the coupons 99 times a year.
        ScreenCase{"NinetyNinePaymentsAYear", "1000\r8\r10\r10\r99\r", 11, " Bond Value              :       873.435"},
        // No discounting: the principal and the ten coupons.
        ScreenCase{"MarketRateZero", "1000\r8\r0\r10\r1\r", 11, " Bond Value              :     1,800.000"},
        ScreenCase{"ZeroYearsAndPaymentsAreOne", "1000\r8\r10\r0\r0\r", 11, " Bond Value              :       981.818"},
        // The market rate field is one wider than the coupon rate field.
        ScreenCase{"SixDigitMarketRate", "1000\r8\r10.125\r10\r1\r", 11, " Bond Value              :       870.126"}),
    CaseName());

TEST(BondValuationScreen, LayoutAndColours) {
  ScreenHarness h;
  h.runToKeyWait(bondValuationScreen, "1000\r8\r10\r10\r1\r");
  EXPECT_EQ(h.row(2), "  Bond Value");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.row(5), " Principle Amount        : 1000");
  EXPECT_EQ(h.row(6), " Coupon Interest Rate (%): 8");
  EXPECT_EQ(h.row(7), " Market Rate (%)         : 10");
  EXPECT_EQ(h.row(8), " Years to Maturity       : 10");
  EXPECT_EQ(h.row(9), " # of interest  payments : 1      (Per Year)");
  EXPECT_EQ(h.colour(9, 2), "14/0");
  EXPECT_EQ(h.colour(9, 35), "12/0");
  EXPECT_EQ(h.colour(11, 2), "15/0");
  EXPECT_EQ(h.colour(11, 27), "11/0");
}

TEST(BondValuationScreen, CouponRateFieldIsFiveWideAndMarketRateSix) {
  ScreenHarness h;
  h.runToKeyWait(bondValuationScreen, "1000\r123456\r1234567");
  EXPECT_EQ(h.row(6), " Coupon Interest Rate (%): 12345");
  EXPECT_EQ(h.row(7), " Market Rate (%)         : 123456");
}

TEST(BondValuationScreen, APrincipalBelowOneLeavesAfterTheFirstField) {
  for (const char* principal : {"\r", "0\r", ".5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(bondValuationScreen, principal), Ending::mainMenu) << "[" << principal << "]\n" << h.dump();
  }
}

TEST(BondValuationScreen, AKeyAfterTheValueReturnsToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(bondValuationScreen, "1000\r8\r10\r10\r1\r "), Ending::mainMenu) << h.dump();
}

TEST(BondValuationScreen, OverflowIsACalculationError) {
  // The coupons at 99999 % over 99 years, 98 a year, go beyond the Real range.
  ScreenHarness h;
  EXPECT_EQ(h.run(bondValuationScreen, "1000\r8\r99999\r99\r98\r"), Ending::calculationError) << h.dump();
}

}  // namespace
}  // namespace pvns::test::bond_valuation_test
