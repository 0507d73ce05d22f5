/*
 * Supplies savingsPlanningScreen, which ignores its Ui and returns at once.
 */
#include "calc/timevalue/savings_planning.h"

namespace pvns {

void savingsPlanningScreen(Ui&) {}

}  // namespace pvns
