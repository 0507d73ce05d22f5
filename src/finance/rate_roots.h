#pragma once

// Every rate at which a series of cash flows is worth 0, each one proven.
//
// The flows' value at a rate r, NPV(r) = sum of a_i (1 + r)^(-t_i), is a sum of
// powers of y = 1 + r. By Descartes' rule of signs (Laguerre's form, for any
// real exponents) it has at most as many roots y > 0 as the amounts, in the
// order of their times, change sign. The search proves each root it lists:
//   - the NPV's sign is proven on both sides of a bracket (an evaluation whose
//     rounding error is bounded, then exact rational arithmetic or more
//     precision where the bound cannot tell the sign), or proven 0 at a point;
//   - between the roots of a derived sum with one sign change fewer (Rolle's
//     theorem on y^tau NPV(y)) the NPV is monotone, so each stretch holds at
//     most one root, and a hump that nears 0 is searched until it is proven to
//     cross, to touch 0 exactly, or to stay clear of it.
// A stretch where no precision decides between no root and a root is
// reported as undecided, never listed as a rate.

#include <gmpxx.h>

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "finance/refusal.h"
#include "numbers/decimal.h"

namespace pvns {

// The range of rates a bond's yield and tvm's rate are searched in, as
// fractions a period: -99.99 % to 10,000 %.
inline constexpr double lowestRootRate = -0.9999;
inline constexpr double highestRootRate = 100.0;
// The whole range, from -100 % to every finite rate above, which irr and xirr
// search: neither end is a rate, and the flows' sign as the rate nears each
// is the sign of their latest flow (near -100 %) or of their earliest (as the
// rate grows without bound), known exactly, so the two ends are treated
// alike and a root is never lost to a bound.
inline constexpr double everyRateFrom = -1.0;
inline constexpr double everyRateTo = std::numeric_limits<double>::infinity();
// More sign changes than this are not searched: each one adds a derived sum.
inline constexpr int mostRootSignChanges = 60;

struct RateRoot {
  double rate;  // within the bracket; the bracket's middle, or its one point
  double low;   // the bracket, as rates: the NPV's sign is proven opposite at
  double high;  // its two ends, or (low == high) the NPV is proven 0 there
};

struct UndecidedRates {
  double low;  // rates between which no precision tells whether the NPV reaches 0
  double high;
};

struct RateRoots {
  int signChanges = 0;
  std::vector<RateRoot> roots;  // ascending
  std::vector<UndecidedRates> undecided;
};

// The rates a period in [lowest, highest] (lowest -1 and highest infinite
// meaning the open ends of every rate) at which flows a period apart (flow
// k at the end of period k, flow 0 now) are worth exactly 0, taken as the
// decimals typed. A sign a bounded binary64 evaluation cannot tell is settled
// in extended precision (for a long series) or else exactly, in integers made
// from the digits only then, so only a root that touches 0 at an irrational
// rate can be left undecided; a long series' roots are narrowed to a
// ten-billionth. Raises NoResult for more than mostRootSignChanges sign
// changes.
RateRoots periodicRateRoots(std::span<const Decimal> flows, double lowest = lowestRootRate,
                            double highest = highestRootRate);

// The same for amounts that are exact rationals already (a bond's coupons).
RateRoots periodicRateRoots(const std::vector<mpq_class>& flows, double lowest = lowestRootRate,
                            double highest = highestRootRate);

// The same for flows at any times (t_i >= 0, e.g. days / 365 for a yearly
// rate): NPV(r) = sum of amounts[i] (1 + r)^(-years[i]). Flows at the same time
// are added exactly. Signs are settled in binary64 and then in extended
// precision, each with a bound on its error that counts the exponents' own
// rounding; a stretch neither settles is reported as undecided. Raises
// NoResult for more than mostRootSignChanges sign changes, and InputRefused
// for a time that is negative or not finite (field "years") or amounts and
// years of different lengths.
RateRoots datedRateRoots(std::span<const Decimal> amounts, std::span<const double> years,
                         double lowest = lowestRootRate, double highest = highestRootRate);
// The same for amounts that never were text: each stands for the shortest
// decimal that reads back as it, as Decimal(double) has it.
RateRoots datedRateRoots(std::span<const double> amounts, std::span<const double> years, double lowest = lowestRootRate,
                         double highest = highestRootRate);

// The rates found, as fractions, for a calculator to list: raises NoSolution
// when the flows never change sign, and NoResult naming the first undecided
// stretch ("no precision decides whether the NPV reaches 0 near 41.421356 %"),
// `what` being "the NPV".
std::vector<double> provenRates(const RateRoots& found, std::string_view what);

// The rates found, as fractions, with what could not be shown said in words
// for a note: each undecided stretch ("rates between 99.999999 % and
// 100.000001 % left undecided: no precision tells whether the NPV touches 0
// there"), and proven roots too near -100 % or too large for their percent to
// be a number; `refusal` says the first of them as a reason. Raises
// NoSolution when the flows never change sign.
struct ListedRates {
  std::vector<double> rates;
  std::vector<std::string> unshown;
  std::string refusal;
};
ListedRates listedRates(const RateRoots& found, std::string_view what);

// The listed rates in percent for irr and xirr: the unshown words go to
// `notes` under `field`, or without notes the first is raised as NoResult;
// NoResult too when nothing is proven but something is unshown, and
// NoSolution ("no rate above -100 % makes <what> 0") when nothing is either.
std::vector<double> listedPercents(const RateRoots& found, std::string_view what, std::string_view field,
                                   Adjustments* notes);

}  // namespace pvns
