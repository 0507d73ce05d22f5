#include "screens/savings_planning.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::savings_planning_test {
namespace {

class SavingsPlanningResults : public testing::TestWithParam<ScreenCase> {};

TEST_P(SavingsPlanningResults, PrintThePaymentPerPeriod) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(savingsPlanningScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Screen, SavingsPlanningResults,
    testing::Values(
        ScreenCase{"Yearly", "10000\r10\r5\r1\r", 10, " Payment Required   :     1,637.975"},
        ScreenCase{"Monthly", "10000\r8\r10\r12\r", 10, " Payment Required   :        54.661"},
        // One payment at the very end earns nothing.
        ScreenCase{"OneYearOnePayment", "10000\r10\r1\r1\r", 10, " Payment Required   :    10,000.000"},
        ScreenCase{"EmptyPaymentsPerYearIsOne", "10000\r10\r5\r\r", 10, " Payment Required   :     1,637.975"},
        ScreenCase{"ZeroPaymentsPerYearIsOne", "10000\r10\r5\r0\r", 10, " Payment Required   :     1,637.975"},
        ScreenCase{"FractionalPaymentsPerYearIsOne", "10000\r10\r5\r.5\r", 10, " Payment Required   :     1,637.975"},
        // Only exactly 0 leaves, so small inputs are used.
        ScreenCase{"SmallTarget", ".5\r10\r5\r1\r", 10, " Payment Required   :         0.082"}),
    CaseName());

TEST(SavingsPlanningScreen, LayoutAndColours) {
  ScreenHarness h;
  h.runToKeyWait(savingsPlanningScreen, "10000\r10\r5\r1\r");
  EXPECT_EQ(h.row(2), "  Payment Required for Future Sum  (by Annuity)");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.row(5), " Amount to Save for : 10000");
  EXPECT_EQ(h.row(6), " Interest Rate (%)  : 10");
  EXPECT_EQ(h.row(7), " # of years to save : 5");
  EXPECT_EQ(h.row(8), " # Payments per year: 1           (of the required annuity)");
  EXPECT_EQ(h.colour(8, 2), "14/0");
  EXPECT_EQ(h.colour(8, 35), "11/0");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(h.colour(10, 22), "11/0");
}

TEST(SavingsPlanningScreen, AZeroTargetRateOrTermLeavesAsSoonAsItsFieldIsLeft) {
  for (const char* keys : {"\r", "0\r", "10000\r0\r", "10000\r\r", "10000\r10\r0\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(savingsPlanningScreen, keys), Ending::mainMenu) << "[" << keys << "]\n" << h.dump();
  }
}

TEST(SavingsPlanningScreen, AKeyAfterThePaymentReturnsToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(savingsPlanningScreen, "10000\r10\r5\r1\rx"), Ending::mainMenu) << h.dump();
}

TEST(SavingsPlanningScreen, OverflowIsACalculationError) {
  ScreenHarness h;
  EXPECT_EQ(h.run(savingsPlanningScreen, "10000\r99999\r99\r99\r"), Ending::calculationError) << h.dump();
}

}  // namespace
}  // namespace pvns::test::savings_planning_test
