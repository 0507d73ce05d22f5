/*
 * Runs the capital budgeting menu and its two appraisals, net present value with profitability
 * index and accounting rate of return, from scripted keys to the printed rows. Both appraisals
 * take three inputs, then a grid with one amount per year, then y and Enter, and show the result
 * above the grid. Parameterised tables check the arithmetic, while single tests check layout,
 * colours, refused inputs and how a screen is left. The harness starts on this menu, so scripts
 * begin with its choice, 1 or 2.
 */
#include "screens/capital_budgeting.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::capital_budgeting_test {
namespace {

// Each Enter leaves one amount of the grid empty, which counts as zero. Parentheses matter in the
// string constructor: braces would make a string of two characters.
std::string enters(int count) { return std::string(static_cast<std::size_t>(count), '\r'); }

TEST(CapitalBudgetingMenu, OffersBothAppraisalsInItsOwnColours) {
  ScreenHarness h;
  h.runToKeyWait(capitalBudgetingScreen, "");
  EXPECT_EQ(h.row(2), "  Capital Budgeting") << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Net Present Value & Profit. Index");
  EXPECT_EQ(h.row(6), "    [2]  Accounting Rate of Return");
  EXPECT_EQ(h.text(8, 1, 25), "    Your Selection [#] : ");
  // The digits are foregrounds from column 5 on; the c is the number between the brackets, in
  // column 6.
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 10), "7c77777777");
  EXPECT_EQ(foregrounds(h.screen(), 6, 5, 3), "7c7");
  EXPECT_EQ(foregrounds(h.screen(), 8, 5, 20), "7777777777777777c777");
}

TEST(CapitalBudgetingMenu, AnyOtherSelectionGoesStraightBack) {
  for (const char* selection : {"\r", "0\r", "3\r", "9\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(capitalBudgetingScreen, selection), Ending::mainMenu) << "selection [" << selection << "]\n"
                                                                          << h.dump();
  }
}

// The expected strings carry their leading blanks, 14 columns for the value and 8 for the index,
// so the alignment is checked along with the number.
struct NpvCase {
  const char* name;
  std::string keys;  // outlay, life, rate and the grid, after selections 5 and 1
  const char* netPresentValue;
  const char* verdict;
  const char* profitabilityIndex;
  // GoogleTest finds this by argument-dependent lookup and names the case in its messages instead
  // of dumping its bytes.
  friend void PrintTo(const NpvCase& c, std::ostream* os) { *os << c.name; }
};

class NetPresentValue : public testing::TestWithParam<NpvCase> {};

// The value is the discounted flows less the outlay, the index the same flows divided by it. For
// 400 in each of three years at 10 %: 363.636 + 330.579 + 300.526 = 994.741, so -5.259 and 0.9947.
TEST_P(NetPresentValue, PrintsValueIndexAndVerdictOverTheGrid) {
  const NpvCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(capitalBudgetingScreen, "1\r" + c.keys);
  EXPECT_EQ(h.row(10), std::string(" Net Present Value :") + c.netPresentValue + "     " + c.verdict) << h.dump();
  EXPECT_EQ(h.row(11), std::string(" Profitability Idx.:      ") + c.profitabilityIndex);
  EXPECT_EQ(h.text(12, 1, 24), "═══[Input Cash Flows]═══") << "the grid stays until the key";
}

// The two break-even cases bracket the tolerance: 10 due in a year falls short by about 0.00001 at
// .0001 % and by about 0.0002 at .002 %. In the case with a life of 30, the keys hold just twenty
// amounts, so a grid of thirty would still be waiting for input.
INSTANTIATE_TEST_SUITE_P(
    Examples, NetPresentValue,
    testing::Values(NpvCase{"FlowsThatFallShortAreRejected", "1000\r3\r10\r400\r400\r400\ry\r", "        -5.259",
                            "(Reject Proposal)", "  0.9947"},
                    NpvCase{"FlowsThatCoverTheOutlayAreAccepted", "1000\r3\r10\r500\r400\r300\ry\r", "        10.518",
                            "(Accept Proposal)", "  1.0105"},
                    NpvCase{"EnterOnEveryAmountLeavesTheWholeOutlay", "1000\r3\r10\r" + enters(3) + "y\r",
                            "    -1,000.000", "(Reject Proposal)", "  0.0000"},
                    // Both print -0.000; only the first lies within the break-even tolerance.
                    NpvCase{"ATinyShortfallStillCountsAsBreakEven", "10\r1\r.0001\r10\ry\r", "        -0.000",
                            "(Accept Proposal)", "  1.0000"},
                    NpvCase{"AShortfallBeyondTheToleranceIsRejected", "10\r1\r.002\r10\ry\r", "        -0.000",
                            "(Reject Proposal)", "  1.0000"},
                    // At 1 % the 101 of year one is worth the outlay of 100 today.
                    NpvCase{"AnEmptyRateDiscountsAtOnePercent", "100\r1\r\r101\ry\r", "         0.000",
                            "(Accept Proposal)", "  1.0000"},
                    NpvCase{"NegativeAmountsAreDiscountedToo", "10\r1\r10\r-11\ry\r", "       -20.000",
                            "(Reject Proposal)", " -1.0000"},
                    // Only year 20 pays: 100 / 1.1^20 = 14.864.
                    NpvCase{"ALifeAboveTwentyYearsIsCut", "10\r30\r10\r" + enters(19) + "100\ry\r", "         4.864",
                            "(Accept Proposal)", "  1.4864"}),
    [](const testing::TestParamInfo<NpvCase>& param) { return std::string(param.param.name); });

TEST(NetPresentValueScreen, ShowsItsInputsAndResultsInTheirColours) {
  ScreenHarness h;
  h.runToKeyWait(capitalBudgetingScreen, "1\r1000\r3\r10\r500\r400\r300\ry\r");
  EXPECT_EQ(h.row(2), "  Net Present Value and Profitability Index") << h.dump();
  EXPECT_EQ(h.row(5), " Initial outlay    : 1000");
  EXPECT_EQ(h.row(6), " Estimated life    : 3            in Years  [20 Maximum]");
  EXPECT_EQ(h.row(7), " Discount Rate (%) : 10");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  // The label ends in column 20, so the 14 columns of the value start at 21 and the verdict, after
  // five blanks, at 40.
  EXPECT_EQ(foregrounds(h.screen(), 10, 21, 14), std::string(14, 'b'));
  EXPECT_EQ(h.colour(10, 40), "12/0");
  EXPECT_EQ(h.colour(11, 2), "7/0");
  EXPECT_EQ(foregrounds(h.screen(), 11, 27, 8), std::string(8, '3'));
}

// Escape is just any key here and ends the wait; inside a grid field it ends in the farewell
// instead.
TEST(NetPresentValueScreen, AKeyAfterTheResultGoesBackToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(capitalBudgetingScreen, "1\r1000\r1\r10\r100\ry\r{Esc}"), Ending::mainMenu) << h.dump();
}

