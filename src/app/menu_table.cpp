/*
 * Builds the main menu's entries on the first call and hands out the same vector on later ones.
 * Each row ties the number typed on the menu to a label, the function that runs the screen and a
 * source path. MainMenu places an entry by its number, not by its position in the list, so numbers
 * must stay unique for each to have its own place and be reachable.
 */
#include "app/menu_table.h"

#include "app/reference_card.h"
#include "screens/bond_valuation.h"
#include "screens/calendar.h"
#include "screens/capital_budgeting.h"
#include "screens/cost_of_credit.h"
#include "screens/depreciation.h"
#include "screens/future_value.h"
#include "screens/inventory_eoq.h"
#include "screens/loan_amortization.h"
#include "screens/present_value.h"
#include "screens/required_return.h"
#include "screens/savings_planning.h"
#include "screens/stock_analysis.h"
#include "screens/worksheet.h"

namespace pvns {

const std::vector<MenuEntry>& menuTable() {
  // Labels and paths are views of string literals, which live as long as the program, so copies of
  // an entry stay valid too.
  static const std::vector<MenuEntry> table = {
      {1, "Future Value Functions", futureValueScreen, "src/screens/classic_menus.cpp"},
      {2, "Present Value Functions", presentValueScreen, "src/screens/classic_menus.cpp"},
      {3, "Stock Analysis", stockAnalysisScreen, "src/screens/classic_menus.cpp"},
      {4, "Bond Valuation", bondValuationScreen, "src/screens/classic_menus.cpp"},
      {5, "Capital Budgeting", capitalBudgetingScreen, "src/screens/classic_menus.cpp"},
      {6, "Measuring Required Rate of Return", requiredReturnScreen, "src/screens/classic_menus.cpp"},
      {7, "Loan Amortizatin Schedules", loanAmortizationScreen, "src/screens/loan_amortization.cpp"},
      {8, "Depreciation Schedules", depreciationScreen, "src/screens/depreciation.cpp"},
      {9, "Inventory-Management (EOQ)", inventoryEoqScreen, "src/screens/classic_menus.cpp"},
      {10, "Savings Planning (by annuity)", savingsPlanningScreen, "src/screens/classic_menus.cpp"},
      {11, "Cost of Credit and Money", costOfCreditScreen, "src/screens/classic_menus.cpp"},
      {12, "Calendar Functions", calendarScreen, "src/screens/calendar.cpp"},
      {13, "More Calculators", moreCalculatorsScreen, "src/screens/worksheet.cpp"},
      {referenceCardSelection, "Accounting Ratio Reference Card", referenceCardScreen, "src/app/reference_card.cpp"},
  };
  // The caller gets a reference to the shared table; runProgram passes it to MainMenu, whose
  // by-value parameter makes a copy of its own.
  return table;
}

}  // namespace pvns
