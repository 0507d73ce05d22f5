#pragma once

#include "widgets/ui.h"

namespace pvns {

// The yearly deposit that grows to a goal (menu 10).
void savingsPlanningScreen(Ui& ui);

}  // namespace pvns