TEST(NetPresentValueScreen, RefusedInputsLeaveBeforeTheNextPrompt) {
  // An outlay below 10, then a life below 1: the script ends right after the
  // refused field, so a screen that went on would be waiting at its next prompt.
  for (const char* keys : {"9.99\r", "\r", "1000\r0\r", "1000\r.5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(capitalBudgetingScreen, std::string("1\r") + keys), Ending::mainMenu) << "keys [" << keys << "]\n"
                                                                                          << h.dump();
  }
}

// Here the second input is the residual value, and the life comes third.
struct ArrCase {
  const char* name;
  std::string keys;  // outlay, residual, life and the grid, after selections 5 and 2
  const char* rate;
  friend void PrintTo(const ArrCase& c, std::ostream* os) { *os << c.name; }
};

class AccountingRateOfReturn : public testing::TestWithParam<ArrCase> {};

// The rate is the average yearly income over half the sum of outlay and residual. With 1000 and
// 200, an average of 150 on 600 gives 25 %.
TEST_P(AccountingRateOfReturn, DividesAverageIncomeByAverageInvestment) {
  const ArrCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(capitalBudgetingScreen, "2\r" + c.keys);
  EXPECT_EQ(h.row(10), std::string(" AROR              :") + c.rate) << h.dump();
}

// An empty residual counts as 0. A life of 25 is cut to 20 for the average too: 2000 / 20 = 100 on
// 500 is 20 %, where dividing by 25 would give 16 %.
INSTANTIATE_TEST_SUITE_P(
    Examples, AccountingRateOfReturn,
    testing::Values(
        // 150 a year on (1000 + 200) / 2.
        ArrCase{"ResidualValueRaisesTheAverageInvestment", "1000\r200\r4\r100\r150\r200\r150\ry\r", "  25.000%"},
        ArrCase{"WithoutResidualHalfTheOutlayIsInvested", "1000\r0\r2\r100\r100\ry\r", "  20.000%"},
        ArrCase{"LossesGiveANegativeRate", "1000\r\r2\r-100\r-100\ry\r", " -20.000%"},
        ArrCase{"ALifeAboveTwentyYearsIsCut", "1000\r0\r25\r" + enters(19) + "2000\ry\r", "  20.000%"}),
    [](const testing::TestParamInfo<ArrCase>& param) { return std::string(param.param.name); });

TEST(AccountingRateOfReturnScreen, ShowsItsInputsAndTheRateOverTheGrid) {
  ScreenHarness h;
  h.runToKeyWait(capitalBudgetingScreen, "2\r1000\r200\r4\r100\r150\r200\r150\ry\r");
  EXPECT_EQ(h.row(2), "  Accounting Rate of Return") << h.dump();
  EXPECT_EQ(h.row(5), " Initial outlay    : 1000");
  EXPECT_EQ(h.row(6), " Residual value    : 200");
  EXPECT_EQ(h.row(7), " Estimated life    : 4            in Years  [20 Maximum]");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(foregrounds(h.screen(), 10, 21, 9), std::string(9, 'b'));
  EXPECT_EQ(h.text(12, 1, 24), "═══[Input Cash Flows]═══");
}

// An empty life is refused like 0, although an empty residual before it is accepted.
TEST(AccountingRateOfReturnScreen, RefusedInputsLeaveAtOnce) {
  for (const char* keys : {"9\r", "1000\r200\r0\r", "1000\r200\r\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(capitalBudgetingScreen, std::string("2\r") + keys), Ending::mainMenu) << "keys [" << keys << "]\n"
                                                                                          << h.dump();
  }
}

// The first amount is already entered, so Escape arrives in the second field of an unfinished
// grid.
TEST(CapitalBudgetingGrid, EscapeInAnAmountFieldSaysFarewell) {
  ScreenHarness h;
  EXPECT_EQ(h.run(capitalBudgetingScreen, "1\r1000\r3\r10\r100\r{Esc}"), Ending::farewell) << h.dump();
}

}  // namespace
}  // namespace pvns::test::capital_budgeting_test
