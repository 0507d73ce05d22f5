#pragma once

// A screen played off screen: its keys typed into a console that no terminal
// shows, and what it shows at each wait for a key read back as text. The text
// format of a calculator with a screen is its screen, so no layout is written
// twice.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/declaration.h"
#include "console/key_string.h"
#include "widgets/ui.h"

namespace pvns::cli {

// Thrown when a screen does not come to its result the way the calculation
// said it would: a fault of this program, never of the user's values.
class ScreenDisagrees : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using ScreenFunction = void (*)(Ui&);

// The main-menu screen that shows a calculator's result, and the submenu
// choice typed before its fields ("" when it has none).
struct ScreenOf {
  const catalogue::Calculator* calculator;
  ScreenFunction screen;
  std::string_view submenu;
};

// nullptr for a calculator without a screen.
const ScreenOf* screenOf(const catalogue::Calculator& calculator);

// What a user types from the calculator's main-menu screen on, given the
// inputs: the submenu choice, each field ended by Enter (a field that opens
// with a text is cleared first when the value differs), the grid's amounts
// and its "are you satisfied" answer.
std::vector<KeyString> keysFor(const ScreenOf& screen, const catalogue::Givens& given);

// Runs `screen` with `keys` typed ahead, then answers each wait for a key with
// a blank until the screen goes back to the main menu. Yields the screen as it
// stood at each of those waits, one text of 25 rows (UTF-8, trailing blanks
// removed) per wait.
std::vector<std::vector<std::string>> playScreen(ScreenFunction screen, const std::vector<KeyString>& keys);

// The pages as one listing: the first page from its first row that holds
// anything, each later page from its first row that changed, up to each page's
// last row that holds anything.
std::vector<std::string> listing(const std::vector<std::vector<std::string>>& pages);

}  // namespace pvns::cli
