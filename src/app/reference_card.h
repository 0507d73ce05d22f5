#pragma once

#include "widgets/ui.h"

namespace pvns {

// Ten accounting ratios drawn as fractions; any key returns to the main menu.
[[noreturn]] void referenceCardScreen(Ui& ui);

}  // namespace pvns
