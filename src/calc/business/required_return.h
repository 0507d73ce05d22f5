#pragma once

#include "shell/ui.h"

namespace pvns {

// Capital asset and arbitrage pricing models (menu 6).
void requiredReturnScreen(Ui& ui);

}  // namespace pvns
