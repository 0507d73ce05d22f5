/*
 * Plays scripted keys into the depreciation screen and compares the resulting 80-column screen
 * with expected text and colours. The parameterised cases pair a key string with the years it
 * should print, and laidOut turns those years into exact row text, so a wrong figure and a shifted
 * column both fail. The single tests cover the prompts, the heading, the input checks and the way
 * out. The last test skips the prompts and calls the schedule routine directly, to see what it
 * leaves in its arguments.
 */
#include "screens/depreciation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted_terminal.h"
#include "support/screen_harness.h"

namespace pvns::test::depreciation_test {
namespace {

// One printed year as the user reads it: the year and the three amounts.
struct YearRow {
  // Amounts are kept as printed text, commas and decimals included, so the number picture is
  // compared along with the value.
  std::string year, accumulated, remaining, charge;
};

// The row as the schedule lays it out: the year printed from column 3, each
// amount right-aligned in its 13-cell picture from columns 18, 38 and 58.
std::string laidOut(const YearRow& r) {
  std::string line(80, ' ');
  // lastColumn counts from 1, so it equals the offset just past the text: "180.00" with 30 starts
  // at offset 24 and fills columns 25 to 30. A text longer than lastColumn would wrap the unsigned
  // subtraction and make replace throw.
  auto rightAligned = [&line](const std::string& text, int lastColumn) {
    line.replace(static_cast<size_t>(lastColumn) - text.size(), text.size(), text);
  };
  // Offset 2 is column 3, which takes the blank; the digits start in column 4. As many cells are
  // replaced as inserted, so the line stays 80 wide and the columns to the right don't shift.
  line.replace(2, r.year.size() + 1, " " + r.year);
  rightAligned(r.accumulated, 30);
  rightAligned(r.remaining, 50);
  rightAligned(r.charge, 70);
  // Trailing blanks are cut because h.row is compared as text that ends at the last visible
  // character.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// One run of the screen. The name also becomes part of the test's name, so it must be unique in
// the suite and hold no blanks or punctuation.
struct ScheduleCase {
  const char* name;
  const char* keys;  // cost, residual, life and method after menu selection 8
  const char* title;
  // In screen order from row 5 down. A schedule that ends before its life is up lists fewer rows
  // than years.
  std::vector<YearRow> rows;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case by
// name instead of as raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }

class DepreciationExamples : public testing::TestWithParam<ScheduleCase> {};

TEST_P(DepreciationExamples, PrintsEveryYearAndStops) {
  const ScheduleCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(depreciationScreen, c.keys);
  // Stops the test on a wrong title, since comparing the rows of some other screen would only add
  // noise.
  ASSERT_EQ(h.row(1), c.title) << h.dump();
  int row = 5;
  for (const YearRow& year : c.rows) {
    EXPECT_EQ(h.row(row), laidOut(year)) << "year " << year.year << "\n" << h.dump();
    ++row;
  }
  // After n years row is 5 + n. Twenty years fill rows 5 to 24 and leave 25 here, below the
  // schedule, so there is no following row to check.
  if (row <= 24) {
    EXPECT_EQ(h.row(row), "") << "the schedule runs on past its last year\n" << h.dump();
  }
}

// Declining balance charges 2 / life of what remains: for 1000 over 5 years that is 40 %, giving
// 400, 240, 144 and 86.40. A fifth charge of 51.84 would leave 77.76, below the residual of 100,
// so it is cut to 29.60. With life 2 the rate is 100 %, so the first year takes everything and no
// second row is printed. Sum of the years' digits over 4 years divides by 1 + 2 + 3 + 4 = 10, so
// the first charge is 900 x 4 / 10 = 360.
INSTANTIATE_TEST_SUITE_P(
    Schedules, DepreciationExamples,
    testing::Values(ScheduleCase{"StraightLineEvenCharges",
                                 "1000\r100\r5\r1\r",
                                 " Depreciation Schedule : Straight-Line",
                                 {{"1", "180.00", "820.00", "180.00"},
                                  {"2", "360.00", "640.00", "180.00"},
                                  {"3", "540.00", "460.00", "180.00"},
                                  {"4", "720.00", "280.00", "180.00"},
                                  {"5", "900.00", "100.00", "180.00"}}},
                    ScheduleCase{"StraightLineLastYearTakesWhatIsLeft",
                                 "1000\r0\r3\r1\r",
                                 " Depreciation Schedule : Straight-Line",
                                 {{"1", "333.33", "666.67", "333.33"},
                                  {"2", "666.67", "333.33", "333.33"},
                                  {"3", "1,000.00", "0.00", "333.33"}}},
                    // Nine rounded charges fall short by 0.88; the last year makes it up.
                    ScheduleCase{"StraightLineLastYearMakesUpTheRounding",
                                 "999999\r0\r10\r1\r",
                                 " Depreciation Schedule : Straight-Line",
                                 {{"1", "99,999.90", "899,999.13", "99,999.90"},
                                  {"2", "199,999.80", "799,999.25", "99,999.90"},
                                  {"3", "299,999.69", "699,999.38", "99,999.90"},
                                  {"4", "399,999.59", "599,999.50", "99,999.90"},
                                  {"5", "499,999.50", "499,999.59", "99,999.90"},
                                  {"6", "599,999.38", "399,999.69", "99,999.90"},
                                  {"7", "699,999.25", "299,999.78", "99,999.90"},
                                  {"8", "799,999.13", "199,999.88", "99,999.90"},
                                  {"9", "899,999.00", "99,999.98", "99,999.90"},
                                  {"10", "999,999.00", "0.00", "100,000.00"}}},
                    ScheduleCase{"StraightLineOneYear",
                                 "500\r50\r1\r1\r",
                                 " Depreciation Schedule : Straight-Line",
                                 {{"1", "450.00", "50.00", "450.00"}}},
                    ScheduleCase{"DecliningBalanceStopsAtTheFloor",
                                 "1000\r100\r5\r2\r",
                                 " Depreciation Schedule : Declining-Balance",
                                 {{"1", "400.00", "600.00", "400.00"},
                                  {"2", "640.00", "360.00", "240.00"},
                                  {"3", "784.00", "216.00", "144.00"},
                                  {"4", "870.40", "129.60", "86.40"},
                                  {"5", "900.00", "100.00", "29.60"}}},
                    ScheduleCase{"DecliningBalanceEndsAboveTheResidual",
                                 "1000\r0\r5\r2\r",
                                 " Depreciation Schedule : Declining-Balance",
                                 {{"1", "400.00", "600.00", "400.00"},
                                  {"2", "640.00", "360.00", "240.00"},
                                  {"3", "784.00", "216.00", "144.00"},
                                  {"4", "870.40", "129.60", "86.40"},
                                  {"5", "922.24", "77.76", "51.84"}}},
                    ScheduleCase{"DecliningBalanceStopsEarlyAtZero",
                                 "1000\r0\r2\r2\r",
                                 " Depreciation Schedule : Declining-Balance",
                                 {{"1", "1,000.00", "0.00", "1,000.00"}}},
                    ScheduleCase{"DecliningBalanceFirstChargeBreaksTheFloor",
                                 "1000\r100\r1\r2\r",
                                 " Depreciation Schedule : Declining-Balance",
                                 {{"1", "900.00", "100.00", "900.00"}}},
                    ScheduleCase{"SumOfYearsDigits",
                                 "1000\r100\r4\r3\r",
                                 " Depreciation Schedule : Sum-of-the-years-digits",
                                 {{"1", "360.00", "640.00", "360.00"},
                                  {"2", "630.00", "370.00", "270.00"},
                                  {"3", "810.00", "190.00", "180.00"},
                                  {"4", "900.00", "100.00", "90.00"}}},
                    ScheduleCase{"TwentyYearsFillTheLastRow",
                                 "2000\r0\r20\r1\r",
                                 " Depreciation Schedule : Straight-Line",
                                 {{"1", "100.00", "1,900.00", "100.00"},  {"2", "200.00", "1,800.00", "100.00"},
                                  {"3", "300.00", "1,700.00", "100.00"},  {"4", "400.00", "1,600.00", "100.00"},
                                  {"5", "500.00", "1,500.00", "100.00"},  {"6", "600.00", "1,400.00", "100.00"},
                                  {"7", "700.00", "1,300.00", "100.00"},  {"8", "800.00", "1,200.00", "100.00"},
                                  {"9", "900.00", "1,100.00", "100.00"},  {"10", "1,000.00", "1,000.00", "100.00"},
                                  {"11", "1,100.00", "900.00", "100.00"}, {"12", "1,200.00", "800.00", "100.00"},
                                  {"13", "1,300.00", "700.00", "100.00"}, {"14", "1,400.00", "600.00", "100.00"},
                                  {"15", "1,500.00", "500.00", "100.00"}, {"16", "1,600.00", "400.00", "100.00"},
                                  {"17", "1,700.00", "300.00", "100.00"}, {"18", "1,800.00", "200.00", "100.00"},
                                  {"19", "1,900.00", "100.00", "100.00"}, {"20", "2,000.00", "0.00", "100.00"}}}),
    [](const testing::TestParamInfo<ScheduleCase>& param) { return std::string(param.param.name); });

// The keys stop after the life, so the screen is caught while it waits in the method field.
TEST(DepreciationScreen, AsksForTheMethodBelowItsList) {
  ScreenHarness h;
  h.runToKeyWait(depreciationScreen, "1000\r100\r5\r");
  EXPECT_EQ(h.row(2), "  Depreciation Schedules");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.row(5), " Cost of item      : 1000");
  EXPECT_EQ(h.row(6), " Residual value    : 100");
  EXPECT_EQ(h.row(7), " Estimated life    : 5            in Years  [20 Maximum]");
  EXPECT_EQ(h.colour(7, 35), "11/0");
  EXPECT_EQ(h.row(9), "     1 = Straight-Line method (default)");
  EXPECT_EQ(h.row(10), "     2 = Declining-Balance method");
  EXPECT_EQ(h.row(11), "     3 = Sum-of-the-years-digits method");
  // One hex digit stands for each cell's foreground: the blank and the "2" in columns 5 and 6 are
  // colour 12, the following text is 7.
  EXPECT_EQ(foregrounds(h.screen(), 10, 5, 6), "cc7777");
  EXPECT_EQ(h.text(13, 1, 20), " Depr. Method     : ");
  EXPECT_EQ(h.colour(13, 2), "14/0");
}

// The inputs appear in row 3 as plain numbers, without the commas and decimals of the schedule
// below.
TEST(DepreciationScreen, HeadingShowsTheInputsAndTheColumnTitles) {
  ScreenHarness h;
  h.runToKeyWait(depreciationScreen, "1000\r100\r5\r1\r");
  EXPECT_EQ(h.colour(1, 1), "1/7");
  EXPECT_EQ(h.row(3), "  Cost :  1000     Residual Value :  100     Life :  5  Years");
  EXPECT_EQ(h.colour(3, 3), "14/0");
  EXPECT_EQ(h.colour(3, 11), "10/0");
  EXPECT_EQ(h.colour(3, 21), "14/0");
  // Reads all 80 columns instead of using h.row, so the blanks after the last title count too: the
  // titles end at column 71 and nine blanks fill the rest.
  EXPECT_EQ(h.text(4, 1, 80), std::string("  Years       Acc. Depreciation      Residual Value      Depr. for Year") +
                                  std::string(9, ' '));
  EXPECT_EQ(backgrounds(h.screen(), 4), std::string(80, '3'));
  EXPECT_EQ(h.colour(4, 80), "1/3");
  EXPECT_EQ(h.colour(5, 25), "10/0");
}

// 1500 lies above the cost and 1000 exactly on it, which pins the comparison as "at or above".
// With the residual at 0, two years charge 500.00 each.
TEST(DepreciationScreen, ResidualAtOrAboveTheCostCountsAsZero) {
  for (const char* residual : {"1500", "1000"}) {
    ScreenHarness h;
    h.runToKeyWait(depreciationScreen, std::string("1000\r") + residual + "\r2\r1\r");
    EXPECT_EQ(h.row(3), "  Cost :  1000     Residual Value :  0     Life :  2  Years") << residual;
    EXPECT_EQ(h.row(6), laidOut({"2", "1,000.00", "0.00", "500.00"})) << residual << "\n" << h.dump();
  }
}

// Covers numbers on both sides of 2 and 3, an empty field and a bare point.
TEST(DepreciationScreen, MethodsOtherThanTwoOrThreeAreStraightLine) {
  for (const char* method : {"7", "0", "", ".", "4", "9"}) {
    ScreenHarness h;
    h.runToKeyWait(depreciationScreen, std::string("1000\r100\r5\r") + method + "\r");
    EXPECT_EQ(h.row(1), " Depreciation Schedule : Straight-Line") << "method [" << method << "]";
    // Row 9 is the fifth year, where the methods differ in the charge: straight-line gives 180.00,
    // declining balance would give 29.60 and sum of the years' digits 900 x 1 / 15 = 60.00.
    EXPECT_EQ(h.row(9), laidOut({"5", "900.00", "100.00", "180.00"})) << "method [" << method << "]";
  }
}

// Each script ends with the refused field. A screen that went on to ask for the method would find
// no key left and could not reach the main menu.
TEST(DepreciationScreen, RejectedInputsReturnToTheMenuBeforeTheMethod) {
  struct Rejected {
    const char* keys;
    const char* why;
  };
  for (const Rejected& r :
       {Rejected{"9.5\r", "cost below 10"}, Rejected{"\r", "empty cost"}, Rejected{"1000\r100\r21\r", "life above 20"},
        Rejected{"1000\r100\r0\r", "life 0"}, Rejected{"1000\r100\r\r", "empty life"}}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(depreciationScreen, r.keys), Ending::mainMenu) << r.why << "\n" << h.dump();
  }
}

// The empty residual counts as 0 and the empty method as straight-line, so the single year charges
// the whole cost of 10.
TEST(DepreciationScreen, LowestAcceptedInputsGiveASchedule) {
  ScreenHarness h;
  h.runToKeyWait(depreciationScreen, "10\r\r1\r\r");
  EXPECT_EQ(h.row(5), laidOut({"1", "10.00", "0.00", "10.00"})) << h.dump();
}

TEST(DepreciationScreen, AnyKeyAfterTheScheduleLeadsToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(depreciationScreen, "1000\r100\r5\r3\r{Esc}"), Ending::mainMenu) << h.dump();
}

// The routine's own promise to its caller: the normalised inputs come back.
TEST(DepreciationSchedule, WritesTheNormalisedInputsBack) {
  // The first two values go into the routine, the other two are what it must leave behind.
  struct Case {
    Real method, residual;
    Real methodAfter, residualAfter;
  };
  // The cost is 1000, so 1500 and 1000 come back as 0 while 999 is kept. Methods 7 and 4 come back
  // as 1, but 0 stays 0, although the screen treats it as straight-line too.
  for (const Case& c :
       {Case{7, 1500, 1, 0}, Case{4, 1000, 1, 0}, Case{3, 999, 3, 999}, Case{0, 100, 0, 100}, Case{2, 0, 2, 0}}) {
    ScriptedTerminal terminal;
    Console console(terminal);
    // The variables are set afresh for each case because run writes its normalised values into
    // them.
    Real method = c.method, cost = 1000, residual = c.residual, life = 5;
    DepreciationSchedule(console).run(method, cost, residual, life);
    EXPECT_EQ(method.value(), c.methodAfter.value()) << "method " << c.method.value();
    EXPECT_EQ(residual.value(), c.residualAfter.value()) << "residual " << c.residual.value();
    // Cost and life must come back untouched. Both numbers are exact in a float, so plain equality
    // is enough.
    EXPECT_EQ(cost.value(), 1000.0f);
    EXPECT_EQ(life.value(), 5.0f);
  }
}

}  // namespace
}  // namespace pvns::test::depreciation_test
