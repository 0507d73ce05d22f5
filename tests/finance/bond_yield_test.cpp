/*
 * Checks the yearly yield found from a bond's price, mainly by comparing it with independent
 * routes to the same answer: a bond priced at par, a price computed from a known yield, and the
 * same cash flows solved as a time-value problem. The last tests separate two failures: valid
 * terms for which no yield exists, and terms refused before solving.
 */
#include "finance/bond_yield.h"

#include <gtest/gtest.h>

#include "finance/binary64.h"
#include "finance/refusal.h"
#include "finance/tvm_solve.h"

namespace pvns::bond_yield_test {
namespace {

// The expected yield has four decimals, so the tolerance is half a unit in the last one.
TEST(BondYield, OfABondBelowPar) { EXPECT_NEAR(bondYieldPercent({950, 8, 10, 2, 1000}), 8.7608, 5e-5); }

TEST(BondYield, AtParIsTheCoupon) {
  EXPECT_NEAR(bondYieldPercent({1000, 8, 10, 2, 1000}), 8, 1e-8);
  EXPECT_NEAR(bondYieldPercent({100, 5, 3, 1, 100}), 5, 1e-8);
}

// A price worked out at a yield must give that yield back.
TEST(BondYield, GivesBackTheYieldThePriceCameFrom) {
  struct Case {
    BondTerms terms;  // price is filled in
    double yieldPercent;
  };
  const Case cases[] = {
      {{0, 8, 10, 2, 1000}, 3},    {{0, 8, 10, 2, 1000}, 12.5}, {{0, 0, 5, 1, 1000}, 6},  // zero coupon
      {{0, 4, 30, 12, 500}, 4.1},  {{0, 10, 1, 4, 1000}, 0},    {{0, 2, 5, 2, 1000}, -1.5},
      {{0, 6, 0.5, 2, 1000}, 250}, {{0, 5, 100, 12, 1000}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yieldPercent);
    BondTerms terms = c.terms;
    // The pricing function takes the rate as a fraction for one period: 3 % a year with two
    // coupons becomes 0.015.
    terms.price = bondPrice(terms, c.yieldPercent / 100 / terms.perYear);
    // Allows 1e-8 in the rate of one period, scaled to percent a year; with 12 coupons that is
    // 1.2e-5.
    EXPECT_NEAR(bondYieldPercent(terms), c.yieldPercent, 1e-8 * terms.perYear * 100);
  }
}

// A bond is a TVM problem: pay the price now, receive the coupon each period
// and the face at the end; its rate is the yield.
TEST(BondYield, IsTheRateOfTheSameFlowsSolvedAsTvm) {
  const BondTerms bonds[] = {
      {950, 8, 10, 2, 1000}, {1100, 6, 20, 12, 1000}, {80, 0, 5, 1, 100}, {1000, 3, 0.5, 4, 1000}};
  for (const BondTerms& b : bonds) {
    SCOPED_TRACE(b.price);
    // The rate slot is 0 because it is the unknown. The first bond becomes 20 periods, -950 paid
    // now, 40 received each period and 1000 at the end; the price must have the opposite sign to
    // the receipts.
    const TvmValues flows{b.years * b.perYear, 0, -b.price, b.face * b.couponPercent / 100 / b.perYear, b.face};
    EXPECT_NEAR(bondYieldPercent(b), solveTvm(TvmVariable::rate, flows, {b.perYear, b.perYear, false}).rate, 1e-7);
  }
}

TEST(BondYield, SaysWhyWhenNoYieldGivesThePrice) {
  try {
    // Even at 10,000 % a period the first coupon of 40 alone is worth 40 / 101, about 0.396, so no
    // yield in the range reaches this price.
    bondYieldPercent({0.001, 8, 10, 2, 1000});
    FAIL() << "solved";
  } catch (const NoSolution& e) {
    EXPECT_STREQ(e.what(), "no solution: no yield between -99.99 % and 10,000 % a period gives this price");
  }
}

TEST(BondYield, RefusesInputsOutsideTheirLimits) {
  struct Case {
    BondTerms terms;
    const char* field;
    const char* reason;
  };
  const Case cases[] = {
      {{0, 8, 10, 2, 1000}, "price", "0 is not above 0"},
      {{950, -1, 10, 2, 1000}, "coupon", "-1 is below 0"},
      {{950, 8, 0, 2, 1000}, "years", "0 is not above 0"},
      {{950, 8, 10.3, 2, 1000}, "years", "10.3 is not a whole number of coupon periods"},
      {{950, 8, 1e7, 2, 1000}, "years", "10000000 is more than 1,000,000 coupon periods"},
      {{950, 8, 10, 0, 1000}, "per-year", "0 is not a whole number of coupons a year"},
      {{950, 8, 10, 2.5, 1000}, "per-year", "2.5 is not a whole number of coupons a year"},
      {{950, 8, 10, 2, 0}, "face", "0 is not above 0"},
  };
  for (const auto& c : cases) {
    try {
      bondYieldPercent(c.terms);
      // Unlike FAIL, this records the failure without leaving the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "solved: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace pvns::bond_yield_test
