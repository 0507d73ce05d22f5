/*
 * Describes the inputs of four depreciation calculators, one namespace for each. A namespace pairs
 * a structure of input values, In, with Field constants that give a value its name, its help text
 * and its way of being read, and a member pointer that says where in In it is stored. The
 * calculator() of the namespace lists these fields as its inputs, and its compute function then
 * reads the filled In. Where a member has a default and its field an initial text, the two state
 * the same value and have to be changed together.
 */
#pragma once

// Depreciation schedules: straight-line, declining balance and
// sum-of-the-years'-digits, one row a year; and declining balance switching to
// straight line, in binary64 and cents.

#include <array>
#include <optional>
#include <string>

#include "catalogue/dated.h"
#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/declining_balance.h"
#include "finance/depreciation.h"

namespace pvns::catalogue {

namespace depreciation {
using In = DepreciationInputs;
// Seven digits before the point and two after. The rows and the total of the schedule share it, so
// a change here alters both alike.
inline constexpr std::string_view schedulePicture = " #,###,###.##";
// A schedule's values as the calculation reports them.
void reportDepreciation(const DepreciationResult& schedule, Report& report);
// Each menu line is made of two coloured pieces, the digit to type and what it selects. The digits
// have to agree with the numbers in the method field's meaning, since the digit typed is what
// selects the method.
inline constexpr Piece straightLineChoice[] = {{" 1", lightRed}, {" = Straight-Line method (default)", lightGrey}};
inline constexpr Piece decliningChoice[] = {{" 2", lightRed}, {" = Declining-Balance method", lightGrey}};
inline constexpr Piece yearsDigitsChoice[] = {{" 3", lightRed}, {" = Sum-of-the-years-digits method", lightGrey}};
inline constexpr ScreenLine methodChoices[] = {
    {9, 5, straightLineChoice, true}, {10, 5, decliningChoice, true}, {11, 5, yearsDigitsChoice, true}};
// The limit given here is only wording. The decision is made by refuseDepreciationCost in the last
// argument, so a new lower bound must be changed in both. The two null arguments keep that
// function in its position.
inline constexpr Field<In> cost{{.name = "cost",
                                 .meaning = "the cost of the item",
                                 .limits = "below 10: refused",
                                 .width = 6,
                                 .screen = {.row = 5, .prompt = "Cost of item      : "}},
                                &In::cost,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseDepreciationCost(in.cost); }};
// Known as salvage to the user but stored in the member residual. It has no refusing function, in
// keeping with its limit: a salvage of 1000 on a cost of 1000 is taken as 0 and the run goes on.
inline constexpr Field<In> salvage{{.name = "salvage",
                                    .meaning = "the residual (salvage) value",
                                    .limits = "at or above the cost: taken as 0",
                                    .width = 6,
                                    .aliases = residualAlias,
                                    .screen = {.row = 6, .prompt = "Residual value    : "}},
                                   &In::residual};
// Two characters are enough for the largest life accepted, 20. As with the cost, the refusal
// itself comes from the function in the last argument and the limits only describe it.
inline constexpr Field<In> life{
    {.name = "life",
     .meaning = "the estimated life in years",
     .limits = "below 1 or above 20: refused",
     .width = 2,
     .screen = {.row = 7, .prompt = "Estimated life    : ", .hint = "in Years  [20 Maximum]", .hintColour = lightCyan}},
    &In::life,
    nullptr,
    nullptr,
    [](const In& in) { return refuseDepreciationLife(in.life); }};
// An unknown number is not an error here: 0, or 4 to 9, which also fit the one character, mean
// straight line. The menu is attached as the text before the prompt, so the choices are on the
// screen when the question is put.
inline constexpr Field<In> method{{.name = "method",
                                   .meaning = "1 straight-line, 2 declining balance, 3 sum of the years' digits",
                                   .limits = "0 or above 3: straight-line",
                                   .width = 1,
                                   .screen = {.row = 13, .prompt = "Depr. Method     : ", .before = methodChoices}},
                                  &In::method};
const Calculator& calculator();
}  // namespace depreciation

