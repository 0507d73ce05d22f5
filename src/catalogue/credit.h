#pragma once

// The cost of credit of a year or less.

#include "catalogue/declaration.h"
#include "finance/cost_of_credit.h"

namespace pvns::catalogue {

namespace apr {
using In = AprInputs;
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the annual interest rate in percent", .limits = "below 1: refused", .width = 5},
    &In::ratePercent};
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "compounding periods a year",
                                             .limits = "below 1: taken as 1",
                                             .width = 2},
                                            &In::compoundsPerYear};
extern const Calculator calculator;
}  // namespace apr

namespace creditCost {
using In = CreditCostInputs;
inline constexpr Field<In> principal{
    {.name = "principal", .meaning = "the amount borrowed", .limits = "below 1: refused", .width = 8}, &In::principal};
inline constexpr Field<In> interest{
    {.name = "interest", .meaning = "the interest expense in money", .limits = "below 1: refused", .width = 7},
    &In::interest};
inline constexpr Field<In> days{
    {.name = "days", .meaning = "the days borrowed", .limits = "below 1: refused; above 360: taken as 360", .width = 3},
    &In::days};
extern const Calculator calculator;
}  // namespace creditCost

namespace tradeDiscount {
using In = TradeDiscountInputs;
inline constexpr Field<In> daysToPay{{.name = "days-to-pay",
                                      .meaning = "the days to pay the invoice (30 in 2/10 N/30)",
                                      .limits = "outside 1-300: refused",
                                      .width = 3},
                                     &In::daysToPay};
inline constexpr Field<In> discountPeriod{{.name = "discount-period",
                                           .meaning = "the days the discount holds (10 in 2/10)",
                                           .limits = "outside 1-90: refused",
                                           .width = 3},
                                          &In::discountPeriod};
inline constexpr Field<In> discountRate{{.name = "discount-rate",
                                         .meaning = "the discount in percent (2 in 2/10)",
                                         .limits = "outside 1-90: refused",
                                         .width = 5},
                                        &In::discountRatePercent};
extern const Calculator calculator;
}  // namespace tradeDiscount

}  // namespace pvns::catalogue
