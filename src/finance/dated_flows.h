#pragma once

// Cash flows on dates rather than at the ends of periods, in binary64: each
// discounted over its actual days from the earliest date, a year of 365 days.

#include <span>
#include <string_view>
#include <vector>

#include "finance/refusal.h"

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

// Every annual rate in percent, ascending, above -100 % at which the flows'
// value is 0, each one proven (see rate_roots.h); the flows may come in any
// order. What cannot be listed (a stretch of rates that no precision decides,
// a rate too large to show) goes to `notes` in words, field "flow", beside the
// rates proven; without `notes` it raises NoResult. Raises InputRefused for an
// amount that is not finite, NoSolution when the amounts, summed date by
// date, never change sign or no rate gives 0, and NoResult when nothing is
// proven but something is unshown.
std::vector<double> datedIrrPercents(std::span<const DatedFlow> flows, Adjustments* notes = nullptr);

}  // namespace pvns
