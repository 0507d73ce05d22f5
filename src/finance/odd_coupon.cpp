/*
 * Prices a bond with one irregular coupon period, or finds its yield from a price, by turning the
 * terms into a list of payments timed in coupon periods from the settlement. Both entry points
 * first pass a bond beyond its odd first coupon to the regular bond functions; otherwise they
 * build a schedule and let figuresAt derive the price and durations from it. Payments after an odd
 * first period are discounted by compounding, the single payment of an odd last one at simple
 * interest. checkCommon has to run before a schedule is built, since the step 12 / perYear needs a
 * perYear of 1, 2 or 4.
 */
#include "finance/odd_coupon.h"

#include <cmath>
#include <string>
#include <vector>

#include "finance/binary64.h"
#include "finance/date_value.h"
#include "finance/iso_date.h"
#include "finance/rate_roots.h"
#include "finance/refusal.h"
#include "numbers/decimal.h"

namespace pvns {

namespace {

// What an odd period's coupon and price are made of, in coupon periods from
// the settlement.
struct Schedule {
  // Ascending and parallel to amounts: amounts[k] falls due times[k] periods after the settlement,
  // seldom a whole number.
  std::vector<double> times;
  std::vector<double> amounts;
  // Money per 100 of face, contained in the dirty price; figuresAt subtracts it to get the clean
  // one.
  double accrued = 0;
  // An odd last period is discounted at simple interest over its one
  // fraction of a period, as a last regular period is.
  bool simple = false;
  // Copied to the result as it stands; no price is reckoned from it.
  CouponPeriod period;
};

// Always throws, so the code after a call can rely on the two dates being in order.
void refuseOrder(const std::string& field, int date, const std::string& relation, std::string_view other,
                 int otherDate) {
  throw InputRefused(
      {field, isoDate(date) + " is not " + relation + " the " + std::string(other) + ", " + isoDate(otherDate)});
}

void checkCommon(const DatedBondTerms& bond) {
  if (bond.perYear != 1 && bond.perYear != 2 && bond.perYear != 4)
    throw InputRefused({"per-year", std::to_string(bond.perYear) + " is not 1, 2 or 4"});
  requireFinite("coupon", bond.couponPercent);
  if (bond.couponPercent < 0) refuseInput("coupon", bond.couponPercent, "is below 0");
  requireFinite("redemption", bond.redemption);
  // A redemption above 0 and a coupon not below 0 leave no negative payment, which the single
  // change of sign in oddBondAtPrice rests on.
  if (!(bond.redemption > 0)) refuseInput("redemption", bond.redemption, "is not above 0");
  if (bond.settlement >= bond.maturity) refuseOrder("settlement", bond.settlement, "before", "maturity", bond.maturity);
}

// Only actual-actual measures the period itself. The other bases take an even share of the year,
// so on actual-360 with two coupons a year a period of 184 days counts as 184 / 180 of a coupon.
double normalLength(int start, int end, const DatedBondTerms& bond) {
  switch (bond.basis) {
    case DayBasis::actualActual: return end - start;
    case DayBasis::actual365: return 365.0 / bond.perYear;
    case DayBasis::actual360:
    case DayBasis::us30360:
    case DayBasis::european30360: break;
  }
  return 360.0 / bond.perYear;
}

double days(int from, int to, const DatedBondTerms& bond) { return basisDays(from, to, bond.basis); }

// Needs a settlement before the first coupon to find its quasi-period; pastFirstCoupon has dealt
// with later ones.
Schedule oddFirst(const OddCouponTerms& terms) {
  const DatedBondTerms& bond = terms.bond;
  const int issue = *terms.issue;
  const int first = *terms.firstCoupon;
  if (issue >= bond.settlement) refuseOrder("issue", issue, "before", "settlement", bond.settlement);
  if (first >= bond.maturity) refuseOrder("first-coupon", first, "before", "maturity", bond.maturity);
  const int months = 12 / bond.perYear;
  // The coupons after the first one: the maturity's schedule back to it.
  int later = 0;
  while (couponDateFrom(bond.maturity, months, -later) > first) ++later;
  // The search stops at the latest schedule date not after the first coupon, so any difference
  // means that coupon lies off the schedule.
  if (couponDateFrom(bond.maturity, months, -later) != first)
    throw InputRefused({"first-coupon", isoDate(first) + " is not a coupon date of the maturity, every " +
                                            std::to_string(months) + " months back from " + isoDate(bond.maturity)});
  const int firstPeriods = later;  // periods back from the maturity to the first coupon
  // The quasi-coupon periods of the odd period, from the first coupon back
  // to the one the issue falls in: k = 1 ends at the first coupon.
  const double coupon = bond.couponPercent / bond.perYear;
  double paid = 0;      // the first coupon, in regular coupons
  double accrued = 0;   // to the settlement, in regular coupons
  double toNext = 0;    // the settlement's fraction of its quasi-period still to run
  int wholeBefore = 0;  // whole quasi-periods from the settlement's next quasi-coupon date to the first coupon
  // Half-yearly on 30/360, issued 15 October, settled 15 December, first coupon 15 July: k = 1
  // adds 180 / 180 to paid. k = 2, from 15 July to 15 January, adds 90 / 180, accrues 60 / 180 and
  // leaves toNext = 30 / 180 with wholeBefore = 1. The first payment is 1.5 coupons, due in 1 1/6
  // periods.
  for (int k = 1;; ++k) {
    const int end = couponDateFrom(bond.maturity, months, -(firstPeriods + k - 1));
    const int start = couponDateFrom(bond.maturity, months, -(firstPeriods + k));
    const double length = normalLength(start, end, bond);
    const int from = std::max(start, issue);
    paid += days(from, end, bond) / length;
    if (bond.settlement > from) accrued += days(from, std::min(bond.settlement, end), bond) / length;
    // Half-open, so a settlement on a quasi-coupon date belongs to the period starting there, with
    // all of it still to run.
    if (bond.settlement >= start && bond.settlement < end) {
      toNext = days(bond.settlement, end, bond) / length;
      wholeBefore = k - 1;
    }
    if (start <= issue) break;
  }
  Schedule s;
  const double firstTime = wholeBefore + toNext;
  s.times.push_back(firstTime);
  s.amounts.push_back(coupon * paid);
  // The first coupon lies before the maturity, so later is at least 1 and the last pass adds the
  // redemption.
  for (int k = 1; k <= later; ++k) {
    s.times.push_back(firstTime + k);
    s.amounts.push_back(coupon + (k == later ? bond.redemption : 0));
  }
  s.accrued = coupon * accrued;
  s.period.previous = issue;
  s.period.next = first;
  s.period.couponsLeft = later + 1;
  s.period.daysFromPrevious = days(issue, bond.settlement, bond);
  s.period.daysInPeriod = days(issue, first, bond);
  s.period.daysToNext = days(bond.settlement, first, bond);
  return s;
}

Schedule oddLast(const OddCouponTerms& terms) {
  const DatedBondTerms& bond = terms.bond;
  const int last = *terms.lastCoupon;
  if (last >= bond.settlement) refuseOrder("last-coupon", last, "before", "settlement", bond.settlement);
  const int months = 12 / bond.perYear;
  const double coupon = bond.couponPercent / bond.perYear;
  double paid = 0;
  double accrued = 0;
  double discounted = 0;  // the periods from the settlement to the maturity
  // Walks forward from the last coupon until a quasi-period reaches the maturity. Half-yearly on
  // 30/360, last coupon 15 January, settled 15 March, maturity 15 October: the first period gives
  // paid 1, accrued 60 / 180 and discounted 120 / 180; the second adds 90 / 180 to paid and to
  // discounted, making 1.5 and 1 1/6.
  for (int k = 1;; ++k) {
    const int start = couponDateFrom(last, months, k - 1);
    const int end = couponDateFrom(last, months, k);
    const double length = normalLength(start, end, bond);
    const int until = std::min(end, bond.maturity);
    paid += days(start, until, bond) / length;
    if (bond.settlement > start) accrued += days(start, std::min(bond.settlement, until), bond) / length;
    if (bond.settlement < until) discounted += days(std::max(bond.settlement, start), until, bond) / length;
    if (end >= bond.maturity) break;
  }
  Schedule s;
  s.simple = true;
  s.times.push_back(discounted);
  s.amounts.push_back(bond.redemption + coupon * paid);
  s.accrued = coupon * accrued;
  s.period.previous = last;
  s.period.next = bond.maturity;
  s.period.couponsLeft = 1;
  s.period.daysFromPrevious = days(last, bond.settlement, bond);
  s.period.daysInPeriod = days(last, bond.maturity, bond);
  s.period.daysToNext = days(bond.settlement, bond.maturity, bond);
  return s;
}

Schedule scheduleOf(const OddCouponTerms& terms) {
  checkCommon(terms.bond);
  return terms.lastCoupon ? oddLast(terms) : oddFirst(terms);
}

// Past the first coupon the odd first period has been paid: what is left is
// a regular bond, once the first coupon is known to be on its schedule.
bool pastFirstCoupon(const OddCouponTerms& terms) {
  // Without a lastCoupon, both issue and firstCoupon must be set, as they are read unchecked. A
  // settlement on the first coupon date counts as past it.
  if (terms.lastCoupon || terms.bond.settlement < *terms.firstCoupon) return false;
  checkCommon(terms.bond);
  if (*terms.issue >= *terms.firstCoupon)
    refuseOrder("issue", *terms.issue, "before", "first coupon", *terms.firstCoupon);
  const int months = 12 / terms.bond.perYear;
  int back = 0;
  while (couponDateFrom(terms.bond.maturity, months, -back) > *terms.firstCoupon) ++back;
  // The order checks in oddFirst already hold here, so it reaches its schedule check and throws
  // there.
  if (couponDateFrom(terms.bond.maturity, months, -back) != *terms.firstCoupon) oddFirst(terms);  // refuses in words
  return true;
}

DatedBondFigures figuresAt(const OddCouponTerms& terms, const Schedule& s, double periodYield) {
  const int perYear = terms.bond.perYear;
  DatedBondFigures figures;
  figures.yieldPercent = periodYield * perYear * 100;
  figures.accrued = s.accrued;
  if (s.simple) {
    const double fraction = s.times.front();
    // One payment only, so its own time is the Macaulay duration, and the simple-interest divisor
    // also gives the modified one.
    figures.dirtyPrice = s.amounts.front() / (1 + fraction * periodYield);
    figures.macaulayYears = fraction / perYear;
    figures.modifiedYears = figures.macaulayYears / (1 + fraction * periodYield);
  } else {
    // exp(-logGrowth * t) is (1 + periodYield)^-t, which takes fractional times; it needs a
    // periodYield above -1, as both callers ensure.
    const double logGrowth = std::log1p(periodYield);
    double value = 0;
    double weightedTime = 0;
    for (std::size_t k = 0; k < s.times.size(); ++k) {
      const double present = s.amounts[k] * std::exp(-logGrowth * s.times[k]);
      value += present;
      weightedTime += s.times[k] * present;
    }
    figures.dirtyPrice = value;
    figures.macaulayYears = weightedTime / value / perYear;
    figures.modifiedYears = figures.macaulayYears / (1 + periodYield);
  }
  figures.cleanPrice = figures.dirtyPrice - figures.accrued;
  figures.period = s.period;
  // Near -100 % a period the discounting can overflow, and this keeps an infinity or NaN out of
  // the result.
  if (!std::isfinite(figures.dirtyPrice) || !std::isfinite(figures.macaulayYears) ||
      !std::isfinite(figures.modifiedYears))
    throw NoSolution("the price at that yield is too large for a number");
  return figures;
}

}  // namespace

DatedBondFigures oddBondAtYield(const OddCouponTerms& terms, double yieldPercent) {
  if (pastFirstCoupon(terms)) return bondAtYield(terms.bond, yieldPercent);
  const Schedule s = scheduleOf(terms);
  requireFinite("yield", yieldPercent);
  const double periodYield = yieldPercent / 100 / terms.bond.perYear;
  if (periodYield <= -1) refuseInput("yield", yieldPercent, "is -100 % a coupon period or less");
  // A fraction above 1 reaches 0 before -100 % does: 7/6 of a period at -0.9 gives 1 - 1.05, below
  // 0.
  if (s.simple && 1 + s.times.front() * periodYield <= 0)
    refuseInput("yield", yieldPercent, "discounts the last period's payment to nothing or less");
  DatedBondFigures figures = figuresAt(terms, s, periodYield);
  // Puts back the yield as given, since dividing and multiplying again may change its last digits.
  figures.yieldPercent = yieldPercent;
  return figures;
}

DatedBondFigures oddBondAtPrice(const OddCouponTerms& terms, double cleanPrice) {
  if (pastFirstCoupon(terms)) return bondAtPrice(terms.bond, cleanPrice);
  const Schedule s = scheduleOf(terms);
  requireFinite("price", cleanPrice);
  if (!(cleanPrice > 0)) refuseInput("price", cleanPrice, "is not above 0");
  const double paid = cleanPrice + s.accrued;
  double periodYield = 0;
  if (s.simple) {
    // Solves figuresAt's simple price for the yield: 103 due in half a period for 100 paid gives
    // 0.03 / 0.5 = 0.06 a period.
    periodYield = (s.amounts.front() / paid - 1) / s.times.front();
  } else {
    // The price paid now against every later payment: one change of sign, so
    // one yield at most, proven as every rate is.
    std::vector<Decimal> amounts{Decimal(-paid)};
    // The times are in coupon periods, not years, so the root found is already a rate per period.
    std::vector<double> times{0};
    for (std::size_t k = 0; k < s.times.size(); ++k) {
      amounts.emplace_back(s.amounts[k]);
      times.push_back(s.times[k]);
    }
    const std::vector<double> yields = provenRates(datedRateRoots(amounts, times), "the price");
    periodYield = yields.empty() ? std::nan("") : yields.front();
  }
  // Written as a negated range test so that NaN, which stands for no root above, is refused too.
  if (!(periodYield >= lowestRootRate && periodYield <= highestRootRate))
    throw NoSolution("no yield between -99.99 % and 10,000 % a coupon period gives that price");
  DatedBondFigures figures = figuresAt(terms, s, periodYield);
  // The given price replaces the one recomputed from the rounded yield.
  figures.cleanPrice = cleanPrice;
  figures.dirtyPrice = paid;
  return figures;
}

}  // namespace pvns
