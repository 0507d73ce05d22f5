/*
 * Checks how PC colour numbers become terminal colours at each colour depth. The palette tests
 * cover the nearest-entry search and its use for both foreground and background, the table of
 * cases covers the smaller depths, and the last test covers how a depth is chosen from a colour
 * count.
 */
#include "terminal/colours.h"

#include <gtest/gtest.h>

#include <set>

#include "console/screen.h"

namespace pvns::colours_test {
namespace {

// Entry 248 shows why the grey ramp matters: its level 168 is 2 away from #AA, while the cube's
// 175 is 5 away.
TEST(PaletteColours, EachPcColourTakesTheNearestFixedPaletteEntry) {
  // Worked out by hand from the 6x6x6 cube (0, 95, 135, 175, 215, 255) and
  // the grey ramp (8, 18, ..., 238): #AA is nearest 175, #55 nearest 95.
  constexpr int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc)
    EXPECT_EQ(nearestPaletteEntry(pcColourRgb[static_cast<std::size_t>(pc)]), expected[pc]) << "PC colour " << pc;
}

// A set drops duplicates, so sixteen entries left in it prove that no two PC colours share one.
TEST(PaletteColours, SixteenColoursStaySixteenDistinctEntries) {
  std::set<int> entries;
  for (std::uint32_t rgb : pcColourRgb) entries.insert(nearestPaletteEntry(rgb));
  EXPECT_EQ(entries.size(), 16u);
  for (int entry : entries) EXPECT_GE(entry, 16) << "the first sixteen follow the terminal's theme";
}

// Yellow gives 227 and blue 19, as in the table above; the added blinking attribute must not
// change the entry.
TEST(PaletteColours, BackgroundsUseThePaletteToo) {
  EXPECT_EQ(terminalColours(ColourDepth::palette256, yellow + blinking, blue), (TerminalColours{227, 19, false}));
}

struct DepthCase {
  ColourDepth depth;
  int foreground;
  int background;
  TerminalColours shown;
};

// GoogleTest finds this by the argument's namespace and prints the case with it instead of raw
// bytes.
void PrintTo(const DepthCase& c, std::ostream* out) {
  *out << "depth " << static_cast<int>(c.depth) << ", " << c.foreground << " on " << c.background;
}

class ColoursByDepth : public testing::TestWithParam<DepthCase> {};

// PC numbers carry blue in bit 0 and red in bit 2, the terminal's the other way round, so blue 1
// becomes 4 and brown 6 becomes 3. The bright bit stays: yellow 14 becomes 11 at sixteen colours,
// but 3 with bold at eight. Light blue on blue then has 4 for both, and bold alone tells them
// apart.
TEST_P(ColoursByDepth, PcOrderBecomesTheTerminalsOrder) {
  const DepthCase& c = GetParam();
  EXPECT_EQ(terminalColours(c.depth, c.foreground, c.background), c.shown) << c.foreground << " on " << c.background;
}

INSTANTIATE_TEST_SUITE_P(SixteenAndEight, ColoursByDepth,
                         testing::Values(DepthCase{ColourDepth::sixteen, blue, black, {4, 0, false}},
                                         DepthCase{ColourDepth::sixteen, red, blue, {1, 4, false}},
                                         DepthCase{ColourDepth::sixteen, brown, cyan, {3, 6, false}},
                                         DepthCase{ColourDepth::sixteen, yellow, blue, {11, 4, false}},
                                         DepthCase{ColourDepth::sixteen, lightGreen, black, {10, 0, false}},
                                         DepthCase{ColourDepth::sixteen, darkGrey, lightGrey, {8, 7, false}},
                                         // Bold for the bright half where only eight colours exist.
                                         DepthCase{ColourDepth::eight, yellow, blue, {3, 4, true}},
                                         DepthCase{ColourDepth::eight, lightBlue, blue, {4, 4, true}},
                                         DepthCase{ColourDepth::eight, white, cyan, {7, 6, true}},
                                         DepthCase{ColourDepth::eight, lightGrey, black, {7, 0, false}},
                                         DepthCase{ColourDepth::eight, brown, black, {3, 0, false}},
                                         DepthCase{ColourDepth::none, white, blue, {0, 0, true, true}},
                                         DepthCase{ColourDepth::none, lightGrey, black, {0, 0, false, false}}));

// A count between two depths takes the lower one, so 88 colours are treated as sixteen. The -1,
// which terminfo gives for a missing number, counts as no colour.
TEST(ColourDepths, FromTheNumberOfColours) {
  EXPECT_EQ(colourDepthFor(256), ColourDepth::palette256);
  EXPECT_EQ(colourDepthFor(1 << 24), ColourDepth::palette256);
  EXPECT_EQ(colourDepthFor(88), ColourDepth::sixteen);
  EXPECT_EQ(colourDepthFor(16), ColourDepth::sixteen);
  EXPECT_EQ(colourDepthFor(8), ColourDepth::eight);
  EXPECT_EQ(colourDepthFor(2), ColourDepth::none);
  EXPECT_EQ(colourDepthFor(-1), ColourDepth::none);
}

}  // namespace
}  // namespace pvns::colours_test
