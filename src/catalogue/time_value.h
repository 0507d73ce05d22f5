#pragma once

// The time-value calculators: future and present values, savings, bonds and
// stocks. Each input as its screen field and command-line option.

#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/bond.h"
#include "finance/future_value.h"
#include "finance/present_value.h"
#include "finance/savings_plan.h"
#include "finance/stock.h"

namespace pvns::catalogue {

namespace fvSum {
using In = FvSumInputs;
inline constexpr Field<In> principal{{.name = "principal", .meaning = "the amount invested now", .width = 6},
                                     &In::principal};
inline constexpr Field<In> rate{{.name = "rate", .meaning = "the yearly interest rate in percent", .width = 5},
                                &In::ratePercent};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the number of years", .limits = zeroCountsAsOne, .width = 2}, &In::years};
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "compounding periods a year; 99 compounds continuously",
                                             .limits = "below 1: taken as 1",
                                             .width = 2},
                                            &In::compoundsPerYear};
extern const Calculator calculator;
}  // namespace fvSum

namespace fvAnnuity {
using In = FvAnnuityInputs;
inline constexpr Field<In> payment{{.name = "payment", .meaning = "the payment each period", .width = 6}, &In::payment};
inline constexpr Field<In> rate{{.name = "rate", .meaning = "the yearly interest rate in percent", .width = 5},
                                &In::ratePercent};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the number of years", .limits = zeroCountsAsOne, .width = 2}, &In::years};
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "payments and compounding periods a year",
                                    .limits = zeroCountsAsOne,
                                    .width = 2,
                                    .aliases = paymentsPerYearAlias},
                                   &In::paymentsPerYear};
extern const Calculator calculator;
}  // namespace fvAnnuity

namespace fvAccount {
using In = FvAccountInputs;
inline constexpr Field<In> balance{
    {.name = "balance", .meaning = "the balance in the account now", .limits = "below 1: refused", .width = 7},
    &In::balance};
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "compounding periods a year of the balance; 99 is continuous",
                                             .limits = zeroCountsAsOne,
                                             .width = 2},
                                            &In::compoundsPerYear};
inline constexpr Field<In> rate{{.name = "rate", .meaning = "the yearly interest rate in percent", .width = 5},
                                &In::ratePercent};
inline constexpr Field<In> deposit{{.name = "deposit", .meaning = "the deposit each period", .width = 6}, &In::deposit};
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "deposits a year",
                                    .limits = zeroCountsAsOne,
                                    .width = 2,
                                    .aliases = depositsPerYearAlias},
                                   &In::depositsPerYear};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the number of years", .limits = zeroCountsAsOne, .width = 2}, &In::years};
extern const Calculator calculator;
}  // namespace fvAccount

namespace pvSum {
using In = PvSumInputs;
inline constexpr Field<In> futureValue{{.name = "future-value", .meaning = "the sum due in the future", .width = 6},
                                       &In::futureValue};
inline constexpr Field<In> rate{{.name = "rate", .meaning = "the yearly discount rate in percent", .width = 5},
                                &In::ratePercent};
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = "0 counts as 1, except when discounting continuously",
                                  .width = 2},
                                 &In::years};
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "compounding periods a year; 99 or more discounts continuously",
                                             .limits = zeroCountsAsOne,
                                             .width = 2},
                                            &In::compoundsPerYear};
extern const Calculator calculator;
}  // namespace pvSum

namespace pvAnnuity {
using In = PvAnnuityInputs;
inline constexpr Field<In> payment{{.name = "payment", .meaning = "the payment each period", .width = 6}, &In::payment};
inline constexpr Field<In> rate{{.name = "rate", .meaning = "the yearly discount rate in percent", .width = 5},
                                &In::ratePercent};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the number of years", .limits = zeroCountsAsOne, .width = 2}, &In::years};
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "payments and compounding periods a year",
                                    .limits = zeroCountsAsOne,
                                    .width = 2,
                                    .aliases = paymentsPerYearAlias},
                                   &In::paymentsPerYear};
extern const Calculator calculator;
}  // namespace pvAnnuity

namespace perpetuity {
using In = PerpetuityInputs;
inline constexpr Field<In> amount{
    {.name = "amount", .meaning = "the amount paid each year", .limits = "below 1: refused", .width = 6}, &In::amount};
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the yearly interest rate in percent", .limits = "below 1: refused", .width = 5},
    &In::ratePercent};
extern const Calculator calculator;
}  // namespace perpetuity

