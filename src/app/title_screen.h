#pragma once

#include <string_view>

#include "console/console.h"

namespace pvns {

inline constexpr std::string_view versionText = "2.00";

// The boxed title with a running clock; any key (consumed) dismisses it.
// Leaves colours 10 on 0 and the cursor hidden.
void showTitleScreen(Console& console);

}  // namespace pvns
