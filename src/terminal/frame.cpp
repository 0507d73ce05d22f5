/*
 * Turns a screen of PC cells, or lines of plain text, into a grid of CP437 glyphs and pens.
 * frameOf asks penFor for each cell's pen, while textFrame leaves the default pen.
 */
#include "terminal/frame.h"

#include <algorithm>

namespace pvns {

Pen penFor(const Cell& cell, const PenRule& rule) {
  const TerminalColours colours = terminalColours(rule.depth, cell.foreground, cell.background);
  Pen pen;
  // Without colour both stay -1, the terminal's own; bold and reverse still apply.
  if (rule.depth != ColourDepth::none) {
    pen.foreground = colours.foreground;
    pen.background = colours.background;
  }
  pen.bold = colours.bold;
  pen.reverse = colours.reverse;
  pen.blink = cell.blink && rule.blinks;
  return pen;
}

Frame frameOf(const Screen& screen, int rowsShown, const PenRule& rule) {
  const int rows = std::clamp(rowsShown, 0, screenRows);
  Frame frame(rows, screenColumns);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < screenColumns; ++column) {
      // The screen counts from 1, the frame from 0.
      const Cell& cell = screen.cell(row + 1, column + 1);
      frame.at(row, column) = {cell.code, penFor(cell, rule)};
    }
  // Past the end of a row the cursor waits on its last cell.
  frame.cursorRow = std::min(screen.rawCursorRow(), std::max(rows, 1)) - 1;
  frame.cursorColumn = std::min(screen.rawCursorColumn(), screenColumns) - 1;
  // With 20 rows shown and the cursor on row 23, cursorRow is clamped to 19, so the cursor must be
  // hidden.
  frame.cursorVisible = screen.cursorVisible() && screen.rawCursorRow() <= rows;
  return frame;
}

Frame textFrame(int rows, int columns, const std::vector<std::string>& lines) {
  Frame frame(std::max(rows, 0), std::max(columns, 0));
  // Text beyond the frame is cut off; cells without text stay blank.
  for (int row = 0; row < frame.rows && row < static_cast<int>(lines.size()); ++row) {
    const std::string& line = lines[static_cast<std::size_t>(row)];
    for (int column = 0; column < frame.columns && column < static_cast<int>(line.size()); ++column)
      frame.at(row, column).glyph = static_cast<unsigned char>(line[static_cast<std::size_t>(column)]);
  }
  return frame;
}

}  // namespace pvns
