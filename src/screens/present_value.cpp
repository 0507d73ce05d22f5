#include "screens/present_value.h"

#include "widgets/cash_flow_grid.h"
#include "finance/core_routines.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void presentValueOfSum(Ui& ui) {
  drawScreenTitle(ui, " Present Value ", yellow);
  Real future = askNumber(ui, 5, "Future Value       : ", 6);
  Real rate = askNumber(ui, 6, "Discount Rate (%)  : ", 5);
  Real years = askNumber(ui, 7, "Number of years    : ", 2);
  Real periodsPerYear = askNumber(ui, 8, "Compounds per year : ", 2, Hint{"(99 = Continuous Compounding)", lightRed});
  Real present = 0;
  pvOfSum(future, rate, periodsPerYear, years, present);
  showResultAndWait(ui, 11, "Present Value      :", moneyPicture, present);
}

void presentValueOfAnnuity(Ui& ui) {
  drawScreenTitle(ui, " Present Value of an Annuity ", yellow);
  Real payment = askNumber(ui, 5, "Annuity Value      : ", 6);
  Real rate = askNumber(ui, 6, "Discount Rate (%)  : ", 5);
  Real years = askNumber(ui, 7, "Number of years    : ", 2);
  Real paymentsPerYear = askNumber(ui, 8, "# Payments per year: ", 2, Hint{"(of the annuity)", lightCyan});
  Real present = 0;
  pvOfAnnuity(payment, rate, paymentsPerYear, years, present);
  showResultAndWait(ui, 11, "Present Value      :", moneyPicture, present);
}

void presentValueOfUnevenStream(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Present Value of an Uneven Stream", yellow);
  Real years = askNumber(ui, 5, "Cashflow period   : ", 2, Hint{"in Years  [20 Maximum]", lightCyan});
  if (years < 1) return;
  if (years > maximumCashFlowYears) years = maximumCashFlowYears;
  Real rate = askNumber(ui, 6, "Discount Rate (%) : ", 5);
  if (!(rate > 0)) rate = 1;

  CashFlowGrid(ui).run(years, cashFlows);

  Real total = 0;
  const Real ratePercent = rate;  // pvOfSum leaves a fraction in its rate
  const Real lastYear = years;
  for (Real year = 1; year <= lastYear; year = year + 1) {
    Real present = 0;
    rate = ratePercent;
    Real oncePerYear = 1;
    pvOfSum(cashFlows[yearIndex(year)], rate, oncePerYear, year, present);
    total = present + total;
  }

  eraseConfirmationLine(c);
  c.moveCursor(10, 38);
  c.setForeground(yellow);
  c.writeLine("[Uneven Stream]");
  showResultAndWait(ui, 10, "Present Value     :", moneyPicture, total);
}

}  // namespace

void perpetuityScreen(Ui& ui) {
  drawScreenTitle(ui, " Perpetuity Value ", yellow);
  const Real payment = askNumber(ui, 5, "Perpetuity Amount  : ", 6);
  if (payment < 1) return;
  Real rate = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  // Below 1 % the screen gives up, which also keeps the divisor from zero.
  if (rate < 1) return;
  rate = rate * percentFactor;
  const Real present = payment / rate;
  showResultAndWait(ui, 9, "Perpituity Value   :", moneyPicture, present);
}

void presentValueScreen(Ui& ui) {
  const Real selection = showSubmenu(ui, " Present Value Functions ",
                                     {"]  Present Value of a Sum", "]  Present Value of an Annuity",
                                      "]  Present Value of a Perpituity", "]  Present Value of an Uneven Stream"},
                                     lightCyan, yellow);
  if (selection == 1) presentValueOfSum(ui);
  else if (selection == 2) presentValueOfAnnuity(ui);
  else if (selection == 3) perpetuityScreen(ui);
  else if (selection == 4) presentValueOfUnevenStream(ui);
}

}  // namespace pvns
