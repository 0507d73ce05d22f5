/*
 * Declares, at compile time, the input fields of three calculators: order quantity, CAPM and APT.
 * A field joins a description (name, limits wording, width, screen position) to a pointer to the
 * member of the input struct that its value belongs to, and some fields add a check that can
 * refuse the value. Order quantity and CAPM use the input structs of the finance headers, while
 * APT defines its own. The limits texts only tell the user the rule; the rule itself sits in the
 * refuse functions, so the two must be changed together.
 */
#pragma once

// Economic order quantity, and the required rate of return by the capital
// asset pricing and arbitrage pricing models.

#include <optional>

#include "catalogue/declaration.h"
#include "console/cp437.h"
#include "finance/inventory.h"
#include "finance/required_return.h"

namespace pvns::catalogue {

// Seven digit places, as many as the width of 7 that the demand and safety stock fields allow.
inline constexpr std::string_view unitsPicture = "#######";
// Seven digits before the point and two after it, so the picture has room for amounts up to
// 9,999,999.99.
inline constexpr std::string_view costPicture = "#,###,###.##";

namespace eoq {
using In = EoqInputs;
// The initialiser is positional after the description: the member pointer, two places left null,
// then the check. The nulls have to stay, or the check would land in the wrong place. The check
// gets the whole input struct but passes on just its own member.
inline constexpr Field<In> demand{
    {.name = "demand",
     .meaning = "the expected demand a year, in units",
     .limits = "below 1: refused",
     .width = 7,
     .screen = {.row = 5, .prompt = "Expected Demand   : ", .hint = "(in units for a particular item: X)"}},
    &In::demand,
    nullptr,
    nullptr,
    [](const In& in) { return refuseEoqDemand(in.demand); }};
// Zero is refused here, unlike in the safety stock field: the order quantity formula divides by
// the carrying cost, so it has no result without one.
inline constexpr Field<In> carryingCost{
    {.name = "carrying-cost",
     .meaning = "the carrying cost of one unit a year",
     .limits = "0: refused",
     .width = 7,
     .screen = {.row = 6, .prompt = "Carrying Costs    : ", .hint = "(per each item: X)", .hintColour = lightCyan}},
    &In::carryingCost,
    nullptr,
    nullptr,
    [](const In& in) { return refuseEoqCarryingCost(in.carryingCost); }};
// Follows the pattern of the two fields above. The rows 5, 6 and 7 set where the questions stand,
// so a field put between them means renumbering the rows below.
inline constexpr Field<In> orderingCost{
    {.name = "ordering-cost",
     .meaning = "the cost of one order",
     .limits = "0: refused",
     .width = 7,
     .screen = {.row = 7, .prompt = "Ordering Costs    : ", .hint = "(per order [of Xs])", .hintColour = lightGrey}},
    &In::orderingCost,
    nullptr,
    nullptr,
    [](const In& in) { return refuseEoqOrderingCost(in.orderingCost); }};
// Has no check, since by its limits text an odd value is replaced and not refused: 50 stays 50,
// while 51 or 12 becomes 52. The trailing places of the initialiser can then be left out
// altogether.
inline constexpr Field<In> weeks{{.name = "weeks",
                                  .meaning = "the weeks of the year: 50, or 52",
                                  .limits = "anything but 50: taken as 52",
                                  .width = 2,
                                  .screen = {.row = 8,
                                             .prompt = "50 or 52 wk. year : ",
                                             .hint = "(52 default  [50 is for school calculations])",
                                             .hintColour = lightCyan}},
                                 &In::weeks};
// The upper limit is not a constant but the value of the weeks field, which is why weeks stands on
// the row above. By the limits text, a lead time of 51 is kept in a year of 52 weeks but becomes
// 50 in a year of 50, and 0 becomes 1.
inline constexpr Field<In> leadTime{{.name = "lead-time",
                                     .meaning = "the delivery time in weeks",
                                     .limits = "below 1: taken as 1; above the weeks: taken as them",
                                     .width = 2,
                                     .screen = {.row = 9,
                                                .prompt = "Delivery-time of X: ",
                                                .hint = "(in weeks  [1 week min, 50/52 weeks max])",
                                                .hintColour = lightMagenta}},
                                    &In::leadTime};
// Carries neither a limits text nor a check, because 0 is an ordinary answer here: it means that
// no reserve is held.
inline constexpr Field<In> safetyStock{{.name = "safety-stock",
                                        .meaning = "the safety stock in units",
                                        .width = 7,
                                        .screen = {.row = 10,
                                                   .prompt = "Safety Stock      : ",
                                                   .hint = "(in units of X  [answer maybe 0]",
                                                   .hintColour = lightBlue}},
                                       &In::safetyStock};
const Calculator& calculator();
}  // namespace eoq

// Shared by the CAPM and APT fields, and so declared outside both namespaces. It is wording only:
// a field that shows it also needs a check, as an empty answer is not refused by the text.
inline constexpr std::string_view emptyRefused = "empty: refused";
inline constexpr std::string_view percentHint = "(%)";

namespace capm {
using In = CapmInputs;
// The text kind lets a minus sign be typed, which the two rate fields below do not ask for. The
// prompt goes through _cp because ß lies outside ASCII and has to reach the console as a single
// code page 437 character; the prompts in plain ASCII need no suffix.
inline constexpr Field<In> beta{{.name = "beta",
                                 .meaning = "the stock's beta; a sign may be typed",
                                 .limits = emptyRefused,
                                 .kind = Kind::text,
                                 .width = 5,
                                 .screen = {.row = 5, .prompt = "Beta (ß)          : "_cp}},
                                &In::beta,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseCapmBeta(in.beta); }};
// The value is held in percent, as the member's name says: 5 stands for five percent, not 0.05.
inline constexpr Field<In> riskFree{
    {.name = "risk-free",
     .meaning = "the risk-free rate in percent",
     .limits = emptyRefused,
     .width = 5,
     .screen = {.row = 6, .prompt = "Risk free Rate    : ", .hint = percentHint, .hintColour = lightCyan}},
    &In::riskFreePercent,
    nullptr,
    nullptr,
    [](const In& in) { return refuseCapmRiskFree(in.riskFreePercent); }};
// Asks for the whole expected return of the market, not for its excess over the risk-free rate.
// The APT fields differ in this: they ask for premiums.
inline constexpr Field<In> marketReturn{
    {.name = "market-return",
     .meaning = "the expected market return in percent",
     .limits = emptyRefused,
     .width = 5,
     .screen = {.row = 7, .prompt = "Exp. Market Return: ", .hint = percentHint, .hintColour = lightCyan}},
    &In::marketReturnPercent,
    nullptr,
    nullptr,
    [](const In& in) { return refuseCapmMarketReturn(in.marketReturnPercent); }};
const Calculator& calculator();
}  // namespace capm

