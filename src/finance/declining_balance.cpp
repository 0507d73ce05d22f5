/*
 * Builds two kinds of yearly depreciation rows and measures spans of them. The switching schedule
 * works in GMP rationals of cents, carrying book value, accumulated charge and remaining life from
 * row to row, and turns to doubles only when a row is stored; the fixed-rate one stays in doubles
 * throughout. Both check their terms before any arithmetic, because the casts, divisions and
 * clamping rely on those limits. A finished list of rows can go to depreciationBetween, which
 * reads their count, year numbers and charges.
 */
#include "finance/declining_balance.h"

#include <algorithm>
#include <cmath>

#include "finance/binary64.h"
#include "finance/exact_money.h"

namespace pvns {

namespace {

constexpr double longestLife = 1000;
constexpr double largestFactor = 1000;

// Once this passes, the life and months convert to long without loss, the life can be divided by,
// and the salvage is no higher than the cost.
void checkTerms(const DecliningBalanceTerms& terms) {
  const struct {
    const char* field;
    double value;
  } inputs[] = {{"cost", terms.cost.value()},
                {"salvage", terms.salvage.value()},
                {"life", terms.life},
                {"factor", terms.factor.value()},
                {"first-year-months", terms.firstYearMonths}};
  for (const auto& input : inputs) requireFinite(input.field, input.value);
  const double cost = terms.cost.value();
  if (cost <= 0) refuseInput("cost", cost, "is not above 0");
  if (cost > largestAmount) refuseInput("cost", cost, "is above 10,000,000,000,000");
  if (terms.salvage.negative()) refuseInput("salvage", terms.salvage.value(), "is below 0");
  // Compared as exact rationals, since two different decimals can share one nearest double.
  if (exactOf(terms.salvage) > exactOf(terms.cost)) {
    refuseInput("salvage", terms.salvage.value(), "is above the cost " + numberWords(cost));
  }
  if (terms.life != std::floor(terms.life)) refuseInput("life", terms.life, "is not a whole number of years");
  if (terms.life < 1) refuseInput("life", terms.life, "is below 1");
  if (terms.life > longestLife) refuseInput("life", terms.life, "is above 1000");
  if (terms.factor.negative() || terms.factor.isZero()) refuseInput("factor", terms.factor.value(), "is not above 0");
  if (terms.factor.value() > largestFactor) refuseInput("factor", terms.factor.value(), "is above 1000");
  if (terms.firstYearMonths != std::floor(terms.firstYearMonths) || terms.firstYearMonths < 1 ||
      terms.firstYearMonths > 12) {
    refuseInput("first-year-months", terms.firstYearMonths, "is not a whole number of months from 1 to 12");
  }
}

}  // namespace

std::vector<DepreciationRow> decliningBalanceSchedule(const DecliningBalanceTerms& terms) {
  checkTerms(terms);
  const auto life = static_cast<long>(terms.life);
  const auto months = static_cast<long>(terms.firstYearMonths);
  const mpq_class rate = exactOf(terms.factor) / life;
  const mpq_class firstPart(months, 12);
  // A short first year pushes the schedule one row past the life: 5 years starting with 9 months
  // give six rows, of 9/12, four whole years and 3/12.
  const long rowCount = life + (months < 12 ? 1 : 0);
  // Amounts in cents, exactly: each charge rounded to a whole cent, or kept.
  const auto inCents = [&](const mpq_class& amount) {
    return terms.exact ? mpq_class(amount * 100) : mpq_class(centsOf(amount));
  };
  const mpq_class salvage = inCents(exactOf(terms.salvage));
  // Whole cents read as the nearest binary64; unrounded ones to within its last bit.
  const auto dollars = [](const mpq_class& cents) {
    return cents.get_den() == 1 ? dollarsOf(cents.get_num()) : mpq_class(cents / 100).get_d();
  };

  std::vector<DepreciationRow> rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  mpq_class book = inCents(exactOf(terms.cost));
  mpq_class accumulated = 0;
  mpq_class lifeLeft = life;
  bool straightLine = false;
  for (long year = 1; year <= rowCount; ++year) {
    // The share of a whole year this row covers: a short first year, and the
    // months of the last year that it left over.
    const mpq_class part = year == 1 ? firstPart : std::min(mpq_class(1), lifeLeft);
    const mpq_class aboveSalvage = book - salvage;
    const mpq_class declining = book * rate * part;
    // In the last row part equals lifeLeft, so this is everything still above salvage and a
    // straight-line schedule ends exactly there.
    const mpq_class even = lifeLeft > 0 ? mpq_class(aboveSalvage * part / lifeLeft) : aboveSalvage;
    // Once set, the flag stays set. With cost 1000, no salvage, 5 years and factor 2, the book
    // value entering year 4 is 216: declining gives 86.40, even gives 216 / 2 = 108, so the switch
    // comes there.
    if (terms.switchToStraightLine && !straightLine && even > declining) straightLine = true;
    const mpq_class owed = straightLine ? even : declining;
    // The amount is already in cents, so dividing numerator by denominator rounds to a whole cent:
    // 10000 * 2/3 cents becomes 6667.
    const mpq_class rounded = terms.exact ? owed : mpq_class(roundedDivision(owed.get_num(), owed.get_den()));
    // The upper bound keeps the book value from passing salvage, which also keeps aboveSalvage
    // from going negative in the next row, as std::clamp needs its bounds in order.
    const mpq_class charge = std::clamp(rounded, mpq_class(0), aboveSalvage);
    book -= charge;
    accumulated += charge;
    lifeLeft -= part;
    rows.push_back({static_cast<int>(year), dollars(charge), dollars(accumulated), dollars(book), straightLine});
  }
  return rows;
}

double depreciationBetween(const std::vector<DepreciationRow>& rows, double from, double to) {
  requireFinite("from", from);
  requireFinite("to", to);
  const auto periods = static_cast<double>(rows.size());
  if (from < 0) refuseInput("from", from, "is below 0, the start of the first period");
  if (to > periods) refuseInput("to", to, "is after the end of the last period, " + numberWords(periods));
  if (to < from) refuseInput("to", to, "is before from, " + numberWords(from));
  double sum = 0;
  for (const DepreciationRow& row : rows) {
    const double start = row.year - 1;
    // The overlap of the span with this row's period, zero or negative when they don't meet. From
    // 0.5 to 2.25 takes half of row 1, all of row 2 and a quarter of row 3.
    const double share = std::min<double>(to, row.year) - std::max(from, start);
    if (share > 0) sum += row.depreciation * share;
  }
  return sum;
}

FixedDecliningSchedule fixedDecliningSchedule(const FixedDecliningTerms& terms) {
  requireFinite("cost", terms.cost);
  requireFinite("salvage", terms.salvage);
  requireFinite("life", terms.life);
  requireFinite("months", terms.months);
  if (!(terms.cost > 0)) refuseInput("cost", terms.cost, "is not above 0");
  if (terms.cost > largestAmount) refuseInput("cost", terms.cost, "is above 10,000,000,000,000");
  if (terms.salvage < 0) refuseInput("salvage", terms.salvage, "is below 0");
  if (terms.salvage > terms.cost) refuseInput("salvage", terms.salvage, "is above the cost " + numberWords(terms.cost));
  if (terms.life != std::floor(terms.life) || terms.life < 1 || terms.life > longestLife)
    refuseInput("life", terms.life, "is not a whole number of years from 1 to 1000");
  if (terms.months != std::floor(terms.months) || terms.months < 1 || terms.months > 12)
    refuseInput("months", terms.months, "is not a whole number of months from 1 to 12");
  // With cost 1000, salvage 125 and 3 years the rate is 1 - 0.5 = 0.5. A salvage of 0 gives a rate
  // of 1, and one equal to the cost gives 0.
  FixedDecliningSchedule schedule{};
  // Three decimals, as the definition rounds it.
  schedule.rate = std::round((1 - std::pow(terms.salvage / terms.cost, 1 / terms.life)) * 1000) / 1000;
  const auto life = static_cast<int>(terms.life);
  const int rowCount = life + (terms.months < 12 ? 1 : 0);
  double accumulated = 0;
  for (int year = 1; year <= rowCount; ++year) {
    const double book = terms.cost - accumulated;
    double charge = book * schedule.rate;
    if (year == 1) charge = terms.cost * schedule.rate * terms.months / 12;
    // This row's charge is reckoned on the book value left after the life, then cut to the months
    // the first year lacked. Rounding the rate means the rows need not end exactly at salvage.
    if (year > life) charge = charge * (12 - terms.months) / 12;
    accumulated += charge;
    schedule.rows.push_back({year, charge, accumulated, terms.cost - accumulated, false});
  }
  return schedule;
}

}  // namespace pvns
