#include "finance/french_depreciation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/exact_money.h"
#include "finance/iso_date.h"
#include "finance/refusal.h"
#include "numbers/decimal.h"

namespace pvns {

namespace {

// More periods than any rate above 0 a year needs, at 1e-5 % a year.
constexpr int mostPeriods = 100000;

void checkTerms(const FrenchTerms& terms) {
  requireFinite("cost", terms.cost);
  requireFinite("salvage", terms.salvage);
  requireFinite("rate", terms.ratePercent);
  if (!(terms.cost > 0)) refuseInput("cost", terms.cost, "is not above 0");
  if (terms.cost > largestAmount) refuseInput("cost", terms.cost, "is above 10,000,000,000,000");
  if (terms.salvage < 0) refuseInput("salvage", terms.salvage, "is below 0");
  if (terms.salvage > terms.cost) refuseInput("salvage", terms.salvage, "is above the cost " + numberWords(terms.cost));
  if (!(terms.ratePercent > 0)) refuseInput("rate", terms.ratePercent, "is not above 0");
  if (terms.purchased > terms.firstPeriodEnd) {
    throw InputRefused({"purchased", isoDate(terms.purchased) + " is after the end of the first period, " +
                                         isoDate(terms.firstPeriodEnd)});
  }
}

// The degressive coefficient by the life 1 / rate, compared exactly.
mpq_class coefficientOf(const mpq_class& rate) {
  if (rate > mpq_class(1, 3)) return 1;       // a life below 3 years
  if (rate > mpq_class(1, 5)) return {3, 2};  // below 5
  if (rate >= mpq_class(1, 6)) return 2;      // up to 6
  return {5, 2};
}

// A whole unit, ties away from zero, decided on the exact value.
mpq_class wholeUnits(const mpq_class& amount) { return {roundedDivision(amount.get_num(), amount.get_den())}; }

}  // namespace

FrenchSchedule frenchSchedule(const FrenchTerms& terms) {
  checkTerms(terms);
  const double rate = terms.ratePercent / 100;
  const double firstYears = yearFraction(terms.purchased, terms.firstPeriodEnd, terms.basis);
  FrenchSchedule schedule;
  double accumulated = 0;
  const auto add = [&](int period, double charge) {
    accumulated += charge;
    schedule.rows.push_back({period, charge, accumulated, terms.cost - accumulated});
  };
  if (terms.method == FrenchMethod::linear) {
    const double above = terms.cost - terms.salvage;
    const double yearly = terms.cost * rate;
    // The first period never takes more than there is above salvage.
    const double first = std::min(firstYears * rate * terms.cost, above);
    add(0, first);
    const double fullPeriods = std::floor((above - first) / yearly);
    if (fullPeriods > mostPeriods) refuseInput("rate", terms.ratePercent, "takes more than 100,000 periods");
    for (int period = 1; period <= static_cast<int>(fullPeriods); ++period) add(period, yearly);
    const double rest = above - yearly * fullPeriods - first;
    if (rest > 0) add(static_cast<int>(fullPeriods) + 1, rest);
    return schedule;
  }
  // In exact arithmetic on the values as typed, so that a charge on a half
  // unit rounds up wherever it falls.
  const mpq_class exactRate = exactOf(Decimal(terms.ratePercent)) / 100;
  const mpq_class coefficient = coefficientOf(exactRate);
  schedule.coefficient = coefficient.get_d();
  const mpq_class degressive = exactRate * coefficient;
  const YearRatio firstPart = yearRatio(terms.purchased, terms.firstPeriodEnd, terms.basis);
  mpq_class book = exactOf(Decimal(terms.cost));
  const mpq_class firstShare(mpz_class(static_cast<long>(firstPart.days)),
                             mpz_class(static_cast<long>(firstPart.yearDays)));
  const mpq_class first = wholeUnits(mpq_class(degressive * book * firstShare));
  add(0, first.get_d());
  book -= first;
  mpq_class rest = book - exactOf(Decimal(terms.salvage));
  for (int period = 1; period <= mostPeriods; ++period) {
    const mpq_class charge = wholeUnits(degressive * book);
    rest -= charge;
    if (rest < 0) {
      // The period that would go below salvage takes half the book value, and
      // it is the last.
      add(period, wholeUnits(book / 2).get_d());
      return schedule;
    }
    if (charge == 0) return schedule;
    add(period, charge.get_d());
    book -= charge;
  }
  refuseInput("rate", terms.ratePercent, "takes more than 100,000 periods");
}

}  // namespace pvns
