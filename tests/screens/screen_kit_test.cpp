#include "screens/screen_kit.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "support/screen_harness.h"

namespace pvns::test::screen_kit_test {
namespace {

TEST(Patterns, SubmenuListsItemsAndYieldsTheTypedNumber) {
  for (const auto& [keys, expected] : {std::pair{"2\r", 2}, {"\r", 0}, {"7\r", 7}}) {
    ScreenHarness h;
    Real picked = -1;
    h.runToKeyWait(
        [&](Ui& ui) {
          picked = showSubmenu(ui, " Future Value Functions ", {"]  One", "]  Two", "]  Three"}, yellow, lightBlue);
          waitAndReturnToMenu(ui);
        },
        keys);
    EXPECT_EQ(picked, expected) << "[" << keys << "] an empty field gives 0";
  }
}

TEST(Patterns, SubmenuScreenLayout) {
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { showSubmenu(ui, " Title ", {"]  One", "]  Two"}, lightCyan, yellow); }, "");
  EXPECT_EQ(h.row(2), "  Title");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.colour(2, 9), "10/0") << "cleared in the colours the menu's field left";
  EXPECT_EQ(h.row(5), "    [1]  One");
  EXPECT_EQ(h.row(6), "    [2]  Two");
  EXPECT_EQ(h.row(8), "    Your Selection [#] : ░");
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 8), "bebbbbbb");
  EXPECT_EQ(foregrounds(h.screen(), 8, 5, 21), "bbbbbbbbbbbbbbbbebbbb");
  EXPECT_EQ(backgrounds(h.screen(), 5), std::string(80, '0'));
  EXPECT_EQ(h.row(25), " Version: 2.00");
}

TEST(Patterns, AskNumberPrintsItsHintFirstAndParsesTheField) {
  ScreenHarness h;
  std::vector<Real> values;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawScreenTitle(ui, " Future Value ");
        values.push_back(askNumber(ui, 5, "Principle Amount   : ", 6));
        values.push_back(askNumber(ui, 8, "Compounds per year : ", 2, Hint{"(99 = Continuous Compounding)", lightRed}));
        values.push_back(askNumber(ui, 9, "Years              : ", 2, Hint{"(x)", lightCyan, 36}));
        showResultAndWait(ui, 11, "Future Value       :", moneyPicture, 1100);
      },
      "12.5\r\r3{F1}");
  EXPECT_EQ(values, (std::vector<Real>{Real::fromFloat(12.5f), 0, 3}));
  EXPECT_EQ(h.row(5), " Principle Amount   : 12.5");
  EXPECT_EQ(h.text(8, 1, 22), " Compounds per year : ");
  EXPECT_EQ(h.text(8, 35, 29), "(99 = Continuous Compounding)");
  EXPECT_EQ(h.colour(8, 35), "12/0");
  EXPECT_EQ(h.colour(8, 2), "14/0");
  EXPECT_EQ(h.text(9, 23, 1), "3");
  EXPECT_EQ(h.text(9, 36, 3), "(x)");
  EXPECT_EQ(h.row(11), " Future Value       :     1,100.000");
  EXPECT_EQ(h.colour(11, 2), "15/0");
  EXPECT_EQ(h.colour(11, 30), "11/0");
}

TEST(Patterns, AskTextGivesTheTextAsTypedAtItsPromptColumn) {
  ScreenHarness h;
  std::vector<std::string> texts;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawScreenTitle(ui, " T ");
        texts.push_back(askText(ui, 5, "Date : ", 10, std::nullopt, {.numericOnly = false, .upperCase = false}));
        texts.push_back(askText(ui, 6, "MRP  : ", 7, std::nullopt,
                                {.numericOnly = false, .initialText = "-185.5", .promptColumn = 40}));
        texts.push_back(askText(ui, 7, "Any  : ", 3));
        waitAndReturnToMenu(ui);
      },
      "1/15/2024\r\r\r");
  EXPECT_EQ(texts, (std::vector<std::string>{"1/15/2024", "-185.5", ""}));
  EXPECT_EQ(h.row(5), " Date : 1/15/2024");
  EXPECT_EQ(h.text(6, 40, 13), "MRP  : -185.5");
  EXPECT_EQ(h.colour(6, 40), "14/0");
  EXPECT_EQ(h.text(6, 1, 39), std::string(39, ' ')) << "nothing at column 2";
}

