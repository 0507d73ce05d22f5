/*
 * Asks for a savings goal, rate, term and payments a year, then shows the payment that reaches the
 * goal.
 */
#include "screens/savings_planning.h"

#include "catalogue/time_value.h"
#include "finance/savings_plan.h"
#include "screens/screen_kit.h"

namespace pvns {

// The first three inputs are each checked before the next prompt, so a refused goal leaves without
// asking for the rate. The payments a year go straight into the computation.
void savingsPlanningScreen(Ui& ui) {
  drawScreenTitle(ui, " Payment Required for Future Sum  (by Annuity) ", yellow);
  SavingsPlanInputs in{};
  in.target = askNumber(ui, 5, "Amount to Save for : ", catalogue::savingsPlan::target.width);
  leaveIf(refuseSavingsTarget(in.target));
  in.ratePercent = askNumber(ui, 6, "Interest Rate (%)  : ", catalogue::savingsPlan::rate.width);
  leaveIf(refuseSavingsRate(in.ratePercent));
  in.years = askNumber(ui, 7, "# of years to save : ", catalogue::savingsPlan::years.width);
  leaveIf(refuseSavingsYears(in.years));
  in.paymentsPerYear = askNumber(ui, 8, "# Payments per year: ", catalogue::savingsPlan::perYear.width,
                                 Hint{"(of the required annuity)", lightCyan});
  showResultAndWait(ui, 10, "Payment Required   :", moneyPicture, computeSavingsPlan(in).payment);
}

}  // namespace pvns
