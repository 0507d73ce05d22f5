#pragma once

// The cost of credit of a year or less: the annual percentage rate of a
// compounded rate, the approximate cost of a short loan, and the cost of
// forgoing a trade discount, the last two on a 360- and a 365-day year.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct AprInputs {
  Real ratePercent;       // at least 1
  Real compoundsPerYear;  // below 1 counts as 1
};

struct AprResult {
  Real aprPercent;
};

std::optional<Refusal> refuseAprRate(Real ratePercent);
Real defaultAprCompounds(Real compoundsPerYear, Adjustments* adjustments);
AprResult computeApr(AprInputs in, Adjustments* adjustments = nullptr);

struct CreditCostInputs {
  Real principal;  // at least 1
  Real interest;   // the interest expense, at least 1
  Real days;       // days borrowed, 1 to 360 (more counts as 360)
};

// Both in percent.
struct BothBases {
  Real on360;
  Real on365;
};

std::optional<Refusal> refuseCreditPrincipal(Real principal);
std::optional<Refusal> refuseCreditInterest(Real interest);
std::optional<Refusal> refuseCreditDays(Real days);
Real clampCreditDays(Real days, Adjustments* adjustments);
BothBases computeCreditCost(CreditCostInputs in, Adjustments* adjustments = nullptr);

struct TradeDiscountInputs {
  Real daysToPay;            // the payment term, 1 to 300
  Real discountPeriod;       // days, 1 to 90; longer than the term gives negative rates
  Real discountRatePercent;  // 1 to 90
};

std::optional<Refusal> refuseTradeDaysToPay(Real daysToPay);
std::optional<Refusal> refuseTradeDiscountPeriod(Real discountPeriod);
std::optional<Refusal> refuseTradeDiscountPercent(Real discountRatePercent);
// Equal periods divide by zero: CalculationError.
BothBases computeTradeDiscount(TradeDiscountInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