namespace pvStream {
using In = PvStreamInputs;
int amountsAsked(const In& in);
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years of the stream",
                                  .limits = "below 1: refused; above 20: taken as 20",
                                  .width = 2},
                                 &In::years};
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the yearly discount rate in percent", .limits = "0: taken as 1", .width = 5},
    &In::ratePercent};
inline constexpr Field<In> amount{{.name = "amount",
                                   .meaning = "the amount of one year, year 1 first; a sign may be typed",
                                   .kind = Kind::text,
                                   .width = 6,
                                   .repeated = true},
                                  &In::cashFlows,
                                  nullptr,
                                  amountsAsked};
extern const Calculator calculator;
}  // namespace pvStream

namespace savingsPlan {
using In = SavingsPlanInputs;
inline constexpr Field<In> target{
    {.name = "target", .meaning = "the amount to save for", .limits = "0: refused", .width = 6}, &In::target};
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the yearly interest rate in percent", .limits = "0: refused", .width = 5},
    &In::ratePercent};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the number of years to save", .limits = "0: refused", .width = 2}, &In::years};
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "payments a year",
                                    .limits = "below 1: taken as 1",
                                    .width = 2,
                                    .aliases = paymentsPerYearAlias},
                                   &In::paymentsPerYear};
extern const Calculator calculator;
}  // namespace savingsPlan

namespace bond {
using In = BondInputs;
inline constexpr Field<In> face{{.name = "face",
                                 .meaning = "the face value (the principal)",
                                 .limits = "below 1: refused",
                                 .width = 6,
                                 .aliases = principalAlias},
                                &In::principal};
inline constexpr Field<In> coupon{{.name = "coupon",
                                   .meaning = "the yearly coupon rate in percent, paid in equal parts each period",
                                   .width = 5,
                                   .aliases = couponRateAlias},
                                  &In::couponRatePercent};
inline constexpr Field<In> marketRate{{.name = "market-rate", .meaning = "the market rate in percent", .width = 6},
                                      &In::marketRatePercent};
inline constexpr Field<In> years{
    {.name = "years", .meaning = "the years to maturity", .limits = zeroCountsAsOne, .width = 2}, &In::years};
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "interest payments a year",
                                    .limits = zeroCountsAsOne,
                                    .width = 2,
                                    .aliases = paymentsPerYearAlias},
                                   &In::paymentsPerYear};
extern const Calculator calculator;
}  // namespace bond

namespace stockSingle {
using In = StockSingleInputs;
inline constexpr Field<In> price{
    {.name = "price", .meaning = "the expected year-end market price", .limits = "below 1: refused", .width = 5},
    &In::price};
inline constexpr Field<In> dividend{{.name = "dividend", .meaning = "the expected year-end dividend", .width = 4},
                                    &In::dividend};
inline constexpr Field<In> requiredRate{
    {.name = "required-rate", .meaning = "the required rate of return in percent", .width = 5},
    &In::requiredRatePercent};
extern const Calculator calculator;
}  // namespace stockSingle

namespace stockMulti {
using In = StockMultiInputs;
inline constexpr Field<In> growthRate{
    {.name = "growth-rate", .meaning = "the firm's expected growth a year in percent", .width = 5},
    &In::growthRatePercent};
inline constexpr Field<In> dividend{{.name = "dividend", .meaning = "the firm's last dividend", .width = 4},
                                    &In::dividend};
inline constexpr Field<In> requiredRate{{.name = "required-rate",
                                         .meaning = "the required rate of return in percent",
                                         .limits = "less than one point above the growth: taken as one point",
                                         .width = 5},
                                        &In::requiredRatePercent};
extern const Calculator calculator;
}  // namespace stockMulti

namespace expectedReturn {
using In = ExpectedReturnInputs;
bool isCommonStock(const In& in);
inline constexpr Field<In> type{
    {.name = "type", .meaning = "0 for preferred stock, any other digit for common stock", .width = 1}, &In::type};
inline constexpr Field<In> price{
    {.name = "price", .meaning = "the cost of the security", .limits = "below 1: refused", .width = 5}, &In::price};
inline constexpr Field<In> dividend{
    {.name = "dividend", .meaning = "the expected year-end dividend", .limits = "0: refused", .width = 5},
    &In::dividend};
inline constexpr Field<In> growthRate{
    {.name = "growth-rate", .meaning = "the firm's expected growth a year in percent; common stock only", .width = 5},
    &In::growthRatePercent,
    isCommonStock};
extern const Calculator calculator;
}  // namespace expectedReturn

}  // namespace pvns::catalogue
