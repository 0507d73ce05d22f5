#include "finance/irr.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/rate_search.h"

namespace pvns {

namespace {

// The NPV times (1 + rate)^(last period) below a rate of 0, where discount
// factors would overflow: the same sign, every term bounded by its flow.
double scaledNetPresentValue(std::span<const double> flows, double rate) {
  if (rate >= 0) return netPresentValue(flows, rate);
  const double growth = 1 + rate;
  double sum = 0;
  for (const double flow : flows) sum = sum * growth + flow;
  return sum;
}

void checkFlows(std::span<const double> flows) {
  for (std::size_t k = 0; k < flows.size(); ++k) requireFinite("cash flow " + std::to_string(k), flows[k]);
}

}  // namespace

double netPresentValue(std::span<const double> flows, double rate) {
  if (!(rate > -1)) return std::nan("");
  const double discount = 1 / (1 + rate);
  double sum = 0;
  for (std::size_t k = flows.size(); k-- > 0;) sum = sum * discount + flows[k];
  return sum;
}

std::vector<double> irrPercents(std::span<const double> flows) {
  checkFlows(flows);
  int signChanges = 0;
  double lastNonZero = 0;
  for (const double flow : flows) {
    if (flow == 0) continue;
    if (lastNonZero != 0 && (flow > 0) != (lastNonZero > 0)) ++signChanges;
    lastNonZero = flow;
  }
  if (signChanges == 0) throw NoSolution("the cash flows never change sign");
  const auto npv = [flows](double rate) { return scaledNetPresentValue(flows, rate); };
  // One change of sign means one rate at most (Descartes' rule of signs), found
  // without scanning.
  std::vector<double> rates;
  if (signChanges == 1) {
    if (const auto rate = onlyRateWhereZero(npv)) rates.push_back(*rate);
  } else {
    rates = ratesWhereZero(npv);
  }
  if (rates.empty()) throw NoSolution("no rate between -99.99 % and 10,000 % makes the NPV 0");
  for (double& rate : rates) rate *= 100;
  return rates;
}

double mirrPercent(std::span<const double> flows, double financePercent, double reinvestPercent) {
  checkFlows(flows);
  requireFinite("finance-rate", financePercent);
  requireFinite("reinvest-rate", reinvestPercent);
  if (financePercent <= -100) refuseInput("finance-rate", financePercent, "is -100 % or less");
  if (reinvestPercent <= -100) refuseInput("reinvest-rate", reinvestPercent, "is -100 % or less");
  const double finance = financePercent / 100;
  const double reinvest = reinvestPercent / 100;
  const auto periods = static_cast<double>(flows.size()) - 1;
  double paidNow = 0;
  double receivedAtEnd = 0;
  for (std::size_t k = 0; k < flows.size(); ++k) {
    const auto period = static_cast<double>(k);
    if (flows[k] < 0) paidNow += flows[k] * std::pow(1 + finance, -period);
    if (flows[k] > 0) receivedAtEnd += flows[k] * std::pow(1 + reinvest, periods - period);
  }
  if (paidNow == 0 || receivedAtEnd == 0) throw NoSolution("the cash flows need both a negative and a positive amount");
  const double mirr = (std::pow(receivedAtEnd / -paidNow, 1 / periods) - 1) * 100;
  if (!std::isfinite(mirr)) throw NoSolution("the result is too large for a number");
  return mirr;
}

}  // namespace pvns
