#pragma once

// How each CP437 code is shown. A UTF-8 terminal shows the code's Unicode
// glyph (1-31 as the PC's pictures, so a control code typed into a field is
// never sent raw); other locales get the terminal's line-drawing set for the
// box and shade characters and plain ASCII for the rest.

#include <functional>

namespace pvns {

struct Glyph {
  enum class Kind { character, lineDrawing };
  Kind kind = Kind::character;
  // A Unicode code point the locale can show, or printable ASCII.
  char32_t character = ' ';
  // The VT100 line-drawing key ('q' for a horizontal line, 'a' for a shade).
  char lineDrawingKey = 0;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// `localeShows` tells whether the locale can write a code point as one cell.
Glyph chooseGlyph(unsigned char code, bool utf8Locale, const std::function<bool(char32_t)>& localeShows);

// The line-drawing key standing in for a code (0: none) and its plain ASCII
// stand-in (always printable).
char lineDrawingKey(unsigned char code);
char asciiStandIn(unsigned char code);

}  // namespace pvns
