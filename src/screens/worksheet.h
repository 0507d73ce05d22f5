#pragma once

// The full screen's way to every calculator the classic screens lack: a
// submenu drawn from the catalogue, and for each calculator a worksheet drawn
// from its declaration. A new calculator shows here with no code of its own.

#include <span>

#include "catalogue/catalogue.h"
#include "widgets/ui.h"

namespace pvns {

// Items one submenu holds: rows 5-22, and its selection on row 24.
inline constexpr std::size_t mostSubmenuItems = 18;

// Every calculator of the groups on one submenu while they fit, else one item
// a group, each a submenu of its own. A number that is no item goes back to
// the main menu at once.
[[noreturn]] void moreCalculatorsSubmenu(Ui& ui, std::span<const catalogue::Group> groups);
// The catalogue's calculators without a classic screen.
[[noreturn]] void moreCalculatorsScreen(Ui& ui);

// The title bar, a field an input, then the results, the rows a page at a
// time and the totals, and a key back to the main menu. An input the
// calculation refuses is named in words on a row of its own in light red, as
// the command line names it; a key then goes back to the main menu.
[[noreturn]] void worksheetScreen(Ui& ui, const catalogue::Calculator& calculator);

}  // namespace pvns
