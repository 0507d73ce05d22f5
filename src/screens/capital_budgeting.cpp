#include "screens/capital_budgeting.h"

#include "widgets/cash_flow_grid.h"
#include "finance/core_routines.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr Real smallestOutlay = 10;
constexpr std::string_view indexPicture = " ##.####";
// A net present value this little below zero still counts as break-even.
constexpr Real breakEvenTolerance = 0.0001_r;
constexpr Hint lifeHint{"in Years  [20 Maximum]", lightCyan};

void netPresentValue(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Net Present Value and Profitability Index");
  const Real outlay = askNumber(ui, 5, "Initial outlay    : ", 6);
  if (outlay < smallestOutlay) return;
  Real life = askNumber(ui, 6, "Estimated life    : ", 2, lifeHint);
  if (life < 1) return;
  if (life > maximumCashFlowYears) life = maximumCashFlowYears;
  Real rate = askNumber(ui, 7, "Discount Rate (%) : ", 5);
  if (!(rate > 0)) rate = 1;

  CashFlowGrid(ui).run(life, cashFlows);

  const Real ratePercent = rate;  // pvOfSum leaves a fraction in its rate
  Real presentSum = 0;
  for (Real year = 1; year <= life; year = year + 1) {
    rate = ratePercent;
    Real oncePerYear = 1;
    Real present = 0;
    pvOfSum(cashFlows[yearIndex(year)], rate, oncePerYear, year, present);
    presentSum = present + presentSum;
  }
  const Real profitabilityIndex = presentSum / outlay;
  const Real netValue = presentSum - outlay;

  eraseConfirmationLine(c);
  c.moveCursor(10, 2);
  c.setForeground(white);
  c.writeText("Net Present Value :");
  c.setForeground(lightCyan);
  c.writeText(formatUsing(moneyPicture, netValue));
  c.moveCursor(11, 2);
  c.setForeground(lightGrey);
  c.writeText("Profitability Idx.:      ");
  c.setForeground(cyan);
  c.writeLine(formatUsing(indexPicture, profitabilityIndex));
  c.moveCursor(10, 40);
  c.setForeground(lightRed);
  c.writeLine(netValue >= -breakEvenTolerance ? "(Accept Proposal)" : "(Reject Proposal)");
  waitAndReturnToMenu(ui);
}

void accountingRateOfReturn(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Accounting Rate of Return ");
  const Real outlay = askNumber(ui, 5, "Initial outlay    : ", 6);
  if (outlay < smallestOutlay) return;
  const Real residual = askNumber(ui, 6, "Residual value    : ", 6);
  Real life = askNumber(ui, 7, "Estimated life    : ", 2, lifeHint);
  if (life < 1) return;
  if (life > maximumCashFlowYears) life = maximumCashFlowYears;

  CashFlowGrid(ui).run(life, cashFlows);

  Real total = 0;
  for (Real year = 1; year <= life; year = year + 1) total = cashFlows[yearIndex(year)] + total;
  const Real averageIncome = total / life;
  const Real investment = outlay + residual;
  const Real averageInvestment = investment / 2;
  const Real ratio = averageIncome / averageInvestment;
  const Real rateOfReturn = ratio * 100;

  eraseConfirmationLine(c);
  c.moveCursor(10, 2);
  c.setForeground(white);
  c.writeText("AROR              :");
  c.setForeground(lightCyan);
  c.writeText(formatUsing(percentPicture, rateOfReturn));
  waitAndReturnToMenu(ui);
}

}  // namespace

void capitalBudgetingScreen(Ui& ui) {
  const Real selection =
      showSubmenu(ui, " Capital Budgeting ", {"]  Net Present Value & Profit. Index", "]  Accounting Rate of Return"},
                  lightGrey, lightRed);
  if (selection == 1) netPresentValue(ui);
  else if (selection == 2) accountingRateOfReturn(ui);
}

}  // namespace pvns
