#pragma once

#include "widgets/ui.h"

namespace pvns {

// Economic order quantity (menu 9).
void inventoryEoqScreen(Ui& ui);

}  // namespace pvns
