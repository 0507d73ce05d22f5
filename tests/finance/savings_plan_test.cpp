/*
 * Checks the payment that builds up a savings target, given the target, yearly percent rate, years
 * and payments per year. computeSavingsPlan divides the target by growthOfOne, the sum that
 * payments of 1 grow to, and the parameterised cases compare the formatted payment digit by digit.
 * The remaining tests cover the refused zeros, the note left when payments per year are raised to
 * 1, and overflow.
 */
#include "finance/savings_plan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::savings_plan_test {
namespace {

constexpr std::string_view money = " #,###,###.###";

struct PlanCase {
  const char* name;
  SavingsPlanInputs in;
  const char* payment;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlanCase; a failing case is then shown by its name.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class SavingsPlan : public testing::TestWithParam<PlanCase> {};

TEST_P(SavingsPlan, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeSavingsPlan(GetParam().in).payment), GetParam().payment);
}

INSTANTIATE_TEST_SUITE_P(Examples, SavingsPlan,
                         testing::Values(PlanCase{"Yearly", {10000, 10, 5, 1}, "     1,637.975"},
                                         PlanCase{"Monthly", {10000, 8, 10, 12}, "        54.661"},
                                         // One payment at the very end earns nothing.
                                         PlanCase{"OneYearOnePayment", {10000, 10, 1, 1}, "    10,000.000"},
                                         PlanCase{"ZeroPaymentsIsOne", {10000, 10, 5, 0}, "     1,637.975"},
                                         PlanCase{"HalfAPaymentIsOne", {10000, 10, 5, 0.5_r}, "     1,637.975"},
                                         PlanCase{"SmallTarget", {0.5_r, 10, 5, 1}, "         0.082"},
                                         // The growth of 1 is stored before the division; the
                                         // target times its reciprocal would give 194.953.
                                         PlanCase{"StoredGrowth", {12079, 1.3_r, 5, 12}, "       194.954"}));

TEST(SavingsPlan, TheGrowthOfOneIsTheAnnuityFactor) {
  // (1.1^5 - 1) / 0.1 = 6.1051, and 10,000 / 6.1051 is the 1,637.975 of the Yearly case.
  EXPECT_EQ(formatUsing(" ##.####", computeSavingsPlan({10000, 10, 5, 1}).growthOfOne), "  6.1051");
}

TEST(SavingsPlanChecks, OnlyExactlyZeroIsRefused) {
  struct Case {
    std::optional<Refusal> (*rule)(Real);
    const char* field;
  };
  for (const Case& c :
       {Case{refuseSavingsTarget, "target"}, Case{refuseSavingsRate, "rate"}, Case{refuseSavingsYears, "years"}}) {
    // Asserted first, because the next lines dereference the returned optional.
    ASSERT_TRUE(c.rule(0).has_value()) << c.field;
    EXPECT_EQ(c.rule(0)->field, c.field);
    EXPECT_EQ(c.rule(0)->reason, "must not be 0");
    EXPECT_FALSE(c.rule(0.5_r).has_value()) << c.field;
  }
  EXPECT_THROW(computeSavingsPlan({0, 10, 5, 1}), InputRefused);
  EXPECT_THROW(computeSavingsPlan({10000, 0, 5, 1}), InputRefused);
  EXPECT_THROW(computeSavingsPlan({10000, 10, 0, 1}), InputRefused);
}

TEST(SavingsPlanChecks, PaymentsPerYearBelowOneAreNotedAsOne) {
  Adjustments notes;
  computeSavingsPlan({10000, 10, 5, 0.5_r}, &notes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "per-year");
  EXPECT_EQ(notes[0].note, "0.5 taken as 1");
  // A separate list, so that the note of the first call cannot hide one wrongly added here.
  Adjustments none;
  computeSavingsPlan({10000, 10, 5, 1}, &none);
  EXPECT_TRUE(none.empty());
}

TEST(SavingsPlanChecks, OverflowIsACalculationError) {
  // 99 years of 99 payments are 9,801 periods, each multiplying the sum by about 11.1, which is
  // far too large to store.
  EXPECT_THROW(computeSavingsPlan({10000, 99999, 99, 99}), CalculationError);
}

}  // namespace
}  // namespace pvns::savings_plan_test
