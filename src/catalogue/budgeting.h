#pragma once

// Capital budgeting: net present value with profitability index, and the
// accounting rate of return, of an outlay and up to twenty yearly amounts.

#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/capital_budgeting.h"

namespace pvns::catalogue {

inline constexpr std::string_view yearlyAmountMeaning = "the amount of one year, year 1 first; a sign may be typed";
inline constexpr std::string_view budgetLifeLimits = "below 1: refused; above 20: taken as 20";

namespace npv {
using In = NpvInputs;
int amountsAsked(const In& in);
inline constexpr Field<In> outlay{
    {.name = "outlay", .meaning = "the initial outlay", .limits = "below 10: refused", .width = 6}, &In::outlay};
inline constexpr Field<In> life{
    {.name = "life", .meaning = "the estimated life in years", .limits = budgetLifeLimits, .width = 2}, &In::life};
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the discount rate in percent", .limits = "0: taken as 1", .width = 5},
    &In::ratePercent};
inline constexpr Field<In> amount{
    {.name = "amount", .meaning = yearlyAmountMeaning, .kind = Kind::text, .width = 6, .repeated = true},
    &In::cashFlows,
    nullptr,
    amountsAsked};
extern const Calculator calculator;
}  // namespace npv

namespace arr {
using In = ArrInputs;
int amountsAsked(const In& in);
inline constexpr Field<In> outlay{
    {.name = "outlay", .meaning = "the initial outlay", .limits = "below 10: refused", .width = 6}, &In::outlay};
inline constexpr Field<In> salvage{
    {.name = "salvage", .meaning = "the residual (salvage) value", .width = 6, .aliases = residualAlias},
    &In::residual};
inline constexpr Field<In> life{
    {.name = "life", .meaning = "the estimated life in years", .limits = budgetLifeLimits, .width = 2}, &In::life};
inline constexpr Field<In> amount{
    {.name = "amount", .meaning = yearlyAmountMeaning, .kind = Kind::text, .width = 6, .repeated = true},
    &In::cashFlows,
    nullptr,
    amountsAsked};
extern const Calculator calculator;
}  // namespace arr

}  // namespace pvns::catalogue
