#pragma once

// The payment to save at the end of every period so that the payments, with
// interest, reach a target: the target over the future value of a payment of 1.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct SavingsPlanInputs {
  Real target;           // not 0
  Real ratePercent;      // not 0
  Real years;            // not 0
  Real paymentsPerYear;  // below 1 counts as 1
};

struct SavingsPlanResult {
  Real growthOfOne;  // what a payment of 1 a period grows to
  Real payment;      // each period's
};

// Only exactly 0 is refused, so small values such as 0.5 are worked with.
std::optional<Refusal> refuseSavingsTarget(Real target);
std::optional<Refusal> refuseSavingsRate(Real ratePercent);
std::optional<Refusal> refuseSavingsYears(Real years);
Real clampSavingsPaymentsPerYear(Real paymentsPerYear, Adjustments* adjustments);  // below 1: 1

SavingsPlanResult computeSavingsPlan(SavingsPlanInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
