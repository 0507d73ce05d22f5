/*
 * Prices a bond whose settlement falls between coupon dates, from a yield or from a clean price.
 * Both entry points first call couponPeriod, which validates the terms and steps back from the
 * maturity to find the coupon dates around the settlement. The resulting day counts give the
 * fraction of a period until the first payment, and figuresAt turns that and a yield per period
 * into prices and durations. Going from price to yield first solves for the rate, then uses the
 * same figuresAt, so both directions share one set of formulas.
 */
#include "finance/bond_dates.h"

#include <algorithm>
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

// A coupon date's day of the month, read once from the date the coupons are
// counted from.
struct CouponAnchor {
  int year;
  int monthIndex;  // year * 12 + month - 1
  int day;
  bool endOfMonth;
};

// An anchor on 30 June counts as an end of month, so six months back from it is 31 December, not
// 30 December.
CouponAnchor couponAnchor(int dayNumber) {
  const CivilDate date = civilFieldsOf(dayNumber);
  return {date.year, date.year * 12 + date.month - 1, date.day, date.day == daysInMonth(date.year, date.month)};
}

// Each date is reckoned from the anchor itself, never from a neighbouring coupon, so a short month
// does not shift the later ones: an anchor of 30 August gives the last day of February, yet 30
// August again a year back.
int couponDate(const CouponAnchor& anchor, int monthsOn) {
  const int monthIndex = anchor.monthIndex + monthsOn;
  // Integer division truncates towards zero, so negative indexes need the shift by 11 to round
  // down: -1 gives year -1 and month 12.
  const int year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  const int month = monthIndex - year * 12 + 1;
  const int lastDay = daysInMonth(year, month);
  return static_cast<int>(dayNumberOf(year, month, anchor.endOfMonth || anchor.day > lastDay ? lastDay : anchor.day));
}

void checkTerms(const DatedBondTerms& terms) {
  if (terms.settlement >= terms.maturity)
    throw InputRefused(
        {"settlement", isoDate(terms.settlement) + " is not before the maturity, " + isoDate(terms.maturity)});
  if (terms.perYear != 1 && terms.perYear != 2 && terms.perYear != 4)
    throw InputRefused({"per-year", std::to_string(terms.perYear) + " is not 1, 2 or 4"});
  // Has to precede the range test, because NaN < 0 is false and would pass it.
  requireFinite("coupon", terms.couponPercent);
  if (terms.couponPercent < 0) refuseInput("coupon", terms.couponPercent, "is below 0");
  requireFinite("redemption", terms.redemption);
  if (!(terms.redemption > 0)) refuseInput("redemption", terms.redemption, "is not above 0");
}

double couponPerPeriod(const DatedBondTerms& terms) { return terms.couponPercent / terms.perYear; }

// Expects checked terms and a periodYield above -1, since the logarithm of the growth factor is
// taken.
DatedBondFigures figuresAt(const DatedBondTerms& terms, const CouponPeriod& period, double periodYield) {
  const double coupon = couponPerPeriod(terms);
  const double firstFraction = period.daysToNext / period.daysInPeriod;
  const int n = period.couponsLeft;
  const double logGrowth = std::log1p(periodYield);
  double value = 0;
  double weightedTime = 0;
  for (int k = 1; k <= n; ++k) {
    // Times are in periods from the settlement: with a first fraction of 0.25 the payments fall at
    // 0.25, 1.25, 2.25 and so on.
    const double time = k - 1 + firstFraction;
    const double payment = coupon + (k == n ? terms.redemption : 0);
    // Equals payment / (1 + periodYield)^time; log1p keeps precision for small yields.
    const double present = payment * std::exp(-logGrowth * time);
    value += present;
    weightedTime += time * present;
  }
  DatedBondFigures figures;
  figures.yieldPercent = periodYield * terms.perYear * 100;
  figures.accrued = coupon * period.daysFromPrevious / period.daysInPeriod;
  // The last period uses simple interest instead of the compounded sum. The sum still serves the
  // Macaulay duration, where a single payment's discount cancels out and leaves its time.
  figures.dirtyPrice = n == 1 ? (terms.redemption + coupon) / (1 + firstFraction * periodYield) : value;
  figures.cleanPrice = figures.dirtyPrice - figures.accrued;
  figures.macaulayYears = weightedTime / value / terms.perYear;
  // -dP/dy / P of the dirty price as computed: with one coupon left the price
  // is (R + c) / (1 + s y / f), whose duration is (s / f) / (1 + s y / f).
  figures.modifiedYears = figures.macaulayYears / (1 + (n == 1 ? firstFraction : 1) * periodYield);
  figures.period = period;
  // A yield close to -100 % a period can make the discount factors overflow, and infinity over
  // infinity then gives NaN durations.
  if (!std::isfinite(figures.dirtyPrice) || !std::isfinite(figures.macaulayYears) ||
      !std::isfinite(figures.modifiedYears))
    throw NoSolution("the price at that yield is too large for a number");
  return figures;
}

}  // namespace

int couponDateFrom(int anchor, int months, int periods) { return couponDate(couponAnchor(anchor), months * periods); }

