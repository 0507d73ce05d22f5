/*
 * Supplies depreciationScreen, which ignores its Ui and returns at once.
 */
#include "calc/schedules/depreciation.h"

namespace pvns {

void depreciationScreen(Ui&) {}

}  // namespace pvns
