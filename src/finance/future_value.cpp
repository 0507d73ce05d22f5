/*
 * Computes future values by copying the inputs into locals, which fvOfSum and fvOfAnnuity may
 * rewrite while they fill the result. Each compute function then compares its locals with the
 * untouched inputs through noteRewrite, so the caller can learn which values were replaced. The
 * account calculation refuses a bad balance first, then runs both routines and adds their results.
 */
#include "finance/future_value.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"
#include "finance/time_value_notes.h"

namespace pvns {

Real clampFvSumCompounds(Real compoundsPerYear, Adjustments* adjustments) {
  // 0.5 becomes 1 and is noted, while 1 itself passes unchanged.
  if (compoundsPerYear < 1) return takenAs("compounds-per-year", compoundsPerYear, 1, adjustments);
  return compoundsPerYear;
}

std::optional<Refusal> refuseFvAccountBalance(Real balance) { return refuseBelow("balance", balance, 1); }

FutureValueResult computeFvSum(FvSumInputs in, Adjustments* adjustments) {
  // takenAs has already noted a raised value here, so only the years are compared afterwards.
  Real m = clampFvSumCompounds(in.compoundsPerYear, adjustments);
  Real r = in.ratePercent;
  Real n = in.years;
  FutureValueResult result{};
  fvOfSum(in.principal, r, m, n, result.futureValue);
  noteRewrite("years", in.years, n, adjustments);
  return result;
}

FutureValueResult computeFvAnnuity(FvAnnuityInputs in, Adjustments* adjustments) {
  Real r = in.ratePercent;
  Real m = in.paymentsPerYear;
  Real n = in.years;
  FutureValueResult result{};
  fvOfAnnuity(in.payment, r, m, n, result.futureValue);
  noteRewrite("years", in.years, n, adjustments);
  noteRewrite("per-year", in.paymentsPerYear, m, adjustments);
  return result;
}

FvAccountResult computeFvAccount(FvAccountInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseFvAccountBalance(in.balance));
  Real r = in.ratePercent;
  Real mb = in.compoundsPerYear;
  Real n = in.years;
  // fvOfSum rewrites the rate and the years; the deposits need them as typed.
  Real rd = r;
  Real nd = n;
  Real md = in.depositsPerYear;
  FvAccountResult result{};
  fvOfSum(in.balance, r, mb, n, result.balanceValue);
  fvOfAnnuity(in.deposit, rd, md, nd, result.depositsValue);
  result.futureValue = result.depositsValue + result.balanceValue;
  noteRewrite("compounds-per-year", in.compoundsPerYear, mb, adjustments);
  noteRewrite("per-year", in.depositsPerYear, md, adjustments);
  // The years are noted once, from the balance's copy; nd goes unreported.
  noteRewrite("years", in.years, n, adjustments);
  return result;
}

}  // namespace pvns