TEST(Patterns, AFieldThatMustNotBeEmptyLeavesTheScreenAtOnce) {
  for (bool number : {false, true}) {
    ScreenHarness h;
    bool reachedNextField = false;
    const Ending ending = h.run(
        [&](Ui& ui) {
          drawScreenTitle(ui, " T ");
          if (number) {
            (void)askNumber(ui, 5, "Beta : ", 5, std::nullopt, {.numericOnly = false, .leaveIfEmpty = true});
          } else {
            (void)askText(ui, 5, "Date : ", 10, std::nullopt, {.leaveIfEmpty = true});
          }
          reachedNextField = true;
        },
        "\rx");
    EXPECT_EQ(ending, Ending::mainMenu) << number;
    EXPECT_FALSE(reachedNextField) << number;
    EXPECT_EQ(h.keysLeft(), 1u) << "no key wait before leaving";
  }
}

TEST(Patterns, TheResultWaitsForAnyKeyThenGoesBackToTheMainMenu) {
  for (const char* key : {"x", "{Esc}", "{F1}", "{Up}"}) {
    ScreenHarness h;
    const Ending ending = h.run(
        [&](Ui& ui) {
          drawScreenTitle(ui, " T ");
          showResultAndWait(ui, 9, "Perpituity Value   :", moneyPicture, 5);
        },
        key);
    EXPECT_EQ(ending, Ending::mainMenu) << key << ": Escape only ends the program in a field";
    EXPECT_EQ(h.keysLeft(), 0u) << key;
    EXPECT_EQ(h.row(9), " Perpituity Value   :         5.000") << key;
  }
}

TEST(Patterns, ShowResultDrawsWithoutWaiting) {
  ScreenHarness h;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawScreenTitle(ui, " T ");
        showResult(ui, 10, "Net Present Value :", moneyPicture, Real(-12.5_r));
        showResult(ui.console, 11, "AROR              :", percentPicture, 8, yellow);
        waitAndReturnToMenu(ui);
      },
      "");
  EXPECT_EQ(h.row(10), " Net Present Value :       -12.500");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(h.colour(10, 34), "11/0");
  EXPECT_EQ(h.row(11), " AROR              :   8.000%");
  EXPECT_EQ(h.colour(11, 28), "14/0");
}

TEST(Patterns, LabelledAndColouredTextsKeepTheBackground) {
  ScreenHarness h;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawScreenTitle(ui, " T ");
        writeLabelled(ui.console, 3, 3, "Demand for (X)  : ", yellow, "    100", lightGreen);
        ui.console.setBackground(blue);
        writeColoured(ui.console, 5, 60, {{"Press [", yellow}, {"ESC", lightRed}, {"] to Quit", yellow}}, true);
        ui.console.writeText("next");
        waitAndReturnToMenu(ui);
      },
      "");
  EXPECT_EQ(h.row(3), "  Demand for (X)  :     100");
  EXPECT_EQ(foregrounds(h.screen(), 3, 3, 25), "eeeeeeeeeeeeeeeeeeaaaaaaa");
  EXPECT_EQ(h.text(5, 60, 16), "Press [ESC] to Q");
  EXPECT_EQ(foregrounds(h.screen(), 5, 60, 16), "eeeeeeeccceeeeee");
  EXPECT_EQ(backgrounds(h.screen(), 5, 60, 16), std::string(16, '1'));
  EXPECT_EQ(h.text(6, 1, 4), "next") << "the line end moves to the next row";
}

