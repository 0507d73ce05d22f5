/*
 * Runs the title screen against a scripted terminal and compares the console's screen, text and
 * colours apart, with what is expected. A script with no key left throws ScriptExhausted at the
 * wait for one, and the tests use that to stop on a finished drawing or after a set number of
 * clock waits. A typed key lets showTitleScreen return instead, and the last test takes Escape
 * through the whole program to the main menu.
 */
#include "app/title_screen.h"

#include <gtest/gtest.h>

#include "console/scripted_terminal.h"
#include "support/program_harness.h"
#include "support/screen_check.h"

namespace pvns::test::title_screen_test {
namespace {

// Builds the string by appending, because a frame or shade glyph is several bytes in UTF-8 and
// std::string's count constructor repeats a single char only.
std::string times(int count, std::string_view glyph) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// The terminal is declared before the console because the console is constructed from it, and
// members are initialised in the order they are declared.
struct TitleFixture {
  ScriptedTerminal terminal;
  Console console{terminal};

  // Draws the title and stops at its first wait for a key.
  const Screen& draw() {
    // With no key typed and no idle wait allowed, the first wait throws, and the screen keeps what
    // was drawn up to then.
    terminal.setIdleLimit(0);
    EXPECT_THROW(showTitleScreen(console), ScriptExhausted);
    return console.screen();
  }
};

TEST(TitleScreen, IsDrawnCellForCell) {
  TitleFixture f;
  const Screen& s = f.draw();
  // Each side piece is 13 columns wide: 1 + 9 + 2 + 1 on the left, 1 + 11 + 1 on the right. With
  // the 54 columns inside the box they make the full 80.
  const std::string inner8 = "│" + times(9, "░") + "  │";
  const std::string outer8 = "│" + times(11, "░") + "│";
  const std::vector<std::string> rows = {
      "",
      "┌" + times(78, "─") + "┐",
      "│███▓▓▓▒▒" + times(61, "░") + "▒▒▓▓▓████│",
      "├" + times(78, "─") + "┤",
      "│" + times(78, "░") + "│",
      "│" + times(78, "░") + "│",
      "│" + times(11, "░") + "╒═╣ PVNS ╠" + times(45, "═") + "╕" + times(11, "░") + "│",
      inner8 + std::string(41, ' ') + "Version: 2.00" + outer8,
      inner8 + std::string(23, ' ') + "Parvensa" + std::string(23, ' ') + outer8,
      inner8 + std::string(54, ' ') + outer8,
      inner8 + std::string(19, ' ') + "by: Voskel" + std::string(25, ' ') + outer8,
      inner8 + std::string(54, ' ') + outer8,
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rowText(s, static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
  // On these rows only the two sides are compared. The right one starts at column 68, after 13 +
  // 54 columns.
  for (int row = 13; row <= 15; ++row) {
    EXPECT_EQ(textAt(s, row, 1, 13), inner8) << "row " << row;
    EXPECT_EQ(textAt(s, row, 68, 13), outer8) << "row " << row;
  }
  EXPECT_EQ(rowText(s, 16), "│" + times(9, "░") + "  ╘" + times(54, "═") + "╛" + times(11, "░") + "│");
  EXPECT_EQ(rowText(s, 17), "│" + times(9, "░") + std::string(56, ' ') + times(13, "░") + "│");
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(rowText(s, row), "│" + times(78, "░") + "│") << "row " << row;
  EXPECT_EQ(rowText(s, 22), "├" + times(22, "─") + "┬" + times(32, "─") + "┬" + times(22, "─") + "┤");
  EXPECT_EQ(rowText(s, 23), "│   Time : 09:07:03    │    Press A Key To Continue!    │   Date : 03-05-2024  │");
  EXPECT_EQ(rowText(s, 24), "└" + times(22, "─") + "┴" + times(32, "─") + "┴" + times(22, "─") + "┘");
  EXPECT_EQ(rowText(s, 25), "") << "row 25 is not touched";
}

TEST(TitleScreen, ColoursCarryTheBoxAndItsShadow) {
  TitleFixture f;
  const Screen& s = f.draw();
  const std::string frame = "9";
  EXPECT_EQ(foregrounds(s, 2), std::string(80, '9'));
  EXPECT_EQ(foregrounds(s, 3), frame + std::string(78, '1') + frame);
  EXPECT_EQ(backgrounds(s, 3), std::string(80, '0'));
  EXPECT_EQ(foregrounds(s, 5), frame + std::string(78, '0') + frame);
  EXPECT_EQ(backgrounds(s, 5), "0" + std::string(78, '1') + "0");
  EXPECT_EQ(foregrounds(s, 7),
            "9" + std::string(11, '0') + "eee" + "fffff" + std::string(48, 'e') + std::string(11, '0') + "9");
  EXPECT_EQ(backgrounds(s, 7), "0" + std::string(11, '1') + std::string(56, '0') + std::string(11, '1') + "0");
  EXPECT_EQ(foregrounds(s, 8, 55, 13), "eeeeeeeeeffff") << "Version: in yellow, the number in white";
  EXPECT_EQ(backgrounds(s, 8), "0" + std::string(9, '1') + std::string(58, '0') + std::string(11, '1') + "0")
      << "the black shadow two columns left of the inner box";
  EXPECT_EQ(foregrounds(s, 9, 37, 8), "aaaaaaaa");
  EXPECT_EQ(foregrounds(s, 11, 33, 10), "eeeecccccc");
  // One light grey cell anywhere in columns 14 to 67 is enough here.
  EXPECT_EQ(foregrounds(s, 13, 14, 54).find('7') != std::string::npos, true) << "address lines in light grey";
  EXPECT_EQ(backgrounds(s, 17), "0" + std::string(9, '1') + std::string(56, '0') + std::string(13, '1') + "0")
      << "the shadow one row below the inner box";
  EXPECT_EQ(colourAt(s, 23, 2), "14/1");
  EXPECT_EQ(colourAt(s, 23, 5), "14/1");
  EXPECT_EQ(colourAt(s, 23, 12), "15/1");
  EXPECT_EQ(colourAt(s, 23, 24), "9/0");
  for (int column = 25; column <= 56; ++column) EXPECT_EQ(colourAt(s, 23, column), "14/1*") << column;
  EXPECT_EQ(colourAt(s, 23, 61), "14/1");
  EXPECT_EQ(colourAt(s, 23, 68), "15/1");
  EXPECT_FALSE(s.cursorVisible());
}

TEST(TitleScreen, TheClockRunsWhileItWaits) {
  TitleFixture f;
  f.terminal.setIdleLimit(5);  // five 200 ms waits: one second
  EXPECT_THROW(showTitleScreen(f.console), ScriptExhausted);
  // The clock stood at 09:07:03 when first drawn, so one second of waiting must show 09:07:04.
  EXPECT_EQ(textAt(f.console.screen(), 23, 12, 8), "09:07:04");
}

TEST(TitleScreen, AnyKeyDismissesItAndIsConsumed) {
  for (const char* key : {" ", "{Esc}", "{F1}", "{Down}", "7"}) {
    TitleFixture f;
    f.terminal.type(key);
    // A key is waiting, so this call returns normally, and a ScriptExhausted thrown here would
    // fail the test.
    showTitleScreen(f.console);
    EXPECT_EQ(f.terminal.keysLeft(), 0u) << key;
    EXPECT_EQ(f.console.screen().foreground(), lightGreen);
    EXPECT_EQ(f.console.screen().background(), black);
    EXPECT_FALSE(f.console.screen().cursorVisible());
  }
}

TEST(TitleScreen, EscapeOnTheTitleOnlyLeadsToTheMenu) {
  ProgramHarness h;
  EXPECT_EQ(h.run("{Esc}"), Ending::waitingForKey);
  EXPECT_EQ(h.text(7, 1, 20), "══╡ MAIN MENU ╞═════");
}

}  // namespace
}  // namespace pvns::test::title_screen_test
