// Economic order quantity, and the required rate of return by the capital
// asset pricing and arbitrage pricing models.

#include "cli/catalogue.h"
#include "finance/inventory.h"
#include "finance/required_return.h"
#include "screens/inventory_eoq.h"
#include "screens/required_return.h"
#include "screens/screen_kit.h"

namespace pvns::cli {

namespace {

// With no decimal places, a quantity is shown and written to CSV as a whole number, while JSON
// keeps the unrounded value.
constexpr std::string_view unitsPicture = "#######";
constexpr std::string_view costPicture = "#,###,###.##";

// The six inputs go in by position, in the same order as the fields of eoqCommand. Two neighbours
// swapped would still compile and give wrong figures.
Outcome economicOrderQuantity(const Entries& e, Adjustments& notes) {
  const EoqResult r = computeEoq({e.number("demand"), e.number("carrying-cost"), e.number("ordering-cost"),
                                  e.number("weeks"), e.number("lead-time"), e.number("safety-stock")},
                                 &notes);
  // The weeks, lead time and costs are read back from the result's terms and not from the entries,
  // so the output shows what the calculation worked with. By the limits listed in eoqCommand, 51
  // typed for the weeks comes back as 52.
  return {.results = {pictured("order_quantity", r.orderQuantity, unitsPicture),
                      pictured("reorder_point", r.reorderPoint, unitsPicture),
                      pictured("average_inventory", r.averageInventory, unitsPicture),
                      pictured("orders_per_year", r.ordersPerYear, unitsPicture), consoleNumber("weeks", r.terms.weeks),
                      pictured("lead_time", r.terms.leadTime, unitsPicture),
                      pictured("ordering_cost", r.terms.orderingCost, costPicture),
                      pictured("carrying_cost", r.terms.carryingCost, costPicture)}};
}

// An empty field is none: the models refuse it by name.
std::optional<Real> unlessEmpty(const Entries& e, std::string_view field) {
  // The test is on the text because a number alone could not tell an empty field from a typed 0.
  // The field must have been set, even to "", or Entries::text throws a logic_error.
  if (e.text(field).empty()) return std::nullopt;
  return e.number(field);
}

// The three values stay optional up to computeCapm, so an empty one reaches it as absent and not
// as a number.
Outcome capitalAssetPricing(const Entries& e, Adjustments& notes) {
  const RequiredReturn r =
      computeCapm({unlessEmpty(e, "beta"), unlessEmpty(e, "risk-free"), unlessEmpty(e, "market-return")}, &notes);
  return {.results = {pictured("required_return", r.percent, percentPicture)}};
}

Outcome arbitragePricing(const Entries& e, Adjustments& notes) {
  AptInputs in;
  in.riskFreePercent = unlessEmpty(e, "risk-free");
  // Field names count from 1 and the arrays from 0: k = 0 reads "sensitivity-1" and "premium-1".
  // The names built here must match those in aptCommand, and aptFactors the number of such fields,
  // or Entries::text throws a logic_error at run time.
  for (int k = 0; k < aptFactors; ++k) {
    const std::string n = std::to_string(k + 1);
    in.sensitivities[static_cast<std::size_t>(k)] = unlessEmpty(e, "sensitivity-" + n);
    // A premium is read straight as a number, since its field opens with a value that an empty
    // entry keeps. The sensitivities open empty and so go through unlessEmpty.
    in.premiumsPercent[static_cast<std::size_t>(k)] = e.number("premium-" + n);
  }
  const RequiredReturn r = computeApt(in, &notes);
  return {.results = {pictured("required_return", r.percent, percentPicture)}};
}

// This only words the limits in the tables below. The refusal itself comes from the calculation,
// so the two must be kept in step.
constexpr std::string_view emptyRefused = "empty: refused";

}  // namespace

// The example reads in field order: a demand of 1000 units, 2 to carry a unit, 50 an order, 52
// weeks, 2 weeks of lead time and 10 units of safety stock.
const Calculator eoqCommand{
    .name = "eoq",
    .description = "Economic order quantity, re-order point, stock, orders a year",
    .fields = {{"demand", "the expected demand a year, in units", "below 1: refused", 7},
               {"carrying-cost", "the carrying cost of one unit a year", "0: refused", 7},
               {"ordering-cost", "the cost of one order", "0: refused", 7},
               {"weeks", "the weeks of the year: 50, or 52", "anything but 50: taken as 52", 2},
               {"lead-time", "the delivery time in weeks", "below 1: taken as 1; above the weeks: taken as them", 2},
               {"safety-stock", "the safety stock in units", "", 7}},
    .compute = economicOrderQuantity,
    .screen = inventoryEoqScreen,
    .example = "1000 2 50 52 2 10",
};

// Beta is a text field so that a minus sign can be typed, while the two rates take digits and a
// point only. By the standard formula the example gives 5 + 1.2 × (10 − 5) = 11 percent.
const Calculator capmCommand{
    .name = "capm",
    .description = "Required rate of return by the capital asset pricing model",
    .fields = {{"beta", "the stock's beta; a sign may be typed", emptyRefused, 5, FieldKind::text},
               {"risk-free", "the risk-free rate in percent", emptyRefused, 5},
               {"market-return", "the expected market return in percent", emptyRefused, 5}},
    .compute = capitalAssetPricing,
    .screen = requiredReturnScreen,
    .submenu = "1",
    .example = "1.2 5 10",
};

// This shares its screen with capm, and the submenu choice tells them apart. The premiums stand
// last, so the example can stop after the risk-free rate and four sensitivities and leave each
// premium at its opening value.
const Calculator aptCommand{
    .name = "apt",
    .description = "Required rate of return by a 4-factor arbitrage pricing model",
    .fields =
        {{"risk-free", "the risk-free rate in percent", "", 5, FieldKind::digits, aptRiskFreeStart},
         {"sensitivity-1", "the stock's sensitivity to factor 1", emptyRefused, 7, FieldKind::text},
         {"sensitivity-2", "the stock's sensitivity to factor 2", emptyRefused, 7, FieldKind::text},
         {"sensitivity-3", "the stock's sensitivity to factor 3", emptyRefused, 7, FieldKind::text},
         {"sensitivity-4", "the stock's sensitivity to factor 4", emptyRefused, 7, FieldKind::text},
         {"premium-1", "the market risk premium of factor 1 in percent", "", 7, FieldKind::text, aptPremiumStarts[0]},
         {"premium-2", "the market risk premium of factor 2 in percent", "", 7, FieldKind::text, aptPremiumStarts[1]},
         {"premium-3", "the market risk premium of factor 3 in percent", "", 7, FieldKind::text, aptPremiumStarts[2]},
         {"premium-4", "the market risk premium of factor 4 in percent", "", 7, FieldKind::text, aptPremiumStarts[3]}},
    .compute = arbitragePricing,
    .screen = requiredReturnScreen,
    .submenu = "2",
    .example = "6.2 0.01 0.01 0.01 0.01",
    .about = "The risk-free rate and the premiums open with a value: an empty value or a left-out option keeps it.",
};

}  // namespace pvns::cli
