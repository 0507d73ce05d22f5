#include "screens/cost_of_credit.h"

#include "finance/core_routines.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void annualPercentageRate(Ui& ui) {
  drawScreenTitle(ui, " Annual Percentage Rate ");
  Real rate = askNumber(ui, 5, "Annual Interest  Rate : ", 5);
  if (rate < 1) returnToMenu();
  Real compounds = askNumber(ui, 6, "Compounds per year    : ", 2);
  if (compounds < 1) compounds = 1;

  rate = rate * percentFactor;
  // One chain from the base through the power to the minus one: rounding
  // the base or the power on the way loses the last printed digit (12 %
  // monthly is 12.683 %, not 12.682 %).
  Real apr = powUnrounded(rate / compounds + 1, compounds) - 1;
  apr = apr * 100;
  showResultAndWait(ui, 8, "APR                   : ", percentPicture, apr);
}

struct BothBases {
  int row;  // the 365-day line is two rows lower
  std::string_view label360, label365;
  bool lineEndAfter365;
};

// The 360-day result in light cyan, the 365-day one in yellow.
void showBothBases(Ui& ui, const BothBases& layout, Real on360, Real on365) {
  Console& c = ui.console;
  c.moveCursor(layout.row, 2);
  c.setForeground(white);
  c.writeText(layout.label360);
  c.setForeground(lightCyan);
  c.writeText(formatUsing(percentPicture, on360));
  c.setForeground(lightGreen);
  c.writeLine(" (360 day basis)");
  c.moveCursor(layout.row + 2, 2);
  c.setForeground(white);
  c.writeText(layout.label365);
  c.setForeground(yellow);
  c.writeText(formatUsing(percentPicture, on365));
  c.setForeground(lightGreen);
  if (layout.lineEndAfter365) {
    c.writeLine(" (365 day basis)");
  } else {
    c.writeText(" (365 day basis)");
  }
}

// Returns only when an input is refused, so that the submenu comes again.
void approximateCostOfCredit(Ui& ui) {
  drawScreenTitle(ui, "Approximate Cost-of-Credit  (short period) ");
  Real principal = askNumber(ui, 5, "Principle       : ", 8);
  if (principal < 1) return;
  Real interest = askNumber(ui, 6, "Interest Expense: ", 7, Hint{"(in $$)", lightRed});
  if (interest < 1) return;
  Real days = askNumber(ui, 7, "Days borrowed   : ", 3, Hint{"(360 days maximum)", lightGreen});
  if (days < 1) return;
  if (days > 360) days = 360;

  Real ratio = interest / principal;
  Real periods360 = 360 / days;
  Real periods365 = 365 / days;
  Real cost360 = ratio * periods360 * 100;
  Real cost365 = ratio * periods365 * 100;
  showBothBases(ui, {9, "Cost-of-Credit  : ", "Cost-of-Credit  : ", false}, cost360, cost365);
  waitAndReturnToMenu(ui);
}

// Returns only when an input is refused, so that the submenu comes again.
void tradeDiscounts(Ui& ui) {
  Console& c = ui.console;
  c.clearScreen();
  c.moveCursor(2, 2);
  c.setColour(white, blue);
  c.writeLine(" Trade Discounts/Credit ");
  c.setBackground(black);

  Real daysToPay = askNumber(ui, 5, "days to pay invoice : ", 3, Hint{"(ie 2/10 N/30 = 30)", lightCyan});
  if (daysToPay < 1 || daysToPay > 300) return;
  Real discountDays =
      askNumber(ui, 6, "Discount Period     : ", 3, Hint{"(in days, 360 Max., ie:2/10 = 10)", lightRed});
  if (discountDays < 1 || discountDays > 90) return;
  Real discount = askNumber(ui, 7, "Discount Rate       : ", 5, Hint{"(ie 2/10 = 2)", lightGrey});
  if (discount < 1 || discount > 90) return;

  discount = discount * percentFactor;
  Real netShare = 1 - discount;
  Real costPerPeriod = discount / netShare;
  // Equal periods divide by zero: a calculation error, back to the main menu.
  // A discount period past the payment term gives negative rates, shown as
  // computed: the formula's answer for terms that make little business sense.
  Real creditDays = daysToPay - discountDays;
  Real periods360 = 360 / creditDays;
  Real periods365 = 365 / creditDays;
  Real effective360 = costPerPeriod * periods360 * 100;
  Real effective365 = costPerPeriod * periods365 * 100;
  showBothBases(ui, {10, "Effective Rate      : ", "Effecitive Rate     : ", true}, effective360, effective365);
  waitAndReturnToMenu(ui);
}

}  // namespace

void costOfCreditScreen(Ui& ui) {
  for (;;) {
    const Real selection = showSubmenu(
        ui, " Cost of Credit and Money  [1 Year or Less] ",
        {"]  Annual Percentage Rate (APR)", "]  Approximate Cost-of-Credit", "]  Trade Discounts"}, white, lightRed);
    if (selection == 1) {
      annualPercentageRate(ui);
    } else if (selection == 2) {
      approximateCostOfCredit(ui);
    } else if (selection == 3) {
      tradeDiscounts(ui);
    } else {
      return;
    }
  }
}

}  // namespace pvns
