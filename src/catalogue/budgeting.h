/*
 * Describes what the npv and arr calculators ask for, as constants that their declarations list as
 * inputs. Each Field joins the wording, width and screen place of one input to the member of the
 * inputs struct that receives it. Where needed, further functions say how many values a repeated
 * field takes or whether a value is refused. The two namespaces have the same shape, but their
 * fields are separate because they fill different structs.
 */
#pragma once

// Capital budgeting: net present value with profitability index, and the
// accounting rate of return, of an outlay and up to twenty yearly amounts.

#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/capital_budgeting.h"

namespace pvns::catalogue {

inline constexpr std::string_view yearlyAmountMeaning = "the amount of one year, year 1 first; a sign may be typed";
// This is wording only. The limits themselves are applied by refuseBudgetLife and clampBudgetLife,
// so a changed limit has to be changed there as well as here.
inline constexpr std::string_view budgetLifeLimits = "below 1: refused; above 20: taken as 20";
inline constexpr std::string_view lifeHint = "in Years  [20 Maximum]";
inline constexpr std::string_view indexPicture = " ##.####";

namespace npv {
using In = NpvInputs;
// Declared ahead of the fields because amount, below, takes its address.
int amountsAsked(const In& in);
// The refusal function gets the whole inputs struct but looks only at the outlay, so it does not
// depend on the other fields being filled.
inline constexpr Field<In> outlay{{.name = "outlay",
                                   .meaning = "the initial outlay",
                                   .limits = "below 10: refused",
                                   .width = 6,
                                   .screen = {.row = 5, .prompt = "Initial outlay    : "}},
                                  &In::outlay,
                                  nullptr,
                                  nullptr,
                                  [](const In& in) { return refuseBudgetOutlay(in.outlay); }};
// Only a refusal is attached here, so a life above 20 gets past this field; amountsAsked limits it
// when it works out the number of yearly amounts.
inline constexpr Field<In> life{
    {.name = "life",
     .meaning = "the estimated life in years",
     .limits = budgetLifeLimits,
     .width = 2,
     .screen = {.row = 6, .prompt = "Estimated life    : ", .hint = lifeHint, .hintColour = lightCyan}},
    &In::life,
    nullptr,
    nullptr,
    [](const In& in) { return refuseBudgetLife(in.life); }};
// No refusal is attached: by its limits text a rate of 0 is replaced, not turned down.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the discount rate in percent",
                                 .limits = "0: taken as 1",
                                 .width = 5,
                                 .screen = {.row = 7, .prompt = "Discount Rate (%) : "}},
                                &In::ratePercent};
// amountsAsked works from the life in the same struct, so life has to be filled before this field
// is asked for; the calculator lists it earlier for that reason. A life of 3 asks for three
// amounts. Row 12 lies below the results on rows 10 and 11.
inline constexpr Field<In> amount{{.name = "flow",
                                   .meaning = yearlyFlowMeaning,
                                   .kind = Kind::text,
                                   .width = 6,
                                   .repeated = true,
                                   .aliases = amountAlias,
                                   .screen = {.row = 12}},
                                  &In::cashFlows,
                                  nullptr,
                                  amountsAsked};
const Calculator& calculator();
}  // namespace npv

namespace arr {
using In = ArrInputs;
int amountsAsked(const In& in);
inline constexpr Field<In> outlay{{.name = "outlay",
                                   .meaning = "the initial outlay",
                                   .limits = "below 10: refused",
                                   .width = 6,
                                   .screen = {.row = 5, .prompt = "Initial outlay    : "}},
                                  &In::outlay,
                                  nullptr,
                                  nullptr,
                                  [](const In& in) { return refuseBudgetOutlay(in.outlay); }};
// The field is called salvage but fills the member residual, and the prompt says residual value
// too; residualAlias supplies its other naming.
inline constexpr Field<In> salvage{{.name = "salvage",
                                    .meaning = "the residual (salvage) value",
                                    .width = 6,
                                    .aliases = residualAlias,
                                    .screen = {.row = 6, .prompt = "Residual value    : "}},
                                   &In::residual};
// The same rules as for npv's life, one row lower because the salvage value takes row 6.
inline constexpr Field<In> life{
    {.name = "life",
     .meaning = "the estimated life in years",
     .limits = budgetLifeLimits,
     .width = 2,
     .screen = {.row = 7, .prompt = "Estimated life    : ", .hint = lifeHint, .hintColour = lightCyan}},
    &In::life,
    nullptr,
    nullptr,
    [](const In& in) { return refuseBudgetLife(in.life); }};
// Takes one income for each whole year of life, like npv's field, but under the name "amount" and
// without an alias. It is text rather than a plain number because a sign may be typed.
inline constexpr Field<In> amount{{.name = "amount",
                                   .meaning = yearlyAmountMeaning,
                                   .kind = Kind::text,
                                   .width = 6,
                                   .repeated = true,
                                   .screen = {.row = 12}},
                                  &In::cashFlows,
                                  nullptr,
                                  amountsAsked};
const Calculator& calculator();
}  // namespace arr

}  // namespace pvns::catalogue
