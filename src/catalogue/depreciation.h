#pragma once

// Depreciation schedules: straight-line, declining balance and
// sum-of-the-years'-digits, one row a year; and declining balance switching to
// straight line, in binary64 and cents.

#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/declining_balance.h"
#include "finance/depreciation.h"

namespace pvns::catalogue {

namespace depreciation {
using In = DepreciationInputs;
inline constexpr Field<In> cost{
    {.name = "cost", .meaning = "the cost of the item", .limits = "below 10: refused", .width = 6}, &In::cost};
inline constexpr Field<In> salvage{{.name = "salvage",
                                    .meaning = "the residual (salvage) value",
                                    .limits = "at or above the cost: taken as 0",
                                    .width = 6,
                                    .aliases = residualAlias},
                                   &In::residual};
inline constexpr Field<In> life{
    {.name = "life", .meaning = "the estimated life in years", .limits = "below 1 or above 20: refused", .width = 2},
    &In::life};
inline constexpr Field<In> method{{.name = "method",
                                   .meaning = "1 straight-line, 2 declining balance, 3 sum of the years' digits",
                                   .limits = "0 or above 3: straight-line",
                                   .width = 1},
                                  &In::method};
extern const Calculator calculator;
}  // namespace depreciation

namespace decliningBalance {
struct In {
  Decimal cost;
  Decimal salvage;
  double life = 0;
  Decimal factor = 2;
  bool noSwitch = false;
  double firstYearMonths = 12;
};
inline constexpr Field<In> cost{
    {.name = "cost", .meaning = "what the asset cost", .kind = Kind::number, .inOrder = false}, &In::cost};
inline constexpr Field<In> salvage{{.name = "salvage",
                                    .meaning = "its value at the end of its life; the book value never goes below it",
                                    .kind = Kind::number,
                                    .inOrder = false},
                                   &In::salvage};
inline constexpr Field<In> life{
    {.name = "life", .meaning = "its life in whole years, 1 to 1000", .kind = Kind::number, .inOrder = false},
    &In::life};
inline constexpr Field<In> factor{{.name = "factor",
                                   .meaning = "the declining rate is factor / life",
                                   .kind = Kind::number,
                                   .initialText = "2",
                                   .leftOut = "2, double declining",
                                   .inOrder = false},
                                  &In::factor};
inline constexpr Field<In> noSwitch{
    {.name = "no-switch",
     .meaning = "stay on the declining balance",
     .kind = Kind::flag,
     .optional = true,
     .leftOut = "the straight line over the remaining life, from the first year it gives more",
     .inOrder = false},
    &In::noSwitch};
inline constexpr Field<In> firstYearMonths{
    {.name = "first-year-months",
     .meaning = "months in service in the first year, 1 to 12; the rest of that year falls in a last row",
     .kind = Kind::number,
     .initialText = "12",
     .inOrder = false},
    &In::firstYearMonths};
extern const Calculator calculator;
}  // namespace decliningBalance

}  // namespace pvns::catalogue
