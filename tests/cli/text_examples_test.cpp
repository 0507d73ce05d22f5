// The text output of every classic calculator's own example: the rows of its
// screen as a user types the same values, row for row, each page of a
// schedule after the last page's unchanged rows.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/command_line.h"
#include "screen_side.h"
#include "screens/bond_valuation.h"
#include "screens/calendar.h"
#include "screens/capital_budgeting.h"
#include "screens/classic_menus.h"
#include "screens/cost_of_credit.h"
#include "screens/depreciation.h"
#include "screens/future_value.h"
#include "screens/inventory_eoq.h"
#include "screens/loan_amortization.h"
#include "screens/present_value.h"
#include "screens/required_return.h"
#include "screens/savings_planning.h"
#include "screens/stock_analysis.h"

namespace pvns::cli::text_examples_test {
namespace {

// One stretch of a screen to compare: `page` is the wait for a key it is read at, from 0, and
// `first` and `last` are screen rows, both included.
struct Rows {
  int page;
  int first;
  int last;
};

// A calculator paired with the screen that does the same work. `rows` lists the stretches in the
// order the text output gives them.
struct Case {
  std::string calculator;
  test::ScreenFunction screen;
  std::string keys;  // the example's values, typed from the screen's own start
  std::vector<Rows> rows;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its calculator
// instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.calculator; }

// Blank lines inside the text stay as empty strings, matching empty screen rows, while the newline
// that ends the last line adds no extra entry.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ClassicExamples : public testing::TestWithParam<Case> {};

TEST_P(ClassicExamples, AreTheirScreensAsTyped) {
  const Case& c = GetParam();
  const catalogue::Calculator* calculator = catalogue::findCalculator(c.calculator);
  ASSERT_NE(calculator, nullptr);
  // front() below has no meaning on an empty list, so the test must stop here rather than go on.
  ASSERT_FALSE(calculator->examples.empty());
  std::vector<std::string> words;
  std::istringstream example{std::string(calculator->examples.front())};
  // Splits at white space only, so an example can't carry an empty or quoted argument through this
  // test.
  for (std::string word; example >> word;) words.push_back(word);
  // The views point into `words` and the case's own name. All the words are therefore collected
  // first: a later push_back could move the strings and leave the views dangling.
  std::vector<std::string_view> arguments{c.calculator};
  arguments.insert(arguments.end(), words.begin(), words.end());
  arguments.push_back("--format");
  arguments.push_back("text");

  std::string out, err;
  ASSERT_EQ(runCommandLine(arguments, out, err), exitOk) << err;
  std::vector<std::string> expected;
  for (const Rows& rows : c.rows) {
    // Each stretch starts the screen afresh on a new terminal and types the keys again; a later
    // page is reached by one more key press for each page before it.
    const auto page = test::rowsOf(test::screenAt(c.screen, c.keys, rows.page), rows.first, rows.last);
    expected.insert(expected.end(), page.begin(), page.end());
  }
  EXPECT_EQ(linesOf(out), expected) << out;
}

// Where several calculators share a screen, the first key chooses among them: 1, 2 and 3 lead to
// fv-sum, fv-annuity and fv-account. Elsewhere the keys start with the values at once, as loan's 5
// does. Each "\r" is Enter. The values must be those of the calculator's first example, since the
// command line runs that example and the screen gets these keys.
const std::vector<Case> cases = {
    {"fv-sum", futureValueScreen, "1\r1000\r10\r1\r1\r", {{0, 2, 11}}},
    {"fv-annuity", futureValueScreen, "2\r100\r10\r10\r1\r", {{0, 2, 11}}},
    {"fv-account", futureValueScreen, "3\r10000\r12\r8\r2000\r1\r10\r", {{0, 2, 12}}},
    {"pv-sum", presentValueScreen, "1\r1000\r10\r1\r1\r", {{0, 2, 11}}},
    {"pv-annuity", presentValueScreen, "2\r100\r10\r10\r1\r", {{0, 2, 11}}},
    {"perpetuity", presentValueScreen, "3\r100\r5\r", {{0, 2, 9}}},
    {"pv-stream", presentValueScreen, "4\r3\r10\r100\r200\r300\r\r", {{0, 2, 22}}},
    {"stock-single", stockAnalysisScreen, "1\r110\r5\r10\r", {{0, 2, 10}}},
    {"stock-multi", stockAnalysisScreen, "2\r5\r2\r10\r", {{0, 2, 10}}},
    {"expected-return", stockAnalysisScreen, "3\r1\r50\r2\r5\r", {{0, 2, 13}}},
    {"bond", bondValuationScreen, "1000\r8\r10\r10\r1\r", {{0, 2, 11}}},
    {"npv", capitalBudgetingScreen, "1\r1000\r3\r10\r500\r400\r300\r\r", {{0, 2, 22}}},
    {"arr", capitalBudgetingScreen, "2\r1000\r200\r4\r100\r150\r200\r150\r\r", {{0, 2, 22}}},
    {"capm", requiredReturnScreen, "1\r1.2\r5\r10\r", {{0, 2, 10}}},
    // The risk-free rate and the premiums keep the texts their fields open with.
    {"apt", requiredReturnScreen, "2\r\r0.01\r0.01\r0.01\r0.01\r\r\r\r\r", {{0, 2, 15}}},
    {"loan", loanAmortizationScreen, "5\r150000\r15\r6.5\r", {{0, 1, 19}}},
    {"depreciation", depreciationScreen, "1000\r100\r5\r2\r", {{0, 1, 9}}},
    {"eoq", inventoryEoqScreen, "1000\r2\r50\r52\r2\r10\r", {{0, 1, 15}}},
    {"savings-plan", savingsPlanningScreen, "10000\r10\r5\r1\r", {{0, 2, 10}}},
    {"apr", costOfCreditScreen, "1\r12\r12\r", {{0, 2, 8}}},
    {"credit-cost", costOfCreditScreen, "2\r1000\r50\r90\r", {{0, 2, 11}}},
    {"trade-discount", costOfCreditScreen, "3\r30\r10\r2\r", {{0, 2, 12}}},
    {"days-between", calendarScreen, "1\r1/1/1992\r12/25/1992\r", {{0, 2, 16}}},
    {"date-offset", calendarScreen, "2\r1/1/1992\r-1\r", {{0, 2, 16}}},
};

INSTANTIATE_TEST_SUITE_P(Examples, ClassicExamples, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                           std::string name;
                           for (const char ch : param.param.calculator)
                             if (ch != '-') name += ch;
                           return name;
                         });

TEST(ClassicExamples, CoverEveryClassicScreen) {
  std::set<std::string> covered;
  for (const Case& c : cases) covered.insert(c.calculator);
  for (const catalogue::Calculator* calculator : catalogue::calculators())
    EXPECT_EQ(covered.contains(std::string(calculator->name)), hasClassicScreen(*calculator)) << calculator->name;
}

// A schedule of two pages: the second from its first row that changed.
TEST(ClassicExamples, ListAFortyYearLoanOnTwoPages) {
  std::string out, err;
  const std::vector<std::string_view> arguments = {"loan", "5", "150000", "40", "6.5"};
  ASSERT_EQ(runCommandLine(arguments, out, err), exitOk) << err;
  std::vector<std::string> expected =
      test::rowsOf(test::screenAt(loanAmortizationScreen, "5\r150000\r40\r6.5\r", 0), 1, 24);
  // Rows 1 to 4 are the same on both pages and are written once, so 24 rows of the first page and
  // 20 of the second make 44 lines.
  const auto second = test::rowsOf(test::screenAt(loanAmortizationScreen, "5\r150000\r40\r6.5\r", 1), 5, 24);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(linesOf(out), expected) << out;
}

// Amounts left out at the end of the values are fields left empty: the grid
// edits their years all the same, and each shows the 0 it held.
TEST(ClassicExamples, ShowAmountsLeftOutAsEmptyFields) {
  struct Short {
    std::vector<std::string_view> arguments;
    std::string keys;
  };
  // In the first, three years are asked for and one amount is given: after "500\r" come two Enters
  // for the empty years and one more, the same closing Enter the full npv example needs. The
  // second gives no amount at all, so its two years are both empty.
  const std::vector<Short> shortOnes = {
      {{"npv", "1000", "3", "10", "500"}, "1\r1000\r3\r10\r500\r\r\r\r"},
      {{"npv", "1000", "2", "10"}, "1\r1000\r2\r10\r\r\r\r"},
      {{"arr", "1000", "0", "4", "100", "-50"}, "2\r1000\r0\r4\r100\r-50\r\r\r\r"},
      {{"pv-stream", "25", "", "100", "100"}, "4\r25\r\r100\r100\r" + std::string(18, '\r') + "\r"},
  };
  for (const Short& c : shortOnes) {
    // npv and arr share the capital budgeting screen, where the leading 1 or 2 in the keys picks
    // between them.
    const test::ScreenFunction screen =
        c.arguments.front() == "pv-stream" ? presentValueScreen : capitalBudgetingScreen;
    std::string out, err;
    ASSERT_EQ(runCommandLine(c.arguments, out, err), exitOk) << err;
    // Compared down to row 22, as in the full examples, so the rows of the empty years are checked
    // too.
    EXPECT_EQ(linesOf(out), test::rowsOf(test::screenAt(screen, c.keys), 2, 22)) << out;
  }
}

}  // namespace
}  // namespace pvns::cli::text_examples_test
