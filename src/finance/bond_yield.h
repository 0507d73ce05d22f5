#pragma once

// A bond's yield to maturity from its price, in binary64.

namespace pvns {

struct BondTerms {
  double price = 0;
  double couponPercent = 0;  // a year, of the face value
  double years = 0;
  double perYear = 2;  // coupons a year
  double face = 1000;
};

// The bond's price at a yield per coupon period (a fraction): a coupon of
// face * couponPercent % / perYear each period and the face at the last one.
double bondPrice(const BondTerms& terms, double periodYield);

// The nominal annual yield in percent, compounded perYear times, at which the
// bond's price is terms.price. Raises InputRefused for a price, face or
// number of coupons a year that is not above 0, a negative coupon, and years
// that are not a whole number of coupon periods; NoSolution when no yield
// between -99.99 % and 10,000 % a period gives the price.
double bondYieldPercent(const BondTerms& terms);

}  // namespace pvns