namespace apt {
inline constexpr Piece sensitivityTitle[] = {{"Stock Sensitivy Coefficients", white}};
// Row 7, column 2: the heading of the left-hand block, whose questions follow on rows 9 to 12.
inline constexpr ScreenLine sensitivityHeading[] = {{7, 2, sensitivityTitle, true}};
inline constexpr Piece premiumTitle[] = {{"Market Risk Premiums (per factor)", white}};
// Same row as the sensitivity heading, but at column 40, which must match the promptColumn of the
// four premium fields for the heading to stand above them.
inline constexpr ScreenLine premiumHeading[] = {{7, 40, premiumTitle, true}};
// The model's inputs, one member a field.
struct In {
  // Optional, so that an empty answer stays distinct from a typed 0. The check needs that
  // difference: a sensitivity of 0 is a meaningful value, an empty one is missing.
  std::optional<Real> riskFree;
  // Four separate members and not an array, because a field binds to a pointer to member, and C++
  // has no such pointer to a single array element. Code that loops over the factors goes through
  // sensitivityField and premiumField instead.
  std::optional<Real> sensitivity1, sensitivity2, sensitivity3, sensitivity4;
  Real premium1, premium2, premium3, premium4;  // an emptied premium is 0
};
// Starts with a text already filled in, yet still has a check, since the user can clear the answer
// and leave the optional empty.
inline constexpr Field<In> riskFree{{.name = "risk-free",
                                     .meaning = "the risk-free rate in percent",
                                     .width = 5,
                                     .initialText = aptRiskFreeStart,
                                     .screen = {.row = 5, .prompt = "Risk free rate (%)   : "}},
                                    &In::riskFree,
                                    nullptr,
                                    nullptr,
                                    [](const In& in) { return refuseAptRiskFree(in.riskFree); }};
// Factors count from 1 in names and prompts but from 0 in code, so factor 1 passes index 0 to the
// check. The block's heading hangs on this field through .before and is not repeated on the other
// three.
inline constexpr Field<In> sensitivity1{
    {.name = "sensitivity-1",
     .meaning = "the stock's sensitivity to factor 1",
     .limits = emptyRefused,
     .kind = Kind::text,
     .width = 7,
     .screen = {.row = 9, .prompt = "Sensitivity Factor 1 : ", .before = sensitivityHeading}},
    &In::sensitivity1,
    nullptr,
    nullptr,
    [](const In& in) { return refuseAptSensitivity(0, in.sensitivity1); }};
// When copying one of these fields, change five things together: the name and prompt number, the
// row, the member pointer, the index and the member passed to the check. Here they are 2, row 10,
// sensitivity2, index 1 and sensitivity2 again. A wrong index still compiles.
inline constexpr Field<In> sensitivity2{{.name = "sensitivity-2",
                                         .meaning = "the stock's sensitivity to factor 2",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7,
                                         .screen = {.row = 10, .prompt = "Sensitivity Factor 2 : "}},
                                        &In::sensitivity2,
                                        nullptr,
                                        nullptr,
                                        [](const In& in) { return refuseAptSensitivity(1, in.sensitivity2); }};
inline constexpr Field<In> sensitivity3{{.name = "sensitivity-3",
                                         .meaning = "the stock's sensitivity to factor 3",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7,
                                         .screen = {.row = 11, .prompt = "Sensitivity Factor 3 : "}},
                                        &In::sensitivity3,
                                        nullptr,
                                        nullptr,
                                        [](const In& in) { return refuseAptSensitivity(2, in.sensitivity3); }};
inline constexpr Field<In> sensitivity4{{.name = "sensitivity-4",
                                         .meaning = "the stock's sensitivity to factor 4",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7,
                                         .screen = {.row = 12, .prompt = "Sensitivity Factor 4 : "}},
                                        &In::sensitivity4,
                                        nullptr,
                                        nullptr,
                                        [](const In& in) { return refuseAptSensitivity(3, in.sensitivity4); }};
// Shares row 9 with the first sensitivity, so the two blocks stand side by side. There is no
// check, as an emptied premium counts as 0, and the starting text comes from index 0 of the
// finance constants.
inline constexpr Field<In> premium1{
    {.name = "premium-1",
     .meaning = "the market risk premium of factor 1 in percent",
     .kind = Kind::text,
     .width = 7,
     .initialText = aptPremiumStarts[0],
     .screen = {.row = 9, .prompt = "MRP Factor 1         : ", .promptColumn = 40, .before = premiumHeading}},
    &In::premium1};
// Uses index 1 of the starting texts for factor 2; the index stays one below the factor number
// down to premium4.
inline constexpr Field<In> premium2{{.name = "premium-2",
                                     .meaning = "the market risk premium of factor 2 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[1],
                                     .screen = {.row = 10, .prompt = "MRP Factor 2         : ", .promptColumn = 40}},
                                    &In::premium2};
inline constexpr Field<In> premium3{{.name = "premium-3",
                                     .meaning = "the market risk premium of factor 3 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[2],
                                     .screen = {.row = 11, .prompt = "MRP Factor 3         : ", .promptColumn = 40}},
                                    &In::premium3};
inline constexpr Field<In> premium4{{.name = "premium-4",
                                     .meaning = "the market risk premium of factor 4 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[3],
                                     .screen = {.row = 12, .prompt = "MRP Factor 4         : ", .promptColumn = 40}},
                                    &In::premium4};
// The fields of factor k, from 0, as the screen asks for them.
const Field<In>& sensitivityField(int k);
// As with sensitivityField, k runs from 0 to 3, so k = 2 stands for premium3.
const Field<In>& premiumField(int k);
const Calculator& calculator();
}  // namespace apt

}  // namespace pvns::catalogue
