/*
 * Checks the bytes a ScreenWriter sends to turn what a terminal shows into a given Frame, and the
 * expansion of the terminfo capabilities underneath. A typical test sends one frame through
 * update() to set a known state, changes a few cells and compares the string the next update()
 * returns. The writer remembers cells, pen and cursor between calls, so the order of updates
 * decides what is expected. The last tests call the padding, parameter and line-drawing helpers
 * directly.
 */
#include "terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "xterm_codes.h"

namespace pvns::screen_writer_test {
namespace {

// As terminfo describes vt100: padding, no colours, no erase in colour.
TerminalCodes vt100Codes() {
  TerminalCodes c;
  c.cursorAddress = "\x1b[%i%p1%d;%p2%dH$<5>";
  c.cursorRightBy = "\x1b[%p1%dC";
  c.home = "\x1b[H";
  c.carriageReturn = "\r";
  c.cursorRight = "\x1b[C$<2>";
  c.cursorLeft = "\b";
  c.clearScreen = "\x1b[H\x1b[J$<50>";
  c.clearToLineEnd = "\x1b[K$<3>";
  c.exitAttributes = "\x1b[m\x0f$<2>";
  c.bold = "\x1b[1m$<2>";
  c.reverse = "\x1b[7m$<2>";
  c.enterLineDrawing = "\x0e";
  c.exitLineDrawing = "\x0f";
  c.moveInAttributes = true;
  c.autoMargin = true;
  c.wrapPending = true;
  return c;
}

GlyphTable utf8Glyphs() {
  return glyphTable(
      true, {}, [](char32_t) { return true; }, utf8Bytes);
}

// The PC's field colours on the 256-colour palette: blue on light grey.
const Pen field{19, 248};
const Pen menuText{83, 19};

Frame filled(int rows, int columns, Pen pen) {
  Frame frame(rows, columns);
  for (FrameCell& cell : frame.cells) cell.pen = pen;
  return frame;
}

// The cast keeps a byte above 127 from becoming a negative glyph. The column just counts up, so
// the text has to fit in its row.
void write(Frame& frame, int row, int column, std::string_view text, Pen pen) {
  for (const char c : text) frame.at(row, column++) = {static_cast<unsigned char>(c), pen};
}

// An 80 x 25 terminal showing a menu with an empty field, the cursor in it.
struct FieldOnScreen {
  // The constructor's own update paints the menu and drops the bytes, so a test's first update
  // returns only what differs from this screen. It leaves the cursor at (19, 25) and the field's
  // pen in force.
  FieldOnScreen() : writer(xtermCodes(), utf8Glyphs(), 25, 80), frame(filled(25, 80, menuText)) {
    write(frame, 0, 2, "MAIN MENU", menuText);
    write(frame, 19, 4, "Your Selection [#] : ", menuText);
    frame.at(19, 25) = {176, field};
    frame.at(19, 26) = {176, field};
    frame.cursorRow = 19;
    frame.cursorColumn = 25;
    frame.cursorVisible = true;
    writer.update(frame);
  }
  ScreenWriter writer;
  Frame frame;
};

TEST(ScreenWriter, ATypedDigitCostsTheDigitAlone) {
  FieldOnScreen s;
  s.frame.at(19, 25) = {'7', field};
  s.frame.cursorColumn = 26;
  // Writing at column 25 carries the cursor to 26, where the frame wants it, and the pen is still
  // the field's, so neither a move nor a colour goes with the digit.
  EXPECT_EQ(s.writer.update(s.frame), "7");
  s.frame.at(19, 26) = {'5', field};
  s.frame.cursorColumn = 27;  // just past the field, where the cursor waits after a full field
  EXPECT_EQ(s.writer.update(s.frame), "5");
}

TEST(ScreenWriter, AFrameAsShownCostsNothing) {
  FieldOnScreen s;
  EXPECT_EQ(s.writer.update(s.frame), "");
}

TEST(ScreenWriter, ABlankLooksTheSameWhateverItsForeground) {
  FieldOnScreen s;
  // A blank shows its background alone, so the new foreground needs no bytes until the cell holds
  // an x.
  s.frame.at(5, 5).pen.foreground = 227;
  EXPECT_EQ(s.writer.update(s.frame), "");
  s.frame.at(5, 5).glyph = 'x';
  EXPECT_NE(s.writer.update(s.frame), "");
}

TEST(ScreenWriter, TheFirstUpdateClearsInTheCommonestBlankAndPaintsTheRest) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 2, 4);
  Frame frame = filled(2, 4, menuText);
  // Six of the eight cells stay blank in menuText, so its background is the one to clear in. Row
  // 1, column 1 becomes 2;2 because %i makes the parameters count from one.
  write(frame, 1, 1, "ab", field);
  // Hidden cursor first; the clear in the blue of the blanks; then "ab"
  // after a move that rewriting nothing beats.
  EXPECT_EQ(writer.update(frame),
            "\x1b[?25l"
            "\x1b(B\x1b[0;38;5;83;48;5;19m\x1b[H\x1b[2J"
            "\x1b[2;2H\x1b[38;5;19;48;5;248mab");
}

