/*
 * Prices, yields and accrued interest of paper that pays at maturity, worked out in binary64 with
 * simple interest over a fraction of a year. Dates are day numbers, so plain comparison orders
 * them, and a day-count basis turns two of them into years. The public functions check dates and
 * amounts through the helpers below, which raise InputRefused, before they divide by them.
 * NoSolution stands for acceptable terms that leave no price or amount above 0. Nothing is kept
 * between calls.
 */
#include "finance/money_market.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/bond_dates.h"
#include "finance/date_value.h"
#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

// Equal dates are refused too.
void requireBefore(const char* field, int date, const char* laterName, int later) {
  if (date >= later)
    throw InputRefused({field, isoDate(date) + " is not before the " + laterName + ", " + isoDate(later)});
}

void requireAbove0(const char* field, double value) {
  requireFinite(field, value);
  if (!(value > 0)) refuseInput(field, value, "is not above 0");
}

// NaN compares false with < 0, so this test alone would let it by; requireFinite has to come
// first.
void requireNotBelow0(const char* field, double value) {
  requireFinite(field, value);
  if (value < 0) refuseInput(field, value, "is below 0");
}

// The days a 30/360 basis counts between two dates a day apart can be 0 (30
// to 31 January): no time to earn a rate in.
void requireDaysBetween(int settlement, int maturity, DayBasis basis) {
  // Callers divide by this count. It needs the dates in order already, or the message would be
  // wrong for a maturity before the settlement.
  if (basisDays(settlement, maturity, basis) <= 0)
    throw InputRefused({"maturity", isoDate(maturity) + " is 0 days after the settlement on the " +
                                        std::string(dayBasisName(basis)) + " basis"});
}

// Settlement to maturity, counted by the basis, over the settlement's year.
double yearsToMaturity(const DiscountPaper& paper) {
  requireBefore("settlement", paper.settlement, "maturity", paper.maturity);
  requireDaysBetween(paper.settlement, paper.maturity, paper.basis);
  // On actual/actual the settlement's year sets the divisor for the whole span, even if the
  // maturity falls in the next: 90 days from a date in 2024 is 90/366.
  return static_cast<double>(basisDays(paper.settlement, paper.maturity, paper.basis)) /
         yearBasisDays(paper.settlement, paper.basis);
}

// Counts calendar days whatever the basis; exactly longestBillDays is still accepted.
int billDays(int settlement, int maturity) {
  requireBefore("settlement", settlement, "maturity", maturity);
  const int days = maturity - settlement;
  if (days > longestBillDays)
    throw InputRefused({"maturity", isoDate(maturity) + " is " + std::to_string(days) +
                                        " days after the settlement, more than a year: a bill runs at most " +
                                        std::to_string(longestBillDays)});
  return days;
}

// Takes the price per 100 and the discount as a fraction, which must agree. For 98 and 0.08 at 90
// days the yield is 2 / 98 * 360 / 90, 8.163 %, and the bond-equivalent yield 365 * 0.08 / 352.8,
// 8.277 %.
TreasuryBill billFigures(int days, double price, double discount) {
  TreasuryBill bill;
  bill.price = price;
  bill.discountPercent = discount * 100;
  bill.yieldPercent = (100 - price) / price * 360 / days * 100;
  if (days <= 182) {
    bill.bondEquivalentPercent = 365 * discount / (360 - discount * days) * 100;
  } else {
    // Past half a year the yield y solves price * (1 + y/2) * (1 + (t - 1/2) * y) = 100, interest
    // compounding once at the half-year. From 183 days 2t - 1 is above 0, so the division holds,
    // and for a price above 0 the value under the root is at least (t - 1) squared.
    const double t = days / 365.0;
    const double root = std::sqrt(t * t - (2 * t - 1) * (1 - 100 / price));
    bill.bondEquivalentPercent = (-2 * t + 2 * root) / (2 * t - 1) * 100;
  }
  // Called for the check; a tiny price can overflow these quotients.
  finiteResult("yield", bill.yieldPercent);
  finiteResult("bond-equivalent yield", bill.bondEquivalentPercent);
  return bill;
}

// Issue and settlement may be the same day: the accrued part is then 0.
void checkMaturityPaper(const MaturityPaper& paper) {
  if (paper.issue > paper.settlement)
    throw InputRefused({"issue", isoDate(paper.issue) + " is after the settlement, " + isoDate(paper.settlement)});
  requireBefore("settlement", paper.settlement, "maturity", paper.maturity);
  requireNotBelow0("coupon", paper.couponPercent);
}