namespace decliningBalance {
// Cost, salvage and factor are Decimal and so keep the decimal digits as typed; life, months and
// the two points of the period count are binary numbers.
struct In {
  Decimal cost;
  Decimal salvage;
  double life = 0;
  // The same 2 stands as the initial text of the factor field.
  Decimal factor = 2;
  bool noSwitch = false;
  double firstYearMonths = 12;
  bool exact = false;
  // Optional, because 0 is a meaningful point: --from 0 alone asks for the depreciation of the
  // whole schedule, while leaving out both --from and --to asks for no such figure.
  std::optional<double> from;
  std::optional<double> to;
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
// A factor of 2 on a life of 5 years charges 2 / 5 = 40 % of the book value a year; 1.5 on 10
// years charges 15 %.
inline constexpr Field<In> factor{{.name = "factor",
                                   .meaning = "the declining rate is factor / life",
                                   .kind = Kind::number,
                                   .initialText = "2",
                                   .leftOut = "2, double declining",
                                   .inOrder = false},
                                  &In::factor};
// A flag left out is false, and here that means the switch takes place. The compute function turns
// the value round before handing it on.
inline constexpr Field<In> noSwitch{
    {.name = "no-switch",
     .meaning = "stay on the declining balance",
     .kind = Kind::flag,
     .optional = true,
     .leftOut = "the straight line over the remaining life, from the first year it gives more",
     .inOrder = false},
    &In::noSwitch};
// With 3 months and a life of 5 years, the first row takes 3 / 12 of a year's charge and the other
// 9 months end up in a sixth row. With 12 there is nothing left over and no further row.
inline constexpr Field<In> firstYearMonths{
    {.name = "first-year-months",
     .meaning = "months in service in the first year, 1 to 12; the rest of that year falls in a last row",
     .kind = Kind::number,
     .initialText = "12",
     .inOrder = false},
    &In::firstYearMonths};
inline constexpr Field<In> exact{{.name = "exact",
                                  .meaning = "keep every charge unrounded",
                                  .kind = Kind::flag,
                                  .optional = true,
                                  .leftOut = "each year's charge in cents",
                                  .inOrder = false},
                                 &In::exact};
// The points lie between years, not on them: --from 1 --to 3 covers years 2 and 3, and --from 0
// --to 1 exactly year 1.
inline constexpr Field<In> from{{.name = "from",
                                 .meaning = "with --to: the depreciation from this point of the period count (0 the "
                                            "start, year k ending at k; fractions allowed)",
                                 .kind = Kind::number,
                                 .optional = true,
                                 .leftOut = "0 where --to is given",
                                 .inOrder = false},
                                &In::from};
inline constexpr Field<In> to{{.name = "to",
                               .meaning = "with --from: the depreciation up to this point of the period count",
                               .kind = Kind::number,
                               .optional = true,
                               .leftOut = "the end where --from is given; neither: no such figure",
                               .inOrder = false},
                              &In::to};
const Calculator& calculator();
}  // namespace decliningBalance

namespace fixedDeclining {
struct In {
  double cost = 0;
  double salvage = 0;
  double life = 0;
  // A full first year unless told otherwise. The row after the life takes (12 - M) / 12 of a
  // year's charge, which is 0 at 12 months.
  double months = 12;
};
inline constexpr Field<In> cost{
    {.name = "cost", .meaning = "what the asset cost", .kind = Kind::number, .inOrder = false}, &In::cost};
inline constexpr Field<In> salvage{
    {.name = "salvage", .meaning = "its value at the end of its life", .kind = Kind::number, .inOrder = false},
    &In::salvage};
inline constexpr Field<In> life{
    {.name = "life", .meaning = "its life in whole years, 1 to 1000", .kind = Kind::number, .inOrder = false},
    &In::life};
inline constexpr Field<In> months{{.name = "months",
                                   .meaning = "months in service in the first year, 1 to 12; the rest of that year "
                                              "falls in a last row after the life",
                                   .kind = Kind::number,
                                   .initialText = "12",
                                   .inOrder = false},
                                  &In::months};
const Calculator& calculator();
}  // namespace fixedDeclining

namespace frenchDepreciation {
// Dates, method and basis are kept as the words typed and are only converted when the schedule is
// computed. Method and basis have no default in the structure; "linear" and "us-30-360" come from
// the initial texts of their fields.
struct In {
  std::string method;
  double cost = 0;
  std::string purchased;
  std::string firstPeriod;
  double salvage = 0;
  double rate = 0;
  std::string basis;
};
// The compute function compares with the word "degressive" itself, so a new spelling here must be
// repeated there, or the choice would quietly give the linear schedule.
inline constexpr std::array<std::string_view, 2> methods{"linear", "degressive"};
inline constexpr Field<In> method{{.name = "method",
                                   .meaning = "linear (AMORLINC) or degressive (AMORDEGRC)",
                                   .kind = Kind::word,
                                   .initialText = "linear",
                                   .leftOut = "linear",
                                   .inOrder = false,
                                   .words = methods},
                                  &In::method};
inline constexpr Field<In> cost{
    {.name = "cost", .meaning = "what the asset cost", .kind = Kind::number, .inOrder = false}, &In::cost};
inline constexpr Field<In> purchased{{.name = "purchased",
                                      .meaning = "the date it was bought",
                                      .limits = datedRangeWords,
                                      .kind = Kind::date,
                                      .inOrder = false},
                                     &In::purchased};
// Ends period 0, the part period that begins at the purchase: bought 2008-08-19 with a first
// period ending 2008-12-31, the asset has 134 days in it.
inline constexpr Field<In> firstPeriod{{.name = "first-period",
                                        .meaning = "the date the first accounting period ends",
                                        .limits = datedRangeWords,
                                        .kind = Kind::date,
                                        .inOrder = false},
                                       &In::firstPeriod};
inline constexpr Field<In> salvage{
    {.name = "salvage", .meaning = "its value at the end of its life", .kind = Kind::number, .inOrder = false},
    &In::salvage};
// Typed and passed on in percent, so 15 means 15 % and 0.15 would mean far less than one percent.
// It also fixes the life, 1 / 0.15 or about 6.67 years, and through it the degressive coefficient,
// 2.5.
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the depreciation rate in percent a year", .kind = Kind::number, .inOrder = false},
    &In::rate};
// Affects the year fraction of period 0 only, because each later period counts as one whole year.
inline constexpr Field<In> basis{{.name = "basis",
                                  .meaning = basisMeaning,
                                  .kind = Kind::word,
                                  .initialText = "us-30-360",
                                  .leftOut = basisLeftOut,
                                  .inOrder = false,
                                  .words = basisWords},
                                 &In::basis};
const Calculator& calculator();
}  // namespace frenchDepreciation

}  // namespace pvns::catalogue