TEST(Patterns, ScheduleRowsStandInTheirColumns) {
  ScreenHarness h;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawBanner(ui.console, " Loan Amortization Schedule ");
        drawColumns(ui.console, 5,
                    {{2, consoleNumber, 1, lightGreen},
                     {7, moneyPicture, Real(1234.5_r), yellow},
                     {24, " #,###,###.##", 20},
                     {41, consoleNumber, -3}});
        waitAndReturnToMenu(ui);
      },
      "");
  EXPECT_EQ(h.row(1), " Loan Amortization Schedule");
  EXPECT_EQ(h.colour(1, 1), "1/7");
  EXPECT_EQ(h.colour(1, 40), "10/0") << "the rest of the row is cleared as before";
  EXPECT_EQ(h.row(5), "  1        1,234.500           20.00    -3");
  EXPECT_EQ(h.colour(5, 3), "10/0");
  EXPECT_EQ(h.colour(5, 19), "14/0");
  EXPECT_EQ(h.colour(5, 42), "14/0") << "a column without a colour keeps the one before";
}

TEST(Patterns, TitleBarsWithTheirOwnColours) {
  ScreenHarness h;
  h.runToKeyWait(
      [&](Ui& ui) {
        drawTitleBar(ui, {.text = " Loan Amortization Schedule  ", .tail = " (Monthly Compounding) "}, yellow);
        ui.console.writeText("x");
        waitAndReturnToMenu(ui);
      },
      "");
  EXPECT_EQ(h.row(2), "  Loan Amortization Schedule   (Monthly Compounding)");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.colour(2, 30), "14/1");
  EXPECT_EQ(h.colour(2, 31), "10/1");
  EXPECT_EQ(h.colour(2, 52), "10/1");
  EXPECT_EQ(h.colour(3, 1), "14/0") << "goes on in the foreground given, on black";

  ScreenHarness white;
  white.runToKeyWait(
      [&](Ui& ui) {
        drawTitleBar(ui, {.text = " Trade Discounts/Credit ", .foreground = pvns::white});
        ui.console.writeText("x");
        waitAndReturnToMenu(ui);
      },
      "");
  EXPECT_EQ(white.colour(2, 2), "15/1");
  EXPECT_EQ(white.colour(3, 1), "15/0");
}

// A submenu of three screens; each records that it ran.
struct SubmenuRun {
  ScreenHarness h;
  std::vector<std::string> opened;

  Ending run(std::string_view keys, const SubmenuOptions& options = {}) {
    return h.run(
        [&](Ui& ui) {
          runSubmenu(ui, " Cost of Credit ", {white, lightRed},
                     {{"]  Result",
                       [&](Ui& u) {
                         opened.push_back("result");
                         showResultAndWait(u, 8, "APR : ", percentPicture, 12);
                       }},
                      {"]  Refuses",
                       [&](Ui&) {
                         opened.push_back("refuses");
                         leaveScreen();
                       }},
                      {"]  Returns", [&](Ui&) { opened.push_back("returns"); }}},
                     options);
        },
        keys);
  }
};

TEST(Patterns, RunSubmenuOpensTheChosenItem) {
  SubmenuRun s;
  EXPECT_EQ(s.run("1\r"), Ending::waitingForKey);
  EXPECT_EQ(s.opened, std::vector<std::string>{"result"});
  EXPECT_EQ(s.h.row(2), "  Cost of Credit");
  EXPECT_EQ(s.h.row(7), "    [3]  Returns");
  EXPECT_EQ(s.h.row(9), "    Your Selection [#] : 1");
  EXPECT_EQ(foregrounds(s.h.screen(), 9, 5, 21), "ffffffffffffffffcffff");
  EXPECT_EQ(s.h.row(8), " APR :   12.000%");
}

TEST(Patterns, RunSubmenuWithoutAMatchingItemGoesBackAtOnce) {
  for (const char* keys : {"\r", "0\r", "4\r", ".5\r"}) {
    SubmenuRun s;
    EXPECT_EQ(s.run(std::string(keys) + "x"), Ending::mainMenu) << keys;
    EXPECT_TRUE(s.opened.empty()) << keys;
    EXPECT_EQ(s.h.keysLeft(), 1u) << keys << ": no key wait";
  }
}

