#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tmux_session.h"

namespace pvns::tmux::colours_test {
namespace {

// What a cell's colours reached the terminal as: "fg/bg", "+" for bold,
// "*" for blinking.
std::string shown(const Cell& cell) {
  return std::to_string(cell.foreground) + "/" + std::to_string(cell.background) + (cell.bold ? "+" : "") +
         (cell.blink ? "*" : "");
}

struct Expected {
  std::string titleFrame;   // light blue on black, row 2
  std::string pressAKey;    // blinking yellow on blue, row 23
  std::string menuCaption;  // light green on blue, "MAIN MENU"
  std::string escape;       // light red on blue, "ESC"
  std::string anytime;      // light grey on blue
  std::string entryNumber;  // yellow on blue
};

void checkColours(TmuxSession& t, const Expected& want) {
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  Capture title = t.capture();
  EXPECT_EQ(shown(title.cell(2, 1)), want.titleFrame) << title.text(2, 1, 1);
  EXPECT_EQ(shown(title.cell(23, 30)), want.pressAKey) << title.text(23, 30, 5);

  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  const Capture menu = t.capture();
  ASSERT_EQ(menu.text(7, 5, 9), "MAIN MENU") << menu.dump();
  EXPECT_EQ(shown(menu.cell(7, 5)), want.menuCaption);
  ASSERT_EQ(menu.text(22, 67, 3), "ESC");
  EXPECT_EQ(shown(menu.cell(22, 67)), want.escape);
  EXPECT_EQ(shown(menu.cell(23, 65)), want.anytime);
  ASSERT_EQ(menu.text(10, 5, 1), "1");
  EXPECT_EQ(shown(menu.cell(10, 5)), want.entryNumber);
}

TEST(TerminalColours, ClassicPcColoursFromThe256ColourPalette) {
  NEED_TMUX();
  TmuxSession t({.term = "tmux-256color"});
  // Fixed palette entries, whatever the terminal's theme does to 0-15:
  // #5555FF is 63, #FFFF55 227, #0000AA 19, #55FF55 83, #FF5555 203, #AAAAAA 248.
  checkColours(t, {.titleFrame = "63/16",
                   .pressAKey = "227/19*",
                   .menuCaption = "83/19",
                   .escape = "203/19",
                   .anytime = "248/19",
                   .entryNumber = "227/19"});
}

TEST(TerminalColours, TheTerminalsOwnSixteenInPcOrder) {
  NEED_TMUX();
  TmuxSession probe;  // only for its folder
  ASSERT_TRUE(compileTerminfo(probe.folder(),
                              "pvns-16color|tmux offering sixteen colours,\n"
                              "\tcolors#16, pairs#256, use=tmux-256color,\n"));
  TmuxSession t({.term = "pvns-16color", .terminfo = probe.folder()});
  // PC light blue (9) is ANSI bright blue (12), PC yellow (14) bright yellow (11).
  checkColours(t, {.titleFrame = "12/0",
                   .pressAKey = "11/4*",
                   .menuCaption = "10/4",
                   .escape = "9/4",
                   .anytime = "7/4",
                   .entryNumber = "11/4"});
}

TEST(TerminalColours, BoldForTheBrightHalfOnEightColours) {
  NEED_TMUX();
  TmuxSession t({.term = "screen"});
  checkColours(t, {.titleFrame = "4/0+",
                   .pressAKey = "3/4+*",
                   .menuCaption = "2/4+",
                   .escape = "1/4+",
                   .anytime = "7/4",
                   .entryNumber = "3/4+"});
}

TEST(TerminalGlyphs, BoxDrawingAndShadesInUtf8) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  const Capture title = t.capture();
  EXPECT_EQ(title.text(2, 1, 3), "┌──");
  EXPECT_EQ(title.text(2, 80, 1), "┐");
  EXPECT_EQ(title.text(3, 2, 9), "███▓▓▓▒▒░");
  EXPECT_EQ(title.text(7, 13, 8), "╒═╣ PVNS");
}

TEST(TerminalGlyphs, LineDrawingWithoutAUtf8Locale) {
  NEED_TMUX();
  TmuxSession t({.locale = "C"});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  const Capture title = t.capture();
  // The terminal's line-drawing set (tmux's capture shows the set's own
  // letters: l corner, q line, a stipple): corners and lines stay lines, the
  // double ones single, the shades one stipple; the blocks are reverse blanks.
  EXPECT_EQ(title.text(2, 1, 3), "lqq") << title.dump();
  EXPECT_EQ(title.text(3, 1, 6), "x   aa") << title.dump();
  EXPECT_EQ(title.text(3, 76, 4), "    ") << title.dump();
  for (int column : {2, 3, 4, 76, 77, 78, 79}) EXPECT_TRUE(title.cell(3, column).reverse) << "column " << column;
  EXPECT_EQ(title.text(7, 13, 8), "lqu PVNS") << title.dump();
  for (int r = 1; r <= title.height(); ++r)
    for (int c = 1; c <= 80; ++c) {
      const std::string& glyph = title.cell(r, c).text;
      ASSERT_TRUE(glyph.size() == 1 && glyph[0] >= 0x20 && glyph[0] < 0x7F) << "row " << r << " column " << c;
    }
}

// Without UTF-8 the blocks are blanks in reverse video, in their colours,
// whatever the line-drawing set claims: GNU screen's and tmux's descriptions
// claim a solid block, which reaches the terminal outside as "0" or a bar.
class BlocksWithoutUtf8 : public testing::TestWithParam<std::string> {};

TEST_P(BlocksWithoutUtf8, AreReverseBlanksInTheirColours) {
  NEED_TMUX();
  TmuxSession utf8({.term = GetParam()});
  TmuxSession eightBit({.term = GetParam(), .locale = "C"});
  ASSERT_TRUE(utf8.waitForText("Press A Key To Continue!")) << utf8.capture().dump();
  ASSERT_TRUE(eightBit.waitForText("Press A Key To Continue!")) << eightBit.capture().dump();
  const Capture blocks = utf8.capture();
  const Capture blanks = eightBit.capture();
  ASSERT_EQ(blocks.text(3, 2, 3), "███") << blocks.dump();
  EXPECT_EQ(blanks.text(3, 2, 3), "   ") << blanks.dump();
  for (int column = 2; column <= 4; ++column) {
    const Cell& blank = blanks.cell(3, column);
    EXPECT_TRUE(blank.reverse) << "column " << column;
    EXPECT_EQ(blank.foreground, blocks.cell(3, column).foreground) << "column " << column;
  }
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(blanks.row(r).find('#'), std::string::npos) << blanks.dump();
  EXPECT_EQ(blanks.row(3).find('0'), std::string::npos) << blanks.dump();
  for (int column = 76; column <= 79; ++column) EXPECT_TRUE(blanks.cell(3, column).reverse) << "column " << column;
}

INSTANTIATE_TEST_SUITE_P(Terminals, BlocksWithoutUtf8, testing::Values("xterm-256color", "screen", "tmux-256color"),
                         [](const testing::TestParamInfo<std::string>& c) {
                           std::string name;
                           for (char ch : c.param)
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
}  // namespace pvns::tmux::colours_test
