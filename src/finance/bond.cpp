#include "finance/bond.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"
#include "finance/time_value_notes.h"

namespace pvns {

std::optional<Refusal> refuseBondPrincipal(Real principal) { return refuseBelow("face", principal, 1); }

BondResult computeBond(BondInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseBondPrincipal(in.principal));
  Real r = in.marketRatePercent;
  Real m = in.paymentsPerYear;
  Real n = in.years;
  // pvOfSum rewrites the market rate; the coupons are discounted at it as typed.
  Real rc = r;
  BondResult result{};
  pvOfSum(in.principal, r, m, n, result.principalValue);
  // The coupon rate is yearly, so each of the m payments a year carries a
  // share of it. m is read after pvOfSum has turned 0 into 1; the chain is
  // rounded once.
  result.coupon = in.principal * in.couponRatePercent * percentFactor / m;
  pvOfAnnuity(result.coupon, rc, m, n, result.couponsValue);
  result.value = result.couponsValue + result.principalValue;
  noteRewrite("years", in.years, n, adjustments);
  noteRewrite("per-year", in.paymentsPerYear, m, adjustments);
  return result;
}

}  // namespace pvns
