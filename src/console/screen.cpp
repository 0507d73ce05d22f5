/*
 * Models a text screen as one row-by-row array of cells plus a current colour and a cursor. Text
 * passes through put, which stamps the current colours on each character and calls lineEnd first
 * when the cursor already stands past the last column. A row filled to its end therefore wraps or
 * scrolls only when something more is written.
 */
#include "console/screen.h"

#include <algorithm>

#include "numbers/real.h"

namespace pvns {

Screen::Screen() { cells_.fill(Cell{}); }

Cell Screen::blankCell() const {
  // The low four bits are the colour and the rest becomes the blink flag: foreground 20 gives
  // colour 4, blinking.
  return Cell{' ', static_cast<std::uint8_t>(foreground_ & 15), static_cast<std::uint8_t>(background_),
              foreground_ >= blinking};
}

void Screen::clear() {
  std::fill_n(cells_.begin(), textRegionRows * screenColumns, blankCell());
  row_ = 1;
  column_ = 1;
}

void Screen::setColour(int foreground, int background) {
  setForeground(foreground);
  setBackground(background);
}

void Screen::setForeground(int foreground) {
  if (foreground < 0 || foreground > 31) raiseCalculationError();
  foreground_ = foreground;
}

void Screen::setBackground(int background) {
  if (background < 0 || background > 7) raiseCalculationError();
  background_ = background;
}

void Screen::moveCursor(int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns) raiseCalculationError();
  row_ = row;
  column_ = column;
}

void Screen::lineEnd() {
  column_ = 1;
  // A cursor on row 25 takes this branch too: rows 1-24 scroll and the cursor comes back to row
  // 24.
  if (row_ >= textRegionRows) {
    std::copy(cells_.begin() + screenColumns, cells_.begin() + textRegionRows * screenColumns, cells_.begin());
    std::fill_n(cells_.begin() + (textRegionRows - 1) * screenColumns, screenColumns, blankCell());
    row_ = textRegionRows;
  } else {
    ++row_;
  }
}

void Screen::put(unsigned char code) {
  if (column_ > screenColumns) lineEnd();
  Cell cell = blankCell();
  cell.code = code;
  cells_[index(row_, column_)] = cell;
  ++column_;
}

void Screen::writeText(std::string_view cp437) {
  const auto left = static_cast<std::size_t>(screenColumns + 1 - column_);
  // Text too long for the rest of the row starts on a fresh one: at column 75 six places are left,
  // so seven characters move down. From column 1 nothing is gained by moving, and put wraps longer
  // text.
  if (cp437.size() > left && column_ != 1) lineEnd();
  for (char c : cp437) put(static_cast<unsigned char>(c));
}

void Screen::writeLine(std::string_view cp437) {
  writeText(cp437);
  lineEnd();
}

int Screen::cursorRow() const {
  if (column_ <= screenColumns) return row_;
  // The cap matches lineEnd, which leaves the cursor on row 24 after a scroll.
  return std::min(row_ + 1, textRegionRows);
}

int Screen::cursorColumn() const { return column_ <= screenColumns ? column_ : 1; }

std::string Screen::rowText(int row) const {
  std::string text;
  text.reserve(screenColumns);
  for (int column = 1; column <= screenColumns; ++column) text.push_back(static_cast<char>(cell(row, column).code));
  return text;
}

}  // namespace pvns
