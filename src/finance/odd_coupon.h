#pragma once

// A bond whose first or last coupon period is not a regular one: issued
// between two coupon dates (its first coupon pays the interest from the
// issue, short or long), or redeemed between them (its last coupon period
// runs from the last coupon to the maturity). Per 100 of face, in binary64,
// as the published odd-period price and yield formulas reckon them.
//
// An odd period is cut into quasi-coupon periods, the regular periods the
// bond would have had: each counts its days on the basis over its own normal
// length, so a long odd coupon is the sum of its parts.

#include <optional>

#include "finance/bond_dates.h"

namespace pvns {

struct OddCouponTerms {
  DatedBondTerms bond;  // settlement, maturity, coupon, redemption, coupons a year, basis
  // An odd first period: both, the first coupon on the maturity's schedule.
  std::optional<int> issue;
  std::optional<int> firstCoupon;
  // An odd last period: the last regular coupon, before the settlement.
  std::optional<int> lastCoupon;
};

// The prices and durations at a yield. In `period`, `previous` is where the
// interest being paid began (the issue, or the last coupon) and `next` the
// coupon that pays it (the first coupon, or the maturity); the days are the
// basis's, of the whole odd period.
//
// Raises InputRefused for an issue, first coupon, last coupon or settlement
// out of order (issue < settlement < first coupon < maturity; last coupon <
// settlement < maturity), a first coupon off the maturity's schedule, both
// kinds of odd period at once, and what bondAtYield refuses.
DatedBondFigures oddBondAtYield(const OddCouponTerms& terms, double yieldPercent);

// The yield at which the clean price is the one given: proven as every rate
// is for an odd first period, in closed form for an odd last one. Raises as
// oddBondAtYield does, for a price not above 0, and NoSolution when no yield
// in the searched range gives the price.
DatedBondFigures oddBondAtPrice(const OddCouponTerms& terms, double cleanPrice);

}  // namespace pvns
