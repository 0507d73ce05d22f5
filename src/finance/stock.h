#pragma once

// A stock's value over one holding period and under constant growth, and the
// rate of return implied by a security's price and dividend.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct StockSingleInputs {
  Real price;     // expected at year end, at least 1
  Real dividend;  // expected at year end
  Real requiredRatePercent;
};

struct StockSingleResult {
  Real dividendValue;  // the dividend, discounted
  Real priceValue;     // the price, discounted
  Real value;
};

struct StockMultiInputs {
  Real growthRatePercent;
  Real dividend;  // the last one paid
  Real requiredRatePercent;
};

struct StockMultiResult {
  Real nextDividend;
  Real spread;  // required return less growth, at least 0.01
  Real value;
};

struct ExpectedReturnInputs {
  Real type;               // 0 preferred stock; any other number common stock
  Real price;              // at least 1
  Real dividend;           // expected at year end, not 0
  Real growthRatePercent;  // common stock only
};

struct ExpectedReturnResult {
  Real ratePercent;
};

// The least spread between required return and growth, one percentage point.
inline constexpr Real minimumSpread = 0.01_r;

std::optional<Refusal> refuseStockPrice(Real price);  // below 1
// 0 stays 0 (preferred); anything else becomes 1 (common).
Real normaliseSecurityType(Real type, Adjustments* adjustments);
std::optional<Refusal> refuseExpectedDividend(Real dividend);  // 0

StockSingleResult computeStockSingle(StockSingleInputs in, Adjustments* adjustments = nullptr);
StockMultiResult computeStockMulti(StockMultiInputs in, Adjustments* adjustments = nullptr);
// A preferred stock's growth rate is not read, so it is ignored.
ExpectedReturnResult computeExpectedReturn(ExpectedReturnInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
