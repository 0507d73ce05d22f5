#pragma once

#include "widgets/ui.h"

namespace pvns {

// Capital asset and arbitrage pricing models (menu 6).
void requiredReturnScreen(Ui& ui);

}  // namespace pvns
