/*
 * Turns a console screen into one SVG string, with each helper appending its markup to the same
 * buffer. Paint order matters because SVG draws later elements on top: a black base, then
 * backgrounds, then glyphs, then the cursor. Shapes carry no colours themselves; a class letter
 * plus a colour number ties them to the style rules written at the top. Rows and columns count
 * from 1, pixels from 0.
 */
#include "screen_svg.h"

#include <array>

#include "console/cp437.h"

namespace pvns::pictures {

namespace {

// Indexed by the number used in the class names, so reordering entries would recolour every
// picture.
constexpr std::array<std::string_view, 16> palette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

constexpr int fontSize = 15;
// Puts the font's descent on the cell's bottom edge, so box lines meet.
constexpr int baselineOffset = cellHeight - 4;

// Works byte by byte on UTF-8, since the bytes of a multi-byte character never equal these ASCII
// ones.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

bool isBlank(unsigned char code) { return code == ' ' || code == 0 || code == 255; }

int left(int column) { return (column - 1) * cellWidth; }
int top(int row) { return (row - 1) * cellHeight; }

void appendRect(std::string& out, int x, int y, int width, int height, std::string_view cssClass) {
  out += concat(R"(<rect x=")", std::to_string(x), R"(" y=")", std::to_string(y), R"(" width=")", std::to_string(width),
                R"(" height=")", std::to_string(height), R"(" class=")", cssClass, "\"/>\n");
}

// Merges neighbouring cells of one background into a single rect; end is exclusive. Columns 3 to 5
// give x 18 and width 27. Black runs are skipped because the base rect already shows there.
void appendBackgrounds(std::string& out, const Screen& screen, int row) {
  for (int column = 1; column <= screenColumns;) {
    const int background = screen.cell(row, column).background;
    int end = column + 1;
    while (end <= screenColumns && screen.cell(row, end).background == background) ++end;
    if (background != black) {
      appendRect(out, left(column), top(row), (end - column) * cellWidth, cellHeight, "b" + std::to_string(background));
    }
    column = end;
  }
}

// One <text> per run of non-blank cells in one colour; each glyph is placed on
// its own cell so no font can push the grid out of line.
void appendGlyphs(std::string& out, const Screen& screen, int row) {
  for (int column = 1; column <= screenColumns;) {
    const Cell& first = screen.cell(row, column);
    if (isBlank(first.code)) {
      ++column;
      continue;
    }
    // Starting at the first cell itself, which always matches, guarantees a glyph per run and so
    // progress of the outer loop.
    int end = column;
    std::string positions;
    std::string glyphs;
    while (end <= screenColumns) {
      const Cell& cell = screen.cell(row, end);
      // Colour and blink are classes on the whole element, so a change in either must end the run;
      // a background change need not.
      if (isBlank(cell.code) || cell.foreground != first.foreground || cell.blink != first.blink) break;
      if (!positions.empty()) positions += ' ';
      // SVG assigns the x values to characters in order, so there must be exactly one per glyph.
      // An escaped entity still counts as one character.
      positions += std::to_string(left(end));
      std::string glyph;
      appendUtf8(glyph, cp437ToUnicode[cell.code]);
      appendEscaped(glyphs, glyph);
      ++end;
    }
    out += concat(R"(<text x=")", positions, R"(" y=")", std::to_string(top(row) + baselineOffset), R"(" class="f)",
                  std::to_string(first.foreground), first.blink ? " blink" : "", R"(">)", glyphs, "</text>\n");
    column = end;
  }
}

// The PC's cursor: a lower-half block in the colour of the cell it stands on.
void appendCursor(std::string& out, const Screen& screen) {
  const int row = screen.rawCursorRow();
  const int column = screen.rawCursorColumn();
  // The raw column can lie past the last one after a full row is written, so this check must come
  // before the cell lookup.
  if (!screen.cursorVisible() || column > screenColumns) return;
  appendRect(out, left(column), top(row) + cellHeight / 2, cellWidth, cellHeight / 2,
             "c" + std::to_string(screen.cell(row, column).foreground));
}

}  // namespace

// An index outside 0-15 throws std::out_of_range; a negative one becomes a huge size_t and throws
// too.
std::string_view pcColour(int colour) { return palette.at(static_cast<std::size_t>(colour)); }

std::string screenToSvg(const Screen& screen, std::string_view title) {
  const std::string width = std::to_string(screenColumns * cellWidth);
  const std::string height = std::to_string(screenRows * cellHeight);
  std::string out;
  out += concat(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")", width, R"(" height=")", height,
                R"(" viewBox="0 0 )", width, " ", height, R"(" role="img" aria-labelledby="title">)", "\n");
  out += R"(<title id="title">)";
  appendEscaped(out, title);
  out += "</title>\n<style>\n";
  out += concat("text{font-family:'DejaVu Sans Mono',Menlo,Consolas,'Liberation Mono',monospace;font-size:",
                std::to_string(fontSize), "px;white-space:pre}\n");
  for (int colour = 0; colour < 16; ++colour) {
    // Foregrounds, cursors and (colours 0-7 only) backgrounds.
    const std::string c = std::to_string(colour);
    // Colour 3 gives ".f3,.c3,.b3{fill:#00AAAA}", colour 12 only ".f12,.c12{fill:#FF5555}".
    out += concat(".f", c, ",.c", c, colour < 8 ? concat(",.b", c) : "", "{fill:", pcColour(colour), "}\n");
  }
  // With steps(1) the glyph jumps instead of fading: shown for the first half second, hidden for
  // the second.
  out += ".blink{animation:blink 1s steps(1) infinite}\n@keyframes blink{50%{fill-opacity:0}}\n</style>\n";
  appendRect(out, 0, 0, screenColumns * cellWidth, screenRows * cellHeight, "b0");
  // All rows get their backgrounds before any glyph, or the next row's rect could cover parts of
  // glyphs reaching below their cell.
  for (int row = 1; row <= screenRows; ++row) appendBackgrounds(out, screen, row);
  for (int row = 1; row <= screenRows; ++row) appendGlyphs(out, screen, row);
  appendCursor(out, screen);
  out += "</svg>\n";
  return out;
}

}  // namespace pvns::pictures
