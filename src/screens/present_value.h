#pragma once

#include "widgets/ui.h"

namespace pvns {

// Present value of a sum, an annuity, a perpetuity and an uneven stream (menu 2).
void presentValueScreen(Ui& ui);

// The perpetuity screen; stock analysis offers the same one.
void perpetuityScreen(Ui& ui);

}  // namespace pvns
