#include <gtest/gtest.h>

#include <set>

#include "support/program_harness.h"

namespace pvns::test {
namespace {

// Each main-menu entry opens a screen of its own; none falls back to the menu.
TEST(Dispatch, EveryMenuEntryOpensItsOwnScreen) {
  std::set<std::string> titles;
  for (int selection = 1; selection <= 12; ++selection) {
    ProgramHarness h;
    ASSERT_EQ(h.run(" " + std::to_string(selection) + "\r"), Ending::waitingForKey);
    EXPECT_NE(h.text(7, 3, 13), "╡ MAIN MENU ╞") << "selection " << selection << "\n" << h.dump();
    const std::string title = h.row(2).empty() ? h.row(1) : h.row(2);
    EXPECT_FALSE(title.empty()) << "selection " << selection << "\n" << h.dump();
    EXPECT_TRUE(titles.insert(title).second) << "selection " << selection << " repeats " << title;
    EXPECT_EQ(h.row(25), " Version: 2.00") << "selection " << selection;
  }
  ProgramHarness card;
  ASSERT_EQ(card.run(" {F1}"), Ending::waitingForKey);
  EXPECT_EQ(card.row(2), "                       Accounting Ratio Reference Card");
}

// A calculation that fails leads back to the menu, as often as it happens.
TEST(Dispatch, RepeatedCalculationErrorsEachReturnToTheMenu) {
  ProgramHarness h;
  // Trade discounts with the discount period equal to the days to pay divide
  // by zero; a loan at 99999 % a year compounded monthly overflows.
  ASSERT_EQ(h.run(" 11\r3\r30\r30\r2\r"
                  "11\r3\r30\r30\r2\r"
                  "7\r5\r10000\r40\r99999\r"),
            Ending::waitingForKey);
  EXPECT_EQ(h.text(7, 3, 13), "╡ MAIN MENU ╞") << h.dump();
  EXPECT_EQ(h.row(20), "    Your Selection [#] : ░░");
}

TEST(Dispatch, EscapeInACalculatorFieldSaysFarewellAndKeepsTheVersionLine) {
  ProgramHarness h;
  ASSERT_EQ(h.run(" 1\r1\r100{Esc}"), Ending::farewell);
  EXPECT_EQ(h.row(13), "        Thank you for using Parvensa by Voskel");
  EXPECT_EQ(h.row(25), " Version: 2.00");
  for (int row : {1, 5, 12, 14, 24}) EXPECT_EQ(h.row(row), "") << row;
}

}  // namespace
}  // namespace pvns::test
