#pragma once

// A screen of the console model as an SVG picture: every cell with its glyph
// and colours, in the classic PC text palette, so pictures of the program are
// made from the program itself and cannot drift from it.

#include <string>
#include <string_view>

#include "console/screen.h"

namespace pvns::pictures {

inline constexpr int cellWidth = 9;
inline constexpr int cellHeight = 18;

// `title` becomes the picture's accessible name.
std::string screenToSvg(const Screen& screen, std::string_view title);

// "#0000AA" style: the PC text colour 0-15.
std::string_view pcColour(int colour);

}  // namespace pvns::pictures
