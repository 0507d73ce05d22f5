#pragma once

// How the 80 x 25 screen fits the terminal. Many terminals open at 80 x 24:
// there row 25, which holds only the version line, is left out. A smaller
// terminal shows a one-line notice until it is large enough again.

#include <algorithm>
#include <string>

#include "console/screen.h"

namespace pvns {

inline constexpr int smallestRows = screenRows - 1;

struct ScreenFit {
  bool fits = false;
  int rowsShown = 0;  // 24 or 25 when it fits
  friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

inline ScreenFit screenFit(int terminalRows, int terminalColumns) {
  if (terminalRows < smallestRows || terminalColumns < screenColumns) return {};
  return {true, std::min(terminalRows, screenRows)};
}

// The notice, cut to the terminal's width.
inline std::string tooSmallNotice(int terminalRows, int terminalColumns) {
  std::string text = "Parvensa needs 80 x 24; this terminal is " + std::to_string(terminalColumns) + " x " +
                     std::to_string(terminalRows) + ".";
  if (terminalColumns >= 0 && text.size() > static_cast<std::size_t>(terminalColumns))
    text.resize(static_cast<std::size_t>(terminalColumns));
  return text;
}

}  // namespace pvns
