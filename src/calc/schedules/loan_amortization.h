#pragma once

#include "shell/ui.h"

namespace pvns {

// Yearly loan schedule over one or two pages (menu 7).
void loanAmortizationScreen(Ui& ui);

}  // namespace pvns
