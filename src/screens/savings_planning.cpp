#include "screens/savings_planning.h"

#include "finance/core_routines.h"
#include "console/screen.h"
#include "screens/screen_kit.h"

namespace pvns {

void savingsPlanningScreen(Ui& ui) {
  drawScreenTitle(ui, " Payment Required for Future Sum  (by Annuity) ");
  ui.console.setColour(yellow, black);
  Real F = askNumber(ui, 5, "Amount to Save for : ", 6);
  if (F == 0) returnToMenu();
  Real r = askNumber(ui, 6, "Interest Rate (%)  : ", 5);
  if (r == 0) returnToMenu();
  Real n = askNumber(ui, 7, "# of years to save : ", 2);
  if (n == 0) returnToMenu();
  Real m = askNumber(ui, 8, "# Payments per year: ", 2, Hint{"(of the required annuity)", lightCyan});
  if (m < 1) m = 1;
  // What a payment of 1 a period grows to; the target divided by it is the payment.
  Real u = 1;
  Real G;
  fvOfAnnuity(u, r, m, n, G);
  Real payment = F / G;
  showResultAndWait(ui, 10, "Payment Required   :", moneyPicture, payment);
}

}  // namespace pvns