TEST(Patterns, ARefusalLeavesForTheMainMenuOrShowsTheSubmenuAgain) {
  for (const char* item : {"2\r", "3\r"}) {
    SubmenuRun once;
    EXPECT_EQ(once.run(std::string(item) + "1\r"), Ending::mainMenu) << item;
    EXPECT_EQ(once.h.keysLeft(), 2u) << item;

    SubmenuRun again;
    EXPECT_EQ(again.run(std::string(item) + "1\r", {.afterRefusal = SubmenuEnd::showAgain}), Ending::waitingForKey)
        << item;
    EXPECT_EQ(again.opened.back(), "result") << item;
  }
  SubmenuRun again;
  EXPECT_EQ(again.run("1\rx", {.afterRefusal = SubmenuEnd::showAgain}), Ending::mainMenu)
      << "a result's key still ends at the main menu";
  EXPECT_EQ(again.run("5\r", {.afterRefusal = SubmenuEnd::showAgain}), Ending::mainMenu)
      << "and so does a number that is no item";
}

TEST(Patterns, RunSubmenuHandsOtherNumbersToTheCallerWhenAsked) {
  SubmenuRun s;
  Real other = 0;
  EXPECT_EQ(s.run("9\r", {.otherSelection = [&](Ui&, Real selection) { other = selection; }}), Ending::mainMenu);
  EXPECT_EQ(other, 9);
  EXPECT_TRUE(s.opened.empty());
}

TEST(Patterns, LeavingARefusedInputSkipsTheRestOfTheScreen) {
  ScreenHarness h;
  bool after = false;
  const Ending ending = h.run(
      [&](Ui& ui) {
        drawScreenTitle(ui, " T ");
        leaveIf(std::nullopt);
        leaveIf(Refusal{"principal", "5 is below 10"});
        after = true;
      },
      "");
  EXPECT_EQ(ending, Ending::mainMenu);
  EXPECT_FALSE(after);
}

TEST(Patterns, ACalculationErrorEndsTheScreen) {
  ScreenHarness h;
  const Ending ending = h.run(
      [&](Ui& ui) {
        drawScreenTitle(ui, " T ");
        const Real zero = askNumber(ui, 5, "Divisor : ", 2);
        showResultAndWait(ui, 7, "Q : ", moneyPicture, 1 / zero);
      },
      "0\r");
  EXPECT_EQ(ending, Ending::calculationError);
}

// A terminal where the user types each burst only after the program has
// waited with nothing left to read.
class BurstTerminal : public ScriptedTerminal {
 public:
  explicit BurstTerminal(std::deque<std::string> bursts) : bursts_(std::move(bursts)) {}
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (keysLeft() == 0 && !(timeout && timeout->count() == 0) && !bursts_.empty()) {
      type(bursts_.front());
      bursts_.pop_front();
    }
    return ScriptedTerminal::readKey(timeout);
  }

 private:
  std::deque<std::string> bursts_;
};

void fourFieldsAndAResult(Ui& ui) {
  drawScreenTitle(ui, " Future Value ", yellow);
  for (int row = 5; row <= 8; ++row) (void)askNumber(ui, row, "Field : ", 6);
  showResultAndWait(ui, 11, "Future Value       :", moneyPicture, 1100);
}

TEST(Presenting, ABurstOfTypeAheadIsTakenWithOnePresentation) {
  ScreenHarness h;
  ASSERT_EQ(h.run(fourFieldsAndAResult, "1000\r10\r1\r1\r"), Ending::waitingForKey);
  EXPECT_EQ(h.terminal.presentCount(), 1) << "only the result's wait, with nothing typed ahead, presents";
  EXPECT_EQ(h.row(11), " Future Value       :     1,100.000") << "and it presents the finished screen";
}

TEST(Presenting, EachIdleWaitPresentsOnce) {
  BurstTerminal terminal({"1000\r", "10\r1\r", "1\r"});
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  EXPECT_THROW(fourFieldsAndAResult(ui), ScriptExhausted);
  EXPECT_EQ(terminal.presentCount(), 4) << "before each of the three bursts, and at the result";
}

}  // namespace
}  // namespace pvns::test::screen_kit_test
