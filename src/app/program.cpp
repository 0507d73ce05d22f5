#include "app/program.h"

#include "screens/calendar.h"
#include "screens/cost_of_credit.h"
#include "screens/inventory_eoq.h"
#include "screens/required_return.h"
#include "screens/capital_budgeting.h"
#include "screens/depreciation.h"
#include "screens/loan_amortization.h"
#include "screens/bond_valuation.h"
#include "screens/future_value.h"
#include "screens/present_value.h"
#include "screens/savings_planning.h"
#include "screens/stock_analysis.h"
#include "app/main_menu.h"
#include "app/reference_card.h"
#include "app/title_screen.h"

namespace pvns {

void runProgram(Console& console) {
  FieldEditor editor(console);
  Ui ui{console, editor};
  // From here on a calculation error only ever leads to the main menu.
  try {
    showTitleScreen(console);
  } catch (const CalculationError&) {
  }
  MainMenu menu(ui, {
                        {1, futureValueScreen},
                        {2, presentValueScreen},
                        {3, stockAnalysisScreen},
                        {4, bondValuationScreen},
                        {5, capitalBudgetingScreen},
                        {6, requiredReturnScreen},
                        {7, loanAmortizationScreen},
                        {8, depreciationScreen},
                        {9, inventoryEoqScreen},
                        {10, savingsPlanningScreen},
                        {11, costOfCreditScreen},
                        {12, calendarScreen},
                        {referenceCardSelection, referenceCardScreen},
                    });
  menu.run();
}

}  // namespace pvns
