/*
 * Works out four present values, leaving the sum, annuity and stream arithmetic to shared routines
 * and dividing out the perpetuity itself. Input is refused by throwing, or replaced by a usable
 * value and reported through adjustments. Inputs are taken by value, so a replacement never
 * reaches the caller's copy.
 */
#include "finance/present_value.h"

#include "finance/cash_flows.h"
#include "finance/core_routines.h"
#include "finance/input_rules.h"
#include "finance/time_value_notes.h"

namespace pvns {

std::optional<Refusal> refusePerpetuityAmount(Real amount) { return refuseBelow("amount", amount, 1); }
// Below 1 % the calculator gives up, which also keeps the divisor from zero.
std::optional<Refusal> refusePerpetuityRate(Real ratePercent) { return refuseBelow("rate", ratePercent, 1); }
std::optional<Refusal> refusePvStreamYears(Real years) { return refuseStreamYears("years", years); }
Real clampPvStreamYears(Real years, Adjustments* adjustments) { return clampStreamYears("years", years, adjustments); }
Real defaultPvStreamRate(Real ratePercent, Adjustments* adjustments) {
  return defaultStreamRate("rate", ratePercent, adjustments);
}

PresentValueResult computePvSum(PvSumInputs in, Adjustments* adjustments) {
  Real r = in.ratePercent;
  Real m = in.compoundsPerYear;
  Real n = in.years;
  PresentValueResult result{};
  // r, m and n are working copies because the routine may rewrite them; in keeps the originals, so
  // noteRewrite can compare the two.
  pvOfSum(in.futureValue, r, m, n, result.presentValue);
  noteRewrite("years", in.years, n, adjustments);
  noteRewrite("compounds-per-year", in.compoundsPerYear, m, adjustments);
  return result;
}

PresentValueResult computePvAnnuity(PvAnnuityInputs in, Adjustments* adjustments) {
  Real r = in.ratePercent;
  Real m = in.paymentsPerYear;
  Real n = in.years;
  PresentValueResult result{};
  pvOfAnnuity(in.payment, r, m, n, result.presentValue);
  noteRewrite("years", in.years, n, adjustments);
  noteRewrite("per-year", in.paymentsPerYear, m, adjustments);
  return result;
}

PresentValueResult computePerpetuity(PerpetuityInputs in, Adjustments*) {
  throwIfRefused(refusePerpetuityAmount(in.amount));
  throwIfRefused(refusePerpetuityRate(in.ratePercent));
  // At 8 %, 500 a year is worth 500 / 0.08 = 6250.
  const Real rate = in.ratePercent * percentFactor;
  return {in.amount / rate};
}

PresentValueResult computePvStream(PvStreamInputs in, Adjustments* adjustments) {
  // Refusal comes before clamping: years below 1 throw, while 25 becomes 20 and the calculation
  // goes on.
  throwIfRefused(refusePvStreamYears(in.years));
  in.years = clampPvStreamYears(in.years, adjustments);
  in.ratePercent = defaultPvStreamRate(in.ratePercent, adjustments);
  return {presentValueOfStream(in.cashFlows, in.years, in.ratePercent)};
}

}  // namespace pvns
