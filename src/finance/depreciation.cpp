/*
 * Turns a cost, residual, life and method number into one of three yearly schedules.
 * computeDepreciation refuses a bad cost or life first, then normalises the method and residual,
 * and only then picks a builder, so the builders do no checking of their own. Each builder keeps
 * its own running totals and returns its rows, the last of which supplies the total charged.
 */
#include "finance/depreciation.h"

#include "finance/input_rules.h"

namespace pvns {

namespace {

using Rows = std::vector<DepreciationYear>;

// With cost 100, residual 10 and life 3, the charge is 30 and the value left goes 70, 40, 10. A
// life of 2.5 would also end, in year 3, because the last branch sets the value left to the
// residual.
Rows straightLine(Real cost, Real residual, Real life) {
  Rows rows;
  Real depreciable = cost - residual;
  Real charge = depreciable / life;
  Real accumulated = 0;
  Real remaining = cost;
  Real year = 0;
  do {
    year = year + 1;
    if (life > year) {
      remaining = remaining - charge;
      accumulated = charge + accumulated;
    } else {
      // The last year takes whatever the earlier ones left, so the schedule
      // ends exactly at the residual.
      remaining = residual;
      charge = cost - residual - accumulated;
      accumulated = cost - residual;
    }
    rows.push_back({year, accumulated, remaining, charge});
  } while (!(remaining <= residual) && !(year == life));
  return rows;
}

// Charges twice the straight-line rate on the value left. If the life runs out first, the schedule
// stops above the residual: cost 1000, residual 0 and life 5 leave 77.76.
Rows decliningBalance(Real cost, Real residual, Real life) {
  Rows rows;
  Real rate = (1 / life) * 2;
  Real remaining = cost;
  Real accumulated = 0;
  Real depreciable = cost - residual;
  Real charged = 0;
  for (Real year = 1; year <= life; year = year + 1) {
    Real charge = rate * remaining;
    accumulated = charge + accumulated;
    remaining = cost - accumulated;
    // Never below the residual: the year that would cross it takes only
    // what is left to depreciate.
    if (residual > remaining) {
      remaining = residual;
      accumulated = depreciable;
      // By now accumulated includes this year's full charge, so the cut is measured from charged,
      // which holds the earlier years alone. With cost 1000, residual 100 and life 5, year 5 would
      // charge 51.84 but takes 900 - 870.40 = 29.60.
      charge = depreciable - charged;
    }
    charged = charge + charged;
    rows.push_back({year, accumulated, remaining, charge});
    if (residual >= remaining) break;
  }
  return rows;
}

// The digits run down from the life, so early years weigh most: for life 5 they total 15, and 900
// to depreciate is charged as 300, 240, 180, 120 and 60.
Rows sumOfYearsDigits(Real cost, Real residual, Real life) {
  Rows rows;
  Real digitsTotal = (life + 1) * life / 2;
  Real depreciable = cost - residual;
  Real accumulated = 0;
  Real year = 0;
  for (Real digit = life; digit >= 1; digit = digit - 1) {
    Real share = digit / digitsTotal;
    Real charge = share * depreciable;
    accumulated = charge + accumulated;
    Real remaining = cost - accumulated;
    year = year + 1;
    rows.push_back({year, accumulated, remaining, charge});
  }
  return rows;
}

}  // namespace

std::optional<Refusal> refuseDepreciationCost(Real cost) { return refuseBelow("cost", cost, 10); }

std::optional<Refusal> refuseDepreciationLife(Real life) {
  if (auto below = refuseBelow("life", life, 1)) return below;
  return refuseAbove("life", life, 20);
}

Real normaliseDepreciationMethod(Real method, Adjustments* adjustments) {
  if (method > 3) return takenAs("method", method, 1, adjustments);
  return method;
}

Real normaliseDepreciationResidual(Real residual, Real cost, Adjustments* adjustments) {
  if (residual >= cost) return takenAs("salvage", residual, 0, adjustments);
  return residual;
}

DepreciationResult computeDepreciation(DepreciationInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseDepreciationCost(in.cost));
  throwIfRefused(refuseDepreciationLife(in.life));
  in.method = normaliseDepreciationMethod(in.method, adjustments);
  // Needs the cost already checked; afterwards the residual is below the cost, so there is
  // something to depreciate.
  in.residual = normaliseDepreciationResidual(in.residual, in.cost, adjustments);

  DepreciationResult r{};
  r.terms = in;
  if (in.method < 2) {
    r.method = DepreciationMethod::straightLine;
    r.years = straightLine(in.cost, in.residual, in.life);
  } else if (in.method == 2) {
    r.method = DepreciationMethod::decliningBalance;
    r.years = decliningBalance(in.cost, in.residual, in.life);
  } else {
    r.method = DepreciationMethod::sumOfYearsDigits;
    r.years = sumOfYearsDigits(in.cost, in.residual, in.life);
  }
  // A life of at least 1 gives every builder at least one row, which back() needs.
  r.totalCharged = r.years.back().accumulated;
  return r;
}

}  // namespace pvns
