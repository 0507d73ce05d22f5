/*
 * Runs the two capital budgeting calculators from one submenu. Each asks for its figures, checks
 * the outlay and the life as they are typed, has the yearly cash flows filled in on the grid, and
 * only then computes and shows its result.
 */
#include "screens/capital_budgeting.h"

#include <vector>

#include "catalogue/budgeting.h"
#include "finance/capital_budgeting.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"
#include "widgets/cash_flow_grid.h"

namespace pvns {

namespace {

// Room for two integer digits: 1.25 shows as "  1.2500", while 100 does not fit and is marked with
// "%".
constexpr std::string_view indexPicture = " ##.####";
constexpr Hint lifeHint{"in Years  [20 Maximum]", lightCyan};

// The grid's years 1-20, year 1 first.
std::vector<Real> gridAmounts(Ui& ui, Real years) {
  CashFlows flows{};
  CashFlowGrid(ui).run(years, flows);
  // Element 0 of the grid's array is skipped, so year 1 is at index 0 of the result. The rest is
  // returned whatever the life is, and the computation gets the life separately.
  return {flows.begin() + 1, flows.end()};
}

void netPresentValue(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Net Present Value and Profitability Index");
  NpvInputs in;
  in.outlay = askNumber(ui, 5, "Initial outlay    : ", catalogue::npv::outlay.width);
  leaveIf(refuseBudgetOutlay(in.outlay));
  in.life = askNumber(ui, 6, "Estimated life    : ", catalogue::npv::life.width, lifeHint);
  leaveIf(refuseBudgetLife(in.life));
  // Clamped before the grid runs, so that the grid and computeNpv work with the same life.
  in.life = clampBudgetLife(in.life, nullptr);
  in.ratePercent = defaultNpvRate(askNumber(ui, 7, "Discount Rate (%) : ", catalogue::npv::rate.width), nullptr);

  in.cashFlows = gridAmounts(ui, in.life);
  const NpvResult r = computeNpv(in);

  // Done after the grid has finished and before the results are drawn.
  eraseConfirmationLine(c);
  showResult(c, 10, "Net Present Value :", moneyPicture, r.netPresentValue);
  writeColoured(c, 11, 2,
                {{"Profitability Idx.:      ", lightGrey}, {formatUsing(indexPicture, r.profitabilityIndex), cyan}},
                true);
  // Goes on row 10 beside the net present value, although it is written after row 11.
  writeColoured(c, 10, 40, {{r.accepted ? "(Accept Proposal)" : "(Reject Proposal)", lightRed}}, true);
  waitAndReturnToMenu(ui);
}

void accountingRateOfReturn(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Accounting Rate of Return ");
  ArrInputs in;
  in.outlay = askNumber(ui, 5, "Initial outlay    : ", catalogue::arr::outlay.width);
  leaveIf(refuseBudgetOutlay(in.outlay));
  in.residual = askNumber(ui, 6, "Residual value    : ", catalogue::arr::salvage.width);
  in.life = askNumber(ui, 7, "Estimated life    : ", catalogue::arr::life.width, lifeHint);
  leaveIf(refuseBudgetLife(in.life));
  // As for the net present value, the grid and computeArr must both see the clamped life.
  in.life = clampBudgetLife(in.life, nullptr);

  in.cashFlows = gridAmounts(ui, in.life);
  const ArrResult r = computeArr(in);

  eraseConfirmationLine(c);
  showResultAndWait(ui, 10, "AROR              :", percentPicture, r.rateOfReturnPercent);
}

}  // namespace

void capitalBudgetingScreen(Ui& ui) {
  runSubmenu(ui, " Capital Budgeting ", {lightGrey, lightRed},
             {
                 {"]  Net Present Value & Profit. Index", netPresentValue},
                 {"]  Accounting Rate of Return", accountingRateOfReturn},
             });
}

}  // namespace pvns
