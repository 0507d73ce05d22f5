/*
 * Divides a savings target by what a payment of 1 a period grows to, after refusing a zero target,
 * rate or term and raising a payment count below 1 to 1.
 */
#include "finance/savings_plan.h"

#include <string>
#include <string_view>

#include "finance/core_routines.h"
#include "finance/input_rules.h"

namespace pvns {

std::optional<Refusal> refuseSavingsTarget(Real target) { return refuseZero("target", target); }
std::optional<Refusal> refuseSavingsRate(Real ratePercent) { return refuseZero("rate", ratePercent); }
std::optional<Refusal> refuseSavingsYears(Real years) { return refuseZero("years", years); }

Real clampSavingsPaymentsPerYear(Real paymentsPerYear, Adjustments* adjustments) {
  if (paymentsPerYear < 1) return takenAs("per-year", paymentsPerYear, 1, adjustments);
  return paymentsPerYear;
}

SavingsPlanResult computeSavingsPlan(SavingsPlanInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseSavingsTarget(in.target));
  throwIfRefused(refuseSavingsRate(in.ratePercent));
  throwIfRefused(refuseSavingsYears(in.years));
  Real m = clampSavingsPaymentsPerYear(in.paymentsPerYear, adjustments);
  Real r = in.ratePercent;
  Real n = in.years;
  Real u = 1;
  SavingsPlanResult result{};
  // The routine leaves its answer in the last argument, so this call must precede the division: a
  // growth of 12.5 turns a target of 1000 into a payment of 80.
  fvOfAnnuity(u, r, m, n, result.growthOfOne);
  result.payment = in.target / result.growthOfOne;
  return result;
}

}  // namespace pvns
