#include "screens/bond_valuation.h"

#include "finance/bond.h"
#include "screens/screen_kit.h"

namespace pvns {

void bondValuationScreen(Ui& ui) {
  drawScreenTitle(ui, " Bond Value ", yellow);
  BondInputs in{};
  in.principal = askNumber(ui, 5, "Principle Amount        : ", 6);
  leaveIf(refuseBondPrincipal(in.principal));
  in.couponRatePercent = askNumber(ui, 6, "Coupon Interest Rate (%): ", 5);
  in.marketRatePercent = askNumber(ui, 7, "Market Rate (%)         : ", 6);
  in.years = askNumber(ui, 8, "Years to Maturity       : ", 2);
  in.paymentsPerYear = askNumber(ui, 9, "# of interest  payments : ", 2, Hint{"(Per Year)", lightRed});
  showResultAndWait(ui, 11, "Bond Value              :", moneyPicture, computeBond(in).value);
}

}  // namespace pvns
