/*
 * Asks for and shows three future value calculations, offered from one submenu. Each screen fills
 * an input struct field by field, then passes the computed value to `showResultAndWait`. Field
 * widths come from the catalogue's declarations, so the entry limits follow a change made there,
 * while prompts and rows are set here.
 */
#include "screens/future_value.h"

#include "catalogue/time_value.h"
#include "finance/future_value.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void futureValueOfSum(Ui& ui) {
  drawScreenTitle(ui, " Future Value ", yellow);
  // The braces zero the struct, so no field is read uninitialised if one is added without a
  // question for it.
  FvSumInputs in{};
  in.principal = askNumber(ui, 5, "Principle Amount   : ", catalogue::fvSum::principal.width);
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", catalogue::fvSum::rate.width);
  in.years = askNumber(ui, 7, "Number of years    : ", catalogue::fvSum::years.width);
  // An answer of 99 is stored like any other number; this screen does not treat it apart, so its
  // meaning rests with `computeFvSum`.
  in.compoundsPerYear = askNumber(ui, 8, "Compounds per year : ", catalogue::fvSum::compoundsPerYear.width,
                                  Hint{"(99 = Continuous Compounding)", lightRed});
  // The value is computed before the call draws anything, so a calculation that throws leaves no
  // result line behind.
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, computeFvSum(in).futureValue);
}

void futureValueOfAnnuity(Ui& ui) {
  drawScreenTitle(ui, " Compound an Annuity ", yellow);
  FvAnnuityInputs in{};
  in.payment = askNumber(ui, 5, "Annuity Value      : ", catalogue::fvAnnuity::payment.width);
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", catalogue::fvAnnuity::rate.width);
  in.years = askNumber(ui, 7, "Number of years    : ", catalogue::fvAnnuity::years.width);
  // The hint tells the user that this count belongs to the payments; it is the only frequency this
  // screen asks for.
  in.paymentsPerYear = askNumber(ui, 8, "# Payments per year: ", catalogue::fvAnnuity::perYear.width,
                                 Hint{"(of the annuity)", lightCyan});
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, computeFvAnnuity(in).futureValue);
}

void futureValueOfSavingsAccount(Ui& ui) {
  drawScreenTitle(ui, " Future Value of a savings account with (annuity) deposits  (ie: IRA) ", yellow);
  FvAccountInputs in{};
  in.balance = askNumber(ui, 5, "Balance in account : ", catalogue::fvAccount::balance.width);
  // The only check among these three screens. It comes straight after the balance, so a refused
  // one ends the screen before the other five questions.
  leaveIf(refuseFvAccountBalance(in.balance));
  in.compoundsPerYear = askNumber(ui, 6, "Compounds per year : ", catalogue::fvAccount::compoundsPerYear.width,
                                  Hint{"(on retirement account)", lightBlue});
  in.ratePercent = askNumber(ui, 7, "Interest Rate (%)  : ", catalogue::fvAccount::rate.width);
  in.deposit = askNumber(ui, 8, "Annuity Payment    : ", catalogue::fvAccount::deposit.width);
  // Kept apart from `compoundsPerYear`: deposits may come at another rhythm than the account's
  // compounding, for example 12 against 4.
  in.depositsPerYear = askNumber(ui, 9, "# Payments per year: ", catalogue::fvAccount::perYear.width,
                                 Hint{"(of the annuity)", lightCyan});
  in.years =
      askNumber(ui, 10, "Number of years    : ", catalogue::fvAccount::years.width, Hint{"(for analysis)", lightRed});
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
