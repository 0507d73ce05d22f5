#pragma once

#include "widgets/ui.h"

namespace pvns {

// Annual percentage rate, cost of credit and of forgone discounts (menu 11).
void costOfCreditScreen(Ui& ui);

}  // namespace pvns
