#include "screens/present_value.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_check.h"
#include "support/screen_harness.h"

namespace pvns::test::present_value_test {
namespace {

TEST(PresentValueMenu, OffersFourCalculators) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "");
  EXPECT_EQ(h.row(2), "  Present Value Functions") << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Present Value of a Sum");
  EXPECT_EQ(h.row(6), "    [2]  Present Value of an Annuity");
  EXPECT_EQ(h.row(7), "    [3]  Present Value of a Perpituity");
  EXPECT_EQ(h.row(8), "    [4]  Present Value of an Uneven Stream");
  EXPECT_EQ(h.text(10, 1, 25), "    Your Selection [#] : ");
  EXPECT_EQ(foregrounds(h.screen(), 8, 5, 6), "bebbbb");
  EXPECT_EQ(foregrounds(h.screen(), 10, 5, 20), "bbbbbbbbbbbbbbbbebbb");
}

TEST(PresentValueMenu, AnyOtherSelectionGoesStraightBack) {
  for (const char* selection : {"\r", "0\r", "5\r", "9\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(presentValueScreen, selection), Ending::mainMenu) << "selection [" << selection << "]\n"
                                                                      << h.dump();
  }
}

class PresentValueResults : public testing::TestWithParam<ScreenCase> {};

TEST_P(PresentValueResults, PrintsTheLabelledValue) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PresentValueResults,
    testing::Values(
        ScreenCase{"SumOncePerYear", "1\r1000\r10\r1\r1\r", 11, " Present Value      :       909.091"},
        ScreenCase{"SumContinuous", "1\r1000\r10\r1\r99\r", 11, " Present Value      :       904.837"},
        ScreenCase{"SumNoPeriodsCountsAsOne", "1\r1000\r10\r1\r\r", 11, " Present Value      :       909.091"},
        // Unlike the future value screen, half a period a year is used as typed.
        ScreenCase{"SumHalfAPeriodIsNotRaised", "1\r1000\r10\r1\r.5\r", 11, " Present Value      :       912.871"},
        ScreenCase{"SumContinuousOverNoYears", "1\r1000\r10\r0\r99\r", 11, " Present Value      :     1,000.000"},
        ScreenCase{"SumNoYearsCountsAsOne", "1\r1000\r10\r0\r1\r", 11, " Present Value      :       909.091"},
        ScreenCase{"AnnuityYearly", "2\r100\r10\r10\r1\r", 11, " Present Value      :       614.457"},
        ScreenCase{"AnnuityMonthly", "2\r100\r10\r1\r12\r", 11, " Present Value      :     1,137.451"},
        ScreenCase{"Perpetuity", "3\r100\r5\r", 9, " Perpituity Value   :     2,000.000"},
        ScreenCase{"PerpetuityAtOnePercent", "3\r100\r1\r", 9, " Perpituity Value   :    10,000.000"}),
    CaseName());

TEST(PresentValueOfASum, ShowsItsPromptsHintAndColours) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "1\r1000\r10\r1\r1\r");
  EXPECT_EQ(h.row(2), "  Present Value") << h.dump();
  EXPECT_EQ(h.row(5), " Future Value       : 1000");
  EXPECT_EQ(h.row(6), " Discount Rate (%)  : 10");
  EXPECT_EQ(h.row(7), " Number of years    : 1");
  EXPECT_EQ(h.row(8), " Compounds per year : 1           (99 = Continuous Compounding)");
  EXPECT_EQ(h.colour(8, 2), "14/0");
  EXPECT_EQ(h.colour(8, 35), "12/0");
  EXPECT_EQ(h.colour(11, 2), "15/0");
  EXPECT_EQ(foregrounds(h.screen(), 11, 22, 14), std::string(14, 'b'));
}

TEST(PresentValueOfAnAnnuity, ShowsItsPromptsAndHint) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "2\r100\r10\r10\r1\r");
  EXPECT_EQ(h.row(2), "  Present Value of an Annuity") << h.dump();
  EXPECT_EQ(h.row(5), " Annuity Value      : 100");
  EXPECT_EQ(h.row(8), " # Payments per year: 1           (of the annuity)");
  EXPECT_EQ(h.colour(8, 35), "11/0");
}

