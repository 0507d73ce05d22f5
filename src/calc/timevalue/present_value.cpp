/*
 * Supplies presentValueScreen, which ignores its Ui and returns at once.
 */
#include "calc/timevalue/present_value.h"

namespace pvns {

void presentValueScreen(Ui&) {}

}  // namespace pvns
