#pragma once

#include "catalogue/declaration.h"
#include "screens/classic_screen.h"
#include "widgets/ui.h"

namespace pvns {

// Days between dates and the date some days away (menu 12).
void calendarScreen(Ui& ui);

// A calendar screen at its result: drawn over its submenu, as the screen is.
void drawCalendarResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                        const ResultRecord& result, const NextPage& nextPage);

}  // namespace pvns
