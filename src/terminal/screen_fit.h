#pragma once

// How the 80 x 25 screen fits the terminal. Many terminals open at 80 x 24:
// there row 25, which holds only the version line, is left out. A smaller
// terminal shows a one-line notice until it is large enough again.

#include <algorithm>
#include <string>
#include <vector>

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

// The notice, word-wrapped to the terminal's width and cut to its height:
// what is wrong, then how to go on or get out (the signal keys still work).
inline std::vector<std::string> tooSmallNotice(int terminalRows, int terminalColumns) {
  const std::string sentences[] = {"Parvensa needs 80 x 24; this terminal is " + std::to_string(terminalColumns) +
                                       " x " + std::to_string(terminalRows) + ".",
                                   "Make it larger to go on, or press Ctrl+C to quit."};
  const auto width = static_cast<std::size_t>(std::max(terminalColumns, 1));
  std::vector<std::string> lines;
  for (const std::string& sentence : sentences) {
    std::string line;
    std::size_t at = 0;
    while (at < sentence.size()) {
      const std::size_t end = std::min(sentence.find(' ', at), sentence.size());
      std::string word = sentence.substr(at, end - at);
      at = end + 1;
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
      while (line.size() > width) {  // a word wider than the terminal: cut into pieces
        lines.push_back(line.substr(0, width));
        line.erase(0, width);
      }
    }
    if (!line.empty()) lines.push_back(line);
  }
  if (lines.size() > static_cast<std::size_t>(std::max(terminalRows, 0)))
    lines.resize(static_cast<std::size_t>(std::max(terminalRows, 0)));
  return lines;
}

}  // namespace pvns
