/*
 * Drives the stock screens with scripted keystrokes and checks the text and colours they leave on
 * the display. runToKeyWait serves scripts that stop while the screen wants another key, so that
 * rows and colours can be read there; run serves scripts whose ending is the point. A script
 * starts at the menu: its first digit picks the calculator, and each \r ends a field. Every test
 * builds its own harness, so no screen contents carry over from one script to the next.
 */
#include "screens/stock_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/present_value.h"
#include "support/screen_check.h"
#include "support/screen_harness.h"

namespace pvns::test::stock_analysis_test {
namespace {

TEST(StockAnalysisMenu, OffersFourCalculators) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "");
  EXPECT_EQ(h.row(2), "  Stock Analysis") << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Value of a Stock (SHP)");
  EXPECT_EQ(h.row(6), "    [2]  Value of a Stock (MHP)");
  EXPECT_EQ(h.row(7), "    [3]  Expected rates of return (preferred or common)");
  EXPECT_EQ(h.row(8), "    [4]  PV of a Perpituity (ie: preferred stock)");
  EXPECT_EQ(h.text(10, 1, 25), "    Your Selection [#] : ");
  // Six cells of row 6 from column 5: the digit inside [2] is white (f), the brackets and the text
  // light green (a).
  EXPECT_EQ(foregrounds(h.screen(), 6, 5, 6), "afaaaa");
  // The first sixteen cells, up to and including the opening bracket, are light green; only the #
  // after them is white.
  EXPECT_EQ(foregrounds(h.screen(), 10, 5, 20), "aaaaaaaaaaaaaaaafaaa");
}

// Covers an empty field, zero and the first number past the last item. No further key is given, so
// a screen that stopped to show a message would fail here.
TEST(StockAnalysisMenu, AnyOtherSelectionGoesStraightBack) {
  for (const char* selection : {"\r", "0\r", "5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(stockAnalysisScreen, selection), Ending::mainMenu) << "selection [" << selection << "]\n"
                                                                       << h.dump();
  }
}

class StockResults : public testing::TestWithParam<ScreenCase> {};

TEST_P(StockResults, PrintsTheLabelledValue) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

// Constant growth is dividend * (1 + growth) / spread: 2 * 1.05 / 0.05 = 42, and with the spread
// held at 0.01, 2 * 1.05 / 0.01 = 210. The implicit rate is dividend / price, 4 / 50 = 8 %; common
// stock adds the growth without first growing the dividend, 2 / 50 + 5 % = 9 %. An empty type or a
// lone point counts as 0, preferred, and those scripts are one field shorter because no growth is
// asked.
INSTANTIATE_TEST_SUITE_P(
    Screens, StockResults,
    testing::Values(
        // 5 / 1.1 + 110 / 1.1, discounted apart.
        ScreenCase{"SingleHoldingPeriod", "1\r110\r5\r10\r", 10, " Stock Value (SHP)      :       104.545"},
        ScreenCase{"SingleHoldingPeriodWithoutReturn", "1\r110\r5\r\r", 10, " Stock Value (SHP)      :       115.000"},
        ScreenCase{"ConstantGrowth", "2\r5\r2\r10\r", 10, " Stock Value (MHP)      :        42.000"},
        // Spreads of 0, 0.005 and below zero are all taken as 0.01.
        ScreenCase{"GrowthEqualToTheReturn", "2\r5\r2\r5\r", 10, " Stock Value (MHP)      :       210.000"},
        ScreenCase{"SpreadBelowOnePoint", "2\r10\r2\r10.5\r", 10, " Stock Value (MHP)      :       220.000"},
        ScreenCase{"GrowthAboveTheReturn", "2\r12\r2\r10\r", 10, " Stock Value (MHP)      :       224.000"},
        ScreenCase{"AllFieldsEmpty", "2\r\r2\r\r", 10, " Stock Value (MHP)      :       200.000"},
        ScreenCase{"PreferredByZero", "3\r0\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ScreenCase{"PreferredByAnEmptyType", "3\r\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ScreenCase{"PreferredByAPoint", "3\r.\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ScreenCase{"CommonAddsTheGrowth", "3\r1\r50\r2\r5\r", 13, " Implicit rate of return:   9.000%"},
        ScreenCase{"AnyOtherDigitIsCommon", "3\r7\r50\r2\r5\r", 13, " Implicit rate of return:   9.000%"}),
    CaseName());

TEST(SingleHoldingPeriod, ShowsItsPromptsAndHints) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "1\r110\r5\r10\r");
  EXPECT_EQ(h.row(2), "  Stock Value [Single Holding Period]") << h.dump();
  EXPECT_EQ(h.row(5), " Stock Price            : 110     (enter expected year-end market price)");
  EXPECT_EQ(h.row(6), " Dividend Amount        : 5       (enter expected year-end dividend)");
  EXPECT_EQ(h.row(7), " Req. Rate of Return (%): 10");
  EXPECT_EQ(h.colour(5, 35), "12/0");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  // The value's colour covers its whole 14-cell column, padding included, and not just the digits.
  EXPECT_EQ(foregrounds(h.screen(), 10, 26, 14), std::string(14, 'b'));
}

// The scripts end at the price. If the dividend were still asked, the run would end waiting for a
// key instead of at the main menu. An empty price counts as below one too.
TEST(SingleHoldingPeriod, APriceBelowOneLeavesBeforeTheDividend) {
  for (const char* keys : {".5\r", "\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(stockAnalysisScreen, std::string("1\r") + keys), Ending::mainMenu) << "keys [" << keys << "]\n"
                                                                                       << h.dump();
  }
}

TEST(MultipleHoldingPeriods, ShowsItsPromptsAndHints) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "2\r5\r2\r10\r");
  EXPECT_EQ(h.row(2), "  Stock Value [Multiple Holding Periods]") << h.dump();
  EXPECT_EQ(h.row(5), " Firm's growth rate (%) : 5       (expected rate of growth per year)");
  EXPECT_EQ(h.row(6), " Dividend Amount        : 2       (amount of firm's last dividend)");
  EXPECT_EQ(h.row(7), " Req. Rate of Return (%): 10      (usually greater than firm's growth rate)");
  EXPECT_EQ(h.colour(5, 35), "12/0");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(7, 35), "9/0");
}

