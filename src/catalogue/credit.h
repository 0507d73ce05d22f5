/*
 * Ties the inputs of three credit calculators, as typed or as prompted on the screen, to members
 * of their input structs. A Field joins its words, width and screen row to a pointer to the member
 * it fills and, where a value can be refused, to a check that passes that member to a refuse
 * function. The limits text only puts the rule into words, so it has to be changed together with
 * the function that applies it. credit.cpp lists the fields in the .inputs of each calculator, and
 * values typed without names follow that order.
 */
#pragma once

// The cost of credit of a year or less.

#include "catalogue/declaration.h"
#include "finance/cost_of_credit.h"

namespace pvns::catalogue {

namespace apr {
using In = AprInputs;
// The check receives the whole struct but looks at ratePercent alone, so it gives the same answer
// whatever the other input holds.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the annual interest rate in percent",
                                 .limits = "below 1: refused",
                                 .width = 5,
                                 .screen = {.row = 5, .prompt = "Annual Interest  Rate : ", .refusalToMainMenu = true}},
                                &In::ratePercent,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseAprRate(in.ratePercent); }};
// There is no refusal check because a value below 1 is corrected, not rejected: 0 counts as 1
// compounding a year.
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "compounding periods a year",
                                             .limits = "below 1: taken as 1",
                                             .width = 2,
                                             .screen = {.row = 6, .prompt = "Compounds per year    : "}},
                                            &In::compoundsPerYear};
const Calculator& calculator();
}  // namespace apr

namespace creditCost {
using In = CreditCostInputs;
// The row numbers run on from here, 5, 6 and 7 for the three inputs, and the results begin on row
// 9 in costLines, so another input needs the rows moved.
inline constexpr Field<In> principal{{.name = "principal",
                                      .meaning = "the amount borrowed",
                                      .limits = "below 1: refused",
                                      .width = 8,
                                      .screen = {.row = 5, .prompt = "Principle       : "}},
                                     &In::principal,
                                     nullptr,
                                     nullptr,
                                     [](const In& in) { return refuseCreditPrincipal(in.principal); }};
inline constexpr Field<In> interest{{.name = "interest",
                                     .meaning = "the interest expense in money",
                                     .limits = "below 1: refused",
                                     .width = 7,
                                     .screen = {.row = 6, .prompt = "Interest Expense: ", .hint = "(in $$)"}},
                                    &In::interest,
                                    nullptr,
                                    nullptr,
                                    [](const In& in) { return refuseCreditInterest(in.interest); }};
// The two ends of the range are treated differently: 0 days is refused by the check, while 400
// days goes on as 360.
inline constexpr Field<In> days{
    {.name = "days",
     .meaning = "the days borrowed",
     .limits = "below 1: refused; above 360: taken as 360",
     .width = 3,
     .screen = {.row = 7, .prompt = "Days borrowed   : ", .hint = "(360 days maximum)", .hintColour = lightGreen}},
    &In::days,
    nullptr,
    nullptr,
    [](const In& in) { return refuseCreditDays(in.days); }};
const Calculator& calculator();
}  // namespace creditCost

namespace tradeDiscount {
using In = TradeDiscountInputs;
// Both ends are refused here, with no correction to the nearest limit: 0 and 301 are rejected, 1
// and 300 pass.
inline constexpr Field<In> daysToPay{
    {.name = "days-to-pay",
     .meaning = "the days to pay the invoice (30 in 2/10 N/30)",
     .limits = "outside 1-300: refused",
     .width = 3,
     .screen = {.row = 5, .prompt = "days to pay invoice : ", .hint = "(ie 2/10 N/30 = 30)", .hintColour = lightCyan}},
    &In::daysToPay,
    nullptr,
    nullptr,
    [](const In& in) { return refuseTradeDaysToPay(in.daysToPay); }};
inline constexpr Field<In> discountPeriod{
    {.name = "discount-period",
     .meaning = "the days the discount holds (10 in 2/10)",
     .limits = "outside 1-90: refused",
     .width = 3,
     .screen = {.row = 6, .prompt = "Discount Period     : ", .hint = "(in days, 360 Max., ie:2/10 = 10)"}},
    &In::discountPeriod,
    nullptr,
    nullptr,
    [](const In& in) { return refuseTradeDiscountPeriod(in.discountPeriod); }};
// The member is discountRatePercent, so the 2 of 2/10 is stored as 2 and not as 0.02.
inline constexpr Field<In> discountRate{
    {.name = "discount-rate",
     .meaning = "the discount in percent (2 in 2/10)",
     .limits = "outside 1-90: refused",
     .width = 5,
     .screen = {.row = 7, .prompt = "Discount Rate       : ", .hint = "(ie 2/10 = 2)", .hintColour = lightGrey}},
    &In::discountRatePercent,
    nullptr,
    nullptr,
    [](const In& in) { return refuseTradeDiscountPercent(in.discountRatePercent); }};
const Calculator& calculator();
}  // namespace tradeDiscount

}  // namespace pvns::catalogue
