/*
 * Drives a console over a scripted terminal and checks number output, key reading and clock text.
 * The fixture gives each test a fresh pair: keys and a time go in through the terminal, and
 * results come back from the console's return values, cursor or screen.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/scripted_terminal.h"
#include "support/screen_check.h"

namespace pvns::console_test {
namespace {

using test::rowText;
using test::textAt;

class ConsoleTest : public ::testing::Test {
 protected:
  // Must stay declared before the console, which is constructed from it; members are built in
  // declaration order.
  ScriptedTerminal terminal;
  Console console{terminal};
};

TEST_F(ConsoleTest, WriteNumberAddsOneBlankAfterTheNumber) {
  console.moveCursor(3, 1);
  console.writeNumber(1);
  console.writeNumber(2.5_r);
  console.writeNumber(-7);
  console.writeNumber(0.5_r);
  // A positive number has a blank for its sign, so the pieces are " 1 ", " 2.5 ", "-7 " and " .5
  // ": 15 columns, which moves the cursor from 1 to 16.
  EXPECT_EQ(textAt(console.screen(), 3, 1, 15), " 1  2.5 -7  .5 ");
  EXPECT_EQ(console.cursorColumn(), 16);
}

TEST_F(ConsoleTest, WriteNumberWrapsTheNumberAndItsBlankTogether) {
  // " 12 " needs four columns; three are left at column 78.
  console.moveCursor(1, 78);
  console.writeNumber(12);
  EXPECT_EQ(rowText(console.screen(), 1), "");
  EXPECT_EQ(textAt(console.screen(), 2, 1, 4), " 12 ");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.cursorColumn(), 5);

  // " 1.5 " ends exactly in column 80 and stays on its row.
  console.moveCursor(5, 76);
  console.writeNumber(1.5_r);
  EXPECT_EQ(textAt(console.screen(), 5, 76, 5), " 1.5 ");
  EXPECT_EQ(rowText(console.screen(), 6), "");
}

TEST_F(ConsoleTest, PollKeyGivesAnExtendedKeyAsNulAndItsScanCode) {
  EXPECT_EQ(console.pollKey(), "");
  terminal.type("{Down}a");
  // The length is given because the text starts with a NUL, at which a plain literal would end.
  EXPECT_EQ(console.pollKey(), std::string("\0P", 2));
  EXPECT_EQ(console.pollKey(), "a");
  EXPECT_EQ(console.pollKey(), "");
}

TEST_F(ConsoleTest, WaitKeyGivesNulForAnExtendedKeyAndDropsItsScanCode) {
  terminal.type("{Down}x\r");
  EXPECT_EQ(console.waitKey(), '\0');
  EXPECT_EQ(console.pollKey(), "x");
  EXPECT_EQ(console.waitKey(), '\r');
  EXPECT_EQ(console.pollKey(), "");
}

TEST_F(ConsoleTest, TimeAndDateComeFromTheClock) {
  std::tm morning{};
  morning.tm_year = 2024 - 1900;
  // Months count from 0, so 2 is March and prints as 03.
  morning.tm_mon = 2;
  morning.tm_mday = 5;
  morning.tm_hour = 9;
  morning.tm_min = 7;
  morning.tm_sec = 3;
  terminal.setTime(morning);
  EXPECT_EQ(console.timeText(), "09:07:03");
  EXPECT_EQ(console.dateText(), "03-05-2024");

  std::tm evening = morning;
  evening.tm_hour = 21;
  terminal.setTime(evening);
  EXPECT_EQ(console.timeText(), "21:07:03");

  std::tm newYearsEve{};
  newYearsEve.tm_year = 1999 - 1900;
  newYearsEve.tm_mon = 11;
  newYearsEve.tm_mday = 31;
  newYearsEve.tm_hour = 23;
  newYearsEve.tm_min = 59;
  newYearsEve.tm_sec = 59;
  terminal.setTime(newYearsEve);
  EXPECT_EQ(console.timeText(), "23:59:59");
  EXPECT_EQ(console.dateText(), "12-31-1999");
}

}  // namespace
}  // namespace pvns::console_test
