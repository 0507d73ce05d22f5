/*
 * Supplies capitalBudgetingScreen, which ignores its Ui and returns at once.
 */
#include "calc/schedules/capital_budgeting.h"

namespace pvns {

void capitalBudgetingScreen(Ui&) {}

}  // namespace pvns
