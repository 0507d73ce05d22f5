/*
 * Compounds a sum through a list of rates, and converts prices between fractional and decimal
 * notation. Both conversions get their power of ten from fractionScale, which also refuses an
 * unusable fraction before the price is looked at.
 */
#include "finance/growth.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

// 10 to the power of the fraction's digits: 100 for 16 or 32, 10 for 8.
double fractionScale(double fraction) {
  requireFinite("fraction", fraction);
  // Up to 1e15, binary64 holds the fraction and each power of ten reached below exactly.
  if (fraction < 1 || fraction != std::floor(fraction) || fraction > 1e15)
    refuseInput("fraction", fraction, "is not a whole number from 1");
  double scale = 1;
  while (scale < fraction) scale *= 10;
  return scale;
}

}  // namespace

double scheduledFutureValue(double principal, const std::vector<double>& ratesPercent) {
  requireFinite("principal", principal);
  double value = principal;
  for (const double rate : ratesPercent) {
    requireFinite("rate", rate);
    if (rate <= -100) refuseInput("rate", rate, "is -100 % or less");
    value *= 1 + rate / 100;
  }
  // An infinite value stays infinite under the positive factors, so one check at the end catches
  // an overflow at any step. With no rates the principal comes back unchanged.
  return finiteResult("future value", value);
}

double decimalPrice(double fractionalPrice, double fraction) {
  const double scale = fractionScale(fraction);
  requireFinite("fractional", fractionalPrice);
  const double whole = std::trunc(fractionalPrice);
  // Truncation is toward zero, so both parts keep the price's sign: -1.02 with 16 gives -1 - 0.02
  // * 100 / 16 = -1.125.
  return whole + (fractionalPrice - whole) * scale / fraction;
}

double fractionalPrice(double decimalPrice, double fraction) {
  const double scale = fractionScale(fraction);
  requireFinite("decimal", decimalPrice);
  const double whole = std::trunc(decimalPrice);
  return whole + (decimalPrice - whole) * fraction / scale;
}

}  // namespace pvns
