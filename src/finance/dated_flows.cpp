/*
 * Values cash flows that fall on arbitrary dates and finds the rates at which that value is zero.
 * Both calculations check the amounts, look up the earliest date and measure each flow's time from
 * it in years of 365 days, so the flows need no sorting. The value is a direct sum; the rates come
 * from datedRateRoots and are turned into percentages by listedPercents.
 */
#include "finance/dated_flows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/rate_roots.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

constexpr double daysInYear = 365;

// The amounts are numbered from 1 in the order given, so the first one is named "amount 1".
void checkAmounts(std::span<const DatedFlow> flows) {
  // The field's name is made only for the amount refused.
  for (std::size_t k = 0; k < flows.size(); ++k)
    if (!std::isfinite(flows[k].amount)) requireFinite("amount " + std::to_string(k + 1), flows[k].amount);
}

}  // namespace

double datedNetPresentValue(std::span<const DatedFlow> flows, double ratePercent) {
  if (flows.empty()) throw InputRefused({"flows", "none given"});
  checkAmounts(flows);
  requireFinite("rate", ratePercent);
  // At -100 % the growth factor is 0 and has no finite logarithm.
  if (ratePercent <= -100) refuseInput("rate", ratePercent, "is -100 % or less");
  // With the logarithm of 1 + rate, each discount factor is one exp call: 110 due after 365 days
  // at 10 % counts as 100. log1p keeps its precision for rates near zero.
  const double logGrowth = std::log1p(ratePercent / 100);
  const int earliest = std::min_element(flows.begin(), flows.end(), [](const DatedFlow& a, const DatedFlow& b) {
                         return a.dayNumber < b.dayNumber;
                       })->dayNumber;
  double sum = 0;
  for (const DatedFlow& flow : flows)
    sum += flow.amount * std::exp(-logGrowth * (flow.dayNumber - earliest) / daysInYear);
  // Finite amounts can still overflow, for instance at a rate close to -100 % over a long span.
  if (!std::isfinite(sum)) throw NoSolution("the value is too large for a number");
  return sum;
}

std::vector<double> datedIrrPercents(std::span<const DatedFlow> flows, Adjustments* notes) {
  checkAmounts(flows);
  // Has to precede the search for the earliest date, whose result is dereferenced. No flows count
  // here as no sign change, whereas datedNetPresentValue refuses them as input.
  if (flows.empty()) throw NoSolution("the amounts never change sign");
  const int earliest = std::min_element(flows.begin(), flows.end(), [](const DatedFlow& a, const DatedFlow& b) {
                         return a.dayNumber < b.dayNumber;
                       })->dayNumber;
  // Each amount stands for its shortest decimal, whose digits are looked at
  // only where flows share a date.
  std::vector<double> amounts;
  std::vector<double> years;
  amounts.reserve(flows.size());
  years.reserve(flows.size());
  for (const DatedFlow& flow : flows) {
    amounts.push_back(flow.amount);
    // daysInYear is a double, so the fraction survives: 73 days are 0.2 years.
    years.push_back((flow.dayNumber - earliest) / daysInYear);
  }
  const RateRoots found = datedRateRoots(amounts, years, everyRateFrom, everyRateTo);
  if (found.signChanges == 0) throw NoSolution("the amounts never change sign");
  return listedPercents(found, "the value", "flow", notes);
}

}  // namespace pvns
