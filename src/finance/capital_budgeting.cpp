/*
 * Judges an outlay against a stream of yearly amounts, by discounted value in one calculator and
 * by average income over average investment in the other. Both take their inputs by value, refuse
 * a bad outlay or life, and then overwrite their own copy with the clamped figures. The stream
 * functions do the summing on those adjusted figures, so the refusals and clamps have to run
 * first.
 */
#include "finance/capital_budgeting.h"

#include "finance/cash_flows.h"
#include "finance/input_rules.h"

namespace pvns {

namespace {

constexpr Real smallestOutlay = 10;
// A net present value this little below zero still counts as break-even.
constexpr Real breakEvenTolerance = 0.0001_r;

}  // namespace

std::optional<Refusal> refuseBudgetOutlay(Real outlay) { return refuseBelow("outlay", outlay, smallestOutlay); }
std::optional<Refusal> refuseBudgetLife(Real life) { return refuseStreamYears("life", life); }
Real clampBudgetLife(Real life, Adjustments* adjustments) { return clampStreamYears("life", life, adjustments); }
Real defaultNpvRate(Real ratePercent, Adjustments* adjustments) {
  return defaultStreamRate("rate", ratePercent, adjustments);
}

NpvResult computeNpv(NpvInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseBudgetOutlay(in.outlay));
  throwIfRefused(refuseBudgetLife(in.life));
  in.life = clampBudgetLife(in.life, adjustments);
  in.ratePercent = defaultNpvRate(in.ratePercent, adjustments);

  NpvResult r{};
  r.presentValueSum = presentValueOfStream(in.cashFlows, in.life, in.ratePercent);
  r.profitabilityIndex = r.presentValueSum / in.outlay;
  r.netPresentValue = r.presentValueSum - in.outlay;
  // A value of -0.00005 is accepted and -0.001 is not, so an accepted project can show a
  // profitability index slightly below 1.
  r.accepted = r.netPresentValue >= -breakEvenTolerance;
  return r;
}

ArrResult computeArr(ArrInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseBudgetOutlay(in.outlay));
  throwIfRefused(refuseBudgetLife(in.life));
  in.life = clampBudgetLife(in.life, adjustments);

  ArrResult r{};
  const Real total = totalOfStream(in.cashFlows, in.life);
  // Divides by the clamped life: an entered life of 30 sums twenty years and averages over 20.
  r.averageIncome = total / in.life;
  const Real investment = in.outlay + in.residual;
  // The mean of the outlay and what is left at the end: 1000 and 200 give 600, and an average
  // income of 90 is then a return of 15 %.
  r.averageInvestment = investment / 2;
  const Real ratio = r.averageIncome / r.averageInvestment;
  r.rateOfReturnPercent = ratio * 100;
  return r;
}

}  // namespace pvns
