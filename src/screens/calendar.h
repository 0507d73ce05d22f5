#pragma once

#include "widgets/ui.h"

namespace pvns {

// Days between dates and the date some days away (menu 12).
void calendarScreen(Ui& ui);

}  // namespace pvns
