#pragma once

// Every calculator, in the order `pvns list` shows them: the classic screens'
// in the order of the main menu, then those the screens lack. Each group's
// header declares its calculators as `const Calculator& calculator()`, built
// on the first call and kept to the end: a run builds only what it uses.

#include <span>
#include <string_view>

#include "catalogue/declaration.h"

namespace pvns::catalogue {

// Builds every calculator (for lists, help and completion).
std::span<const Calculator* const> calculators();

// The calculators the classic screens lack, in groups of a kind, in the order
// of `pvns list`; the full screen lists them as worksheets.
struct Group {
  std::string_view title;
  std::span<const Calculator* const> calculators;
};
std::span<const Group> groupsWithoutScreens();
// nullptr when no calculator has that name; builds only the one found.
const Calculator* findCalculator(std::string_view name);

}  // namespace pvns::catalogue
