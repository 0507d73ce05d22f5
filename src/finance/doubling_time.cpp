/*
 * Checks the rate, then works out the doubling time both ways and rejects results too large for a
 * double.
 */
#include "finance/doubling_time.h"

#include <cmath>

#include "finance/binary64.h"

namespace pvns {

DoublingTime doublingTime(double ratePercent) {
  requireFinite("rate", ratePercent);
  if (ratePercent <= 0) refuseInput("rate", ratePercent, "is not above 0: the sum never doubles");
  // log1p keeps digits of a tiny rate that adding it to 1 would lose.
  const DoublingTime time{72 / ratePercent, std::log(2.0) / std::log1p(ratePercent / 100)};
  if (!std::isfinite(time.byRuleOf72) || !std::isfinite(time.periods))
    throw NoResult("the rate is so small that the periods are too many for a number");
  return time;
}

}  // namespace pvns
