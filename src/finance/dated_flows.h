#pragma once

// Cash flows on dates rather than at the ends of periods, in binary64: each
// discounted over its actual days from the earliest date, a year of 365 days.

#include <span>
#include <string_view>
#include <vector>

namespace pvns {

struct DatedFlow {
  int dayNumber = 0;  // see date_value.h
  double amount = 0;
};

// The flows' value on the earliest of their dates at an annual rate in
// percent: each amount discounted by (1 + rate)^(days / 365). Raises
// InputRefused for no flows, an amount that is not finite and a rate of
// -100 % or less.
double datedNetPresentValue(std::span<const DatedFlow> flows, double ratePercent);

// Every annual rate in percent, ascending, between -99.99 % and 10,000 % at
// which the flows' value is 0, each one proven (see rate_roots.h); the flows
// may come in any order. Raises InputRefused for an amount that is not
// finite, NoSolution when the amounts, summed date by date, never change sign
// or no rate in the range gives 0, and NoResult for a stretch of rates that
// no precision decides.
std::vector<double> datedIrrPercents(std::span<const DatedFlow> flows);

}  // namespace pvns