// One cell changes; the cursor stood at (row 3, column 10) from 0.
struct MoveCase {
  const char* name;
  int row;
  int column;
  std::string bytes;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class Moves : public testing::TestWithParam<MoveCase> {};

TEST_P(Moves, TheShortestWayToTheChangedCell) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 25, 80);
  Frame frame = filled(25, 80, menuText);
  frame.cursorRow = 3;
  frame.cursorColumn = 10;
  frame.cursorVisible = true;
  writer.update(frame);
  frame.at(GetParam().row, GetParam().column).glyph = 'x';
  // A visible cursor would have to go back to (3, 10) after the x. Hiding it leaves only the way
  // to the cell, behind the hiding code that each case shares.
  frame.cursorVisible = false;
  EXPECT_EQ(writer.update(frame), "\x1b[?25l" + GetParam().bytes);
}

// The shortest sequence wins. One cell on, a rewritten blank takes 1 byte against 3 for \x1b[C;
// six cells on, \x1b[6C takes 4 against 6 blanks; straight down to row 12, \x1b[13d takes 5
// against 8 for \x1b[13;11H.
INSTANTIATE_TEST_SUITE_P(ScreenWriter, Moves,
                         testing::Values(MoveCase{"the_cell_under_the_cursor", 3, 10, "x"},
                                         MoveCase{"two_cells_on_rewrites_the_one_between", 3, 11, " x"},
                                         MoveCase{"further_on_moves_right", 3, 16, "\x1b[6Cx"},
                                         MoveCase{"one_back_is_a_backspace", 3, 9, "\bx"},
                                         MoveCase{"the_row_start_is_a_carriage_return", 3, 0, "\rx"},
                                         MoveCase{"straight_down_keeps_the_column", 12, 10, "\x1b[13dx"},
                                         MoveCase{"the_top_left_is_home", 0, 0, "\x1b[Hx"},
                                         MoveCase{"anywhere_else_is_addressed", 20, 50, "\x1b[21;51Hx"}),
                         [](const testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.name); });

TEST(ScreenWriter, AttributesChangeWithOneMergedSetting) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 1, 3);
  Frame frame = filled(1, 3, menuText);
  writer.update(frame);
  // The background stays 19, so the setting for the a leaves it out: 1 for bold, 5 for blink and
  // 38;5;227 share one sequence.
  frame.at(0, 0) = {'a', {227, 19, true, true}};
  frame.at(0, 1) = {'b', {83, 19}};
  // Bold and blink on with the new foreground; turning them off takes the
  // reset, and the colours are set again after it.
  EXPECT_EQ(writer.update(frame), "\x1b[1;5;38;5;227ma\x1b(B\x1b[0;38;5;83;48;5;19mb");
}

