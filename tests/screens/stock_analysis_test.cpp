#include "screens/stock_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"
#include "support/screen_check.h"

namespace pvns::test {
namespace {

bool onMainMenu(const ProgramHarness& h) { return h.row(7).find("MAIN MENU") != std::string::npos; }

TEST(StockAnalysisMenu, OffersFourCalculators) {
  ProgramHarness h;
  h.run(" 3\r");
  EXPECT_EQ(h.row(2), "  Stock Analysis") << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Value of a Stock (SHP)");
  EXPECT_EQ(h.row(6), "    [2]  Value of a Stock (MHP)");
  EXPECT_EQ(h.row(7), "    [3]  Expected rates of return (preferred or common)");
  EXPECT_EQ(h.row(8), "    [4]  PV of a Perpituity (ie: preferred stock)");
  EXPECT_EQ(h.text(10, 1, 25), "    Your Selection [#] : ");
  EXPECT_EQ(foregrounds(h.screen(), 6, 5, 6), "afaaaa");
  EXPECT_EQ(foregrounds(h.screen(), 10, 5, 20), "aaaaaaaaaaaaaaaafaaa");
}

TEST(StockAnalysisMenu, AnyOtherSelectionGoesStraightBack) {
  for (const char* selection : {"\r", "0\r", "5\r"}) {
    ProgramHarness h;
    h.run(std::string(" 3\r") + selection);
    EXPECT_TRUE(onMainMenu(h)) << "selection [" << selection << "]\n" << h.dump();
  }
}

struct ResultCase {
  const char* name;
  const char* keys;  // after the main menu's 3
  int row;
  const char* expected;
  friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
};

class StockResults : public testing::TestWithParam<ResultCase> {};

TEST_P(StockResults, PrintsTheLabelledValue) {
  const ResultCase& c = GetParam();
  ProgramHarness h;
  h.run(std::string(" 3\r") + c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StockResults,
    testing::Values(
        // 5 / 1.1 + 110 / 1.1, discounted apart.
        ResultCase{"SingleHoldingPeriod", "1\r110\r5\r10\r", 10, " Stock Value (SHP)      :       104.545"},
        ResultCase{"SingleHoldingPeriodWithoutReturn", "1\r110\r5\r\r", 10, " Stock Value (SHP)      :       115.000"},
        ResultCase{"ConstantGrowth", "2\r5\r2\r10\r", 10, " Stock Value (MHP)      :        42.000"},
        // Spreads of 0, 0.005 and below zero are all taken as 0.01.
        ResultCase{"GrowthEqualToTheReturn", "2\r5\r2\r5\r", 10, " Stock Value (MHP)      :       210.000"},
        ResultCase{"SpreadBelowOnePoint", "2\r10\r2\r10.5\r", 10, " Stock Value (MHP)      :       220.000"},
        ResultCase{"GrowthAboveTheReturn", "2\r12\r2\r10\r", 10, " Stock Value (MHP)      :       224.000"},
        ResultCase{"AllFieldsEmpty", "2\r\r2\r\r", 10, " Stock Value (MHP)      :       200.000"},
        ResultCase{"PreferredByZero", "3\r0\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ResultCase{"PreferredByAnEmptyType", "3\r\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ResultCase{"PreferredByAPoint", "3\r.\r50\r4\r", 13, " Implicit rate of return:   8.000%"},
        ResultCase{"CommonAddsTheGrowth", "3\r1\r50\r2\r5\r", 13, " Implicit rate of return:   9.000%"},
        ResultCase{"AnyOtherDigitIsCommon", "3\r7\r50\r2\r5\r", 13, " Implicit rate of return:   9.000%"}),
    [](const testing::TestParamInfo<ResultCase>& param) { return std::string(param.param.name); });

TEST(SingleHoldingPeriod, ShowsItsPromptsAndHints) {
  ProgramHarness h;
  h.run(" 3\r1\r110\r5\r10\r");
  EXPECT_EQ(h.row(2), "  Stock Value [Single Holding Period]") << h.dump();
  EXPECT_EQ(h.row(5), " Stock Price            : 110     (enter expected year-end market price)");
  EXPECT_EQ(h.row(6), " Dividend Amount        : 5       (enter expected year-end dividend)");
  EXPECT_EQ(h.row(7), " Req. Rate of Return (%): 10");
  EXPECT_EQ(h.colour(5, 35), "12/0");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(foregrounds(h.screen(), 10, 26, 14), std::string(14, 'b'));
}

TEST(SingleHoldingPeriod, APriceBelowOneLeavesBeforeTheDividend) {
  for (const char* keys : {".5\r", "\r"}) {
    ProgramHarness h;
    h.run(std::string(" 3\r1\r") + keys);
    EXPECT_TRUE(onMainMenu(h)) << "keys [" << keys << "]\n" << h.dump();
  }
}

TEST(MultipleHoldingPeriods, ShowsItsPromptsAndHints) {
  ProgramHarness h;
  h.run(" 3\r2\r5\r2\r10\r");
  EXPECT_EQ(h.row(2), "  Stock Value [Multiple Holding Periods]") << h.dump();
  EXPECT_EQ(h.row(5), " Firm's growth rate (%) : 5       (expected rate of growth per year)");
  EXPECT_EQ(h.row(6), " Dividend Amount        : 2       (amount of firm's last dividend)");
  EXPECT_EQ(h.row(7), " Req. Rate of Return (%): 10      (usually greater than firm's growth rate)");
  EXPECT_EQ(h.colour(5, 35), "12/0");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(7, 35), "9/0");
}

TEST(ExpectedRatesOfReturn, PrintsTheTypeHintWithNumbersAsTheConsoleDoes) {
  ProgramHarness h;
  h.run(" 3\r3\r");
  EXPECT_EQ(h.row(2), "  Expected Rates of Return") << h.dump();
  EXPECT_EQ(h.row(7), " Type of security       : ░       ( 0  = Preferred,  1  = Common Stock)");
  EXPECT_EQ(foregrounds(h.screen(), 7, 35, 37), std::string(37, 'b'));
}

TEST(ExpectedRatesOfReturn, PreferredStockAsksNoGrowth) {
  ProgramHarness h;
  h.run(" 3\r3\r0\r50\r4\r");
  EXPECT_EQ(h.row(8), " Cost of security       : 50") << h.dump();
  EXPECT_EQ(h.row(9), " Dividend Amount        : 4       (enter expected year-end dividend)");
  EXPECT_EQ(h.row(10), "");
  EXPECT_EQ(h.colour(9, 35), "11/0");
}

TEST(ExpectedRatesOfReturn, CommonStockAsksTheGrowthOnRowTen) {
  ProgramHarness h;
  h.run(" 3\r3\r1\r50\r2\r5\r");
  EXPECT_EQ(h.row(10), " Firm's growth rate (%) : 5       (expected rate of growth per year)") << h.dump();
  EXPECT_EQ(h.colour(10, 35), "12/0");
}

TEST(ExpectedRatesOfReturn, AZeroDividendLeavesAfterTheLastField) {
  ProgramHarness preferred;
  preferred.run(" 3\r3\r0\r50\r0\r");
  EXPECT_TRUE(onMainMenu(preferred)) << preferred.dump();

  ProgramHarness asking;
  asking.run(" 3\r3\r1\r50\r\r");
  EXPECT_EQ(asking.text(10, 2, 25), "Firm's growth rate (%) : ") << "the growth is still asked\n" << asking.dump();

  ProgramHarness common;
  common.run(" 3\r3\r1\r50\r\r5\r");
  EXPECT_TRUE(onMainMenu(common)) << common.dump();
}

TEST(ExpectedRatesOfReturn, APriceBelowOneLeavesBeforeTheDividend) {
  ProgramHarness h;
  h.run(" 3\r3\r1\r.5\r");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

TEST(StockPerpetuity, IsThePresentValuePerpetuityScreen) {
  ProgramHarness fromStocks;
  fromStocks.run(" 3\r4\r100\r5\r");
  ProgramHarness fromPresentValue;
  fromPresentValue.run(" 2\r3\r100\r5\r");
  EXPECT_EQ(fromStocks.row(2), "  Perpetuity Value") << fromStocks.dump();
  EXPECT_EQ(fromStocks.row(9), " Perpituity Value   :     2,000.000");
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(fromStocks.row(row), fromPresentValue.row(row)) << "row " << row;
    EXPECT_EQ(foregrounds(fromStocks.screen(), row), foregrounds(fromPresentValue.screen(), row)) << "row " << row;
  }
}

TEST(StockPerpetuity, AKeyAfterTheResultGoesBackToTheMainMenu) {
  ProgramHarness h;
  h.run(" 3\r4\r100\r5\rx");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

}  // namespace
}  // namespace pvns::test
