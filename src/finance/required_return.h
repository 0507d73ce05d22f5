#pragma once

// The return investors require of a stock: the capital asset pricing model and
// a four-factor arbitrage pricing model, in percent.

#include <array>
#include <optional>
#include <string_view>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

// An empty field is none; such a field is refused.
struct CapmInputs {
  std::optional<Real> beta;
  std::optional<Real> riskFreePercent;
  std::optional<Real> marketReturnPercent;
};

inline constexpr int aptFactors = 4;

struct AptInputs {
  std::optional<Real> riskFreePercent;
  std::array<std::optional<Real>, aptFactors> sensitivities;
  std::array<Real, aptFactors> premiumsPercent;  // an emptied premium is 0
};

// The texts the screen's fields open with.
inline constexpr std::string_view aptRiskFreeStart = "6.2";
inline constexpr std::array<std::string_view, aptFactors> aptPremiumStarts = {"-185.5", "144.5", "12.4", "-274.4"};

std::optional<Refusal> refuseCapmBeta(const std::optional<Real>& beta);
std::optional<Refusal> refuseCapmRiskFree(const std::optional<Real>& riskFreePercent);
std::optional<Refusal> refuseCapmMarketReturn(const std::optional<Real>& marketReturnPercent);
std::optional<Refusal> refuseAptRiskFree(const std::optional<Real>& riskFreePercent);
// factor 0-3
std::optional<Refusal> refuseAptSensitivity(int factor, const std::optional<Real>& sensitivity);

struct RequiredReturn {
  Real percent;
};

RequiredReturn computeCapm(const CapmInputs& in, Adjustments* adjustments = nullptr);
RequiredReturn computeApt(const AptInputs& in, Adjustments* adjustments = nullptr);

}  // namespace pvns