TEST(ScreenWriter, TheTerminalsOwnColoursAfterPaletteOnes) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 1, 2);
  Frame frame = filled(1, 2, menuText);
  frame.at(0, 0).glyph = 'a';
  writer.update(frame);
  // Pen{} stands for the terminal's own colours, which originalColours restores both at once. The
  // a left the cursor in column 1, hence the backspace.
  frame.at(0, 0) = {'b', Pen{}};
  EXPECT_EQ(writer.update(frame), "\b\x1b[39;49mb");
}

TEST(ScreenWriter, ABlankTailIsErasedWhereTheFrameReachesTheRightEdge) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 1, 40);
  Frame frame = filled(1, 40, menuText);
  write(frame, 0, 0, std::string(40, 'x'), menuText);
  writer.update(frame);
  // Columns 5 to 39 turn blank, and one \x1b[K replaces 35 spaces. The 40 characters ended in the
  // terminal's last column, where the cursor's place is uncertain, so the move names both row and
  // column.
  write(frame, 0, 5, std::string(35, ' '), menuText);
  EXPECT_EQ(writer.update(frame), "\x1b[1;6H\x1b[K");
}

TEST(ScreenWriter, AColouredTailIsNotErasedOnAWiderTerminal) {
  // The erase would colour the terminal beyond the frame as well.
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 1, 60);
  // The frame covers 40 of the 60 columns. Its last cell is not the terminal's, so the cursor is
  // known to stand in row 0 and the column address \x1b[6G is enough.
  Frame frame = filled(1, 40, menuText);
  write(frame, 0, 0, std::string(40, 'x'), menuText);
  writer.update(frame);
  write(frame, 0, 5, std::string(35, ' '), menuText);
  const std::string bytes = writer.update(frame);
  EXPECT_EQ(bytes.find("\x1b[K"), std::string::npos);
  EXPECT_EQ(bytes, "\x1b[6G" + std::string(35, ' '));
}

TEST(ScreenWriter, AWhollyNewScreenIsClearedRatherThanOverwritten) {
  FieldOnScreen s;
  Frame other = filled(25, 80, {227, 16});
  write(other, 10, 10, "Future Value of a Sum", {83, 16});
  const std::string bytes = s.writer.update(other);
  EXPECT_NE(bytes.find("\x1b[H\x1b[2J"), std::string::npos);
  // The clear, a move, the pens and 21 characters of text fit in 80 bytes; writing the 2000 cells
  // one by one would take at least 2000.
  EXPECT_LT(bytes.size(), 80u);
}

TEST(ScreenWriter, ForgettingRepaintsEverything) {
  FieldOnScreen s;
  s.writer.forget();
  const std::string bytes = s.writer.update(s.frame);
  EXPECT_TRUE(bytes.starts_with("\x1b(B\x1b[0;38;5;83;48;5;19m\x1b[H\x1b[2J")) << bytes;
  EXPECT_NE(bytes.find("MAIN MENU"), std::string::npos);
  // The cursor was visible before and the frame still wants it so, yet the code is sent, since
  // forgetting covers its visibility too.
  EXPECT_TRUE(bytes.ends_with("\x1b[?25h")) << "the cursor shown again";
}

TEST(ScreenWriter, TheCursorIsShownAtTheEndAndHiddenAtTheStart) {
  FieldOnScreen s;
  s.frame.cursorVisible = false;
  EXPECT_EQ(s.writer.update(s.frame), "\x1b[?25l");
  s.frame.cursorVisible = true;
  EXPECT_EQ(s.writer.update(s.frame), "\x1b[?25h");
}

TEST(ScreenWriter, AfterTheLastColumnTheNextCellIsAddressed) {
  ScreenWriter writer(xtermCodes(), utf8Glyphs(), 3, 5);
  Frame frame = filled(3, 5, menuText);
  writer.update(frame);
  frame.at(0, 4).glyph = 'a';
  frame.at(1, 0).glyph = 'b';
  // Rewriting four blanks is as short as moving over them; where a terminal
  // leaves the cursor after its last column differs.
  EXPECT_EQ(writer.update(frame), "    a\x1b[2;1Hb");
}

