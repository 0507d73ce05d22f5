#pragma once

// A screen played off screen: its keys typed into a console that no terminal
// shows, and what it shows at each wait for a key read back as text.

#include <string>
#include <vector>

#include "cli/calculator.h"
#include "console/key_string.h"

namespace pvns::cli {

// Thrown when a screen does not come to its result the way the calculation
// said it would: a fault of this program, never of the user's values.
class ScreenDisagrees : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
