#include "widgets/cash_flow_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_terminal.h"
#include "support/screen_check.h"
#include "widgets/field_editor.h"

namespace pvns::test::cash_flow_grid_test {
namespace {

// The grid on its own screen, with a stream that holds leftovers from an
// earlier calculation, so that clearing shows.
struct GridRun {
  GridRun() { flows.fill(99); }

  // True when the grid returned; false when it waited for a key the script lacks.
  bool run(Real years, std::string_view keys) {
    terminal.type(keys);
    try {
      CashFlowGrid(ui).run(years, flows);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  const Screen& screen() const { return console.screen(); }
  std::string row(int r) const { return rowText(screen(), r); }
  std::string text(int r, int column, int length) const { return textAt(screen(), r, column, length); }
  std::string colour(int r, int column) const { return colourAt(screen(), r, column); }
  std::string dump() const { return test::dump(screen()); }

  ScriptedTerminal terminal;
  Console console{terminal};
  FieldEditor editor{console};
  Ui ui{console, editor};
  CashFlows flows;
};

// Enter on `count` fields.
std::string enters(int count) { return std::string(static_cast<std::size_t>(count), '\r'); }

std::string repeated(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

const std::string question = "Are you satisfied with your entries [y/n] : ";

TEST(CashFlowGrid, DrawsTheFrameAndAllTwentyLabelsWhateverTheCount) {
  GridRun g;
  ASSERT_FALSE(g.run(1, ""));
  EXPECT_EQ(g.row(12), "═══[Input Cash Flows]" + repeated("═", 59)) << g.dump();
  EXPECT_EQ(g.colour(12, 1), "0/3");
  EXPECT_EQ(g.colour(12, 80), "0/3");
  EXPECT_EQ(foregrounds(g.console.screen(), 12, 4, 18), std::string(18, '1'));
  EXPECT_EQ(backgrounds(g.console.screen(), 12, 4, 18), std::string(18, '3'));

  EXPECT_EQ(g.row(13), "          Year  1  : ░░░░░░   0         Year  11 :") << g.dump();
  EXPECT_EQ(g.row(14), "          Year  2  :                    Year  12 :");
  EXPECT_EQ(g.row(22), "          Year  10 :                    Year  20 :");
  // Label in light cyan, year number in white, colon back in light cyan.
  EXPECT_EQ(foregrounds(g.console.screen(), 22, 10, 12), "bbbbbbfffbbb");
  EXPECT_EQ(foregrounds(g.console.screen(), 22, 40, 12), "bbbbbbfffbbb");
  // The first pass shows the cleared amount beside the field, in light grey.
  EXPECT_EQ(g.colour(13, 31), "7/0");
  EXPECT_EQ(g.colour(13, 22), "1/7");
  EXPECT_EQ(g.console.cursorRow(), 13);
  EXPECT_EQ(g.console.cursorColumn(), 22);
}

TEST(CashFlowGrid, OneYearEditsOnlyYearOneAndClearsTheRest) {
  GridRun g;
  ASSERT_TRUE(g.run(1, "-500\ry\r"));
  EXPECT_EQ(g.flows[1], -500);
  for (std::size_t year = 2; year <= 20; ++year) EXPECT_EQ(g.flows[year], 0) << "year " << year;
  EXPECT_EQ(g.row(10), "   " + question + "Y") << g.dump();
  EXPECT_EQ(g.text(13, 22, 4), "-500");
}

TEST(CashFlowGrid, TwentyYearsRunDownTheLeftColumnThenTheRight) {
  GridRun g;
  std::string keys;
  for (int year = 1; year <= 10; ++year) keys += std::to_string(year) + "\r";
  GridRun leftDone;
  ASSERT_FALSE(leftDone.run(20, keys));
  // Year 11's field opens at the top of the right column.
  EXPECT_EQ(leftDone.console.cursorRow(), 13);
  EXPECT_EQ(leftDone.console.cursorColumn(), 52);
  EXPECT_EQ(leftDone.colour(13, 52), "1/7");
  EXPECT_EQ(leftDone.text(13, 60, 2), " 0");
  EXPECT_EQ(leftDone.text(22, 22, 2), "10");

  for (int year = 11; year <= 20; ++year) keys += std::to_string(year) + "\r";
  ASSERT_TRUE(g.run(20, keys + "y\r"));
  for (std::size_t year = 1; year <= 20; ++year) EXPECT_EQ(g.flows[year], static_cast<int>(year)) << "year " << year;
  EXPECT_EQ(g.text(13, 52, 2), "11");
  EXPECT_EQ(g.text(22, 52, 2), "20");
}

TEST(CashFlowGrid, AFractionalCountEditsWholeYearsOnly) {
  GridRun g;
  GridRun asking;
  ASSERT_FALSE(asking.run(10.9_r, repeated("5\r", 10)));
  // After year 10 comes the question, not year 11.
  EXPECT_EQ(asking.row(10), "   " + question + "░") << asking.dump();
  EXPECT_EQ(asking.console.cursorColumn(), 48);
  EXPECT_EQ(asking.text(13, 52, 6), "      ");

  ASSERT_TRUE(g.run(10.9_r, repeated("5\r", 10) + "y\r"));
  for (std::size_t year = 1; year <= 10; ++year) EXPECT_EQ(g.flows[year], 5) << "year " << year;
  EXPECT_EQ(g.flows[11], 0);
}

TEST(CashFlowGrid, FieldsTakeAnyTextAndReadTheNumberItBeginsWith) {
  GridRun g;
  ASSERT_TRUE(g.run(4, "-500\r12,5x\rabc\r1e3\ry\r"));
  EXPECT_TRUE(g.terminal.tones().empty()) << "a key was refused";
  EXPECT_EQ(g.flows[1], -500);
  EXPECT_EQ(g.flows[2], 12);
  EXPECT_EQ(g.flows[3], 0);
  EXPECT_EQ(g.flows[4], 1000);
  // Typed as typed: the amount fields do not turn letters to capitals.
  EXPECT_EQ(g.text(15, 22, 3), "abc");
}

TEST(CashFlowGrid, F1AndDownEndAnAmountLikeEnter) {
  GridRun g;
  ASSERT_TRUE(g.run(3, "10{F1}20{Down}30\ry\r")) << g.dump();
  EXPECT_EQ(g.flows[1], 10);
  EXPECT_EQ(g.flows[2], 20);
  EXPECT_EQ(g.flows[3], 30);
}

TEST(CashFlowGrid, AnswerNRepeatsThePassBesideTheLastAmounts) {
  GridRun g;
  const std::string firstPass = "100\r-20\rabc\rn\r";
  ASSERT_FALSE(g.run(3, firstPass));
  EXPECT_EQ(g.row(10), "   " + question + "N") << g.dump();
  // The second pass opens year 1 again, empty, with last pass's amount beside it.
  EXPECT_EQ(g.console.cursorRow(), 13);
  EXPECT_EQ(g.console.cursorColumn(), 22);
  EXPECT_EQ(g.text(13, 22, 13), "░░░░░░   100 ");

  GridRun further;
  ASSERT_FALSE(further.run(3, firstPass + "7\r\r"));
  EXPECT_EQ(further.text(13, 22, 13), "7        100 ") << further.dump();
  EXPECT_EQ(further.text(14, 22, 13), "        -20  ");
  EXPECT_EQ(further.text(15, 22, 13), "░░░░░░   0   ");
}

TEST(CashFlowGrid, EnterOnEveryFieldOfARepeatedPassSetsEachYearToZero) {
  GridRun g;
  ASSERT_TRUE(g.run(3, "100\r200\r300\rn\r" + enters(3) + "y\r"));
  EXPECT_EQ(g.flows[1], 0);
  EXPECT_EQ(g.flows[2], 0);
  EXPECT_EQ(g.flows[3], 0);
  // What the first pass entered is still shown beside the emptied fields.
  EXPECT_EQ(g.text(15, 30, 4), " 300");
}

TEST(CashFlowGrid, OnlyNEndsInAnotherPass) {
  for (const char* answer : {"y", "Y", "x", "0", ""}) {
    GridRun g;
    EXPECT_TRUE(g.run(1, std::string("8\r") + answer + "\r")) << "answer [" << answer << "]\n" << g.dump();
    EXPECT_EQ(g.flows[1], 8);
  }
  for (const char* answer : {"n", "N"}) {
    GridRun g;
    EXPECT_TRUE(g.run(1, std::string("8\r") + answer + "\r9\ry\r")) << g.dump();
    EXPECT_EQ(g.flows[1], 9) << "answer [" << answer << "] did not repeat the pass";
  }
}

TEST(CashFlowGrid, BlanksAfterAShorterAmountWipeThreeCellsOnTheLeftAndNoneOnTheRight) {
  GridRun g;
  const std::string firstPass = "-12345\r" + enters(9) + "123456\rn\r";
  const std::string secondPass = "7\r" + enters(9) + "7\rn\r";
  ASSERT_FALSE(g.run(11, firstPass + secondPass + enters(10)));
  // The third pass prints 7 over the -12345 and 123456 shown in the second.
  EXPECT_EQ(g.text(13, 30, 9), " 7   5   ") << g.dump();
  EXPECT_EQ(g.text(13, 60, 7), " 723456");
}

}  // namespace
}  // namespace pvns::test::cash_flow_grid_test
