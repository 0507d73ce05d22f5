#include "screens/bond_valuation.h"

#include "finance/core_routines.h"
#include "console/screen.h"
#include "screens/screen_kit.h"

namespace pvns {

void bondValuationScreen(Ui& ui) {
  drawScreenTitle(ui, " Bond Value ");
  ui.console.setColour(yellow, black);
  Real F = askNumber(ui, 5, "Principle Amount        : ", 6);
  if (F < 1) returnToMenu();
  Real q = askNumber(ui, 6, "Coupon Interest Rate (%): ", 5);
  Real r = askNumber(ui, 7, "Market Rate (%)         : ", 6);
  Real n = askNumber(ui, 8, "Years to Maturity       : ", 2);
  Real m = askNumber(ui, 9, "# of interest  payments : ", 2, Hint{"(Per Year)", lightRed});
  // pvOfSum rewrites the market rate; the coupons are discounted at it as typed.
  Real rc = r;
  Real P1;
  pvOfSum(F, r, m, n, P1);
  // The coupon rate is yearly, so each of the m payments a year carries a
  // share of it. m is read after pvOfSum has turned 0 into 1; the chain is
  // rounded once.
  Real C = F * q * percentFactor / m;
  Real P2;
  pvOfAnnuity(C, rc, m, n, P2);
  Real V = P2 + P1;
  showResultAndWait(ui, 11, "Bond Value              :", moneyPicture, V);
}

}  // namespace pvns
