/*
 * Checks how a PC text screen turns into what a terminal shows. penFor picks a Pen for a cell's
 * colours at a given colour depth, while frameOf and textFrame build whole frames from a Screen or
 * from plain lines. Screen counts rows and columns from 1 and Frame from 0, so expected positions
 * are one lower than written ones.
 */
#include "terminal/frame.h"

#include <gtest/gtest.h>

#include "console/screen.h"

namespace pvns::frame_test {
namespace {

Cell cell(int foreground, int background, bool blink = false) {
  return {'x', static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background), blink};
}

TEST(Pens, WithoutColourFieldsAreReversedAndHighlightsBold) {
  // As NO_COLOR and vt100 show them: no colour is sent at all.
  const PenRule none{ColourDepth::none, true};
  // A Pen lists foreground, background, bold, blink and reverse, and -1 leaves a colour at the
  // terminal's default.
  EXPECT_EQ(penFor(cell(blue, lightGrey), none), (Pen{-1, -1, false, false, true}));
  EXPECT_EQ(penFor(cell(yellow, blue), none), (Pen{-1, -1, true, false, true}));
  EXPECT_EQ(penFor(cell(lightGreen, black), none), (Pen{-1, -1, true, false, false}));
  EXPECT_EQ(penFor(cell(lightGrey, black), none), Pen{});
}

TEST(Pens, ColoursByDepthAndBlinkWhereTheTerminalBlinks) {
  EXPECT_EQ(penFor(cell(blue, lightGrey), {ColourDepth::palette256, true}), (Pen{19, 248}));
  // The PC numbers blue 1 and red 4, terminals the reverse, so blue becomes 4; yellow is 3 + 8.
  EXPECT_EQ(penFor(cell(yellow, blue), {ColourDepth::sixteen, true}), (Pen{11, 4}));
  EXPECT_EQ(penFor(cell(yellow, blue, true), {ColourDepth::eight, true}), (Pen{3, 4, true, true}));
  EXPECT_EQ(penFor(cell(yellow, blue, true), {ColourDepth::eight, false}), (Pen{3, 4, true, false}));
}

TEST(Frames, TwentyFourRowsLeaveOutRowTwentyFiveAndACursorThere) {
  Screen screen;
  screen.moveCursor(25, 2);
  screen.writeText("Version");
  Frame frame = frameOf(screen, 24, {});
  EXPECT_EQ(frame.rows, 24);
  EXPECT_EQ(frame.columns, 80);
  EXPECT_FALSE(frame.cursorVisible);
  frame = frameOf(screen, 25, {});
  EXPECT_EQ(frame.at(24, 1).glyph, 'V');
  EXPECT_TRUE(frame.cursorVisible);
  EXPECT_EQ(frame.cursorRow, 24);
  // Seven letters from column 2 end in column 8, so the cursor waits in column 9, index 8.
  EXPECT_EQ(frame.cursorColumn, 8);
}

TEST(Frames, ACursorPastTheEndOfARowWaitsOnItsLastCell) {
  Screen screen;
  screen.moveCursor(3, 1);
  screen.writeText(std::string(80, 'x'));
  const Frame frame = frameOf(screen, 25, {});
  EXPECT_EQ(frame.cursorRow, 2);
  EXPECT_EQ(frame.cursorColumn, 79);
}

TEST(Frames, TextFramesHoldTheirLinesCutToTheTerminal) {
  const Frame frame = textFrame(2, 3, {"abcd", "e", "f"});
  EXPECT_EQ(frame.rows, 2);
  EXPECT_EQ(frame.at(0, 2).glyph, 'c');
  EXPECT_EQ(frame.at(1, 0).glyph, 'e');
  EXPECT_EQ(frame.at(1, 1).glyph, ' ');
  EXPECT_FALSE(frame.cursorVisible);
}

}  // namespace
}  // namespace pvns::frame_test
