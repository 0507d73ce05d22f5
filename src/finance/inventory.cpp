/*
 * Works out an economic order quantity and the stock figures that follow from it. computeEoq first
 * refuses unusable demand and costs, then settles the weeks and the lead time, and calculates only
 * from the settled terms, which it returns with the result.
 */
#include "finance/inventory.h"

#include <cmath>

#include "finance/input_rules.h"

namespace pvns {

std::optional<Refusal> refuseEoqDemand(Real demand) { return refuseBelow("demand", demand, 1); }
std::optional<Refusal> refuseEoqCarryingCost(Real carryingCost) { return refuseZero("carrying-cost", carryingCost); }
std::optional<Refusal> refuseEoqOrderingCost(Real orderingCost) { return refuseZero("ordering-cost", orderingCost); }

Real settleEoqWeeks(Real weeks, Adjustments* adjustments) {
  // 50 and 52 pass without a note; 40 becomes 52 and is noted.
  return takenAs("weeks", weeks, weeks == 50 ? 50 : 52, adjustments);
}

Real settleEoqLeadTime(Real leadTime, Real weeks, Adjustments* adjustments) {
  if (leadTime < 1) return takenAs("lead-time", leadTime, 1, adjustments);
  if (leadTime > weeks) return takenAs("lead-time", leadTime, weeks, adjustments);
  return leadTime;
}

EoqResult computeEoq(EoqInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseEoqDemand(in.demand));
  throwIfRefused(refuseEoqCarryingCost(in.carryingCost));
  throwIfRefused(refuseEoqOrderingCost(in.orderingCost));
  in.weeks = settleEoqWeeks(in.weeks, adjustments);
  // The weeks must be settled first because they cap the lead time: with weeks typed as 10 and a
  // lead time of 55, both end as 52.
  in.leadTime = settleEoqLeadTime(in.leadTime, in.weeks, adjustments);

  EoqResult r{};
  r.terms = in;
  r.leadDemand = in.leadTime * in.demand / in.weeks;
  const Real twiceOrderCost = in.demand * in.orderingCost * 2;
  const Real squared = twiceOrderCost / in.carryingCost;
  // The root of 2 * demand * ordering cost / carrying cost: 1000 units, 10 an order and 2 a unit
  // give the root of 10000, so 100 units and 10 orders a year.
  r.orderQuantity = Real(std::sqrt(Extended(squared).value()));
  r.ordersPerYear = in.demand / r.orderQuantity;
  r.averageInventory = r.orderQuantity / 2 + in.safetyStock;
  r.reorderPoint = in.safetyStock + r.leadDemand;
  return r;
}

}  // namespace pvns
