#pragma once

// Reading the screen as a user sees it: rows of text (UTF-8, as shown) and
// rows of colours as compact digit strings, one character a cell.

#include <string>

#include "console/screen.h"

namespace pvns::test {

// The row's 80 cells as UTF-8, trailing blanks removed.
std::string rowText(const Screen& screen, int row);
// `length` cells from (row, column) as UTF-8, nothing removed.
std::string textAt(const Screen& screen, int row, int column, int length);
// One hex digit per cell: the foreground 0-f, or the background 0-7.
std::string foregrounds(const Screen& screen, int row, int column = 1, int length = 80);
std::string backgrounds(const Screen& screen, int row, int column = 1, int length = 80);
// "14/1" style: the colours of one cell, with "*" added for blinking.
std::string colourAt(const Screen& screen, int row, int column);
// All 25 rows, numbered, for failure messages.
std::string dump(const Screen& screen);

}  // namespace pvns::test
