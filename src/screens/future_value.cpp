#include "screens/future_value.h"

#include "finance/future_value.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void futureValueOfSum(Ui& ui) {
  drawScreenTitle(ui, " Future Value ", yellow);
  FvSumInputs in{};
  in.principal = askNumber(ui, 5, "Principle Amount   : ", 6);
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  in.years = askNumber(ui, 7, "Number of years    : ", 2);
  in.compoundsPerYear = askNumber(ui, 8, "Compounds per year : ", 2, Hint{"(99 = Continuous Compounding)", lightRed});
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, computeFvSum(in).futureValue);
}

void futureValueOfAnnuity(Ui& ui) {
  drawScreenTitle(ui, " Compound an Annuity ", yellow);
  FvAnnuityInputs in{};
  in.payment = askNumber(ui, 5, "Annuity Value      : ", 6);
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  in.years = askNumber(ui, 7, "Number of years    : ", 2);
  in.paymentsPerYear = askNumber(ui, 8, "# Payments per year: ", 2, Hint{"(of the annuity)", lightCyan});
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, computeFvAnnuity(in).futureValue);
}

void futureValueOfSavingsAccount(Ui& ui) {
  drawScreenTitle(ui, " Future Value of a savings account with (annuity) deposits  (ie: IRA) ", yellow);
  FvAccountInputs in{};
  in.balance = askNumber(ui, 5, "Balance in account : ", 7);
  leaveIf(refuseFvAccountBalance(in.balance));
  in.compoundsPerYear = askNumber(ui, 6, "Compounds per year : ", 2, Hint{"(on retirement account)", lightBlue});
  in.ratePercent = askNumber(ui, 7, "Interest Rate (%)  : ", 5);
  in.deposit = askNumber(ui, 8, "Annuity Payment    : ", 6);
  in.depositsPerYear = askNumber(ui, 9, "# Payments per year: ", 2, Hint{"(of the annuity)", lightCyan});
  in.years = askNumber(ui, 10, "Number of years    : ", 2, Hint{"(for analysis)", lightRed});
  showResultAndWait(ui, 12, "Future Value of IRA:", moneyPicture, computeFvAccount(in).futureValue);
}

}  // namespace

void futureValueScreen(Ui& ui) {
  runSubmenu(ui, " Future Value Functions ", {yellow, lightBlue},
             {
                 {"]  Future Value of a Sum", futureValueOfSum},
                 {"]  Future Value of an Annuity", futureValueOfAnnuity},
                 {"]  FV of savings account with an annunity  (ie: IRAs)", futureValueOfSavingsAccount},
             });
}

}  // namespace pvns
