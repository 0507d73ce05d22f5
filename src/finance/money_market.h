#pragma once

// Papers a money-market desk prices: discount papers, Treasury bills, papers
// that pay their interest at maturity and accrued interest from an issue
// date, in binary64, as the spreadsheets' functions of the same names define
// them. Dates are day numbers (see date_value.h); rates are in percent;
// prices are per 100 of face unless said otherwise.

#include "finance/day_count.h"

namespace pvns {

// The days of a year the basis divides by: 360 for the 30/360 bases and
// actual-360, 365 for actual-365, and for actual-actual the days of the
// calendar year the date falls in (366 in a leap year).
int yearBasisDays(int dayNumber, DayBasis basis);

// Settlement to maturity of a discount paper. Every function below raises
// InputRefused for a settlement on or after the maturity, a maturity 0 days
// after it on the basis (30 to 31 January on 30/360) and a value not finite;
// each names its other refusals.
struct DiscountPaper {
  int settlement = 0;
  int maturity = 0;
  double redemption = 100;  // paid at maturity, per 100 of face
  DayBasis basis = DayBasis::us30360;
};

// redemption - discount * redemption * days / year, days counted by the basis
// from the settlement to the maturity and the year as yearBasisDays gives it
// for the settlement. Refuses a redemption not above 0, a discount below 0,
// and NoSolution for a discount that leaves no price above 0.
double discountedPrice(const DiscountPaper& paper, double discountPercent);
// (redemption - price) / price * year / days. Refuses a price or redemption
// not above 0.
double discountYieldPercent(const DiscountPaper& paper, double price);
// (redemption - price) / redemption * year / days; refuses as discountYield.
double discountRatePercent(const DiscountPaper& paper, double price);
// (redemption - investment) / investment * year / days, both amounts as
// given (not per 100). Refuses either not above 0.
double interestRatePercent(const DiscountPaper& paper, double investment, double redemption);
// investment / (1 - discount * days / year). Refuses an investment not above
// 0, a discount below 0, and NoSolution for a discount that leaves nothing to
// receive.
double amountReceived(const DiscountPaper& paper, double investment, double discountPercent);

// A Treasury bill, on actual days over 360.
struct TreasuryBill {
  double price = 0;  // per 100
  double discountPercent = 0;
  double yieldPercent = 0;           // (100 - price) / price * 360 / days
  double bondEquivalentPercent = 0;  // its coupon-equivalent yield
};
// The longest a bill may run: a maturity further from the settlement is
// refused, as every spreadsheet refuses it.
inline constexpr int longestBillDays = 365;
// price = 100 * (1 - discount * days / 360). The bond-equivalent yield is
// 365 * discount / (360 - discount * days) up to half a year (182 days);
// past it, the rate that compounded once at half a year gives the price:
// (-2t + 2 sqrt(t^2 - (2t - 1)(1 - 100 / price))) / (2t - 1), t = days / 365.
// Refuses a discount below 0 and a maturity more than longestBillDays after
// the settlement; NoSolution for a discount that leaves no price above 0.
TreasuryBill billAtDiscount(int settlement, int maturity, double discountPercent);
// The same figures from the price per 100; refuses a price not above 0.
TreasuryBill billAtPrice(int settlement, int maturity, double price);

// A paper issued at `issue` that pays its interest with the redemption, 100,
// at maturity. Days are counted by the basis; each year is yearBasisDays of
// the settlement.
struct MaturityPaper {
  int settlement = 0;
  int maturity = 0;
  int issue = 0;
  double couponPercent = 0;  // a year, simple
  DayBasis basis = DayBasis::us30360;
};
// (100 + issue-to-maturity / year * coupon) / (1 + settlement-to-maturity /
// year * yield) - issue-to-settlement / year * coupon. Raises InputRefused for
// an issue after the settlement, a settlement on or after the maturity, a
// coupon below 0, and NoSolution for a yield that leaves no price.
double maturityPrice(const MaturityPaper& paper, double yieldPercent);
// The yield at which maturityPrice gives the price, in closed form; refuses
// as maturityPrice does, a price not above 0 and a maturity 0 days after the
// settlement on the basis.
double maturityYieldPercent(const MaturityPaper& paper, double price);

// Interest accrued at a yearly coupon on a par value.
struct AccruedTerms {
  int issue = 0;
  int settlement = 0;  // for interest at maturity, the maturity
  double couponPercent = 0;
  double par = 1000;
  DayBasis basis = DayBasis::us30360;
};
// par * coupon * days / year, the days counted by the basis from the issue to
// the settlement and the year as yearBasisDays gives it for the issue. Raises
// InputRefused for a settlement (named `endField`) not after the issue, a
// coupon below 0 and a par not above 0.
double accruedSimple(const AccruedTerms& terms, const char* endField = "settlement");

// Accrued interest on a paper with coupons, the first on firstCoupon and
// then every 12 / perYear months, on its day (the last of each month when the
// first coupon is the last of its month). The periods are those coupon dates
// before and after, so the issue and the settlement may fall inside one:
// par * coupon / perYear * the sum over the periods between the start and the
// settlement of (days of it counted by the basis) / (the period's length:
// actual days for actual-actual, else 360 or 365 over perYear). The start is
// the issue, or with fromLastCoupon the last coupon date on or before the
// settlement when that is after the issue. Raises InputRefused as
// accruedSimple does, for a first coupon not after the issue and for coupons
// a year other than 1, 2 or 4.
double accruedWithCoupons(const AccruedTerms& terms, int firstCoupon, int perYear, bool fromLastCoupon);

}  // namespace pvns
