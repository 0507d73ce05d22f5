/*
 * Checks how a grid of 25 rows and 80 columns places text, wraps, scrolls, clears and colours.
 * Rows 1 to 24 form the text region that clears and scrolls, while row 25 keeps its content. The
 * tests move the cursor, write, then read rows, colours and cursor back; the state that matters
 * between calls is the cursor, including its position past column 80, and the current colours.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "numbers/real.h"
#include "support/screen_check.h"

namespace pvns::screen_test {
namespace {

using test::backgrounds;
using test::rowText;

TEST(Screen, ClearBlanksTheTextRegionInTheCurrentColoursAndKeepsRow25) {
  Screen s;
  s.moveCursor(25, 2);
  s.writeText("Version: 2.00");
  s.setColour(lightGreen, blue);
  s.clear();
  EXPECT_EQ(backgrounds(s, 1), std::string(80, '1'));
  EXPECT_EQ(backgrounds(s, 24), std::string(80, '1'));
  EXPECT_EQ(rowText(s, 25), " Version: 2.00");
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnRow24ScrollsRowsOneTo24Only) {
  Screen s;
  s.moveCursor(25, 1);
  s.writeText("bottom");
  s.moveCursor(1, 1);
  s.writeText("lost");
  s.moveCursor(2, 1);
  s.writeText("second");
  s.setColour(yellow, blue);
  s.moveCursor(24, 65);
  s.writeLine("(anytime)");
  EXPECT_EQ(rowText(s, 1), "second");
  // The nine characters started at column 65 of row 24, so after the scroll they stand on row 23
  // behind 64 blanks.
  EXPECT_EQ(rowText(s, 23), std::string(64, ' ') + "(anytime)");
  EXPECT_EQ(rowText(s, 24), "");
  EXPECT_EQ(backgrounds(s, 24), std::string(80, '1'));
  EXPECT_EQ(rowText(s, 25), "bottom");
  EXPECT_EQ(s.cursorRow(), 24);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, LineEndOnRow25ScrollsAndLeavesTheCursorOnRow24) {
  Screen s;
  s.moveCursor(1, 1);
  s.writeText("top");
  s.moveCursor(25, 1);
  s.writeLine();
  EXPECT_EQ(rowText(s, 1), "");
  EXPECT_EQ(s.cursorRow(), 24);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, AFullRowLeavesTheCursorPastTheEnd) {
  Screen s;
  s.moveCursor(2, 1);
  s.writeText(std::string(80, 'x'));
  // The wrap is held back: the raw column is 81 while the reported position is already row 3,
  // column 1. The following text then lands there.
  EXPECT_EQ(s.rawCursorColumn(), 81);
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.writeText("│"_cp);
  EXPECT_EQ(rowText(s, 3), "│");

  Screen once;
  once.moveCursor(2, 1);
  once.writeText(std::string(80, 'x'));
  once.writeLine();
  once.writeText("y");
  EXPECT_EQ(rowText(once, 3), "y") << "a line end after a full row moves down once";
}

TEST(Screen, PastTheEndOnTheLastRowsReportsRow24WithoutScrolling) {
  Screen s;
  s.moveCursor(1, 1);
  s.writeText("top");
  s.moveCursor(24, 1);
  s.writeText(std::string(80, 'x'));
  EXPECT_EQ(s.cursorRow(), 24);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(rowText(s, 1), "top");
}

TEST(Screen, ATextThatDoesNotFitStartsOnTheNextRow) {
  Screen s;
  // Ten characters from column 75 would end in column 84, so the whole text moves down instead of
  // being split.
  s.moveCursor(5, 75);
  s.writeText("0123456789");
  EXPECT_EQ(rowText(s, 5), "");
  EXPECT_EQ(rowText(s, 6), "0123456789");

  Screen exact;
  exact.moveCursor(5, 71);
  exact.writeText("0123456789");
  EXPECT_EQ(test::textAt(exact, 5, 71, 10), "0123456789") << "a text ending in column 80 stays";

  Screen long_text;
  long_text.moveCursor(5, 1);
  long_text.writeText(std::string(85, 'z'));
  EXPECT_EQ(rowText(long_text, 6), "zzzzz") << "from column 1 a long text wraps character by character";
}

TEST(Screen, CharactersTakeTheCurrentColoursAndBlink) {
  Screen s;
  s.setColour(yellow + blinking, blue);
  s.moveCursor(23, 25);
  s.writeText("P");
  EXPECT_EQ(test::colourAt(s, 23, 25), "14/1*");
  // Setting only the foreground keeps the blue background but drops the blink, which belongs to
  // the foreground value.
  s.setForeground(white);
  s.writeText("r");
  EXPECT_EQ(test::colourAt(s, 23, 26), "15/1");
}

TEST(Screen, PositionsAndColoursOutsideTheGridRaise) {
  Screen s;
  EXPECT_THROW(s.moveCursor(0, 1), CalculationError);
  EXPECT_THROW(s.moveCursor(26, 1), CalculationError);
  EXPECT_THROW(s.moveCursor(1, 81), CalculationError);
  EXPECT_THROW(s.setForeground(32), CalculationError);
  EXPECT_THROW(s.setColour(1, 8), CalculationError);
  EXPECT_NO_THROW(s.moveCursor(25, 80));
}

}  // namespace
}  // namespace pvns::screen_test
