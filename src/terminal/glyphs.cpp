#include "terminal/glyphs.h"

#include <string_view>
#include <utility>

#include "console/cp437.h"

namespace pvns {

namespace {

// Codes 0-31, then 127, then 128-255; each stand-in printable ASCII.
constexpr std::string_view controlStandIns = " oo*+**o#o#oodd*><|!PS-|^v><L-^v";
constexpr std::string_view highStandIns =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "::#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_[]^"
    "aBGpEsutOOOd8oen"
    "=+><()/~o..vn2# ";
static_assert(controlStandIns.size() == 32 && highStandIns.size() == 128);

// The full block and the four half blocks. A multiplexer's line-drawing set
// may claim a solid block and pass on a plain "0", or draw a narrow bar, so
// without UTF-8 they never go through the set: a blank in reverse video is a
// full block in any terminal, and the nearest a cell comes to a half one.
bool isBlock(unsigned char code) { return code >= 219 && code <= 223; }

// VT100 line-drawing keys for the box characters 176-218.
constexpr std::string_view boxKeys = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(boxKeys.size() == 218 - 176 + 1);

}  // namespace

char asciiStandIn(unsigned char code) {
  if (code < 32) return controlStandIns[code];
  if (code < 127) return static_cast<char>(code);
  if (code == 127) return '^';
  return highStandIns[code - 128u];
}

char lineDrawingKey(unsigned char code) {
  if (code >= 176 && code <= 218) return boxKeys[code - 176u];
  switch (code) {
    case 4: return '`';  // diamond
    case 7: return '~';  // bullet
    case 16:
    case 26: return '+';  // arrows right
    case 17:
    case 27: return ',';  // left
    case 24:
    case 30: return '-';  // up
    case 25:
    case 31: return '.';   // down
    case 156: return '}';  // pound sign
    case 227: return '{';  // pi
    case 241: return 'g';  // plus-minus
    case 242: return 'z';  // greater or equal
    case 243: return 'y';  // less or equal
    case 248: return 'f';  // degree
    case 249:
    case 250: return '~';  // middle dots
    default: return 0;
  }
}

Glyph chooseGlyph(unsigned char code, bool utf8Locale, const std::function<bool(char32_t)>& localeShows) {
  if (code >= 32 && code < 127) return {Glyph::Kind::character, code, 0};
  const char32_t unicode = cp437ToUnicode[code];
  if (utf8Locale && localeShows(unicode)) return {Glyph::Kind::character, unicode, 0};
  if (isBlock(code)) return {Glyph::Kind::reverseBlank, ' ', 0};
  if (const char key = lineDrawingKey(code)) return {Glyph::Kind::lineDrawing, ' ', key};
  if (localeShows(unicode)) return {Glyph::Kind::character, unicode, 0};
  return {Glyph::Kind::character, static_cast<char32_t>(asciiStandIn(code)), 0};
}

std::string utf8Bytes(char32_t c) {
  std::string out;
  auto byte = [&out](char32_t value) { out += static_cast<char>(static_cast<unsigned char>(value)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
  return out;
}

GlyphTable glyphTable(bool utf8Locale, const std::array<char, 128>& lineDrawingSet,
                      const std::function<bool(char32_t)>& localeShows,
                      const std::function<std::string(char32_t)>& encode) {
  GlyphTable table;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const Glyph glyph = chooseGlyph(c, utf8Locale, localeShows);
    ShownGlyph& shown = table[c];
    if (glyph.kind == Glyph::Kind::reverseBlank) {
      shown.reverseBlank = true;
    } else if (glyph.kind == Glyph::Kind::lineDrawing) {
      const char drawn = lineDrawingSet[static_cast<unsigned char>(glyph.lineDrawingKey) & 0x7Fu];
      const char32_t unicode = cp437ToUnicode[c];
      if (drawn != 0) {
        shown.lineDrawing = true;
        shown.bytes = std::string(1, drawn);
      } else if (std::string own = localeShows(unicode) ? encode(unicode) : std::string(); !own.empty()) {
        shown.bytes = std::move(own);
      } else {
        shown.bytes = std::string(1, asciiStandIn(c));
      }
    } else {
      shown.bytes =
          glyph.character < 0x80 ? std::string(1, static_cast<char>(glyph.character)) : encode(glyph.character);
      if (shown.bytes.empty()) shown.bytes = std::string(1, asciiStandIn(c));
    }
  }
  return table;
}

}  // namespace pvns
