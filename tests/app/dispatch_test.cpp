#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/menu_table.h"
#include "support/program_harness.h"

namespace pvns::test::dispatch_test {
namespace {

// How the entry is chosen on the main menu, after the key that dismisses the
// title screen.
std::string keysFor(const MenuEntry& entry) {
  if (entry.selection == referenceCardSelection) return " {F1}";
  return " " + std::to_string(roundToInt(entry.selection)) + "\r";
}

// Each main-menu entry opens a screen of its own; none falls back to the menu.
TEST(Dispatch, EveryMenuEntryOpensItsOwnScreen) {
  std::set<std::string> titles;
  for (const MenuEntry& entry : menuTable()) {
    ProgramHarness h;
    h.runToKeyWait(keysFor(entry));
    EXPECT_FALSE(h.onMainMenu()) << entry.label << "\n" << h.dump();
    const std::string title = h.row(2).empty() ? h.row(1) : h.row(2);
    EXPECT_FALSE(title.empty()) << entry.label << "\n" << h.dump();
    EXPECT_TRUE(titles.insert(title).second) << entry.label << " repeats " << title;
    EXPECT_EQ(h.row(25), " Version: 2.00") << entry.label;
  }
  ProgramHarness card;
  card.runToKeyWait(" {F1}");
  EXPECT_EQ(card.row(2), "                       Accounting Ratio Reference Card");
}

// A calculation that fails leads back to the menu, as often as it happens.
TEST(Dispatch, RepeatedCalculationErrorsEachReturnToTheMenu) {
  ProgramHarness h;
  // Trade discounts with the discount period equal to the days to pay divide
  // by zero; a loan at 99999 % a year compounded monthly overflows.
  h.runToKeyWait(
      " 11\r3\r30\r30\r2\r"
      "11\r3\r30\r30\r2\r"
      "7\r5\r10000\r40\r99999\r");
  EXPECT_TRUE(h.onMainMenu()) << h.dump();
  EXPECT_EQ(h.row(20), "    Your Selection [#] : ░░");
}

TEST(Dispatch, EscapeInACalculatorFieldSaysFarewellAndKeepsTheVersionLine) {
  ProgramHarness h;
  ASSERT_EQ(h.run(" 1\r1\r100{Esc}"), Ending::farewell);
  EXPECT_EQ(h.row(13), "        Thank you for using Parvensa by Voskel");
  EXPECT_EQ(h.row(25), " Version: 2.00");
  for (int row : {1, 5, 12, 14, 24}) EXPECT_EQ(h.row(row), "") << row;
}

// The README's table of screens is the menu table, entry for entry, with a
// link to each screen's source.
TEST(Dispatch, TheReadmeListsEveryMenuEntryWithItsSource) {
  std::ifstream file(PVNS_SOURCE_DIR "/README.md");
  ASSERT_TRUE(file) << "README.md not found";
  std::stringstream readme;
  readme << file.rdbuf();
  std::set<std::string> rows;
  for (std::string line; std::getline(readme, line);)
    if (line.starts_with("| ")) rows.insert(line);
  for (const MenuEntry& entry : menuTable()) {
    const std::string number =
        entry.selection == referenceCardSelection ? "F1" : std::to_string(roundToInt(entry.selection));
    const std::string start = "| " + number + " | " + std::string(entry.label);
    const std::string link = "[" + std::string(entry.source) + "](" + std::string(entry.source) + ")";
    bool found = false;
    for (const std::string& row : rows) found = found || (row.starts_with(start) && row.ends_with(link + " |"));
    EXPECT_TRUE(found) << "README.md needs the row: " << start << " | " << link << " |";
  }
}

}  // namespace
}  // namespace pvns::test::dispatch_test
