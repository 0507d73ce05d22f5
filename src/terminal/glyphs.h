#pragma once

// How each CP437 code is shown. A UTF-8 terminal shows the code's Unicode
// glyph (1-31 as the PC's pictures, so a control code typed into a field is
// never sent raw); other locales get the terminal's line-drawing set for the
// box and shade characters, blanks in reverse video for the full and half
// blocks, and plain ASCII for the rest.

#include <array>
#include <functional>
#include <string>

namespace pvns {

struct Glyph {
  // reverseBlank: a blank in the cell's colours swapped, which fills it
  // with its foreground as a block does.
  enum class Kind { character, lineDrawing, reverseBlank };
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

// How a CP437 code reaches the terminal: its bytes in the locale's encoding
// (one cell wide), or a character of the line-drawing set, or a blank in
// reverse video.
struct ShownGlyph {
  std::string bytes = " ";
  bool lineDrawing = false;
  bool reverseBlank = false;
  friend bool operator==(const ShownGlyph&, const ShownGlyph&) = default;
};
using GlyphTable = std::array<ShownGlyph, 256>;

// Every code's glyph. `lineDrawingSet` holds the terminal's character for
// each line-drawing key (0: the set lacks it, and the locale's own character
// is shown, or else the ASCII stand-in); `encode` gives a code point's bytes
// in the locale.
GlyphTable glyphTable(bool utf8Locale, const std::array<char, 128>& lineDrawingSet,
                      const std::function<bool(char32_t)>& localeShows,
                      const std::function<std::string(char32_t)>& encode);

// A code point in UTF-8.
std::string utf8Bytes(char32_t codePoint);

}  // namespace pvns
