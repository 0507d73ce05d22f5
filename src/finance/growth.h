#pragma once

// A sum grown at a rate for each period in turn, and prices quoted in
// fractions (a bond's 32nds), in binary64.

#include <vector>

namespace pvns {

// principal * (1 + r1 / 100) * (1 + r2 / 100) ...: compounded at each rate in
// turn. Raises InputRefused for a rate of -100 % or less or a value not
// finite; NoResult when the value overflows.
double scheduledFutureValue(double principal, const std::vector<double>& ratesPercent);

// A price written whole.fraction, the digits after the point a count of
// 1/fraction (1.02 with 16 is 1 and 2/16), as a decimal number: 1.125; the
// fraction's digits are as many as the fraction has (16: two, so 1.2 is 1
// and 20/16). Raises InputRefused for a fraction that is not a whole number
// from 1 or a value not finite.
double decimalPrice(double fractionalPrice, double fraction);
// The other way round: 1.125 with 16 is 1.02.
double fractionalPrice(double decimalPrice, double fraction);

}  // namespace pvns
