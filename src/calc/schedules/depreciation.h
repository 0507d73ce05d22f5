#pragma once

#include "shell/ui.h"

namespace pvns {

// Straight-line, declining-balance and sum-of-the-years'-digits schedules (menu 8).
void depreciationScreen(Ui& ui);

}  // namespace pvns
