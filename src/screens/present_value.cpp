/*
 * Asks for the inputs of four present value calculations, one field a row, and shows each answer
 * in the money picture. A screen fills an input struct in prompt order, passes it to its compute
 * function and ends in showResultAndWait, which does not return. Where an input can be refused,
 * leaveIf throws before the next prompt appears.
 */
#include "screens/present_value.h"

#include "catalogue/time_value.h"
#include "finance/present_value.h"
#include "screens/screen_kit.h"
#include "widgets/cash_flow_grid.h"

namespace pvns {

namespace {

void presentValueOfSum(Ui& ui) {
  drawScreenTitle(ui, " Present Value ", yellow);
  PvSumInputs in{};
  in.futureValue = askNumber(ui, 5, "Future Value       : ", catalogue::pvSum::futureValue.width);
  in.ratePercent = askNumber(ui, 6, "Discount Rate (%)  : ", catalogue::pvSum::rate.width);
  in.years = askNumber(ui, 7, "Number of years    : ", catalogue::pvSum::years.width);
  // The typed number goes to computePvSum unchanged, 99 included; the screen itself does not treat
  // it specially.
  in.compoundsPerYear = askNumber(ui, 8, "Compounds per year : ", catalogue::pvSum::compoundsPerYear.width,
                                  Hint{"(99 = Continuous Compounding)", lightRed});
  showResultAndWait(ui, 11, "Present Value      :", moneyPicture, computePvSum(in).presentValue);
}

void presentValueOfAnnuity(Ui& ui) {
  drawScreenTitle(ui, " Present Value of an Annuity ", yellow);
  PvAnnuityInputs in{};
  in.payment = askNumber(ui, 5, "Annuity Value      : ", catalogue::pvAnnuity::payment.width);
  in.ratePercent = askNumber(ui, 6, "Discount Rate (%)  : ", catalogue::pvAnnuity::rate.width);
  in.years = askNumber(ui, 7, "Number of years    : ", catalogue::pvAnnuity::years.width);
  in.paymentsPerYear = askNumber(ui, 8, "# Payments per year: ", catalogue::pvAnnuity::perYear.width,
                                 Hint{"(of the annuity)", lightCyan});
  showResultAndWait(ui, 11, "Present Value      :", moneyPicture, computePvAnnuity(in).presentValue);
}

// The period must be settled before the grid opens, because the grid is run with it.
void presentValueOfUnevenStream(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Present Value of an Uneven Stream", yellow);
  PvStreamInputs in{};
  in.years = askNumber(ui, 5, "Cashflow period   : ", catalogue::pvStream::years.width,
                       Hint{"in Years  [20 Maximum]", lightCyan});
  // The refusal looks at the number as typed, so it has to come before the clamp replaces it.
  leaveIf(refusePvStreamYears(in.years));
  in.years = clampPvStreamYears(in.years, nullptr);
  in.ratePercent =
      defaultPvStreamRate(askNumber(ui, 6, "Discount Rate (%) : ", catalogue::pvStream::rate.width), nullptr);

  // The grid fills this array in place, and the array starts out zeroed.
  CashFlows flows{};
  CashFlowGrid(ui).run(in.years, flows);
  // Index 0 is skipped, so flows[1] becomes cashFlows[0]. Everything after it is copied, whatever
  // the number of years.
  in.cashFlows.assign(flows.begin() + 1, flows.end());
  const PresentValueResult result = computePvStream(in);

  // Row 10 is prepared before the result goes there. The marker at column 38 must also be written
  // first, since nothing after showResultAndWait runs.
  eraseConfirmationLine(c);
  writeColoured(c, 10, 38, {{"[Uneven Stream]", yellow}}, true);
  showResultAndWait(ui, 10, "Present Value     :", moneyPicture, result.presentValue);
}

}  // namespace

// A refused amount leaves at once, so the rate is never asked for.
void perpetuityScreen(Ui& ui) {
  drawScreenTitle(ui, " Perpetuity Value ", yellow);
  PerpetuityInputs in{};
  in.amount = askNumber(ui, 5, "Perpetuity Amount  : ", catalogue::perpetuity::amount.width);
  leaveIf(refusePerpetuityAmount(in.amount));
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", catalogue::perpetuity::rate.width);
  leaveIf(refusePerpetuityRate(in.ratePercent));
  showResultAndWait(ui, 9, "Perpituity Value   :", moneyPicture, computePerpetuity(in).presentValue);
}

void presentValueScreen(Ui& ui) {
  // No options are given, so a refused input in any of these screens leads to the main menu and
  // not back to this list.
  runSubmenu(ui, " Present Value Functions ", {lightCyan, yellow},
             {
                 {"]  Present Value of a Sum", presentValueOfSum},
                 {"]  Present Value of an Annuity", presentValueOfAnnuity},
                 {"]  Present Value of a Perpituity", perpetuityScreen},
                 {"]  Present Value of an Uneven Stream", presentValueOfUnevenStream},
             });
}

}  // namespace pvns
