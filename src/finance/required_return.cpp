/*
 * Works out a stock's required return in percent, from one market premium or from four factor
 * premiums. Both compute functions refuse empty fields before doing any arithmetic, which is what
 * lets them dereference the optionals without a further test.
 */
#include "finance/required_return.h"

#include <string>

#include "finance/input_rules.h"

namespace pvns {

std::optional<Refusal> refuseCapmBeta(const std::optional<Real>& beta) { return refuseEmpty("beta", beta); }
std::optional<Refusal> refuseCapmRiskFree(const std::optional<Real>& riskFreePercent) {
  return refuseEmpty("risk-free", riskFreePercent);
}
std::optional<Refusal> refuseCapmMarketReturn(const std::optional<Real>& marketReturnPercent) {
  return refuseEmpty("market-return", marketReturnPercent);
}
std::optional<Refusal> refuseAptRiskFree(const std::optional<Real>& riskFreePercent) {
  return refuseEmpty("risk-free", riskFreePercent);
}
// The field name counts from 1 while factor counts from 0, so factor 0 is reported as
// sensitivity-1.
std::optional<Refusal> refuseAptSensitivity(int factor, const std::optional<Real>& sensitivity) {
  return refuseEmpty("sensitivity-" + std::to_string(factor + 1), sensitivity);
}

RequiredReturn computeCapm(const CapmInputs& in, Adjustments*) {
  throwIfRefused(refuseCapmBeta(in.beta));
  throwIfRefused(refuseCapmRiskFree(in.riskFreePercent));
  throwIfRefused(refuseCapmMarketReturn(in.marketReturnPercent));
  // With a risk-free rate of 4, a market return of 10 and a beta of 1.5, the premium is 6, the
  // risk part 9 and the result 13.
  const Real premium = *in.marketReturnPercent - *in.riskFreePercent;
  const Real riskPart = *in.beta * premium;
  const Real requiredReturn = *in.riskFreePercent + riskPart;
  return {requiredReturn};
}

RequiredReturn computeApt(const AptInputs& in, Adjustments*) {
  throwIfRefused(refuseAptRiskFree(in.riskFreePercent));
  for (int k = 0; k < aptFactors; ++k) throwIfRefused(refuseAptSensitivity(k, in.sensitivities[k]));
  const auto& b = in.sensitivities;
  const auto& m = in.premiumsPercent;
  // One unrounded chain, in this order: it decides the last printed digit.
  const Real requiredReturn = *b[0] * m[0] + *in.riskFreePercent + *b[1] * m[1] + *b[2] * m[2] + *b[3] * m[3];
  return {requiredReturn};
}

}  // namespace pvns
