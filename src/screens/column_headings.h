#pragma once

#include <initializer_list>
#include <string_view>

#include "console/console.h"

namespace pvns {

struct ColumnHeading {
  int column;
  std::string_view text;
};

// The schedules' heading bar: a full row of blue on cyan, the column names on it.
void drawColumnHeadings(Console& console, int row, std::initializer_list<ColumnHeading> headings);

}  // namespace pvns
