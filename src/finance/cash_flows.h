#pragma once

// A stream of yearly amounts, year 1 first, as the uneven-stream, net present
// value and accounting rate of return calculators read it.

#include <optional>
#include <span>
#include <string_view>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

inline constexpr int maximumStreamYears = 20;

// The present value of the whole years 1, 2, ... up to `years` (3.7 counts
// three) of `amounts`, each discounted once a year over its own year count at
// `ratePercent`, summed in year order. Years past the amounts given count as 0.
Real presentValueOfStream(std::span<const Real> amounts, Real years, Real ratePercent);

// The sum of the same years' amounts, in year order.
Real totalOfStream(std::span<const Real> amounts, Real years);

// The rules of a stream's year count and discount rate; `field` names the input
// as the calculator calls it ("years", "life").
std::optional<Refusal> refuseStreamYears(std::string_view field, Real years);                // below 1
Real clampStreamYears(std::string_view field, Real years, Adjustments* adjustments);         // above 20: 20
Real defaultStreamRate(std::string_view field, Real ratePercent, Adjustments* adjustments);  // not above 0: 1

}  // namespace pvns
