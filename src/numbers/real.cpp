#include "numbers/real.h"

#include <cfloat>
#include <cmath>

namespace pvns {

void raiseCalculationError() { throw CalculationError(); }

Extended operator/(Extended a, Extended b) {
  if (b.value() == 0) raiseCalculationError();
  return a.value() / b.value();
}

namespace {
// Values at or beyond the midpoint between FLT_MAX and 2^128 round to infinity.
constexpr long double overflowThreshold = 0x1p128L - 0x1p103L;
}  // namespace

Real::Real(Extended value) {
  const long double v = value.value();
  if (!(std::fabs(v) < overflowThreshold)) raiseCalculationError();
  value_ = static_cast<float>(v);
}

int roundToInt(Extended value) {
  const long double v = value.value();
  // -32768.5 ties to the even -32768; 32767.5 ties to 32768, out of range.
  if (!(v >= -32768.5L && v < 32767.5L)) raiseCalculationError();
  // nearbyint honours the default rounding mode: nearest, ties to even.
  return static_cast<int>(std::nearbyint(v));
}

Real wholePart(Real value) { return Real(std::trunc(static_cast<long double>(value.value()))); }

}  // namespace pvns
