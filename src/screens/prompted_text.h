#pragma once

// An input line like askNumber's, for the screens that look at the typed text
// itself: an empty field there leaves for the main menu, and dates are text.

#include <optional>
#include <string>
#include <string_view>

#include "screens/screen_kit.h"

namespace pvns {

// The hint (if any) at (row, hint column) with a line end, the prompt at
// (row, column) in yellow, then a field of `width` at the cursor. Yields the
// text as the field returns it.
std::string askText(Ui& ui, int row, int column, std::string_view prompt, int width,
                    std::optional<Hint> hint = std::nullopt, NumberField field = {});

// The typed text, or straight back to the main menu when the field was left
// empty.
std::string requireText(std::string text);

}  // namespace pvns
