#include "screens/savings_planning.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"

namespace pvns::test {
namespace {

bool onMainMenu(const ProgramHarness& h) { return h.row(7).find("MAIN MENU") != std::string::npos; }

struct PaymentCase {
  const char* name;
  const char* keys;  // target, rate, years, payments per year
  const char* expected;
};

void PrintTo(const PaymentCase& c, std::ostream* out) { *out << c.name; }

class SavingsPlanningResults : public testing::TestWithParam<PaymentCase> {};

TEST_P(SavingsPlanningResults, PrintThePaymentPerPeriod) {
  const PaymentCase& c = GetParam();
  ProgramHarness h;
  h.run(std::string(" 10\r") + c.keys);
  EXPECT_EQ(h.row(10), std::string(" Payment Required   :") + c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(Screen, SavingsPlanningResults,
                         testing::Values(PaymentCase{"Yearly", "10000\r10\r5\r1\r", "     1,637.975"},
                                         PaymentCase{"Monthly", "10000\r8\r10\r12\r", "        54.661"},
                                         // One payment at the very end earns nothing.
                                         PaymentCase{"OneYearOnePayment", "10000\r10\r1\r1\r", "    10,000.000"},
                                         PaymentCase{"EmptyPaymentsPerYearIsOne", "10000\r10\r5\r\r", "     1,637.975"},
                                         PaymentCase{"ZeroPaymentsPerYearIsOne", "10000\r10\r5\r0\r", "     1,637.975"},
                                         PaymentCase{"FractionalPaymentsPerYearIsOne", "10000\r10\r5\r.5\r",
                                                     "     1,637.975"},
                                         // Only exactly 0 leaves, so small inputs are used.
                                         PaymentCase{"SmallTarget", ".5\r10\r5\r1\r", "         0.082"}));

TEST(SavingsPlanningScreen, LayoutAndColours) {
  ProgramHarness h;
  h.run(" 10\r10000\r10\r5\r1\r");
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
    ProgramHarness h;
    h.run(std::string(" 10\r") + keys);
    EXPECT_TRUE(onMainMenu(h)) << "[" << keys << "]\n" << h.dump();
  }
}

TEST(SavingsPlanningScreen, AKeyAfterThePaymentReturnsToTheMainMenu) {
  ProgramHarness h;
  h.run(" 10\r10000\r10\r5\r1\rx");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

TEST(SavingsPlanningScreen, OverflowReturnsToTheMainMenu) {
  ProgramHarness h;
  h.run(" 10\r10000\r99999\r99\r99\r");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

}  // namespace
}  // namespace pvns::test
