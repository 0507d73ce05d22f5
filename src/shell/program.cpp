/*
 * Sets up the editor and the Ui that the screens work with, shows the title screen once and then
 * hands control to the main menu. The menu is given a table from selection number to screen
 * function, so a screen is reached only through its entry there.
 */
#include "shell/program.h"

#include "calc/business/calendar.h"
#include "calc/business/cost_of_credit.h"
#include "calc/business/inventory_eoq.h"
#include "calc/business/required_return.h"
#include "calc/schedules/capital_budgeting.h"
#include "calc/schedules/depreciation.h"
#include "calc/schedules/loan_amortization.h"
#include "calc/timevalue/bond_valuation.h"
#include "calc/timevalue/future_value.h"
#include "calc/timevalue/present_value.h"
#include "calc/timevalue/savings_planning.h"
#include "calc/timevalue/stock_analysis.h"
#include "shell/main_menu.h"
#include "shell/reference_card.h"
#include "shell/title_screen.h"

namespace pvns {

void runProgram(Console& console) {
  FieldEditor editor(console);
  Ui ui{console, editor};
  // From here on a calculation error only ever leads to the main menu.
  try {
    // An error raised by the title screen is dropped and the menu opens all the same. menu.run
    // stands outside this try, so errors from the menu are not caught here.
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
