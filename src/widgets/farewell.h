#pragma once

#include <stdexcept>
#include <string_view>

#include "console/console.h"

namespace pvns {

// Unwinds from the farewell to main, which restores the terminal and ends.
class ProgramEnd : public std::exception {
 public:
  const char* what() const noexcept override { return "program ended"; }
};

// The farewell's words; the terminal writes them once more on the user's own
// screen after the program's screen has gone.
inline constexpr std::string_view thankYouLine = "Thank you for using Parvensa by Voskel";

// Clears the screen, plays ten falling tones, writes the thank-you line and
// ends the program.
[[noreturn]] void farewellAndExit(Console& console);

}  // namespace pvns