struct MaturityYears {
  double issueToMaturity;
  double settlementToMaturity;
  double issueToSettlement;
};

// All three spans share the settlement's year as divisor.
MaturityYears maturityYears(const MaturityPaper& paper) {
  const double year = yearBasisDays(paper.settlement, paper.basis);
  return {basisDays(paper.issue, paper.maturity, paper.basis) / year,
          basisDays(paper.settlement, paper.maturity, paper.basis) / year,
          basisDays(paper.issue, paper.settlement, paper.basis) / year};
}

// endField names the input blamed when the end date is not after the issue.
void checkAccrued(const AccruedTerms& terms, const char* endField = "settlement") {
  if (terms.settlement <= terms.issue)
    throw InputRefused({endField, isoDate(terms.settlement) + " is not after the issue, " + isoDate(terms.issue)});
  requireNotBelow0("coupon", terms.couponPercent);
  requireAbove0("par", terms.par);
}

}  // namespace

int yearBasisDays(int dayNumber, DayBasis basis) {
  switch (basis) {
    case DayBasis::actualActual: return isLeapYear(civilFieldsOf(dayNumber).year) ? 366 : 365;
    case DayBasis::actual365: return 365;
    case DayBasis::us30360:
    case DayBasis::actual360:
    case DayBasis::european30360: break;
  }
  return 360;
}

// At 5 % over 0.25 years, 100 is worth 100 * (1 - 0.0125) = 98.75. The price reaches 0 once
// discount times years comes to 100 %.
double discountedPrice(const DiscountPaper& paper, double discountPercent) {
  requireAbove0("redemption", paper.redemption);
  requireNotBelow0("discount", discountPercent);
  const double price = paper.redemption * (1 - discountPercent / 100 * yearsToMaturity(paper));
  if (!(price > 0)) throw NoSolution("a discount of " + numberWords(discountPercent) + " % leaves no price above 0");
  return price;
}

// The gain is measured against the price: 98.75 for 100 over 0.25 years yields 5.063 %. A price
// above the redemption gives a negative yield.
double discountYieldPercent(const DiscountPaper& paper, double price) {
  requireAbove0("price", price);
  requireAbove0("redemption", paper.redemption);
  return finiteResult("yield", (paper.redemption - price) / price / yearsToMaturity(paper) * 100);
}

// Inverse of discountedPrice: the gain is over the redemption, so 98.75 gives back 5 %.
double discountRatePercent(const DiscountPaper& paper, double price) {
  requireAbove0("price", price);
  requireAbove0("redemption", paper.redemption);
  return finiteResult("discount", (paper.redemption - price) / paper.redemption / yearsToMaturity(paper) * 100);
}

// Uses the redemption passed in; paper.redemption is not read.
double interestRatePercent(const DiscountPaper& paper, double investment, double redemption) {
  requireAbove0("investment", investment);
  requireAbove0("redemption", redemption);
  return finiteResult("rate", (redemption - investment) / investment / yearsToMaturity(paper) * 100);
}

// Solves discountedPrice for the redemption: 98.75 / 0.9875 = 100. paper.redemption is not read.
double amountReceived(const DiscountPaper& paper, double investment, double discountPercent) {
  requireAbove0("investment", investment);
  requireNotBelow0("discount", discountPercent);
  const double kept = 1 - discountPercent / 100 * yearsToMaturity(paper);
  if (!(kept > 0)) throw NoSolution("a discount of " + numberWords(discountPercent) + " % leaves nothing to receive");
  return finiteResult("amount received", investment / kept);
}

TreasuryBill billAtDiscount(int settlement, int maturity, double discountPercent) {
  const int days = billDays(settlement, maturity);
  requireNotBelow0("discount", discountPercent);
  const double discount = discountPercent / 100;
  const double price = 100 * (1 - discount * days / 360);
  if (!(price > 0)) throw NoSolution("a discount of " + numberWords(discountPercent) + " % leaves no price above 0");
  return billFigures(days, price, discount);
}

