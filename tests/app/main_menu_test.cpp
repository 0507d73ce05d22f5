/*
 * Checks what the main menu draws, which entry a typed selection runs, and how control comes back
 * to it. Some tests send keys through the whole program with ProgramHarness, where a leading space
 * dismisses the title screen. The others use MenuFixture, which runs MainMenu directly, so its
 * keys start in the selection field. Scripted keys end a run by running out: the harness reports
 * waitingForKey, and the fixture expects ScriptExhausted.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "app/menu_table.h"
#include "console/scripted_terminal.h"
#include "screens/screen_kit.h"
#include "support/program_harness.h"
#include "support/screen_check.h"
#include "widgets/farewell.h"

namespace pvns::test::main_menu_test {
namespace {

TEST(MainMenu, IsDrawnAsDesigned) {
  ProgramHarness h;
  ASSERT_EQ(h.run(" "), Ending::waitingForKey);
  // Each "═" takes three bytes in UTF-8, so the cut to 65 * 3 bytes below keeps 65 characters.
  // With the 15 of the heading before them, row 7 is 80 wide.
  std::string line;
  for (int i = 0; i < 80; ++i) line += "═";
  const std::vector<std::pair<int, std::string>> rows = {
      {1, ""},
      {2, ""},
      {3, "                            Parvensa"},
      {7, "══╡ MAIN MENU ╞" + line.substr(0, 65 * 3)},
      {8, ""},
      {10, "  [ 1]  Future Value Functions         [ 2]  Present Value Functions"},
      {11, "  [ 3]  Stock Analysis                 [ 4]  Bond Valuation"},
      {12, "  [ 5]  Capital Budgeting              [ 6]  Measuring Required Rate of Return"},
      {13, "  [ 7]  Loan Amortizatin Schedules     [ 8]  Depreciation Schedules"},
      {14, "  [ 9]  Inventory-Management (EOQ)     [10]  Savings Planning (by annuity)"},
      {15, "  [11]  Cost of Credit and Money       [12]  Calendar Functions"},
      {16, "  [13]  More Calculators"},
      {17, ""},
      {18, line},
      {20, "    Your Selection [#] : ░░"},
      {21, ""},
      {22, std::string(59, ' ') + "Press [ESC] to Quit"},
      {23, "  [F1]  Accounting Ratio Reference Card" + std::string(25, ' ') + "(anytime)"},
      {24, ""},
      {25, " Version: 2.00"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(h.row(row), text) << "row " << row << "\n" << h.dump();
  EXPECT_EQ(h.row(4), std::string(21, ' ') + "Parvensa: personal and business finance, by Voskel")
      << "the attribution names the product and its author";

  // The colour strings hold one hexadecimal digit per cell; the numbers after the screen are the
  // row, the first column and the count of cells. Thus row 22 from column 60 has "Press [" in e,
  // "ESC" in c and "] to Quit" in e.
  const Screen& s = h.screen();
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(backgrounds(s, row).substr(0, 20), std::string(20, '1')) << row;
  EXPECT_EQ(foregrounds(s, 25, 2, 13), "9999999999999");
  EXPECT_EQ(foregrounds(s, 22, 60, 19), "eeeeeeeccceeeeeeeee");
  EXPECT_EQ(foregrounds(s, 23, 65, 9), "777777777");
  EXPECT_EQ(foregrounds(s, 7, 1, 16), "7777aaaaaaaaa777");
  EXPECT_EQ(foregrounds(s, 3, 28, 10), "bbbbbbbbbb");
  EXPECT_EQ(foregrounds(s, 4, 22, 50), std::string(50, '7'));
  EXPECT_EQ(foregrounds(s, 10, 3, 8),
            "ffeffff"
            "f");
  // Both digits of "[10]" are highlighted, whereas in "[ 1]" above the padding blank keeps the
  // colour of the brackets.
  EXPECT_EQ(foregrounds(s, 14, 40, 5), "feeff");
  EXPECT_EQ(foregrounds(s, 16, 3, 22), "feefff" + std::string(16, 'f'));
  EXPECT_EQ(foregrounds(s, 23, 3, 10), "faaf777777");
  EXPECT_EQ(foregrounds(s, 20, 5, 20), "ffffffffffffffffefff");
  // Blue on light grey, as the field editor sets it when it opens a field.
  EXPECT_EQ(colourAt(s, 20, 26), "1/7") << "the selection field while editing";
  EXPECT_EQ(h.screen().cursorRow(), 20);
  // Four blanks, the 20 characters of the prompt and one more blank put the field's first cell in
  // column 26.
  EXPECT_EQ(h.screen().cursorColumn(), 26);
}

// A menu whose entries record what ran, for the selection rules.
struct MenuFixture {
  // The order of these members matters: the console is built on the terminal, the editor on the
  // console, and ui refers to both.
  ScriptedTerminal terminal;
  Console console{terminal};
  FieldEditor editor{console};
  Ui ui{console, editor};
  std::vector<int> ran;

  // Runs the menu on the given keys until they are used up. When `first` is given it becomes the
  // screen of entry 1, and the other entries still record their number in `ran`.
  void run(std::string_view keys, std::function<void(Ui&)> first = {}) {
    // The program's own entries, each screen replaced by a recorder.
    std::vector<MenuEntry> entries = menuTable();
    for (MenuEntry& entry : entries) {
      const int n = roundToInt(entry.selection);
      entry.screen = n == 1 && first ? first : [this, n](Ui&) { ran.push_back(n); };
    }
    MainMenu menu(ui, std::move(entries));
    // The keys must be in place before run(), which takes them from the script and is left here by
    // the exception.
    terminal.type(keys);
    EXPECT_THROW(menu.run(), ScriptExhausted);
  }
};

// The field is two cells wide, which decides some cases: in "1.5" the "5" is refused, so "1." is
// read and entry 1 runs. ".5" fits, but matches no entry. F1 and "±" choose the reference card,
// recorded as 100, whatever was typed before them, and Down accepts the number as Enter does.
TEST(MainMenuSelection, ComparesTheParsedNumberExactly) {
  struct Case {
    const char* keys;
    std::vector<int> ran;
  };
  // "\xF1" is "±", xterm's Alt+1 as it comes.
  const Case cases[] = {
      {"1\r", {1}},     {"01\r", {1}},   {"1.\r", {1}},  {"12\r", {12}},     {"\r", {}},      {"0\r", {}},
      {"13\r", {13}},   {"14\r", {}},    {"99\r", {}},   {".5\r", {}},       {"{F1}", {100}}, {"34{F1}", {100}},
      {"7{Down}", {7}}, {"0\r5\r", {5}}, {"1.5\r", {1}}, {"2\r3\r", {2, 3}}, {"\xF1", {100}}, {"3\xF1", {100}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case starts with an empty record and insert mode on.
    MenuFixture f;
    f.run(c.keys);
    EXPECT_EQ(f.ran, c.ran) << c.keys;
  }
}

TEST(MainMenuSelection, AnInvalidSelectionPromptsAgainOnTheSameScreen) {
  MenuFixture f;
  f.run("14\r");
  const Screen& s = f.console.screen();
  EXPECT_EQ(rowText(s, 20), "    Your Selection [#] : ░░") << "the old entry is wiped";
  EXPECT_EQ(f.terminal.tones().size(), 0u) << "no beep";
}

// Entry 1 blanks the screen and then leaves in a different way on each call: by a calculation
// error, by returnToMenu, and by a plain return. The second and third calls happen only if the
// menu took a selection again after the one before, and the rows checked at the end show the last
// redraw.
TEST(MainMenuSelection, EveryWayBackRedrawsTheWholeMenu) {
  MenuFixture f;
  int calls = 0;
  f.run("1\r1\r1\r", [&](Ui& ui) {
    ++calls;
    ui.console.setColour(white, black);
    ui.console.clearScreen();
    if (calls == 1) raiseCalculationError();
    if (calls == 2) returnToMenu();
  });
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(rowText(f.console.screen(), 13), "  [ 7]  Loan Amortizatin Schedules     [ 8]  Depreciation Schedules");
  EXPECT_EQ(rowText(f.console.screen(), 25), " Version: 2.00");
}

// The entry list is empty because Escape is dealt with by the field, before any selection is
// looked up. ProgramEnd reaches the test here, since no main is there to catch it.
TEST(MainMenuSelection, EscapeInTheFieldEndsTheProgram) {
  MenuFixture f;
  std::vector<MenuEntry> entries;
  MainMenu menu(f.ui, std::move(entries));
  f.terminal.type("1{Esc}");
  EXPECT_THROW(menu.run(), ProgramEnd);
  EXPECT_EQ(rowText(f.console.screen(), 13), "        Thank you for using Parvensa by Voskel");
  EXPECT_EQ(rowText(f.console.screen(), 25), " Version: 2.00");
}

TEST(ReferenceCard, IsDrawnOnCyanAndAnyKeyReturns) {
  ProgramHarness h;
  // The "5" is already in the field when F1 is pressed, and the card opens all the same.
  ASSERT_EQ(h.run(" 5{F1}"), Ending::waitingForKey);
  std::string line;
  for (int i = 0; i < 80; ++i) line += "═";
  std::string bar;
  for (int i = 0; i < 20; ++i) bar += "─";
  const std::vector<std::pair<int, std::string>> rows = {
      {1, ""},
      {2, "                       Accounting Ratio Reference Card"},
      {3, ""},
      {4, line},
      {5, "                 Net Operating Income                      Net Operating Income"},
      {6, " Operating     = " + bar + "      Operating     = " + bar},
      {7, " Income (ROI)         Total Assets         Profit Margin          Sales"},
      {8, ""},
      {9, "                     Gross Profit                               Net Income"},
      {10, " Gross         = " + bar + "      Net           = " + bar},
      {11, " Profit Margin          Sales              Profit Margin          Sales"},
      {12, ""},
      {13, "                      Net Income                                  Sales"},
      {14, " Return on     = " + bar + "      Total Asset   = " + bar},
      {15, " Total Assets         Total Assets         Turnover            Total Assets"},
      {16, ""},
      {17, "                     Credit Sales                                 Sales"},
      {18, " Accounts Rec. = " + bar + "      Fixed Asset   = " + bar},
      {19, " Turnover         Accounts Receivable      Turnover            Fixed Assets"},
      {20, ""},
      // Current assets over current liabilities, as every accounting text has it.
      {21, "                  Total Liabilities                           Current Assets"},
      {22, " Debt Ratio    = " + bar + "      Current Ratio = " + bar},
      {23, "                     Total Assets                           Current Liabilities"},
      {24, ""},
      {25, " Version: 2.00"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(h.row(row), text) << "row " << row << "\n" << h.dump();

  const Screen& s = h.screen();
  EXPECT_EQ(foregrounds(s, 2, 23, 33), std::string(33, 'b'));
  // The title's band is 33 cells, two more than its 31 characters; the cells to its left keep the
  // card's cyan.
  EXPECT_EQ(backgrounds(s, 2, 23, 33), std::string(33, '1'));
  EXPECT_EQ(backgrounds(s, 2, 1, 22), std::string(22, '3'));
  for (int row = 3; row <= 24; ++row) EXPECT_EQ(backgrounds(s, row), std::string(80, '3')) << row;
  EXPECT_EQ(foregrounds(s, 4), std::string(80, '0'));
  EXPECT_EQ(foregrounds(s, 5, 18, 20), std::string(20, '1'));
  EXPECT_EQ(foregrounds(s, 6, 2, 9), std::string(9, 'e'));
  // The 22 cells are the equals sign, a blank and the 20 of the fraction bar.
  EXPECT_EQ(foregrounds(s, 6, 16, 22), std::string(22, '0'));
  EXPECT_EQ(foregrounds(s, 21, 63, 14), std::string(14, '1'));
  EXPECT_EQ(foregrounds(s, 23, 61, 19), std::string(19, '1'));

  // Escape would end the program in the selection field, Down would end the edit and "x" would be
  // refused there. Finding the menu with an untouched field shows that the card used up the key.
  for (const char* key : {"{Esc}", "{Down}", "{F5}", "x"}) {
    ProgramHarness again;
    std::string keys = std::string(" {F1}") + key;
    ASSERT_EQ(again.run(keys), Ending::waitingForKey) << key;
    EXPECT_EQ(again.text(7, 3, 13), "╡ MAIN MENU ╞") << key;
    EXPECT_EQ(again.row(20), "    Your Selection [#] : ░░") << "the key is not passed on: " << key;
  }
}

}  // namespace
}  // namespace pvns::test::main_menu_test
