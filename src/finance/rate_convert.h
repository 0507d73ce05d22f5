#pragma once

// A nominal annual rate and the effective annual rate it makes, both ways,
// in binary64.

#include <optional>

namespace pvns {

// How often interest is added a year: a whole number of times, or
// continuously (empty).
using CompoundsPerYear = std::optional<int>;

// The effective annual rate in percent of a nominal one compounded as given:
// (1 + r / m)^m - 1, or e^r - 1 continuously. Raises InputRefused for
// compounding that is not at least once a year, a nominal rate of -100 % a
// compounding period or less, and NoSolution for a result too large for a
// number.
double effectivePercent(double nominalPercent, CompoundsPerYear compounds);

// The nominal annual rate in percent, compounded as given, whose effective
// rate is the one given: m ((1 + e)^(1 / m) - 1), or ln(1 + e). Raises
// InputRefused for compounding that is not at least once a year and an
// effective rate of -100 % or less.
double nominalPercent(double effectivePercent, CompoundsPerYear compounds);

}  // namespace pvns
