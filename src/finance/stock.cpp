/*
 * Values a stock from its dividend and either a year-end price or a constant growth rate, and
 * finds the return that a security's price and dividend imply. Percent inputs become fractions
 * before they discount or grow an amount, while the implied return stays in percent throughout.
 */
#include "finance/stock.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"

namespace pvns {

std::optional<Refusal> refuseStockPrice(Real price) { return refuseBelow("price", price, 1); }

Real normaliseSecurityType(Real type, Adjustments* adjustments) {
  if (type != 0) return takenAs("type", type, 1, adjustments);
  return type;
}

std::optional<Refusal> refuseExpectedDividend(Real dividend) {
  // Only 0 is refused, so a negative dividend goes through.
  if (!(dividend == 0)) return std::nullopt;
  return Refusal{"dividend", "must not be 0"};
}

StockSingleResult computeStockSingle(StockSingleInputs in, Adjustments*) {
  throwIfRefused(refuseStockPrice(in.price));
  // A dividend of 2 and a price of 50 at a required 4 % are both divided by 1.04, which makes the
  // value 50.
  const Real discount = in.requiredRatePercent * percentFactor + 1;
  StockSingleResult result{};
  result.dividendValue = in.dividend / discount;
  result.priceValue = in.price / discount;
  result.value = result.dividendValue + result.priceValue;
  return result;
}

StockMultiResult computeStockMulti(StockMultiInputs in, Adjustments* adjustments) {
  const Real required = in.requiredRatePercent * percentFactor;
  const Real growth = in.growthRatePercent * percentFactor;
  const Real growthFactor = growth + 1;
  StockMultiResult result{};
  result.nextDividend = in.dividend * growthFactor;
  result.spread = required - growth;
  // Growth at or above the required return still gives a finite value: the
  // spread is floored, as if the required rate were one point above the
  // growth, and the note names the input the user gave.
  if (result.spread < minimumSpread) {
    // With growth 8, required rate 6 and dividend 2, the spread of -0.02 becomes 0.01, the note
    // says 9, and the value is 2.16 / 0.01 = 216.
    result.spread = minimumSpread;
    if (adjustments != nullptr)
      adjustments->push_back({"required-rate", plainNumber(in.requiredRatePercent) +
                                                   " is less than one point above the growth rate: taken as " +
                                                   plainNumber(Real(in.growthRatePercent + 1))});
  }
  result.value = result.nextDividend / result.spread;
  return result;
}

ExpectedReturnResult computeExpectedReturn(ExpectedReturnInputs in, Adjustments* adjustments) {
  const Real type = normaliseSecurityType(in.type, adjustments);
  throwIfRefused(refuseStockPrice(in.price));
  throwIfRefused(refuseExpectedDividend(in.dividend));
  Real yield = in.dividend / in.price;
  yield = yield * 100;
  // A dividend of 3 on a price of 50 yields 6; growth of 4 makes that 10 for common stock, while
  // preferred stock stays at 6.
  if (type == 1) yield = yield + in.growthRatePercent;
  return {yield};
}

}  // namespace pvns
