#include "finance/declining_balance.h"

#include <algorithm>
#include <cmath>

#include "finance/binary64.h"
#include "finance/exact_money.h"

namespace pvns {

namespace {

constexpr double longestLife = 1000;
constexpr double largestFactor = 1000;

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
  const mpz_class salvage = centsOf(exactOf(terms.salvage));
  const mpq_class firstPart(months, 12);
  const long rowCount = life + (months < 12 ? 1 : 0);

  std::vector<DepreciationRow> rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  // Amounts in whole cents, exactly.
  mpz_class book = centsOf(exactOf(terms.cost));
  mpz_class accumulated = 0;
  mpq_class lifeLeft = life;
  bool straightLine = false;
  for (long year = 1; year <= rowCount; ++year) {
    // The share of a whole year this row covers: a short first year, and the
    // months of the last year that it left over.
    const mpq_class part = year == 1 ? firstPart : std::min(mpq_class(1), lifeLeft);
    const mpz_class aboveSalvage = book - salvage;
    const mpq_class declining = book * rate * part;
    const mpq_class even = lifeLeft > 0 ? mpq_class(aboveSalvage * part / lifeLeft) : mpq_class(aboveSalvage);
    if (terms.switchToStraightLine && !straightLine && even > declining) straightLine = true;
    // The charges are in cents already: round the cents to whole ones.
    const mpq_class owed = straightLine ? even : declining;
    const mpz_class charge = std::clamp(roundedDivision(owed.get_num(), owed.get_den()), mpz_class(0), aboveSalvage);
    book -= charge;
    accumulated += charge;
    lifeLeft -= part;
    rows.push_back({static_cast<int>(year), dollarsOf(charge), dollarsOf(accumulated), dollarsOf(book), straightLine});
  }
  return rows;
}

}  // namespace pvns
