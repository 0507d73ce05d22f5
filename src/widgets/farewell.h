#pragma once

#include <stdexcept>

#include "console/console.h"

namespace pvns {

// Unwinds from the farewell to main, which restores the terminal and ends.
class ProgramEnd : public std::exception {
 public:
  const char* what() const noexcept override { return "program ended"; }
};

// Clears the screen, plays ten falling tones, writes the thank-you line and
// ends the program.
[[noreturn]] void farewellAndExit(Console& console);

}  // namespace pvns
