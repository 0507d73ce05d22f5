/*
 * Drives the calendar menu and its two calculations through scripted keys and reads the results
 * off the screen. Each script runs on a fresh harness: runToKeyWait stops where the screen waits
 * for a key, so the rows can be read, while run reports how the screen ended. Accepted dates lead
 * to an answer that waits for one key; refused input goes to the main menu with no such wait.
 */
#include "screens/calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::calendar_test {
namespace {

// The keys leave out the menu choice, which each test puts in front.
struct DateCase {
  std::string keys;
  std::string expected;
};

TEST(CalendarMenu, ListsBothCalculations) {
  ScreenHarness h;
  h.runToKeyWait(calendarScreen, "");
  EXPECT_EQ(h.row(2), "  Calendar Functions");
  EXPECT_EQ(h.row(5), "    [1]  Difference in days between two dates");
  EXPECT_EQ(h.row(6), "    [2]  Calculate Future/Past Dates");
  // One hex digit for the foreground of each cell: from column 5 the text is "[1]  D", and only
  // the 1 has colour b.
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 6), "7b7777");
}

// The menu does not list 3, yet unlike 4 or 9 it waits for a key before leaving.
TEST(CalendarMenu, ThreeWaitsForAKeyWithTheMenuShown) {
  ScreenHarness h;
  h.runToKeyWait(calendarScreen, "3\r");
  EXPECT_EQ(h.row(8), "    Your Selection [#] : 3");
  EXPECT_EQ(h.row(12), "") << "no date format hint";

  ScreenHarness keyed;
  EXPECT_EQ(keyed.run(calendarScreen, "3\rx"), Ending::mainMenu) << keyed.dump();
}

TEST(CalendarMenu, AnythingElseLeavesAtOnce) {
  for (const std::string selection : {"4", "9", "0", "", "."}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(calendarScreen, selection + "\r"), Ending::mainMenu) << "[" << selection << "]\n" << h.dump();
  }
}

// Leap years decide several cases: 2/28 to 3/1 is 2 days in 2000 but 1 in 1900. The year 92 is
// read as 1992, and a positive result has a blank where the minus would stand.
TEST(DayDifference, EndMinusStart) {
  const DateCase cases[] = {
      {"1/1/1992\r12/25/1992\r", " 359"},    {"12/25/1992\r1/1/1992\r", "-359"},    {"1/1/1992\r1/3/1992\r", " 2"},
      {"1/1/92\r1/1/1992\r", " 0"},          {"2/28/2000\r3/1/2000\r", " 2"},       {"2/28/1900\r3-1-1900\r", " 1"},
      {"1/1/1753\r12/31/2078\r", " 119068"}, {"12/31/2078\r1/1/1753\r", "-119068"},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    h.runToKeyWait(calendarScreen, "1\r" + c.keys);
    // The label takes 18 columns; the one extra column after the number must be blank, so a longer
    // number starting with the same digits fails.
    EXPECT_EQ(h.text(16, 1, 19 + static_cast<int>(c.expected.size())), " Days between   : " + c.expected + " ")
        << c.keys << "\n"
        << h.dump();
  }
}

TEST(DayDifference, ScreenBelowTheMenu) {
  ScreenHarness h;
  h.runToKeyWait(calendarScreen, "1\r1/1/1992\r1/3/1992\r");
  EXPECT_EQ(h.row(5), "    [1]  Difference in days between two dates");
  // Row 12 also holds the format hint from column 35, so the two parts are read separately.
  EXPECT_EQ(h.text(12, 1, 26), " Beginning Date : 1/1/1992");
  EXPECT_EQ(h.text(12, 35, 24), " Date Format MM/DD/YEAR ");
  EXPECT_EQ(h.row(13), " Ending Date    : 1/3/1992");
  EXPECT_EQ(h.row(16), " Days between   :  2");
  EXPECT_EQ(h.colour(12, 36), "12/0");
  EXPECT_EQ(h.colour(12, 2), "14/0");
  EXPECT_EQ(h.colour(16, 2), "15/0");
  EXPECT_EQ(h.colour(16, 20), "14/0");

  ScreenHarness keyed;
  EXPECT_EQ(keyed.run(calendarScreen, "1\r1/1/1992\r1/3/1992\r\r"), Ending::mainMenu)
      << "the difference waits for one key";
}

