/*
 * Checks the SVG by writing to a screen, rendering it and searching the text for exact fragments.
 * The expected strings therefore pin attribute order, class names and pixel positions, and a
 * change to the cell size or markup has to be matched here.
 */
#include "screen_svg.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace pvns::pictures::screen_svg_test {
namespace {

// Moves on by one character after each hit, so overlapping matches count as well.
int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ScreenToSvg, PlacesEachGlyphOnItsCellAsUnicode) {
  Screen screen;
  screen.setCursorVisible(false);
  screen.moveCursor(3, 2);
  screen.writeText("╡ A&<ß"_cp);
  const std::string svg = screenToSvg(screen, "t");
  // The blank between splits the run; row 3 has its baseline at 2 * 18 + 14.
  EXPECT_NE(svg.find("<text x=\"9\" y=\"50\" class=\"f7\">╡</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"27 36 45 54\" y=\"50\" class=\"f7\">A&amp;&lt;ß</text>"), std::string::npos) << svg;
}

TEST(ScreenToSvg, SplitsRunsWhereTheColoursChange) {
  Screen screen;
  screen.setCursorVisible(false);
  screen.setColour(white, blue);
  // Clearing after setColour is what spreads the blue over the screen; the later writes then
  // change single cells.
  screen.clear();
  screen.moveCursor(1, 1);
  screen.writeText("[");
  screen.setForeground(yellow);
  screen.writeText("7");
  screen.setColour(lightGreen, black);
  screen.writeText("]");
  // Adding blinking to the colour must leave the number at 14 and show up only as the extra class.
  screen.setForeground(yellow + blinking);
  screen.writeText("!");
  const std::string svg = screenToSvg(screen, "t");
  EXPECT_NE(svg.find("class=\"f15\">[</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("class=\"f14\">7</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("class=\"f14 blink\">!</text>"), std::string::npos) << svg;
  // Rows 1-24 are blue but for two cells of row 1, which split it in two; row 25
  // stays black and needs no rect of its own.
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"18\" height=\"18\" class=\"b1\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"36\" y=\"0\" width=\"684\" height=\"18\" class=\"b1\"/>"), std::string::npos);
  // Row 1 gives two blue rects and rows 2-24 one each: 2 + 23 = 25.
  EXPECT_EQ(occurrences(svg, "class=\"b1\"/>"), 25) << svg;
  EXPECT_NE(svg.find(".f6,.c6,.b6{fill:#AA5500}"), std::string::npos) << "brown, not the ANSI dark yellow";
}

TEST(ScreenToSvg, DrawsTheCursorAsALowerHalfBlockOnlyWhenShown) {
  Screen screen;
  screen.setColour(blue, lightGrey);
  screen.moveCursor(20, 26);
  screen.writeText("░"_cp);
  // Writing moved the cursor on, so it is put back on the blue glyph. The block then starts at 25
  // * 9 = 225 across and 19 * 18 + 9 = 351 down.
  screen.moveCursor(20, 26);
  EXPECT_NE(screenToSvg(screen, "t").find("<rect x=\"225\" y=\"351\" width=\"9\" height=\"9\" class=\"c1\"/>"),
            std::string::npos);

  screen.setCursorVisible(false);
  // The open-ended search matches a cursor class of any colour.
  EXPECT_EQ(screenToSvg(screen, "t").find("class=\"c"), std::string::npos);

  screen.setCursorVisible(true);
  screen.moveCursor(5, 1);
  screen.writeText(std::string(80, 'x'));  // past the end of the row: no cell to draw on
  EXPECT_EQ(screenToSvg(screen, "t").find("class=\"c"), std::string::npos);
}

TEST(ScreenToSvg, EscapesTheTitle) {
  const std::string svg = screenToSvg(Screen{}, "Loan <monthly> & \"more\"");
  EXPECT_NE(svg.find("<title id=\"title\">Loan &lt;monthly&gt; &amp; &quot;more&quot;</title>"), std::string::npos);
}

}  // namespace
}  // namespace pvns::pictures::screen_svg_test
