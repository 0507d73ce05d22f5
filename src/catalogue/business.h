#pragma once

// Economic order quantity, and the required rate of return by the capital
// asset pricing and arbitrage pricing models.

#include <optional>

#include "catalogue/declaration.h"
#include "finance/inventory.h"
#include "finance/required_return.h"

namespace pvns::catalogue {

namespace eoq {
using In = EoqInputs;
inline constexpr Field<In> demand{
    {.name = "demand", .meaning = "the expected demand a year, in units", .limits = "below 1: refused", .width = 7},
    &In::demand};
inline constexpr Field<In> carryingCost{
    {.name = "carrying-cost", .meaning = "the carrying cost of one unit a year", .limits = "0: refused", .width = 7},
    &In::carryingCost};
inline constexpr Field<In> orderingCost{
    {.name = "ordering-cost", .meaning = "the cost of one order", .limits = "0: refused", .width = 7},
    &In::orderingCost};
inline constexpr Field<In> weeks{{.name = "weeks",
                                  .meaning = "the weeks of the year: 50, or 52",
                                  .limits = "anything but 50: taken as 52",
                                  .width = 2},
                                 &In::weeks};
inline constexpr Field<In> leadTime{{.name = "lead-time",
                                     .meaning = "the delivery time in weeks",
                                     .limits = "below 1: taken as 1; above the weeks: taken as them",
                                     .width = 2},
                                    &In::leadTime};
inline constexpr Field<In> safetyStock{{.name = "safety-stock", .meaning = "the safety stock in units", .width = 7},
                                       &In::safetyStock};
extern const Calculator calculator;
}  // namespace eoq

inline constexpr std::string_view emptyRefused = "empty: refused";

namespace capm {
using In = CapmInputs;
inline constexpr Field<In> beta{{.name = "beta",
                                 .meaning = "the stock's beta; a sign may be typed",
                                 .limits = emptyRefused,
                                 .kind = Kind::text,
                                 .width = 5},
                                &In::beta};
inline constexpr Field<In> riskFree{
    {.name = "risk-free", .meaning = "the risk-free rate in percent", .limits = emptyRefused, .width = 5},
    &In::riskFreePercent};
inline constexpr Field<In> marketReturn{
    {.name = "market-return", .meaning = "the expected market return in percent", .limits = emptyRefused, .width = 5},
    &In::marketReturnPercent};
extern const Calculator calculator;
}  // namespace capm

namespace apt {
// The model's inputs, one member a field.
struct In {
  std::optional<Real> riskFree;
  std::optional<Real> sensitivity1, sensitivity2, sensitivity3, sensitivity4;
  Real premium1, premium2, premium3, premium4;  // an emptied premium is 0
};
inline constexpr Field<In> riskFree{
    {.name = "risk-free", .meaning = "the risk-free rate in percent", .width = 5, .initialText = aptRiskFreeStart},
    &In::riskFree};
inline constexpr Field<In> sensitivity1{{.name = "sensitivity-1",
                                         .meaning = "the stock's sensitivity to factor 1",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7},
                                        &In::sensitivity1};
inline constexpr Field<In> sensitivity2{{.name = "sensitivity-2",
                                         .meaning = "the stock's sensitivity to factor 2",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7},
                                        &In::sensitivity2};
inline constexpr Field<In> sensitivity3{{.name = "sensitivity-3",
                                         .meaning = "the stock's sensitivity to factor 3",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7},
                                        &In::sensitivity3};
inline constexpr Field<In> sensitivity4{{.name = "sensitivity-4",
                                         .meaning = "the stock's sensitivity to factor 4",
                                         .limits = emptyRefused,
                                         .kind = Kind::text,
                                         .width = 7},
                                        &In::sensitivity4};
inline constexpr Field<In> premium1{{.name = "premium-1",
                                     .meaning = "the market risk premium of factor 1 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[0]},
                                    &In::premium1};
inline constexpr Field<In> premium2{{.name = "premium-2",
                                     .meaning = "the market risk premium of factor 2 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[1]},
                                    &In::premium2};
inline constexpr Field<In> premium3{{.name = "premium-3",
                                     .meaning = "the market risk premium of factor 3 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[2]},
                                    &In::premium3};
inline constexpr Field<In> premium4{{.name = "premium-4",
                                     .meaning = "the market risk premium of factor 4 in percent",
                                     .kind = Kind::text,
                                     .width = 7,
                                     .initialText = aptPremiumStarts[3]},
                                    &In::premium4};
// The fields of factor k, from 0, as the screen asks for them.
const Field<In>& sensitivityField(int k);
const Field<In>& premiumField(int k);
extern const Calculator calculator;
}  // namespace apt

}  // namespace pvns::catalogue
