/*
 * Asks for the five figures of a bond on rows 5 to 9, one after another into a BondInputs, then
 * shows the value computeBond finds for them on row 11.
 */
#include "screens/bond_valuation.h"

#include "catalogue/time_value.h"
#include "finance/bond.h"
#include "screens/screen_kit.h"

namespace pvns {

void bondValuationScreen(Ui& ui) {
  drawScreenTitle(ui, " Bond Value ", yellow);
  BondInputs in{};
  in.principal = askNumber(ui, 5, "Principle Amount        : ", catalogue::bond::face.width);
  // The principal is checked as soon as it is typed, before the questions that follow it.
  leaveIf(refuseBondPrincipal(in.principal));
  in.couponRatePercent = askNumber(ui, 6, "Coupon Interest Rate (%): ", catalogue::bond::coupon.width);
  in.marketRatePercent = askNumber(ui, 7, "Market Rate (%)         : ", catalogue::bond::marketRate.width);
  in.years = askNumber(ui, 8, "Years to Maturity       : ", catalogue::bond::years.width);
  in.paymentsPerYear =
      askNumber(ui, 9, "# of interest  payments : ", catalogue::bond::perYear.width, Hint{"(Per Year)", lightRed});
  showResultAndWait(ui, 11, "Bond Value              :", moneyPicture, computeBond(in).value);
}

}  // namespace pvns