// 12/31/1752 and 1/1/2079 lie one day outside the accepted range. The year 0092 is not taken for
// 92, and dots do not separate a date.
TEST(DayDifference, EmptyOrUnreadableDatesLeaveWithoutAnswer) {
  for (const std::string keys : {"\r", "1/1/1992\r\r", "2/29/1991\r", "13/45/1990\r", "1/1/1992\r1/1/2079\r",
                                 "12/31/1752\r", "1/1/0092\r", "1.1.1992\r", "1/1/1992\rtoday\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(calendarScreen, "1\r" + keys), Ending::mainMenu) << keys << "\n" << h.dump();
  }
}

// Offsets are held to 10000 either way, so 20000 and 10000 give the same date, and an unreadable
// offset counts as 0. Fractions go down to the earlier day: 1.5 lands on 1/2, and -.5 on 12/31 of
// the year before, where cutting towards zero would stay on 1/1.
TEST(DateOffset, StartPlusClampedDays) {
  const DateCase cases[] = {
      {"1/1/1992\r+30\r", "1/31/1992"},    {"1/1/1992\r30\r", "1/31/1992"},    {"1/1/1992\r-1\r", "12/31/1991"},
      {"1/1/1992\r20000\r", "5/19/2019"},  {"1/1/1992\r10000\r", "5/19/2019"}, {"1/1/1992\r-20000\r", "8/15/1964"},
      {"1/1/1992\r-10000\r", "8/15/1964"}, {"1/1/1992\rsoon\r", "1/1/1992"},   {"1/1/1992\r1.5\r", "1/2/1992"},
      {"1/1/1992\r-.5\r", "12/31/1991"},   {"1/1/1753\r10000\r", "5/19/1780"}, {"12/31/2078\r-10000\r", "8/15/2051"},
      {"12/31/2078\r0\r", "12/31/2078"},   {"1/1/1753\r-0\r", "1/1/1753"},     {"2/28/1996\r1\r", "2/29/1996"},
      {"1-1-92\r1\r", "1/2/1992"},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    h.runToKeyWait(calendarScreen, "2\r" + c.keys);
    EXPECT_EQ(h.row(16), " Date  (answer)   : " + c.expected) << c.keys << "\n" << h.dump();
  }
}

TEST(DateOffset, ScreenBelowTheMenu) {
  ScreenHarness h;
  h.runToKeyWait(calendarScreen, "2\r7/4/1992\r-3\r");
  EXPECT_EQ(h.text(12, 1, 28), " Start Date       : 7/4/1992");
  EXPECT_EQ(h.text(12, 35, 24), " Date Format MM/DD/YEAR ");
  EXPECT_EQ(h.text(13, 1, 22), " # of days to +/- : -3");
  EXPECT_EQ(h.text(13, 35, 29), " Limit: -10,000 ≥ x ≤ 10,000 ");
  EXPECT_EQ(h.row(16), " Date  (answer)   : 7/1/1992");
  // Only the + and the - of the label, in columns 15 and 17, have colour b.
  EXPECT_EQ(foregrounds(h.screen(), 13, 2, 19), "eeeeeeeeeeeeebebeee");
  EXPECT_EQ(h.colour(13, 37), "12/0");
  EXPECT_EQ(h.colour(16, 2), "15/0");
  EXPECT_EQ(h.colour(16, 21), "14/0");

  ScreenHarness keyed;
  EXPECT_EQ(keyed.run(calendarScreen, "2\r7/4/1992\r-3\rq"), Ending::mainMenu) << "the answer waits for one key";
}

// The answer must stay in range as well: -.5 from 1/1/1753 falls on 12/31/1752 and is refused.
TEST(DateOffset, EmptyFieldsAndDatesOutOfRangeLeaveWithoutAnswer) {
  for (const std::string keys :
       {"\r", "1/1/1992\r\r", "2/29/1991\r", "12/31/2078\r1\r", "1/1/1753\r-1\r", "1/1/1753\r-.5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(calendarScreen, "2\r" + keys), Ending::mainMenu) << keys << "\n" << h.dump();
  }
}

}  // namespace
}  // namespace pvns::test::calendar_test
