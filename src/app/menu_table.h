#pragma once

// The one list of what the main menu offers. The menu draws its entries from
// it, dispatches on it, the tests walk it and the README's table of screens is
// checked against it: a new calculator is its own files plus one line here.

#include <vector>

#include "app/main_menu.h"

namespace pvns {

// Calculators 1-12 in menu order, 13 for those without a classic screen,
// then the reference card on F1.
const std::vector<MenuEntry>& menuTable();

}  // namespace pvns
