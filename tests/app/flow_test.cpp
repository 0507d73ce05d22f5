#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"
#include "support/screen_cases.h"

namespace pvns::test::flow_test {
namespace {

// A calculator reached from the title screen through the menus, its result at
// its key wait, and any key back to a menu drawn afresh.
class CalculatorFlows : public testing::TestWithParam<ScreenCase> {};

TEST_P(CalculatorFlows, ReachTheResultAndComeBackToTheMainMenu) {
  const ScreenCase& c = GetParam();
  ProgramHarness h;
  h.runToKeyWait(c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
  EXPECT_EQ(h.row(25), " Version: 2.00");

  ProgramHarness after;
  after.runToKeyWait(std::string(c.keys) + "{Esc}");
  EXPECT_TRUE(after.onMainMenu()) << "Escape at a result only goes back\n" << after.dump();
  EXPECT_EQ(after.row(20), "    Your Selection [#] : ░░");
}

INSTANTIATE_TEST_SUITE_P(
    Program, CalculatorFlows,
    testing::Values(
        ScreenCase{"FutureValueOfASum", " 1\r1\r1000\r10\r1\r1\r", 11, " Future Value       :     1,100.000"},
        ScreenCase{"PresentValueOfAStream", " 2\r4\r3\r10\r100\r200\r300\ry\r", 10,
                   " Present Value     :       481.593   [Uneven Stream]"},
        ScreenCase{"PerpetuityFromTheStockMenu", " 3\r4\r100\r5\r", 9, " Perpituity Value   :     2,000.000"},
        ScreenCase{"Bond", " 4\r1000\r8\r10\r10\r1\r", 11, " Bond Value              :       877.108"},
        ScreenCase{"SavingsPlan", " 10\r10000\r10\r5\r1\r", 10, " Payment Required   :     1,637.975"}),
    CaseName());

// A screen that gives up on an input leaves for the main menu, where the next
// keys are a selection again.
TEST(CalculatorFlows, ARefusedInputLeavesForTheMainMenuAndTheNextKeysSelectAgain) {
  ProgramHarness h;
  h.runToKeyWait(" 4\r.5\r10\r10000\r10\r5\r1\r");
  EXPECT_EQ(h.row(10), " Payment Required   :     1,637.975") << h.dump();
}

}  // namespace
}  // namespace pvns::test::flow_test
