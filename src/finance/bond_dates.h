#pragma once

// A bond bought between two coupon dates, per 100 of face, in binary64:
// price and yield as spreadsheets' bond functions reckon them, with the
// accrued interest, the durations and the coupon period the settlement falls
// in.

#include "finance/day_count.h"

namespace pvns {

struct DatedBondTerms {
  int settlement = 0;  // day numbers, see date_value.h
  int maturity = 0;
  double couponPercent = 0;  // a year, of the face
  double redemption = 100;   // paid at maturity, per 100 of face
  int perYear = 2;           // coupons a year: 1, 2 or 4
  DayBasis basis = DayBasis::us30360;
};

// The coupon period the settlement falls in. Coupons fall every 12 / perYear
// months back from the maturity, on its day of the month (the last day of a
// shorter month), or on the last day of every month when the maturity is the
// last day of its month.
struct CouponPeriod {
  int previous = 0;  // the last coupon date on or before the settlement
  int next = 0;      // the first coupon date after it
  int couponsLeft = 0;
  double daysFromPrevious = 0;  // to the settlement, counted by the basis
  double daysInPeriod = 0;      // actual days for actual-actual, else 360 or 365 over perYear
  double daysToNext = 0;        // from the settlement; for the 30/360 bases the period's rest
};

struct DatedBondFigures {
  double yieldPercent = 0;  // nominal a year, compounded perYear times
  double cleanPrice = 0;
  double accrued = 0;
  double dirtyPrice = 0;  // clean plus accrued: what the buyer pays
  double macaulayYears = 0;
  // -dP/dy / P of the dirty price: Macaulay over (1 + yield / perYear), and
  // with one coupon left over (1 + fraction * yield / perYear).
  double modifiedYears = 0;
  CouponPeriod period;
};

// The coupon date `periods` periods of `months` months from `anchor` (back
// when negative), on the anchor's day of the month or the last day of a
// shorter month, or on every month's last day when the anchor is one; a day
// number that may lie outside the known dates.
int couponDateFrom(int anchor, int months, int periods);

// Raises InputRefused for a settlement on or after the maturity, coupons a
// year other than 1, 2 or 4, a negative or non-finite coupon and a redemption
// that is not above 0.
CouponPeriod couponPeriod(const DatedBondTerms& terms);

// The prices at a yield: the coupons and the redemption discounted at
// yield / perYear a period, fractions of a period counted as
// daysToNext / daysInPeriod; with one coupon left, simple interest over that
// fraction. The durations weigh each payment's time by its share of the
// dirty price. Raises InputRefused as couponPeriod does and for a yield of
// -100 % a period or less.
DatedBondFigures bondAtYield(const DatedBondTerms& terms, double yieldPercent);

// The yield at which the clean price is the one given, with the same figures:
// proven as every rate is (see rate_roots.h), or in closed form with one
// coupon left. Raises InputRefused as couponPeriod does and for a price that
// is not above 0; NoSolution when no yield between -99.99 % and 10,000 % a
// period gives the price.
DatedBondFigures bondAtPrice(const DatedBondTerms& terms, double cleanPrice);

}  // namespace pvns
