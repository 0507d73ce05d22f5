#pragma once

#include "widgets/ui.h"

namespace pvns {

// Future value of a sum, of an annuity and of a savings account (menu 1).
void futureValueScreen(Ui& ui);

}  // namespace pvns
