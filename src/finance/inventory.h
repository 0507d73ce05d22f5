#pragma once

// The economic order quantity of one stocked item, with its re-order point,
// average inventory and orders a year.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct EoqInputs {
  Real demand;        // units a year, at least 1
  Real carryingCost;  // per unit and year, not 0
  Real orderingCost;  // per order, not 0
  Real weeks;         // in the year: 50 if exactly 50, otherwise 52
  Real leadTime;      // delivery time in weeks, 1 to the weeks of the year
  Real safetyStock;   // units
};

struct EoqResult {
  EoqInputs terms;  // with the weeks and the delivery time settled
  Real leadDemand;  // demand during the delivery time
  Real orderQuantity;
  Real ordersPerYear;
  Real averageInventory;
  Real reorderPoint;
};

std::optional<Refusal> refuseEoqDemand(Real demand);
std::optional<Refusal> refuseEoqCarryingCost(Real carryingCost);
std::optional<Refusal> refuseEoqOrderingCost(Real orderingCost);
Real settleEoqWeeks(Real weeks, Adjustments* adjustments);
Real settleEoqLeadTime(Real leadTime, Real weeks, Adjustments* adjustments);

EoqResult computeEoq(EoqInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