TEST(Perpetuity, ShowsItsTwoPrompts) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "3\r100\r5\r");
  EXPECT_EQ(h.row(2), "  Perpetuity Value") << h.dump();
  EXPECT_EQ(h.row(5), " Perpetuity Amount  : 100");
  EXPECT_EQ(h.row(6), " Interest Rate (%)  : 5");
}

TEST(Perpetuity, AnAmountOrRateBelowOneLeavesAtOnce) {
  for (const char* keys : {"0.75\r", "\r", "100\r0.5\r", "100\r\r", "100\r.99\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(presentValueScreen, std::string("3\r") + keys), Ending::mainMenu) << "keys [" << keys << "]\n"
                                                                                      << h.dump();
  }
}

TEST(UnevenStream, DiscountsEachYearAndTagsTheResultOverTheGrid) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "4\r3\r10\r100\r200\r300\ry\r");
  EXPECT_EQ(h.row(2), "  Present Value of an Uneven Stream") << h.dump();
  EXPECT_EQ(h.row(5), " Cashflow period   : 3            in Years  [20 Maximum]");
  EXPECT_EQ(h.row(6), " Discount Rate (%) : 10");
  EXPECT_EQ(h.colour(5, 35), "11/0");
  // The confirmation line is gone; the tag stands where it ended.
  EXPECT_EQ(h.row(10), " Present Value     :       481.593   [Uneven Stream]");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(foregrounds(h.screen(), 10, 21, 14), std::string(14, 'b'));
  EXPECT_EQ(foregrounds(h.screen(), 10, 38, 15), std::string(15, 'e'));
  EXPECT_EQ(h.text(12, 1, 21), "═══[Input Cash Flows]");
  EXPECT_EQ(h.text(15, 22, 3), "300");
}

TEST(UnevenStream, ARepeatedPassCountsOnlyItsOwnAmounts) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "4\r2\r10\r5000\r5000\rn\r110\r\ry\r");
  EXPECT_EQ(h.text(10, 1, 34), " Present Value     :       100.000") << h.dump();
}

TEST(UnevenStream, BlanksSeventyCellsOfRowTen) {
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, "4\r1\r10\r110\ry\r");
  // Everything from the value's end to column 71 is blank but the tag.
  EXPECT_EQ(h.text(10, 35, 3), "   ") << h.dump();
  EXPECT_EQ(h.text(10, 53, 19), std::string(19, ' '));
}

class UnevenStreamValues : public testing::TestWithParam<ScreenCase> {};

TEST_P(UnevenStreamValues, PrintsThePresentValue) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(presentValueScreen, std::string("4\r") + c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(Streams, UnevenStreamValues,
                         testing::Values(
                             // 101 / 1.01 + 102.01 / 1.01^2: exactly 200 at one percent.
                             ScreenCase{"AnEmptyRateDiscountsAtOnePercent", "2\r\r101\r102.01\ry\r", 10,
                                        " Present Value     :       200.000   [Uneven Stream]"},
                             ScreenCase{"NegativeAmountsAreDiscountedToo", "2\r10\r-110\r242\ry\r", 10,
                                        " Present Value     :       100.000   [Uneven Stream]"},
                             // Only year 20 is typed; 100 / 1.1^20.
                             ScreenCase{"MoreThanTwentyYearsCountAsTwenty",
                                        "25\r10\r"
                                        "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
                                        "100\ry\r",
                                        10, " Present Value     :        14.864   [Uneven Stream]"},
                             ScreenCase{"AFractionalCountDiscountsWholeYears", "2.5\r10\r110\r121\ry\r", 10,
                                        " Present Value     :       200.000   [Uneven Stream]"}),
                         [](const testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

TEST(UnevenStream, FewerThanOneYearLeavesBeforeTheRate) {
  for (const char* keys : {"0\r", "\r", ".5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(presentValueScreen, std::string("4\r") + keys), Ending::mainMenu) << "keys [" << keys << "]\n"
                                                                                      << h.dump();
  }
}

TEST(UnevenStream, AKeyAfterTheResultGoesBackToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(presentValueScreen, "4\r1\r10\r110\ry\rx"), Ending::mainMenu) << h.dump();
}

}  // namespace
}  // namespace pvns::test::present_value_test
