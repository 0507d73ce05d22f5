/*
 * Plays scripted keys into the future value screen: first the selection of a calculator, then its
 * fields, each ended by Enter. The parameterised cases check one result row each, with figures
 * chosen to tell compounding rules apart. The single tests cover the submenu, the layout and
 * colours of the three calculators, and the ways a run ends. Those ends are kept distinct: a
 * refused input or a key after the result leads to the main menu, an overflow to a calculation
 * error.
 */
#include "screens/future_value.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::future_value_test {
namespace {

class FutureValueResults : public testing::TestWithParam<ScreenCase> {};

// A case names the row as well as the text because the result stands in row 11 for the sum and the
// annuity but in row 12 for the savings account, which asks for one more set of inputs.
TEST_P(FutureValueResults, PrintTheResultInTheMoneyPicture) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

// 1000 at 10 % for one year gives 1,100 yearly, 1000 x (1 + 0.1 / 12)^12 = 1,104.713 monthly and
// 1000 x e^0.1 = 1,105.171 when 99 selects continuous compounding. The savings account adds two
// parts: 10000 at 8 % compounded monthly for 10 years is about 22,196.40, and ten yearly deposits
// of 2000 grow to about 28,973.12, together 51,169.52. With .5 compounds a year the balance grows
// by 1.16^5 to about 21,003.42, so a clamp to 1 would show up.
INSTANTIATE_TEST_SUITE_P(
    Screens, FutureValueResults,
    testing::Values(
        ScreenCase{"SumYearly", "1\r1000\r10\r1\r1\r", 11, " Future Value       :     1,100.000"},
        ScreenCase{"SumContinuous", "1\r1000\r10\r1\r99\r", 11, " Future Value       :     1,105.171"},
        ScreenCase{"SumMonthly", "1\r1000\r10\r1\r12\r", 11, " Future Value       :     1,104.713"},
        ScreenCase{"SumEmptyPeriodsIsOne", "1\r1000\r10\r1\r\r", 11, " Future Value       :     1,100.000"},
        ScreenCase{"SumZeroPeriodsIsOne", "1\r1000\r10\r1\r0\r", 11, " Future Value       :     1,100.000"},
        // Below 1 is raised to 1 here; the core routine alone would use 0.5.
        ScreenCase{"SumFractionalPeriodsIsOne", "1\r1000\r10\r1\r.5\r", 11, " Future Value       :     1,100.000"},
        ScreenCase{"SumZeroYearsIsOne", "1\r1000\r10\r0\r1\r", 11, " Future Value       :     1,100.000"},
        ScreenCase{"AnnuityTenYears", "2\r100\r10\r10\r1\r", 11, " Future Value       :     1,593.743"},
        ScreenCase{"AnnuityOnePaymentEarnsNothing", "2\r100\r10\r1\r1\r", 11, " Future Value       :       100.000"},
        ScreenCase{"AnnuityAtZeroRate", "2\r100\r0\r1\r12\r", 11, " Future Value       :     1,200.000"},
        ScreenCase{"AnnuityZeroCountsAreOne", "2\r100\r10\r0\r0\r", 11, " Future Value       :       100.000"},
        // The deposits compound at the rate and years as typed, not as the
        // balance's routine left them.
        ScreenCase{"SavingsAccount", "3\r10000\r12\r8\r2000\r1\r10\r", 12, " Future Value of IRA:    51,169.516"},
        // No clamp on this screen: the balance compounds every two years.
        ScreenCase{"SavingsAccountFractionalCompounding", "3\r10000\r.5\r8\r2000\r1\r10\r", 12,
                   " Future Value of IRA:    49,976.543"},
        ScreenCase{"SavingsAccountContinuousBalance", "3\r10000\r99\r8\r0\r1\r10\r", 12,
                   " Future Value of IRA:    22,255.396"}),
    CaseName());

// An empty script stops the screen at its first prompt, before anything is selected.
TEST(FutureValueScreens, SubmenuListsTheThreeCalculators) {
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, "");
  EXPECT_EQ(h.row(2), "  Future Value Functions");
  EXPECT_EQ(h.row(5), "    [1]  Future Value of a Sum");
  EXPECT_EQ(h.row(6), "    [2]  Future Value of an Annuity");
  EXPECT_EQ(h.row(7), "    [3]  FV of savings account with an annunity  (ie: IRAs)");
  EXPECT_EQ(h.row(9), "    Your Selection [#] : ░");
  // From column 5 the cells are "[1]  Fut": the digit alone is in colour 9, the bracket and text
  // around it in 14.
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 8), "e9eeeeee");
}

