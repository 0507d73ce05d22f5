#include "screens/capital_budgeting.h"

#include <vector>

#include "finance/capital_budgeting.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"
#include "widgets/cash_flow_grid.h"

namespace pvns {

namespace {

constexpr std::string_view indexPicture = " ##.####";
constexpr Hint lifeHint{"in Years  [20 Maximum]", lightCyan};

// The grid's years 1-20, year 1 first.
std::vector<Real> gridAmounts() { return {cashFlows.begin() + 1, cashFlows.end()}; }

void netPresentValue(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Net Present Value and Profitability Index");
  NpvInputs in;
  in.outlay = askNumber(ui, 5, "Initial outlay    : ", 6);
  if (refuseBudgetOutlay(in.outlay)) return;
  in.life = askNumber(ui, 6, "Estimated life    : ", 2, lifeHint);
  if (refuseBudgetLife(in.life)) return;
  in.life = clampBudgetLife(in.life, nullptr);
  in.ratePercent = defaultNpvRate(askNumber(ui, 7, "Discount Rate (%) : ", 5), nullptr);

  CashFlowGrid(ui).run(in.life, cashFlows);
  in.cashFlows = gridAmounts();
  const NpvResult r = computeNpv(in);

  eraseConfirmationLine(c);
  c.moveCursor(10, 2);
  c.setForeground(white);
  c.writeText("Net Present Value :");
  c.setForeground(lightCyan);
  c.writeText(formatUsing(moneyPicture, r.netPresentValue));
  c.moveCursor(11, 2);
  c.setForeground(lightGrey);
  c.writeText("Profitability Idx.:      ");
  c.setForeground(cyan);
  c.writeLine(formatUsing(indexPicture, r.profitabilityIndex));
  c.moveCursor(10, 40);
  c.setForeground(lightRed);
  c.writeLine(r.accepted ? "(Accept Proposal)" : "(Reject Proposal)");
  waitAndReturnToMenu(ui);
}

void accountingRateOfReturn(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Accounting Rate of Return ");
  ArrInputs in;
  in.outlay = askNumber(ui, 5, "Initial outlay    : ", 6);
  if (refuseBudgetOutlay(in.outlay)) return;
  in.residual = askNumber(ui, 6, "Residual value    : ", 6);
  in.life = askNumber(ui, 7, "Estimated life    : ", 2, lifeHint);
  if (refuseBudgetLife(in.life)) return;
  in.life = clampBudgetLife(in.life, nullptr);

  CashFlowGrid(ui).run(in.life, cashFlows);
  in.cashFlows = gridAmounts();
  const ArrResult r = computeArr(in);

  eraseConfirmationLine(c);
  c.moveCursor(10, 2);
  c.setForeground(white);
  c.writeText("AROR              :");
  c.setForeground(lightCyan);
  c.writeText(formatUsing(percentPicture, r.rateOfReturnPercent));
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
