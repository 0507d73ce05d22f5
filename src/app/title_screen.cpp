/*
 * Paints the boxed title page and then keeps a clock running until a key arrives. The page is
 * written as one stream from row 2 down, with no cursor move between rows, so each row has to be
 * exactly 80 columns wide for the next to start at column 1. The small lambdas in showTitleScreen
 * each write one stretch of a row, and their widths add up to 80. Only the clock loop moves the
 * cursor again, to overwrite the two outer panels of row 23.
 */
#include "app/title_screen.h"

#include <chrono>
#include <string>

#include "console/cp437.h"

namespace pvns {

namespace {

struct Run {
  std::string_view text;
  int foreground;
  int background;
};

std::string repeat(std::string_view glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// The count must not be negative: the cast would turn -1 into an enormous length.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Columns 14-67 of the inner box: the text centred, rounded down to the left.
std::string centred(std::string_view text) {
  // The text may have at most 54 characters. A 37-character text gets 17 / 2 = 8 blanks before it
  // and 54 - 8 - 37 = 9 after it, so the width stays 54 for odd lengths too.
  const int before = (54 - static_cast<int>(text.size())) / 2;
  return concat(blanks(before), text, blanks(54 - before - static_cast<int>(text.size())));
}

constexpr std::string_view productName = "Parvensa";
constexpr std::string_view shortName = " PVNS";
constexpr std::string_view authorName = "Voskel";
constexpr std::string_view addressLines[3] = {
    "A finance calculator for the keyboard",
    "Time value, bonds, stocks, loans and budgets",
    "Twelve calculators and a ratio reference card",
};

}  // namespace

void showTitleScreen(Console& c) {
  c.clearScreen();
  c.moveCursor(2, 1);

  auto write = [&](std::string_view text, int foreground, int background) {
    c.setColour(foreground, background);
    c.writeText(text);
  };
  auto frameSide = [&] { write("│"_cp, lightBlue, black); };
  auto shaded = [&](int count) { write(repeat("░"_cp, count), black, blue); };
  // Rows 8-15 share the inner box's left and right edges and its shadow.
  // (The edges are named outside the generic lambda: clang 14, which builds
  // the fuzzers, leaves a literal operator call inside one unevaluated.)
  constexpr std::string_view innerLeft = "  │"_cp;
  constexpr std::string_view innerRight = "│"_cp;
  // The middle part has to write exactly 54 columns: 1 + 9 + 3 + 54 + 1 + 11 + 1 = 80.
  auto innerRow = [&](auto&& middle) {
    frameSide();
    shaded(9);
    write(innerLeft, yellow, black);
    middle();
    write(innerRight, yellow, black);
    shaded(11);
    frameSide();
  };
  auto plainRow = [&] {
    frameSide();
    shaded(78);
    frameSide();
  };

  write(concat("┌"_cp, repeat("─"_cp, 78), "┐"_cp), lightBlue, black);

  frameSide();
  // The shades add up to the 78 columns between the frame sides: 3 + 3 + 2 + 61 + 2 + 3 + 4.
  write(concat(repeat("█"_cp, 3), repeat("▓"_cp, 3), repeat("▒"_cp, 2), repeat("░"_cp, 61), repeat("▒"_cp, 2),
               repeat("▓"_cp, 3), repeat("█"_cp, 4)),
        blue, black);
  frameSide();

  write(concat("├"_cp, repeat("─"_cp, 78), "┤"_cp), lightBlue, black);
  plainRow();
  plainRow();

  frameSide();
  shaded(11);
  // The box top is 3 + 5 + 2 + 45 + 1 = 56 columns wide, which counts on a shortName of five
  // characters.
  write("╒═╣"_cp, yellow, black);
  write(shortName, white, black);
  write(concat(" ╠"_cp, repeat("═"_cp, 45), "╕"_cp), yellow, black);
  shaded(11);
  frameSide();

  innerRow([&] {
    // 41 blanks, 9 characters of label and the 4 of "2.00" fill the 54 columns; a longer version
    // text needs fewer blanks here.
    write(concat(blanks(41), "Version: "), yellow, black);
    write(versionText, white, black);
  });
  innerRow([&] { write(centred(productName), lightGreen, black); });
  innerRow([&] { write(blanks(54), yellow, black); });
  innerRow([&] {
    write(concat(blanks(19), "by: "), yellow, black);
    write(authorName, lightRed, black);
    // The 23 columns already used are the 19 blanks and "by: "; the author's name takes its share
    // of the rest.
    write(blanks(54 - 23 - static_cast<int>(authorName.size())), yellow, black);
  });
  innerRow([&] { write(blanks(54), yellow, black); });
  for (std::string_view line : addressLines) {
    innerRow([&] {
      const int before = (54 - static_cast<int>(line.size())) / 2;
      write(blanks(before), yellow, black);
      write(line, lightGrey, black);
      write(blanks(54 - before - static_cast<int>(line.size())), yellow, black);
    });
  }

  frameSide();
  shaded(9);
  write(concat("  ╘"_cp, repeat("═"_cp, 54), "╛"_cp), yellow, black);
  shaded(11);
  frameSide();

  frameSide();
  shaded(9);
  // These blanks on black are the box's shadow. They cover columns 11-66, two to the left of the
  // box at 13-68.
  write(blanks(56), yellow, black);
  shaded(13);
  frameSide();

  for (int row = 18; row <= 21; ++row) plainRow();

  write(concat("├"_cp, repeat("─"_cp, 22), "┬"_cp, repeat("─"_cp, 32), "┬"_cp, repeat("─"_cp, 22), "┤"_cp), lightBlue,
        black);
  frameSide();
  write(blanks(22), yellow, blue);
  frameSide();
  // The text is padded to 32 columns, the width of the middle panel between the two dividers.
  write("    Press A Key To Continue!    ", yellow + blinking, blue);
  frameSide();
  write(blanks(22), yellow, blue);
  frameSide();
  write(concat("└"_cp, repeat("─"_cp, 22), "┴"_cp, repeat("─"_cp, 32), "┴"_cp, repeat("─"_cp, 22), "┘"_cp), lightBlue,
        black);

  // A few wake-ups a second keep the clock's seconds current.
  constexpr auto clockRefresh = std::chrono::milliseconds(200);
  // The clock is painted before the first wait, so it shows at once. pollKey gives an empty result
  // when the interval passes without a key, and the loop then paints again.
  for (;;) {
    c.moveCursor(23, 5);
    c.setColour(yellow, blue);
    c.writeText("Time : ");
    c.setColour(white, blue);
    c.writeText(c.timeText());
    c.moveCursor(23, 61);
    c.setColour(yellow, blue);
    c.writeText("Date : ");
    c.setColour(white, blue);
    c.writeText(c.dateText());
    c.setCursorVisible(false);
    if (!c.pollKey(clockRefresh).empty()) break;
  }
  c.setColour(lightGreen, black);
}

}  // namespace pvns
