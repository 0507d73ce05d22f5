#pragma once

// What the terminal is to show, cell by cell, in the terminal's own terms:
// colour numbers as the terminal knows them and the attributes it is to set.

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "terminal/colours.h"

namespace pvns {

struct Pen {
  short foreground = -1;  // -1: the terminal's own colour
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct FrameCell {
  unsigned char glyph = ' ';  // a CP437 code
  Pen pen;
  friend bool operator==(const FrameCell&, const FrameCell&) = default;
};

struct Frame {
  int rows = 0;
  int columns = 0;
  std::vector<FrameCell> cells;  // row by row
  int cursorRow = 0;             // from 0
  int cursorColumn = 0;
  bool cursorVisible = false;

  Frame() = default;
  Frame(int rowCount, int columnCount)
      : rows(rowCount), columns(columnCount), cells(static_cast<std::size_t>(rowCount * columnCount)) {}
  FrameCell& at(int row, int column) { return cells[static_cast<std::size_t>(row * columns + column)]; }
  const FrameCell& at(int row, int column) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
  friend bool operator==(const Frame&, const Frame&) = default;
};

// How PC colours become pens: by the terminal's colour depth, with blinking
// only where the terminal can blink.
struct PenRule {
  ColourDepth depth = ColourDepth::palette256;
  bool blinks = true;
};

Pen penFor(const Cell& cell, const PenRule& rule);

// The first `rowsShown` rows of the screen, with its cursor.
Frame frameOf(const Screen& screen, int rowsShown, const PenRule& rule);

// A whole terminal of `rows` x `columns` holding lines of plain text in the
// terminal's own colours, the cursor hidden.
Frame textFrame(int rows, int columns, const std::vector<std::string>& lines);

}  // namespace pvns
