/*
 * Converts between nominal and effective annual rates through log1p and expm1, which keep the
 * digits of small rates that forming 1 + r would lose.
 */
#include "finance/rate_convert.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

void checkCompounds(CompoundsPerYear compounds) {
  // An empty value means continuous compounding and passes.
  if (compounds && *compounds < 1)
    throw InputRefused({"compounds-per-year", std::to_string(*compounds) + " is not at least 1"});
}

}  // namespace

double effectivePercent(double nominalPercent, CompoundsPerYear compounds) {
  checkCompounds(compounds);
  requireFinite("nominal", nominalPercent);
  const double nominal = nominalPercent / 100;
  double effective = 0;
  if (compounds) {
    const double periodRate = nominal / *compounds;
    if (periodRate <= -1) refuseInput("nominal", nominalPercent, "is -100 % a compounding period or less");
    // 12 % compounded monthly: periodRate 0.01, and 1.01^12 - 1 gives about 12.68 %.
    effective = std::expm1(*compounds * std::log1p(periodRate));
  } else {
    effective = std::expm1(nominal);
  }
  // Tested after scaling, since the multiplication by 100 can itself overflow.
  if (!std::isfinite(effective * 100)) throw NoSolution("the effective rate is too large for a number");
  return effective * 100;
}

double nominalPercent(double effectivePercent, CompoundsPerYear compounds) {
  checkCompounds(compounds);
  requireFinite("effective", effectivePercent);
  if (effectivePercent <= -100) refuseInput("effective", effectivePercent, "is -100 % or less");
  const double growth = std::log1p(effectivePercent / 100);
  // The inverse of effectivePercent: the yearly log growth is split evenly over the periods.
  const double nominal = compounds ? *compounds * std::expm1(growth / *compounds) : growth;
  return nominal * 100;
}

}  // namespace pvns
