/*
 * Draws a heading bar by filling the whole row with coloured blanks first, then writing each
 * heading over it at its column.
 */
#include "screens/column_headings.h"

#include <string>

namespace pvns {

void drawColumnHeadings(Console& c, int row, std::initializer_list<ColumnHeading> headings) {
  c.setColour(blue, cyan);
  c.moveCursor(row, 1);
  c.writeText(std::string(screenColumns, ' '));
  for (const ColumnHeading& heading : headings) {
    c.moveCursor(row, heading.column);
    c.writeText(heading.text);
  }
}

}  // namespace pvns