TEST(ExpectedRatesOfReturn, PrintsTheTypeHintWithNumbersAsTheConsoleDoes) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "3\r");
  EXPECT_EQ(h.row(2), "  Expected Rates of Return") << h.dump();
  EXPECT_EQ(h.row(7), " Type of security       : ░       ( 0  = Preferred,  1  = Common Stock)");
  // All 37 cells of the hint share one colour, so its digits are not picked out as the menu's are.
  EXPECT_EQ(foregrounds(h.screen(), 7, 35, 37), std::string(37, 'b'));
}

TEST(ExpectedRatesOfReturn, PreferredStockAsksNoGrowth) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "3\r0\r50\r4\r");
  EXPECT_EQ(h.row(8), " Cost of security       : 50") << h.dump();
  EXPECT_EQ(h.row(9), " Dividend Amount        : 4       (enter expected year-end dividend)");
  // Row 10 is where common stock asks its growth; here it must stay blank.
  EXPECT_EQ(h.row(10), "");
  EXPECT_EQ(h.colour(9, 35), "11/0");
}

TEST(ExpectedRatesOfReturn, CommonStockAsksTheGrowthOnRowTen) {
  ScreenHarness h;
  h.runToKeyWait(stockAnalysisScreen, "3\r1\r50\r2\r5\r");
  EXPECT_EQ(h.row(10), " Firm's growth rate (%) : 5       (expected rate of growth per year)") << h.dump();
  EXPECT_EQ(h.colour(10, 35), "12/0");
}

// The zero dividend is acted on only once every field is in. Preferred stock leaves right after
// the dividend, its last field; common stock still asks the growth and leaves after that.
TEST(ExpectedRatesOfReturn, AZeroDividendLeavesAfterTheLastField) {
  ScreenHarness preferred;
  EXPECT_EQ(preferred.run(stockAnalysisScreen, "3\r0\r50\r0\r"), Ending::mainMenu) << preferred.dump();

  ScreenHarness asking;
  asking.runToKeyWait(stockAnalysisScreen, "3\r1\r50\r\r");
  EXPECT_EQ(asking.text(10, 2, 25), "Firm's growth rate (%) : ") << "the growth is still asked\n" << asking.dump();

  ScreenHarness common;
  EXPECT_EQ(common.run(stockAnalysisScreen, "3\r1\r50\r\r5\r"), Ending::mainMenu) << common.dump();
}

// The price is checked as soon as it is entered, unlike the dividend, so this script needs neither
// a dividend nor a growth.
TEST(ExpectedRatesOfReturn, APriceBelowOneLeavesBeforeTheDividend) {
  ScreenHarness h;
  EXPECT_EQ(h.run(stockAnalysisScreen, "3\r1\r.5\r"), Ending::mainMenu) << h.dump();
}

// The same two values are typed through both menus, item 4 here and item 3 there, and the screens
// are compared row by row in text and foreground colour. The two fixed rows, with 100 / 0.05 =
// 2,000, keep two equally blank screens from passing.
TEST(StockPerpetuity, IsThePresentValuePerpetuityScreen) {
  ScreenHarness fromStocks;
  fromStocks.runToKeyWait(stockAnalysisScreen, "4\r100\r5\r");
  ScreenHarness fromPresentValue;
  fromPresentValue.runToKeyWait(presentValueScreen, "3\r100\r5\r");
  EXPECT_EQ(fromStocks.row(2), "  Perpetuity Value") << fromStocks.dump();
  EXPECT_EQ(fromStocks.row(9), " Perpituity Value   :     2,000.000");
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(fromStocks.row(row), fromPresentValue.row(row)) << "row " << row;
    EXPECT_EQ(foregrounds(fromStocks.screen(), row), foregrounds(fromPresentValue.screen(), row)) << "row " << row;
  }
}

// The final x is the key the result waits for; any script without it would stop at the result.
TEST(StockPerpetuity, AKeyAfterTheResultGoesBackToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(stockAnalysisScreen, "4\r100\r5\rx"), Ending::mainMenu) << h.dump();
}

}  // namespace
}  // namespace pvns::test::stock_analysis_test
