#pragma once

#include "widgets/ui.h"

namespace pvns {

// Net present value with profitability index, and accounting rate of return (menu 5).
void capitalBudgetingScreen(Ui& ui);

}  // namespace pvns
