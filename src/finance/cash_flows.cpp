/*
 * Adds up a stream of yearly amounts, plain or discounted, and holds the rules for its year count
 * and rate. Both sums walk the years from 1 and read each amount through amountOfYear. They do not
 * check or limit their arguments themselves, so callers apply the refuse, clamp and default
 * functions beforehand.
 */
#include "finance/cash_flows.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"

namespace pvns {

namespace {

Real amountOfYear(std::span<const Real> amounts, Real year) {
  // Year 1 is index 0; the size test below turns years past the end of the list into 0.
  const auto index = static_cast<std::size_t>(roundToInt(year) - 1);
  return index < amounts.size() ? amounts[index] : Real(0);
}

}  // namespace

Real presentValueOfStream(std::span<const Real> amounts, Real years, Real ratePercent) {
  Real total = 0;
  for (Real year = 1; year <= years; year = year + 1) {
    // pvOfSum leaves a fraction in its rate and may rewrite its counts.
    Real rate = ratePercent;
    Real oncePerYear = 1;
    Real overYears = year;
    Real present = 0;
    // Each amount is discounted on its own: 121 in year 2 at 10 % adds 121 / 1.1^2 = 100.
    pvOfSum(amountOfYear(amounts, year), rate, oncePerYear, overYears, present);
    total = present + total;
  }
  return total;
}

Real totalOfStream(std::span<const Real> amounts, Real years) {
  Real total = 0;
  for (Real year = 1; year <= years; year = year + 1) total = amountOfYear(amounts, year) + total;
  return total;
}

std::optional<Refusal> refuseStreamYears(std::string_view field, Real years) { return refuseBelow(field, years, 1); }

Real clampStreamYears(std::string_view field, Real years, Adjustments* adjustments) {
  if (years > maximumStreamYears) return takenAs(field, years, maximumStreamYears, adjustments);
  return years;
}

Real defaultStreamRate(std::string_view field, Real ratePercent, Adjustments* adjustments) {
  // Zero is replaced too: 0 and -5 both become 1.
  if (!(ratePercent > 0)) return takenAs(field, ratePercent, 1, adjustments);
  return ratePercent;
}

}  // namespace pvns
