#pragma once

// The 25 x 80 text screen as the program sees it: cells, current colours and the
// cursor, with the wrap, line-end and scroll rules every screen is drawn by.
// Pure: no terminal, no I/O.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/colours.h"

namespace pvns {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
// Rows 1-24 clear and scroll; row 25 keeps what was written there.
inline constexpr int textRegionRows = 24;

struct Cell {
  unsigned char code = ' ';
  std::uint8_t foreground = lightGrey;  // 0-15
  std::uint8_t background = black;      // 0-7
  bool blink = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen();

  void clear();
  void setColour(int foreground, int background);
  void setForeground(int foreground);
  void setBackground(int background);
  void moveCursor(int row, int column);
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  void writeText(std::string_view cp437);
  void writeLine(std::string_view cp437 = {});

  // Where the next character would go; past the end of a row that is column 1
  // of the next row (row 24 at most), without scrolling.
  int cursorRow() const;
  int cursorColumn() const;

  // The raw cursor, column 81 when past the end; for presenting the screen.
  int rawCursorRow() const { return row_; }
  int rawCursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  // Row text as CP437 codes, 80 characters.
  std::string rowText(int row) const;

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * screenColumns + (column - 1));
  }
  Cell blankCell() const;
  void lineEnd();
  void put(unsigned char code);

  std::array<Cell, screenRows * screenColumns> cells_;
  int foreground_ = lightGrey;  // 0-31, 16-31 blinking
  int background_ = black;
  int row_ = 1;
  int column_ = 1;  // 81 = past the end
  bool cursorVisible_ = true;
};

}  // namespace pvns
