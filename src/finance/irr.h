#pragma once

// Internal and modified internal rates of return of a list of cash flows, in
// binary64. Flow k falls at the end of period k; flow 0 is now.

#include <span>
#include <vector>

#include "finance/refusal.h"
#include "numbers/decimal.h"

namespace pvns {

// The net present value of the flows at a rate per period (a fraction);
// NaN at a rate of -100 % or less.
double netPresentValue(std::span<const double> flows, double rate);

// Every rate per period, in percent and ascending, above -100 % at which the
// NPV of the flows as typed is exactly 0, each one proven (rate_roots.h): one
// for the usual investment, more when the flows change sign more than once,
// never more than they change sign. What cannot be listed (a stretch where no
// precision decides whether the NPV touches 0, a rate too large to show) goes
// to `notes` in words, for the field "flow", beside the rates proven; without
// `notes` it raises NoResult. Raises NoSolution when the flows never change
// sign or no rate makes the NPV 0, and NoResult when nothing is proven but
// something is unshown.
std::vector<double> irrPercents(std::span<const Decimal> flows, Adjustments* notes = nullptr);
// The same for flows that never were text: each stands for the shortest
// decimal that reads back as it.
std::vector<double> irrPercents(std::span<const double> flows, Adjustments* notes = nullptr);

// The modified internal rate of return per period, in percent: the negative
// flows discounted to now at the finance rate, the positive ones compounded
// to the last period at the reinvestment rate (both per period, in percent).
// Raises InputRefused for a rate of -100 % or less and NoSolution without both
// a positive and a negative flow.
double mirrPercent(std::span<const double> flows, double financePercent, double reinvestPercent);

}  // namespace pvns
