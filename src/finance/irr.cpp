/*
 * Evaluates cash flows and finds their rates of return. The ordinary rates come from
 * periodicRateRoots on decimal flows, and listedPercents turns the roots into percentages; flows
 * given as doubles are checked and converted to Decimal first. The modified rate needs no root
 * search, since it follows directly from two sums.
 */
#include "finance/irr.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/rate_roots.h"

namespace pvns {

double netPresentValue(std::span<const double> flows, double rate) {
  // Written as a negated comparison so that a NaN rate ends here too.
  if (!(rate > -1)) return std::nan("");
  const double discount = 1 / (1 + rate);
  double sum = 0;
  // Working back from the last flow needs no powers: -100 and 110 at 0.1 give 110, then 110 / 1.1
  // - 100 = 0. No flows give 0.
  for (std::size_t k = flows.size(); k-- > 0;) sum = sum * discount + flows[k];
  return sum;
}

std::vector<double> irrPercents(std::span<const Decimal> flows, Adjustments* notes) {
  return listedPercents(periodicRateRoots(flows, everyRateFrom, everyRateTo), "the NPV", "flow", notes);
}

std::vector<double> irrPercents(std::span<const double> flows, Adjustments* notes) {
  for (std::size_t k = 0; k < flows.size(); ++k) requireFinite("cash flow " + std::to_string(k), flows[k]);
  const std::vector<Decimal> typed(flows.begin(), flows.end());
  return irrPercents(typed, notes);
}

double mirrPercent(std::span<const double> flows, double financePercent, double reinvestPercent) {
  for (std::size_t k = 0; k < flows.size(); ++k) requireFinite("cash flow " + std::to_string(k), flows[k]);
  requireFinite("finance-rate", financePercent);
  requireFinite("reinvest-rate", reinvestPercent);
  if (financePercent <= -100) refuseInput("finance-rate", financePercent, "is -100 % or less");
  if (reinvestPercent <= -100) refuseInput("reinvest-rate", reinvestPercent, "is -100 % or less");
  const double finance = financePercent / 100;
  const double reinvest = reinvestPercent / 100;
  // Converted before the subtraction, so an empty list gives -1 instead of wrapping around.
  const auto periods = static_cast<double>(flows.size()) - 1;
  double paidNow = 0;
  double receivedAtEnd = 0;
  for (std::size_t k = 0; k < flows.size(); ++k) {
    const auto period = static_cast<double>(k);
    if (flows[k] < 0) paidNow += flows[k] * std::pow(1 + finance, -period);
    if (flows[k] > 0) receivedAtEnd += flows[k] * std::pow(1 + reinvest, periods - period);
  }
  // Having both signs takes at least two flows, so periods is at least 1 in the division below.
  if (paidNow == 0 || receivedAtEnd == 0) throw NoSolution("the cash flows need both a negative and a positive amount");
  // Flows of -100, 0 and 121 give (121 / 100)^(1/2) - 1, or 10 %.
  const double mirr = (std::pow(receivedAtEnd / -paidNow, 1 / periods) - 1) * 100;
  return finiteResult("mirr", mirr);
}

}  // namespace pvns