TreasuryBill billAtPrice(int settlement, int maturity, double price) {
  const int days = billDays(settlement, maturity);
  requireAbove0("price", price);
  // Solves billAtDiscount's price formula for the discount; a price above 100 makes it negative.
  return billFigures(days, price, (100 - price) / 100 * 360 / days);
}

double maturityPrice(const MaturityPaper& paper, double yieldPercent) {
  checkMaturityPaper(paper);
  requireFinite("yield", yieldPercent);
  const MaturityYears t = maturityYears(paper);
  // A negative yield is allowed while this factor stays above 0.
  const double grown = 1 + t.settlementToMaturity * yieldPercent / 100;
  if (!(grown > 0)) throw NoSolution("a yield of " + numberWords(yieldPercent) + " % leaves no price");
  // Discounts par and the full coupon, then takes off the interest accrued to settlement. With 1
  // year from issue, half of it left, a 6 % coupon and a 4 % yield: 106 / 1.02 - 3 = 100.92.
  return finiteResult(
      "price", (100 + t.issueToMaturity * paper.couponPercent) / grown - t.issueToSettlement * paper.couponPercent);
}

double maturityYieldPercent(const MaturityPaper& paper, double price) {
  checkMaturityPaper(paper);
  // The yield divides by this span, which maturityPrice merely multiplies by.
  requireDaysBetween(paper.settlement, paper.maturity, paper.basis);
  requireAbove0("price", price);
  const MaturityYears t = maturityYears(paper);
  const double coupon = paper.couponPercent / 100;
  // What the buyer lays out per 1 of par, accrued interest included.
  const double paid = price / 100 + t.issueToSettlement * coupon;
  return finiteResult("yield", ((1 + t.issueToMaturity * coupon) - paid) / paid / t.settlementToMaturity * 100);
}

// The year's length comes from the issue date here, not the settlement.
double accruedSimple(const AccruedTerms& terms, const char* endField) {
  checkAccrued(terms, endField);
  return finiteResult("accrued interest", terms.par * terms.couponPercent / 100 *
                                              basisDays(terms.issue, terms.settlement, terms.basis) /
                                              yearBasisDays(terms.issue, terms.basis));
}

double accruedWithCoupons(const AccruedTerms& terms, int firstCoupon, int perYear, bool fromLastCoupon) {
  checkAccrued(terms);
  if (firstCoupon <= terms.issue)
    throw InputRefused({"first-coupon", isoDate(firstCoupon) + " is not after the issue, " + isoDate(terms.issue)});
  if (perYear != 1 && perYear != 2 && perYear != 4)
    throw InputRefused({"per-year", std::to_string(perYear) + " is not 1, 2 or 4"});
  // Whole because perYear is 1, 2 or 4.
  const int months = 12 / perYear;
  // The period the issue falls in: from the coupon date on or before it.
  int k = 0;
  while (couponDateFrom(firstCoupon, months, k) > terms.issue) --k;
  int start = terms.issue;
  if (fromLastCoupon) {
    // Steps forward to the last coupon date on or before settlement. If none has come since the
    // issue, the max below keeps the issue date; settling on a coupon date leaves nothing accrued.
    int last = k;
    while (couponDateFrom(firstCoupon, months, last + 1) <= terms.settlement) ++last;
    start = std::max(start, couponDateFrom(firstCoupon, months, last));
  }
  double periods = 0;
  // k indexes coupon dates from firstCoupon, which is 0; earlier ones are negative.
  for (int from = couponDateFrom(firstCoupon, months, k); from < terms.settlement;
       from = couponDateFrom(firstCoupon, months, ++k)) {
    const int to = couponDateFrom(firstCoupon, months, k + 1);
    const int accrualStart = std::max(from, start);
    const int accrualEnd = std::min(to, terms.settlement);
    // Periods that end before the accrual starts add nothing.
    if (accrualEnd <= accrualStart) continue;
    // Actual/actual takes the period's real days, the others a nominal share of the year. On
    // actual/360 with 2 coupons, a full 184-day period therefore counts as 184 / 180 periods.
    double length = 360.0 / perYear;
    if (terms.basis == DayBasis::actualActual) length = to - from;
    if (terms.basis == DayBasis::actual365) length = 365.0 / perYear;
    periods += basisDays(accrualStart, accrualEnd, terms.basis) / length;
  }
  return finiteResult("accrued interest", terms.par * terms.couponPercent / 100 / perYear * periods);
}

}  // namespace pvns
