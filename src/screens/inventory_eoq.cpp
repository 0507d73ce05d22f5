/*
 * Asks six inventory inputs, computes the order model and shows the outcome on a page with its own
 * banner. The first three inputs are each checked as soon as they are typed; the other three go to
 * the calculation without a check here. The upper part of the page repeats the terms, a coloured
 * bar divides it, and the four results follow below.
 */
#include "screens/inventory_eoq.h"

#include <string>

#include "catalogue/business.h"
#include "finance/inventory.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

// Seven digit places and no decimals, so quantities and weeks are shown as whole numbers while the
// calculation keeps its own precision.
constexpr std::string_view unitsPicture = "#######";
constexpr std::string_view costPicture = "#,###,###.##";

// Writes one result line. Only the form with a unit asks for a line end; each call sets its own
// row and column, so the lines do not depend on where the cursor was left.
void showQuantity(Console& c, int row, std::string_view label, Real value, bool withUnit) {
  const std::string shown = formatUsing(unitsPicture, value);
  if (withUnit) {
    writeColoured(c, row, 2, {{label, lightGreen}, {shown, lightRed}, {" unit(s)", lightGrey}}, true);
  } else {
    writeLabelled(c, row, 2, label, lightGreen, shown, lightRed);
  }
}

}  // namespace

void inventoryEoqScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Inventory-Management  (EOQ Model) ");
  EoqInputs in;
  in.demand = askNumber(ui, 5, "Expected Demand   : ", catalogue::eoq::demand.width,
                        Hint{"(in units for a particular item: X)", lightRed});
  leaveIf(refuseEoqDemand(in.demand));
  in.carryingCost = askNumber(ui, 6, "Carrying Costs    : ", catalogue::eoq::carryingCost.width,
                              Hint{"(per each item: X)", lightCyan});
  leaveIf(refuseEoqCarryingCost(in.carryingCost));
  in.orderingCost = askNumber(ui, 7, "Ordering Costs    : ", catalogue::eoq::orderingCost.width,
                              Hint{"(per order [of Xs])", lightGrey});
  leaveIf(refuseEoqOrderingCost(in.orderingCost));
  in.weeks = askNumber(ui, 8, "50 or 52 wk. year : ", catalogue::eoq::weeks.width,
                       Hint{"(52 default  [50 is for school calculations])", lightCyan});
  in.leadTime = askNumber(ui, 9, "Delivery-time of X: ", catalogue::eoq::leadTime.width,
                          Hint{"(in weeks  [1 week min, 50/52 weeks max])", lightMagenta});
  in.safetyStock = askNumber(ui, 10, "Safety Stock      : ", catalogue::eoq::safetyStock.width,
                             Hint{"(in units of X  [answer maybe 0]", lightBlue});
  const EoqResult r = computeEoq(in);
  // The page prints the terms returned with the result, not the raw answers in `in`, so the
  // figures above the bar belong to the results below it. The reference stays valid because `r`
  // lives to the end of the function.
  const EoqInputs& terms = r.terms;

  drawBanner(c, " Inventory-Management  [EOQ Model]  ");
  writeColoured(
      c, 3, 3,
      {{"Demand for (X)  : ", yellow}, {formatUsing(unitsPicture, terms.demand), lightGreen}, {" unit(s)", lightGrey}},
      true);
  // Shares its row with the demand: the left half starts at column 3, the right half at column 40.
  // Text on the left must end before column 40 or it would be overwritten.
  writeLabelled(c, 3, 40, "Cost Per Order  : ", yellow, formatUsing(costPicture, terms.orderingCost), lightGreen);
  writeLabelled(c, 4, 40, "Carrying Costs  : ", yellow, formatUsing(costPicture, terms.carryingCost), lightGreen);
  writeColoured(c, 4, 3,
                {{"Safety Stock (X): ", yellow},
                 {formatUsing(unitsPicture, terms.safetyStock), lightGreen},
                 {" unit(s)", lightGrey}},
                true);
  writeColoured(c, 5, 3,
                {{"Delivery-time   : ", yellow},
                 {formatUsing(unitsPicture, terms.leadTime), lightGreen},
                 {" week(s)", lightGrey}},
                true);

  c.moveCursor(6, 1);
  c.setColour(blue, cyan);
  // A full row of blanks in the bar's colours makes the dividing line.
  c.writeText(std::string(80, ' '));
  // Ends the bar's colours, so that cyan does not run on as the background of what follows.
  c.setColour(yellow, black);
  writeColoured(c, 7, 1, {{"  (Calculations based on a" + numberText(terms.weeks) + " week year)", lightGrey}}, true);

  showQuantity(c, 9, " Optimal Inventory [in respect to minimal cost]      : ", r.orderQuantity, true);
  showQuantity(c, 11, " Inventory re-order point                            : ", r.reorderPoint, true);
  showQuantity(c, 13, " Average inventory [during year]                     : ", r.averageInventory, true);
  // A number of orders, not of units, so the unit is left off.
  showQuantity(c, 15, " # of orders which should be placed annually         : ", r.ordersPerYear, false);
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
