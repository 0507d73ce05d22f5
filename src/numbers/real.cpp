#include "numbers/real.h"

#include <cfloat>
#include <cmath>

namespace pvns {

void raiseCalculationError() { throw CalculationError(); }

int roundToInt(Extended value) {
  const long double v = value.value();
  // -32768.5 ties to the even -32768; 32767.5 ties to 32768, out of range.
  if (!(v >= -32768.5L && v < 32767.5L)) raiseCalculationError();
  // nearbyint honours the default rounding mode: nearest, ties to even.
  return static_cast<int>(std::nearbyint(v));
}

Real wholePart(Real value) { return Real(std::trunc(static_cast<long double>(value.value()))); }

}  // namespace pvns
