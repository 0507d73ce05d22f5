#include "screens/inventory_eoq.h"

#include <cmath>

#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr std::string_view unitsPicture = "#######";
constexpr std::string_view costPicture = "#,###,###.##";

struct OrderInputs {
  Real demand, carryingCost, orderingCost, weeks, leadTime, safetyStock;
};

void echoInput(Console& c, int row, int column, std::string_view label, std::string_view value,
               std::string_view unit = {}) {
  c.moveCursor(row, column);
  c.setForeground(yellow);
  c.writeText(label);
  c.setForeground(lightGreen);
  c.writeText(value);
  if (!unit.empty()) {
    c.setForeground(lightGrey);
    c.writeLine(unit);
  }
}

void showResult(Console& c, int row, std::string_view label, Real value, bool withUnit) {
  c.moveCursor(row, 2);
  c.setForeground(lightGreen);
  c.writeText(label);
  c.setForeground(lightRed);
  c.writeText(formatUsing(unitsPicture, value));
  if (withUnit) {
    c.setForeground(lightGrey);
    c.writeLine(" unit(s)");
  }
}

}  // namespace

void inventoryEoqScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Inventory-Management  (EOQ Model) ");
  OrderInputs in;
  in.demand = askNumber(ui, 5, "Expected Demand   : ", 7, Hint{"(in units for a particular item: X)", lightRed});
  if (in.demand < 1) returnToMenu();
  in.carryingCost = askNumber(ui, 6, "Carrying Costs    : ", 7, Hint{"(per each item: X)", lightCyan});
  if (in.carryingCost == 0) returnToMenu();
  in.orderingCost = askNumber(ui, 7, "Ordering Costs    : ", 7, Hint{"(per order [of Xs])", lightGrey});
  if (in.orderingCost == 0) returnToMenu();
  const Real weeksTyped =
      askNumber(ui, 8, "50 or 52 wk. year : ", 2, Hint{"(52 default  [50 is for school calculations])", lightCyan});
  in.weeks = weeksTyped == 50 ? 50 : 52;
  in.leadTime =
      askNumber(ui, 9, "Delivery-time of X: ", 2, Hint{"(in weeks  [1 week min, 50/52 weeks max])", lightMagenta});
  if (in.leadTime < 1) in.leadTime = 1;
  if (in.leadTime > in.weeks) in.leadTime = in.weeks;
  const Real leadDemand = in.leadTime * in.demand / in.weeks;
  in.safetyStock = askNumber(ui, 10, "Safety Stock      : ", 7, Hint{"(in units of X  [answer maybe 0]", lightBlue});

  const Real twiceOrderCost = in.demand * in.orderingCost * 2;
  const Real squared = twiceOrderCost / in.carryingCost;
  const Real orderQuantity = Real(std::sqrt(Extended(squared).value()));
  const Real ordersPerYear = in.demand / orderQuantity;
  const Real averageInventory = orderQuantity / 2 + in.safetyStock;
  const Real reorderPoint = in.safetyStock + leadDemand;

  c.clearScreen();
  c.moveCursor(1, 1);
  c.setColour(blue, lightGrey);
  c.writeText(" Inventory-Management  [EOQ Model]  ");
  c.setColour(yellow, black);

  echoInput(c, 3, 3, "Demand for (X)  : ", formatUsing(unitsPicture, in.demand), " unit(s)");
  echoInput(c, 3, 40, "Cost Per Order  : ", formatUsing(costPicture, in.orderingCost));
  echoInput(c, 4, 40, "Carrying Costs  : ", formatUsing(costPicture, in.carryingCost));
  echoInput(c, 4, 3, "Safety Stock (X): ", formatUsing(unitsPicture, in.safetyStock), " unit(s)");
  echoInput(c, 5, 3, "Delivery-time   : ", formatUsing(unitsPicture, in.leadTime), " week(s)");

  c.moveCursor(6, 1);
  c.setColour(blue, cyan);
  c.writeText(std::string(80, ' '));
  c.setColour(yellow, black);

  c.moveCursor(7, 1);
  c.setForeground(lightGrey);
  c.writeText("  (Calculations based on a");
  c.writeNumber(in.weeks);
  c.writeLine("week year)");

  showResult(c, 9, " Optimal Inventory [in respect to minimal cost]      : ", orderQuantity, true);
  showResult(c, 11, " Inventory re-order point                            : ", reorderPoint, true);
  showResult(c, 13, " Average inventory [during year]                     : ", averageInventory, true);
  showResult(c, 15, " # of orders which should be placed annually         : ", ordersPerYear, false);
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
