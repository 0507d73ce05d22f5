#pragma once

#include "widgets/ui.h"

namespace pvns {

// Holding periods, expected returns and the perpetuity screen (menu 3).
void stockAnalysisScreen(Ui& ui);

}  // namespace pvns
