#include "finance/bond_dates.h"

#include <chrono>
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

using namespace std::chrono;

year_month_day calendarDate(int dayNumber) { return year_month_day{dayZero + days{dayNumber}}; }

void checkTerms(const DatedBondTerms& terms) {
  if (terms.settlement >= terms.maturity)
    throw InputRefused(
        {"settlement", isoDate(terms.settlement) + " is not before the maturity, " + isoDate(terms.maturity)});
  if (terms.perYear != 1 && terms.perYear != 2 && terms.perYear != 4)
    throw InputRefused({"per-year", std::to_string(terms.perYear) + " is not 1, 2 or 4"});
  requireFinite("coupon", terms.couponPercent);
  if (terms.couponPercent < 0) refuseInput("coupon", terms.couponPercent, "is below 0");
  requireFinite("redemption", terms.redemption);
  if (!(terms.redemption > 0)) refuseInput("redemption", terms.redemption, "is not above 0");
}

double couponPerPeriod(const DatedBondTerms& terms) { return terms.couponPercent / terms.perYear; }

DatedBondFigures figuresAt(const DatedBondTerms& terms, const CouponPeriod& period, double periodYield) {
  const double coupon = couponPerPeriod(terms);
  const double firstFraction = period.daysToNext / period.daysInPeriod;
  const int n = period.couponsLeft;
  const double logGrowth = std::log1p(periodYield);
  double value = 0;
  double weightedTime = 0;
  for (int k = 1; k <= n; ++k) {
    const double time = k - 1 + firstFraction;
    const double payment = coupon + (k == n ? terms.redemption : 0);
    const double present = payment * std::exp(-logGrowth * time);
    value += present;
    weightedTime += time * present;
  }
  DatedBondFigures figures;
  figures.yieldPercent = periodYield * terms.perYear * 100;
  figures.accrued = coupon * period.daysFromPrevious / period.daysInPeriod;
  figures.dirtyPrice = n == 1 ? (terms.redemption + coupon) / (1 + firstFraction * periodYield) : value;
  figures.cleanPrice = figures.dirtyPrice - figures.accrued;
  figures.macaulayYears = weightedTime / value / terms.perYear;
  // -dP/dy / P of the dirty price as computed: with one coupon left the price
  // is (R + c) / (1 + s y / f), whose duration is (s / f) / (1 + s y / f).
  figures.modifiedYears = figures.macaulayYears / (1 + (n == 1 ? firstFraction : 1) * periodYield);
  figures.period = period;
  if (!std::isfinite(figures.dirtyPrice) || !std::isfinite(figures.macaulayYears) ||
      !std::isfinite(figures.modifiedYears))
    throw NoSolution("the price at that yield is too large for a number");
  return figures;
}

}  // namespace

int couponDateFrom(int anchor, int months, int periods) {
  const year_month_day from = calendarDate(anchor);
  const bool endOfMonth = year_month_day_last{from.year(), month_day_last{from.month()}}.day() == from.day();
  const year_month shifted = year_month{from.year(), from.month()} + std::chrono::months{months * periods};
  const day lastDay = year_month_day_last{shifted.year(), month_day_last{shifted.month()}}.day();
  const day onDay = endOfMonth || from.day() > lastDay ? lastDay : from.day();
  return static_cast<int>((sys_days{shifted / onDay} - dayZero).count());
}

CouponPeriod couponPeriod(const DatedBondTerms& terms) {
  checkTerms(terms);
  const int months = 12 / terms.perYear;
  int periodsBack = 1;
  while (couponDateFrom(terms.maturity, months, -periodsBack) > terms.settlement) ++periodsBack;
  CouponPeriod period;
  period.previous = couponDateFrom(terms.maturity, months, -periodsBack);
  period.next = couponDateFrom(terms.maturity, months, 1 - periodsBack);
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
      period.daysInPeriod = (terms.basis == DayBasis::actual360 ? 360.0 : 365.0) / terms.perYear;
      period.daysToNext = period.next - terms.settlement;
      break;
    case DayBasis::us30360:
    case DayBasis::european30360:
      period.daysInPeriod = 360.0 / terms.perYear;
      period.daysToNext = period.daysInPeriod - period.daysFromPrevious;
      break;
  }
  return period;
}

DatedBondFigures bondAtYield(const DatedBondTerms& terms, double yieldPercent) {
  const CouponPeriod period = couponPeriod(terms);
  requireFinite("yield", yieldPercent);
  const double periodYield = yieldPercent / 100 / terms.perYear;
  if (periodYield <= -1) refuseInput("yield", yieldPercent, "is -100 % a coupon period or less");
  DatedBondFigures figures = figuresAt(terms, period, periodYield);
  figures.yieldPercent = yieldPercent;
  return figures;
}

DatedBondFigures bondAtPrice(const DatedBondTerms& terms, double cleanPrice) {
  const CouponPeriod period = couponPeriod(terms);
  requireFinite("price", cleanPrice);
  if (!(cleanPrice > 0)) refuseInput("price", cleanPrice, "is not above 0");
  const double coupon = couponPerPeriod(terms);
  const double paid = cleanPrice + coupon * period.daysFromPrevious / period.daysInPeriod;
  const double firstFraction = period.daysToNext / period.daysInPeriod;
  double periodYield = 0;
  if (period.couponsLeft == 1) {
    // Simple interest over the fraction of a period: one rate, in closed form.
    periodYield = ((terms.redemption + coupon) / paid - 1) / firstFraction;
  } else {
    // The price paid now, then every payment a fraction of periods on: one
    // change of sign, so one yield at most, proven as every rate is.
    std::vector<Decimal> amounts{Decimal(-paid)};
    std::vector<double> periods{0};
    for (int k = 1; k <= period.couponsLeft; ++k) {
      amounts.emplace_back(coupon + (k == period.couponsLeft ? terms.redemption : 0));
      periods.push_back(k - 1 + firstFraction);
    }
    const std::vector<double> yields = provenRates(datedRateRoots(amounts, periods), "the price");
    periodYield = yields.empty() ? std::nan("") : yields.front();
  }
  if (!(periodYield >= lowestRootRate && periodYield <= highestRootRate))
    throw NoSolution("no yield between -99.99 % and 10,000 % a coupon period gives that price");
  // The prices as given, not as the yield found gives them back.
  DatedBondFigures figures = figuresAt(terms, period, periodYield);
  figures.cleanPrice = cleanPrice;
  figures.dirtyPrice = paid;
  return figures;
}

}  // namespace pvns
