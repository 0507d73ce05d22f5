#pragma once

#include "widgets/ui.h"

namespace pvns {

// Bond value from face value, coupon rate, market rate and term (menu 4).
void bondValuationScreen(Ui& ui);

}  // namespace pvns
