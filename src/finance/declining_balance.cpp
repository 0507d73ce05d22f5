#include "finance/declining_balance.h"

#include <algorithm>
#include <cmath>

#include "finance/binary64.h"

namespace pvns {

namespace {

constexpr double longestLife = 1000;

void checkTerms(const DecliningBalanceTerms& terms) {
  const struct {
    const char* field;
    double value;
  } inputs[] = {{"cost", terms.cost},
                {"salvage", terms.salvage},
                {"life", terms.life},
                {"factor", terms.factor},
                {"first-year-months", terms.firstYearMonths}};
  for (const auto& input : inputs) requireFinite(input.field, input.value);
  if (terms.cost <= 0) refuseInput("cost", terms.cost, "is not above 0");
  if (terms.salvage < 0) refuseInput("salvage", terms.salvage, "is below 0");
  if (terms.salvage > terms.cost) refuseInput("salvage", terms.salvage, "is above the cost " + numberWords(terms.cost));
  if (terms.life != std::floor(terms.life)) refuseInput("life", terms.life, "is not a whole number of years");
  if (terms.life < 1) refuseInput("life", terms.life, "is below 1");
  if (terms.life > longestLife) refuseInput("life", terms.life, "is above 1000");
  if (terms.factor <= 0) refuseInput("factor", terms.factor, "is not above 0");
  if (terms.firstYearMonths != std::floor(terms.firstYearMonths) || terms.firstYearMonths < 1 ||
      terms.firstYearMonths > 12) {
    refuseInput("first-year-months", terms.firstYearMonths, "is not a whole number of months from 1 to 12");
  }
}

}  // namespace

std::vector<DepreciationRow> decliningBalanceSchedule(const DecliningBalanceTerms& terms) {
  checkTerms(terms);
  const double rate = terms.factor / terms.life;
  const double salvage = roundToCents(terms.salvage);
  const double firstPart = terms.firstYearMonths / 12;
  const int rowCount = static_cast<int>(terms.life) + (terms.firstYearMonths < 12 ? 1 : 0);

  std::vector<DepreciationRow> rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  double book = roundToCents(terms.cost);
  double accumulated = 0;
  double lifeLeft = terms.life;
  bool straightLine = false;
  for (int year = 1; year <= rowCount; ++year) {
    // The share of a whole year this row covers: a short first year, and the
    // months of the last year that it left over.
    const double part = year == 1 ? firstPart : std::min(1.0, lifeLeft);
    const double aboveSalvage = book - salvage;
    const double declining = book * rate * part;
    const double even = lifeLeft > 0 ? aboveSalvage * part / lifeLeft : aboveSalvage;
    if (terms.switchToStraightLine && !straightLine && even > declining) straightLine = true;
    const double charge = std::clamp(roundToCents(straightLine ? even : declining), 0.0, aboveSalvage);
    book = roundToCents(book - charge);
    accumulated = roundToCents(accumulated + charge);
    lifeLeft -= part;
    rows.push_back({year, charge, accumulated, book, straightLine});
  }
  return rows;
}

}  // namespace pvns