// Covers the numbers next to the valid range of 1 to 3, the largest digit and an empty field.
TEST(FutureValueScreens, OtherSelectionsGoStraightBackToTheMainMenu) {
  for (const char* selection : {"\r", "0\r", "4\r", "9\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(futureValueScreen, selection), Ending::mainMenu) << "[" << selection << "]\n" << h.dump();
  }
}

TEST(FutureValueScreens, SumScreenLayoutAndColours) {
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, "1\r1000\r10\r1\r1\r");
  EXPECT_EQ(h.row(2), "  Future Value");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.row(5), " Principle Amount   : 1000");
  EXPECT_EQ(h.row(6), " Interest Rate (%)  : 10");
  EXPECT_EQ(h.row(7), " Number of years    : 1");
  EXPECT_EQ(h.row(8), " Compounds per year : 1           (99 = Continuous Compounding)");
  EXPECT_EQ(h.colour(5, 2), "14/0");
  EXPECT_EQ(h.colour(8, 35), "12/0");
  EXPECT_EQ(h.colour(11, 2), "15/0");
  // The result's picture is 14 cells wide, columns 22 to 35, and its leading blanks carry colour
  // 11 as well.
  EXPECT_EQ(foregrounds(h.screen(), 11, 22, 14), std::string(14, 'b'));
}

// The hint beside the last field differs from the sum screen in both text and colour, 11 instead
// of 12, so the two layouts are checked apart.
TEST(FutureValueScreens, AnnuityScreenLayout) {
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, "2\r100\r10\r10\r1\r");
  EXPECT_EQ(h.row(2), "  Compound an Annuity");
  EXPECT_EQ(h.row(5), " Annuity Value      : 100");
  EXPECT_EQ(h.row(8), " # Payments per year: 1           (of the annuity)");
  EXPECT_EQ(h.colour(8, 35), "11/0");
}

// The compounding field comes before the rate here, unlike on the sum screen, so the 12 in the
// script is the compounds and the 8 is the rate.
TEST(FutureValueScreens, SavingsAccountScreenLayout) {
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, "3\r10000\r12\r8\r2000\r1\r10\r");
  EXPECT_EQ(h.row(2), "  Future Value of a savings account with (annuity) deposits  (ie: IRA)");
  EXPECT_EQ(h.row(5), " Balance in account : 10000");
  EXPECT_EQ(h.row(6), " Compounds per year : 12          (on retirement account)");
  EXPECT_EQ(h.row(7), " Interest Rate (%)  : 8");
  EXPECT_EQ(h.row(8), " Annuity Payment    : 2000");
  EXPECT_EQ(h.row(9), " # Payments per year: 1           (of the annuity)");
  EXPECT_EQ(h.row(10), " Number of years    : 10          (for analysis)");
  EXPECT_EQ(h.colour(6, 35), "9/0");
  EXPECT_EQ(h.colour(9, 35), "11/0");
  EXPECT_EQ(h.colour(10, 35), "12/0");
}

// Eight digits are typed and the eighth must be dropped. No Enter follows, so the field is read
// while it is still being edited.
TEST(FutureValueScreens, SavingsAccountBalanceFieldIsSevenWide) {
  ScreenHarness h;
  h.runToKeyWait(futureValueScreen, "3\r12345678");
  EXPECT_EQ(h.row(5), " Balance in account : 1234567");
}

// The scripts hold nothing beyond the balance, so the main menu can be reached only if the screen
// leaves right after that field.
TEST(FutureValueScreens, SavingsAccountBalanceBelowOneLeavesAfterTheFirstField) {
  for (const char* balance : {"\r", "0\r", ".5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(futureValueScreen, std::string("3\r") + balance), Ending::mainMenu) << "[" << balance << "]\n"
                                                                                        << h.dump();
  }
}

TEST(FutureValueScreens, AKeyAfterTheResultReturnsToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(futureValueScreen, "1\r1000\r10\r1\r1\r{Esc}"), Ending::mainMenu) << h.dump();
}

// In the first script the final 99 selects continuous compounding, so the growth is e to the power
// 999.99 x 99, about e^99,000. The other two scripts put the same rate and term through the
// annuity and the savings account, so all three calculators must report the overflow.
TEST(FutureValueScreens, OverflowIsACalculationError) {
  // 99999 % compounded 99 times a year for 99 years leaves the Real range.
  for (const char* keys : {"1\r1\r99999\r99\r99\r", "2\r1\r99999\r99\r99\r", "3\r1\r99\r99999\r1\r99\r99\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(futureValueScreen, keys), Ending::calculationError) << keys << "\n" << h.dump();
  }
}

}  // namespace
}  // namespace pvns::test::future_value_test
