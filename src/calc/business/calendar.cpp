#include "calc/business/calendar.h"

namespace pvns {

void calendarScreen(Ui&) {}

}  // namespace pvns