TEST(ScreenWriter, ATerminalThatWrapsAtOnceNeverGetsItsLastCell) {
  TerminalCodes codes = xtermCodes();
  codes.wrapPending = false;  // writing the bottom-right cell would scroll
  ScreenWriter writer(codes, utf8Glyphs(), 2, 3);
  Frame frame = filled(2, 3, menuText);
  writer.update(frame);
  // The a lands in (1, 1) and is sent; the b belongs in the bottom-right cell (1, 2) and is held
  // back.
  write(frame, 1, 1, "ab", menuText);
  EXPECT_EQ(writer.update(frame), "\x1b[2;2Ha");
}

TEST(ScreenWriter, LineDrawingSwitchesTheSetOnlyAroundItsCharacters) {
  // The string is made of pairs: the standard letter of a line-drawing character, then the
  // terminal's own for it. With the predicate false, this set is the only source for the corner
  // and the lines.
  const GlyphTable glyphs = glyphTable(
      false, lineDrawingCharacters("qqxxll"), [](char32_t) { return false; }, [](char32_t) { return std::string(); });
  ScreenWriter writer(xtermCodes(), glyphs, 1, 6);
  Frame frame = filled(1, 6, menuText);
  writer.update(frame);
  // ┌── then a letter.
  frame.at(0, 0).glyph = 218;
  frame.at(0, 1).glyph = 196;
  frame.at(0, 2).glyph = 196;
  frame.at(0, 3).glyph = 'A';
  EXPECT_EQ(writer.update(frame), "\x1b(0lqq\x1b(BA");
}

// The title bar's blocks on a terminal whose line-drawing set has no solid
// block, in a locale without one: blanks in reverse video, in their colours.
TEST(ScreenWriter, AFullBlockWithoutAGlyphIsAReverseBlankInItsColours) {
  const GlyphTable glyphs = glyphTable(
      false, lineDrawingCharacters("aaqq"), [](char32_t) { return false; }, [](char32_t) { return std::string(); });
  ScreenWriter writer(xtermCodes(), glyphs, 1, 6);
  Frame frame = filled(1, 6, menuText);
  writer.update(frame);
  // Colour 9 takes the bright form, 90 + (9 - 8) = 91. The A has to drop reverse video, which
  // takes the full reset, so both colours are set again after it.
  const Pen red{9, 19};
  frame.at(0, 0) = {219, red};
  frame.at(0, 1) = {219, red};
  frame.at(0, 2) = {'A', red};
  // Light red on blue, swapped: the blanks show light red.
  EXPECT_EQ(writer.update(frame), "\x1b[7;91m  \x1b(B\x1b[0;91;48;5;19mA");
  // Without reverse video in the terminal: its ASCII stand-in.
  TerminalCodes plain = xtermCodes();
  plain.reverse.clear();
  ScreenWriter noReverse(plain, glyphs, 1, 6);
  noReverse.update(filled(1, 6, menuText));
  Frame block = filled(1, 6, menuText);
  block.at(0, 0) = {219, red};
  EXPECT_EQ(noReverse.update(block), "\x1b[91m#");
}

TEST(ScreenWriter, PaddingNeverReachesTheScreenAsText) {
  ScreenWriter writer(vt100Codes(), utf8Glyphs(), 24, 80);
  Frame frame(24, 80);
  write(frame, 10, 10, "Version: 2.00", Pen{});
  write(frame, 11, 10, "field", Pen{-1, -1, false, false, true});
  writer.update(frame);
  write(frame, 20, 5, "moved", Pen{-1, -1, true});
  // The pen left over from the second text is reverse, so bold cannot simply be added to it. The
  // $<5> and $<2> in the codes used here are dropped.
  const std::string bytes = writer.update(frame);
  // The field's reverse video goes off with a reset; no padding shows.
  EXPECT_EQ(bytes, "\x1b[21;6H\x1b[m\x0f\x1b[1mmoved");
}

