#include "screens/bond_valuation.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"

namespace pvns::test {
namespace {

bool onMainMenu(const ProgramHarness& h) { return h.row(7).find("MAIN MENU") != std::string::npos; }

struct BondCase {
  const char* name;
  const char* keys;  // principal, coupon rate, market rate, years, payments per year
  const char* expected;
};

void PrintTo(const BondCase& c, std::ostream* out) { *out << c.name; }

class BondValues : public testing::TestWithParam<BondCase> {};

TEST_P(BondValues, PrintTheValueOfPrincipalAndCoupons) {
  const BondCase& c = GetParam();
  ProgramHarness h;
  h.run(std::string(" 4\r") + c.keys);
  EXPECT_EQ(h.row(11), std::string(" Bond Value              :") + c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(Screen, BondValues,
                         testing::Values(
                             // 385.543 for the principal and 491.565 for ten coupons of 80.
                             BondCase{"Yearly", "1000\r8\r10\r10\r1\r", "       877.108"},
                             // Twenty coupons of 40 at 5 %: the yearly coupon shared by the two payments.
                             BondCase{"HalfYearly", "1000\r8\r10\r10\r2\r", "       875.378"},
                             BondCase{"ZeroPaymentsPerYearIsOne", "1000\r8\r10\r10\r0\r", "       877.108"},
                             // The principal is discounted continuously, the coupons 99 times a year.
                             BondCase{"NinetyNinePaymentsAYear", "1000\r8\r10\r10\r99\r", "       873.435"},
                             // No discounting: the principal and the ten coupons.
                             BondCase{"MarketRateZero", "1000\r8\r0\r10\r1\r", "     1,800.000"},
                             BondCase{"ZeroYearsAndPaymentsAreOne", "1000\r8\r10\r0\r0\r", "       981.818"},
                             // The market rate field is one wider than the coupon rate field.
                             BondCase{"SixDigitMarketRate", "1000\r8\r10.125\r10\r1\r", "       870.126"}));

TEST(BondValuationScreen, LayoutAndColours) {
  ProgramHarness h;
  h.run(" 4\r1000\r8\r10\r10\r1\r");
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
  ProgramHarness h;
  h.run(" 4\r1000\r123456\r1234567");
  EXPECT_EQ(h.row(6), " Coupon Interest Rate (%): 12345");
  EXPECT_EQ(h.row(7), " Market Rate (%)         : 123456");
}

TEST(BondValuationScreen, APrincipalBelowOneLeavesAfterTheFirstField) {
  for (const char* principal : {"\r", "0\r", ".5\r"}) {
    ProgramHarness h;
    h.run(std::string(" 4\r") + principal);
    EXPECT_TRUE(onMainMenu(h)) << "[" << principal << "]\n" << h.dump();
  }
}

TEST(BondValuationScreen, AKeyAfterTheValueReturnsToTheMainMenu) {
  ProgramHarness h;
  h.run(" 4\r1000\r8\r10\r10\r1\r ");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

TEST(BondValuationScreen, OverflowReturnsToTheMainMenu) {
  // The coupons at 99999 % over 99 years, 98 a year, go beyond the Real range.
  ProgramHarness h;
  h.run(" 4\r1000\r8\r99999\r99\r98\r");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

}  // namespace
}  // namespace pvns::test