CouponPeriod couponPeriod(const DatedBondTerms& terms) {
  // Must come first: the next line divides by perYear, and the search below relies on the
  // settlement being before the maturity.
  checkTerms(terms);
  const int months = 12 / terms.perYear;
  const CouponAnchor maturity = couponAnchor(terms.maturity);
  // The coupon that many periods back falls in the settlement's month or
  // after it, so no earlier count of periods can reach back to the settlement.
  const CivilDate settlement = civilFieldsOf(terms.settlement);
  const int monthsBefore = maturity.monthIndex - (settlement.year * 12 + settlement.month - 1);
  // The month count is only a starting guess, because it ignores days. For a maturity of 15
  // September 2026, a settlement of 10 March 2024 and two coupons a year, 30 / 6 gives 5, which
  // lands on 15 March 2024, after the settlement. One more step gives 15 September 2023, so six
  // coupons are left. A coupon date equal to the settlement ends the search and counts as the
  // previous one.
  int periodsBack = std::max(1, monthsBefore / months);
  while (couponDate(maturity, -months * periodsBack) > terms.settlement) ++periodsBack;
  CouponPeriod period;
  period.previous = couponDate(maturity, -months * periodsBack);
  period.next = couponDate(maturity, months * (1 - periodsBack));
  period.couponsLeft = periodsBack;
  if (period.previous < firstDayNumber)
    throw InputRefused({"settlement", isoDate(terms.settlement) + " follows a coupon date before 1753-01-01"});
  period.daysFromPrevious = basisDays(period.previous, terms.settlement, terms.basis);
  switch (terms.basis) {
    case DayBasis::actualActual:
      period.daysInPeriod = period.next - period.previous;
      period.daysToNext = period.next - terms.settlement;
      break;
    case DayBasis::actual360:
    case DayBasis::actual365:
      // The period has a nominal length here while daysToNext stays actual, so the first fraction
      // can exceed 1: 184 days over 182.5.
      period.daysInPeriod = (terms.basis == DayBasis::actual360 ? 360.0 : 365.0) / terms.perYear;
      period.daysToNext = period.next - terms.settlement;
      break;
    case DayBasis::us30360:
    case DayBasis::european30360:
      period.daysInPeriod = 360.0 / terms.perYear;
      // Taking the remainder makes the elapsed and remaining fractions add up to exactly one
      // period.
      period.daysToNext = period.daysInPeriod - period.daysFromPrevious;
      break;
  }
  return period;
}

DatedBondFigures bondAtYield(const DatedBondTerms& terms, double yieldPercent) {
  const CouponPeriod period = couponPeriod(terms);
  requireFinite("yield", yieldPercent);
  const double periodYield = yieldPercent / 100 / terms.perYear;
  // At -1 the growth factor is zero and its logarithm infinite. With two coupons a year that is a
  // yield of -200 %.
  if (periodYield <= -1) refuseInput("yield", yieldPercent, "is -100 % a coupon period or less");
  DatedBondFigures figures = figuresAt(terms, period, periodYield);
  // Puts back the yield as given, since dividing and multiplying again may change its last digits.
  figures.yieldPercent = yieldPercent;
  return figures;
}

DatedBondFigures bondAtPrice(const DatedBondTerms& terms, double cleanPrice) {
  const CouponPeriod period = couponPeriod(terms);
  requireFinite("price", cleanPrice);
  if (!(cleanPrice > 0)) refuseInput("price", cleanPrice, "is not above 0");
  const double coupon = couponPerPeriod(terms);
  // Buyers pay the accrued interest on top of the clean price, so the yield is solved against this
  // sum.
  const double paid = cleanPrice + coupon * period.daysFromPrevious / period.daysInPeriod;
  const double firstFraction = period.daysToNext / period.daysInPeriod;
  double periodYield = 0;
  // Inverts the simple-interest price in figuresAt: 103 due in half a period for 101 paid gives
  // (103 / 101 - 1) / 0.5, about 3.96 % a period.
  if (period.couponsLeft == 1) {
    // Simple interest over the fraction of a period: one rate, in closed form.
    periodYield = ((terms.redemption + coupon) / paid - 1) / firstFraction;
  } else {
    // The price paid now, then every payment a fraction of periods on: one
    // change of sign, so one yield at most, proven as every rate is.
    std::vector<Decimal> amounts{Decimal(-paid)};
    // Runs parallel to amounts, entry by entry; time 0 belongs to the price paid.
    std::vector<double> periods{0};
    for (int k = 1; k <= period.couponsLeft; ++k) {
      amounts.emplace_back(coupon + (k == period.couponsLeft ? terms.redemption : 0));
      periods.push_back(k - 1 + firstFraction);
    }
    const std::vector<double> yields = provenRates(datedRateRoots(amounts, periods), "the price");
    // NaN stands for no yield found. It fails both comparisons below, so the negated test raises
    // NoSolution for it as well as for a rate out of range.
    periodYield = yields.empty() ? std::nan("") : yields.front();
  }
  if (!(periodYield >= lowestRootRate && periodYield <= highestRootRate))
    throw NoSolution("no yield between -99.99 % and 10,000 % a coupon period gives that price");
  // The prices as given, not as the yield found gives them back.
  DatedBondFigures figures = figuresAt(terms, period, periodYield);
  // The accrued interest needs no such reset, as it does not depend on the yield. The durations
  // remain those at the yield found.
  figures.cleanPrice = cleanPrice;
  figures.dirtyPrice = paid;
  return figures;
}

}  // namespace pvns
