#include "screens/screen_kit.h"

#include <gtest/gtest.h>

#include "console/scripted_terminal.h"
#include "app/main_menu.h"
#include "support/screen_check.h"

namespace pvns::test {
namespace {

// One screen behind main-menu selection 1, run from the menu as the program does.
struct ScreenFixture {
  ScriptedTerminal terminal;
  Console console{terminal};
  FieldEditor editor{console};
  Ui ui{console, editor};
  int menuDraws = 0;

  void run(std::string_view keys, std::function<void(Ui&)> screen) {
    MainMenu menu(ui, {{1, std::move(screen)}});
    terminal.type("1\r");
    terminal.type(keys);
    EXPECT_THROW(menu.run(), ScriptExhausted);
  }
  const Screen& s() const { return console.screen(); }
};

TEST(Patterns, SubmenuListsItemsAndYieldsTheTypedNumber) {
  ScreenFixture f;
  std::vector<Real> picked;
  f.run("2\r1\r\r", [&](Ui& ui) {
    picked.push_back(showSubmenu(ui, " Future Value Functions ", {"]  One", "]  Two", "]  Three"}, yellow, lightBlue));
  });
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0], 2);
  EXPECT_EQ(picked[1], 0) << "an empty field gives 0";
}

TEST(Patterns, SubmenuScreenLayout) {
  ScreenFixture f;
  f.run("", [&](Ui& ui) { showSubmenu(ui, " Title ", {"]  One", "]  Two"}, lightCyan, yellow); });
  EXPECT_EQ(rowText(f.s(), 2), "  Title");
  EXPECT_EQ(colourAt(f.s(), 2, 2), "14/1");
  EXPECT_EQ(colourAt(f.s(), 2, 9), "10/0") << "cleared in the colours the menu's field left";
  EXPECT_EQ(rowText(f.s(), 5), "    [1]  One");
  EXPECT_EQ(rowText(f.s(), 6), "    [2]  Two");
  EXPECT_EQ(rowText(f.s(), 8), "    Your Selection [#] : ░");
  EXPECT_EQ(foregrounds(f.s(), 5, 5, 8), "bebbbbbb");
  EXPECT_EQ(foregrounds(f.s(), 8, 5, 21), "bbbbbbbbbbbbbbbbebbbb");
  EXPECT_EQ(backgrounds(f.s(), 5), std::string(80, '0'));
  EXPECT_EQ(rowText(f.s(), 25), " Version: 2.00");
}

TEST(Patterns, AskNumberPrintsItsHintFirstAndParsesTheField) {
  ScreenFixture f;
  std::vector<Real> values;
  f.run("12.5\r\r3{F1}", [&](Ui& ui) {
    drawScreenTitle(ui, " Future Value ");
    values.push_back(askNumber(ui, 5, "Principle Amount   : ", 6));
    values.push_back(askNumber(ui, 8, "Compounds per year : ", 2, Hint{"(99 = Continuous Compounding)", lightRed}));
    values.push_back(askNumber(ui, 9, "Years              : ", 2, Hint{"(x)", lightCyan, 36}));
    showResultAndWait(ui, 11, "Future Value       :", moneyPicture, 1100);
  });
  EXPECT_EQ(values, (std::vector<Real>{Real::fromFloat(12.5f), 0, 3}));
  EXPECT_EQ(rowText(f.s(), 5), " Principle Amount   : 12.5");
  EXPECT_EQ(textAt(f.s(), 8, 1, 22), " Compounds per year : ");
  EXPECT_EQ(textAt(f.s(), 8, 35, 29), "(99 = Continuous Compounding)");
  EXPECT_EQ(colourAt(f.s(), 8, 35), "12/0");
  EXPECT_EQ(colourAt(f.s(), 8, 2), "14/0");
  EXPECT_EQ(textAt(f.s(), 9, 23, 1), "3");
  EXPECT_EQ(textAt(f.s(), 9, 36, 3), "(x)");
  EXPECT_EQ(rowText(f.s(), 11), " Future Value       :     1,100.000");
  EXPECT_EQ(colourAt(f.s(), 11, 2), "15/0");
  EXPECT_EQ(colourAt(f.s(), 11, 30), "11/0");
}

TEST(Patterns, TheResultWaitsForAnyKeyThenTheMenuIsDrawnAgain) {
  for (const char* key : {"x", "{Esc}", "{F1}"}) {
    ScreenFixture f;
    int runs = 0;
    f.run(std::string(key), [&](Ui& ui) {
      ++runs;
      drawScreenTitle(ui, " T ");
      showResultAndWait(ui, 9, "Perpituity Value   :", moneyPicture, 5);
    });
    EXPECT_EQ(runs, 1) << key;
    EXPECT_EQ(textAt(f.s(), 7, 3, 13), "╡ MAIN MENU ╞") << key;
  }
}

}  // namespace
}  // namespace pvns::test
