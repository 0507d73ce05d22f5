#pragma once

// Finding the rates at which a value such as an NPV is zero.

#include <functional>
#include <optional>
#include <vector>

namespace pvns {

// Rates are fractions per period; the search covers -99.99 % to 10,000 %.
inline constexpr double lowestSearchedRate = -0.9999;
inline constexpr double highestSearchedRate = 100.0;
// Every rate found is within this of a true zero.
inline constexpr double rateTolerance = 1e-10;

// Every rate in [lowest, highest] where f changes sign or is exactly 0, in
// ascending order. The range is scanned on a fine grid in log(1 + rate), so a
// pair of zeros closer together than the grid, or a zero where f only touches
// 0, can go unseen. f may return any positive multiple of the value it stands
// for (a scaled NPV), only its sign is used; a non-finite f counts as unknown.
// Raises NoConvergence if a bracket fails to shrink to the tolerance.
std::vector<double> ratesWhereZero(const std::function<double(double)>& f, double lowest = lowestSearchedRate,
                                   double highest = highestSearchedRate);

// The one rate in [lowest, highest] where f changes sign, for an f known to
// cross 0 at most once there (an NPV whose flows change sign once): no grid,
// only halving. Empty when f has the same sign at both ends.
std::optional<double> onlyRateWhereZero(const std::function<double(double)>& f, double lowest = lowestSearchedRate,
                                        double highest = highestSearchedRate);

}  // namespace pvns
