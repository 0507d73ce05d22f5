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
  bool positive = false;
  bool negative = false;
  for (const double flow : flows) {
    positive = positive || flow > 0;
    negative = negative || flow < 0;
  }
  if (!positive || !negative) throw NoSolution("the cash flows never change sign");
  auto rates = ratesWhereZero([flows](double rate) { return scaledNetPresentValue(flows, rate); });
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
  const double mirr = std::pow(receivedAtEnd / -paidNow, 1 / periods) - 1;
  if (!std::isfinite(mirr)) throw NoSolution("the result is too large for a number");
  return mirr * 100;
}

}  // namespace pvns
