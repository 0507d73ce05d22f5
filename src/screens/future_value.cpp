#include "screens/future_value.h"

#include "finance/core_routines.h"
#include "console/screen.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void futureValueOfSum(Ui& ui) {
  drawScreenTitle(ui, " Future Value ", yellow);
  Real P = askNumber(ui, 5, "Principle Amount   : ", 6);
  Real r = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  Real n = askNumber(ui, 7, "Number of years    : ", 2);
  Real m = askNumber(ui, 8, "Compounds per year : ", 2, Hint{"(99 = Continuous Compounding)", lightRed});
  if (m < 1) m = 1;
  Real FV;
  fvOfSum(P, r, m, n, FV);
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, FV);
}

void futureValueOfAnnuity(Ui& ui) {
  drawScreenTitle(ui, " Compound an Annuity ", yellow);
  Real A = askNumber(ui, 5, "Annuity Value      : ", 6);
  Real r = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  Real n = askNumber(ui, 7, "Number of years    : ", 2);
  Real m = askNumber(ui, 8, "# Payments per year: ", 2, Hint{"(of the annuity)", lightCyan});
  Real FV;
  fvOfAnnuity(A, r, m, n, FV);
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, FV);
}

void futureValueOfSavingsAccount(Ui& ui) {
  drawScreenTitle(ui, " Future Value of a savings account with (annuity) deposits  (ie: IRA) ", yellow);
  Real B = askNumber(ui, 5, "Balance in account : ", 7);
  if (B < 1) returnToMenu();
  Real mb = askNumber(ui, 6, "Compounds per year : ", 2, Hint{"(on retirement account)", lightBlue});
  Real r = askNumber(ui, 7, "Interest Rate (%)  : ", 5);
  Real D = askNumber(ui, 8, "Annuity Payment    : ", 6);
  Real md = askNumber(ui, 9, "# Payments per year: ", 2, Hint{"(of the annuity)", lightCyan});
  Real n = askNumber(ui, 10, "Number of years    : ", 2, Hint{"(for analysis)", lightRed});
  // fvOfSum rewrites the rate and the years; the deposits need them as typed.
  Real rd = r;
  Real nd = n;
  Real S;
  fvOfSum(B, r, mb, n, S);
  Real A;
  fvOfAnnuity(D, rd, md, nd, A);
  Real FV = A + S;
  showResultAndWait(ui, 12, "Future Value of IRA:", moneyPicture, FV);
}

}  // namespace

void futureValueScreen(Ui& ui) {
  const Real selection = showSubmenu(ui, " Future Value Functions ",
                                     {
                                         "]  Future Value of a Sum",
                                         "]  Future Value of an Annuity",
                                         "]  FV of savings account with an annunity  (ie: IRAs)",
                                     },
                                     yellow, lightBlue);
  if (selection == 1) {
    futureValueOfSum(ui);
  } else if (selection == 2) {
    futureValueOfAnnuity(ui);
  } else if (selection == 3) {
    futureValueOfSavingsAccount(ui);
  }
}

}  // namespace pvns