TEST(ScreenWriter, MandatoryPaddingIsSentAsPadCharacters) {
  TerminalCodes codes = vt100Codes();
  codes.cursorAddress = "\x1b[%i%p1%d;%p2%dH$<5/>";
  // Delays are off in this rule, but the slash in $<5/> makes the padding mandatory, so it is sent
  // all the same.
  codes.padding = {false, 9600, '\0', true};
  ScreenWriter writer(codes, utf8Glyphs(), 24, 80);
  Frame frame(24, 80);
  writer.update(frame);
  frame.at(20, 5).glyph = 'x';
  // 5 ms at 9600 baud: 4.8 characters' time, so 4 pad characters.
  EXPECT_EQ(writer.update(frame), std::string("\x1b[21;6H\0\0\0\0x", 12));
}

struct PaddingCase {
  const char* name;
  std::string capability;
  PaddingRule rule;
  std::string expanded;
};

void PrintTo(const PaddingCase& c, std::ostream* out) { *out << c.name; }

class Padding : public testing::TestWithParam<PaddingCase> {};

TEST_P(Padding, ExpandedForTheTerminalsSpeed) {
  EXPECT_EQ(expandPadding(GetParam().capability, GetParam().rule, 3), GetParam().expanded);
}

const PaddingRule noDelays{};
const PaddingRule delays9600{true, 9600, '\0', true};

// A character takes ten bits, so the count is milliseconds x baud / 10000, rounded down. 10 ms at
// 9600 gives 9.6, so 9 pads; 2.5 ms at 96000 gives 24. A star multiplies by the lines affected, 3
// in this test: 1 ms becomes 3 ms, 28.8 characters, so 28.
INSTANTIATE_TEST_SUITE_P(
    TerminalCodes, Padding,
    testing::Values(
        PaddingCase{"none_asked", "\x1b[K", delays9600, "\x1b[K"},
        PaddingCase{"dropped_without_delays", "\x1b[K$<3>", noDelays, "\x1b[K"},
        PaddingCase{"pad_characters_for_the_delay", "\x1b[K$<10>", delays9600,
                    std::string("\x1b[K") + std::string(9, '\0')},
        PaddingCase{"tenths_of_a_millisecond", "a$<2.5>", {true, 96000, 'p', true}, "a" + std::string(24, 'p')},
        PaddingCase{"per_line_affected", "a$<1*>", {true, 96000, 'p', true}, "a" + std::string(28, 'p')},
        PaddingCase{"mandatory_even_without_delays", "a$<10/>", {false, 9600, '\0', true}, "a" + std::string(9, '\0')},
        PaddingCase{"no_pad_character_means_none", "a$<10/>", {true, 9600, '\0', false}, "a"},
        PaddingCase{"not_padding_stays_text", "$<x>$<", delays9600, "$<x>$<"}),
    [](const testing::TestParamInfo<PaddingCase>& c) { return std::string(c.param.name); });

TEST(TerminalCodes, LineDrawingPairsAndResets) {
  // Read in pairs, q maps to q, while 0 maps to \x01 and is refused; l is not in the string. Both
  // leave 0, the mark for no character.
  const std::array<char, 128> set = lineDrawingCharacters("``aaffqqxx0\x01");
  EXPECT_EQ(set['q'], 'q');
  EXPECT_EQ(set['a'], 'a');
  EXPECT_EQ(set['0'], 0) << "an unprintable character is no line-drawing character";
  EXPECT_EQ(set['l'], 0);
  EXPECT_TRUE(resetsColours("\x1b(B\x1b[m"));
  EXPECT_TRUE(resetsColours("\x1b[0m\x0f"));
  EXPECT_FALSE(resetsColours("\x1b[0;10m"));
}

TEST(TerminalCodes, ParametersWithPadding) {
  // %i raises both parameters by one: row 4, column 9 becomes 5;10. An empty capability expands to
  // nothing.
  EXPECT_EQ(withParameters("\x1b[%i%p1%d;%p2%dH$<5>", noDelays, 4, 9), "\x1b[5;10H");
  EXPECT_EQ(withParameters("", noDelays, 1), "");
}

}  // namespace
}  // namespace pvns::screen_writer_test
