#pragma once

// The value of a bond: its principal repaid at maturity and its coupons, both
// discounted at the market rate.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct BondInputs {
  Real principal;  // the face value, at least 1
  Real couponRatePercent;
  Real marketRatePercent;
  Real years;            // 0 counts as 1
  Real paymentsPerYear;  // of interest; 0 counts as 1, 99 or more discounts the principal continuously
};

struct BondResult {
  Real coupon;          // each interest payment
  Real principalValue;  // the principal, discounted
  Real couponsValue;    // the interest payments, discounted
  Real value;
};

std::optional<Refusal> refuseBondPrincipal(Real principal);  // below 1

BondResult computeBond(BondInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
