/*
 * Checks a bond value worked out from whole years and a number of payments a year, comparing it as
 * formatted text so that the displayed digits are what is fixed. The value is the discounted
 * principal plus the discounted coupons, and both parts are checked on their own as well. The
 * other tests cover the refusal of a small principal, the notes left when a zero count is
 * replaced, and overflow.
 */
#include "finance/bond.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::bond_test {
namespace {

constexpr std::string_view money = " #,###,###.###";

// The inputs stand in the order principal, coupon rate, market rate, years and payments a year,
// with rates in percent.
struct BondCase {
  const char* name;
  BondInputs in;
  const char* value;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BondCase& c, std::ostream* out) { *out << c.name; }

class BondValue : public testing::TestWithParam<BondCase> {};

TEST_P(BondValue, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeBond(GetParam().in).value), GetParam().value);
}

// Two cases can be followed by hand. With no market rate nothing is discounted: 1000 + 10 × 80 =
// 1800. With zero years and payments both taken as 1, it is (1000 + 80) / 1.1 = 981.818.
INSTANTIATE_TEST_SUITE_P(Examples, BondValue,
                         testing::Values(BondCase{"Yearly", {1000, 8, 10, 10, 1}, "       877.108"},
                                         // Twenty coupons of 40 at 5 %: the yearly coupon shared by the two payments.
                                         BondCase{"HalfYearly", {1000, 8, 10, 10, 2}, "       875.378"},
                                         BondCase{"ZeroPaymentsIsOne", {1000, 8, 10, 10, 0}, "       877.108"},
                                         // The principal discounted continuously, the coupons 99 times a year.
                                         BondCase{"NinetyNinePayments", {1000, 8, 10, 10, 99}, "       873.435"},
                                         BondCase{"NoMarketRate", {1000, 8, 0, 10, 1}, "     1,800.000"},
                                         BondCase{"ZeroYearsAndPaymentsAreOne", {1000, 8, 10, 0, 0}, "       981.818"},
                                         BondCase{"SixDigitMarketRate", {1000, 8, 10.125_r, 10, 1}, "       870.126"},
                                         // The coupon is one chain, rounded once; rounding the principal
                                         // times the rate first would give 17,946.535.
                                         BondCase{"CouponRoundedOnce", {46843, 0.1_r, 10, 10, 2}, "    17,946.533"}));

TEST(BondValue, ThePartsOfTheWorkedExample) {
  const BondResult r = computeBond({1000, 8, 10, 10, 1});
  EXPECT_EQ(formatUsing(money, r.coupon), "        80.000");
  EXPECT_EQ(formatUsing(money, r.principalValue), "       385.543");
  EXPECT_EQ(formatUsing(money, r.couponsValue), "       491.565");
  const BondResult half = computeBond({1000, 8, 10, 10, 2});
  EXPECT_EQ(formatUsing(money, half.coupon), "        40.000");
}

TEST(BondChecks, APrincipalBelowOneIsRefused) {
  // An ASSERT, because the lines below dereference the optional.
  ASSERT_TRUE(refuseBondPrincipal(0.5_r).has_value());
  EXPECT_EQ(refuseBondPrincipal(0.5_r)->field, "face");
  EXPECT_EQ(refuseBondPrincipal(0.5_r)->reason, "0.5 is below 1");
  EXPECT_FALSE(refuseBondPrincipal(1).has_value());
  EXPECT_THROW(computeBond({0, 8, 10, 10, 1}), InputRefused);
}

TEST(BondChecks, ZeroCountsAreNotedAsOne) {
  Adjustments notes;
  computeBond({1000, 8, 10, 0, 0}, &notes);
  // The size is asserted before indexing, and the notes must come in this order, years first.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "years");
  EXPECT_EQ(notes[1].field, "per-year");
  EXPECT_EQ(notes[1].note, "0 taken as 1");
  Adjustments none;
  computeBond({1000, 8, 10, 10, 99}, &none);
  EXPECT_TRUE(none.empty());
}

// The 99 years of 98 payments make 9,702 periods, far too many to compound at this rate within the
// number range.
TEST(BondChecks, OverflowIsACalculationError) { EXPECT_THROW(computeBond({1000, 8, 99999, 99, 98}), CalculationError); }

}  // namespace
}  // namespace pvns::bond_test
