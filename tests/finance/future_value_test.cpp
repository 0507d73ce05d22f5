/*
 * Checks the future value of a single sum, of a series of payments and of an account that combines
 * both, mostly as formatted text so that the printed digits themselves are pinned. Three
 * parameterized suites share one number picture and one pattern: a case struct, a printer for it,
 * and a test that computes, formats and compares. The plain tests after them cover how the
 * account's parts add up, the refused balances, the notes left about changed inputs, and overflow.
 */
#include "finance/future_value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::future_value_test {
namespace {

// The picture gives 14 characters, padded on the left, so the leading spaces in the expected
// strings are part of the comparison.
constexpr std::string_view money = " #,###,###.###";

struct SumCase {
  const char* name;
  // The values stand for amount, percent a year, years and compounds a year. With 12 compounds,
  // 1000 x (1 + 0.10 / 12)^12 = 1,104.713; 99 means continuous compounding, 1000 x e^0.1 =
  // 1,105.171.
  FvSumInputs in;
  const char* futureValue;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SumCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const SumCase& c, std::ostream* out) { *out << c.name; }

class FutureValueOfSum : public testing::TestWithParam<SumCase> {};

TEST_P(FutureValueOfSum, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeFvSum(GetParam().in).futureValue), GetParam().futureValue);
}

INSTANTIATE_TEST_SUITE_P(Examples, FutureValueOfSum,
                         testing::Values(SumCase{"Yearly", {1000, 10, 1, 1}, "     1,100.000"},
                                         SumCase{"Continuous", {1000, 10, 1, 99}, "     1,105.171"},
                                         SumCase{"Monthly", {1000, 10, 1, 12}, "     1,104.713"},
                                         SumCase{"ZeroCompoundsIsOne", {1000, 10, 1, 0}, "     1,100.000"},
                                         // Raised to 1 here; the core routine alone would use 0.5.
                                         SumCase{"HalfACompoundIsOne", {1000, 10, 1, 0.5_r}, "     1,100.000"},
                                         SumCase{"ZeroYearsIsOne", {1000, 10, 0, 1}, "     1,100.000"}));

struct AnnuityCase {
  const char* name;
  FvAnnuityInputs in;
  const char* futureValue;
};
void PrintTo(const AnnuityCase& c, std::ostream* out) { *out << c.name; }

class FutureValueOfAnnuity : public testing::TestWithParam<AnnuityCase> {};

TEST_P(FutureValueOfAnnuity, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeFvAnnuity(GetParam().in).futureValue), GetParam().futureValue);
}

// Payments fall at the end of each period, so a lone payment earns nothing and ten yearly ones
// give 100 x (1.1^10 - 1) / 0.1 = 1,593.743. The zero rate needs its own case because that formula
// would divide by 0; the result is then 12 x 100.
INSTANTIATE_TEST_SUITE_P(Examples, FutureValueOfAnnuity,
                         testing::Values(AnnuityCase{"TenYears", {100, 10, 10, 1}, "     1,593.743"},
                                         AnnuityCase{"OnePaymentEarnsNothing", {100, 10, 1, 1}, "       100.000"},
                                         AnnuityCase{"ZeroRate", {100, 0, 1, 12}, "     1,200.000"},
                                         AnnuityCase{"ZeroCountsAreOne", {100, 10, 0, 0}, "       100.000"}));

struct AccountCase {
  const char* name;
  // The values stand for balance, compounds a year, percent a year, deposit, deposits a year and
  // years.
  FvAccountInputs in;
  const char* futureValue;
};
void PrintTo(const AccountCase& c, std::ostream* out) { *out << c.name; }

class FutureValueOfAccount : public testing::TestWithParam<AccountCase> {};

TEST_P(FutureValueOfAccount, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeFvAccount(GetParam().in).futureValue), GetParam().futureValue);
}

// The last digits carry the rounding of the calculation: 10000 x e^0.8 is about 22,255.409, while
// 22,255.396 is expected. A more precise calculation would fail here.
INSTANTIATE_TEST_SUITE_P(Examples, FutureValueOfAccount,
                         testing::Values(
                             // The deposits compound at the rate and years as given, not as the
                             // balance's routine left them.
                             AccountCase{"MonthlyBalanceYearlyDeposits", {10000, 12, 8, 2000, 1, 10}, "    51,169.516"},
                             // No clamp here: the balance compounds every two years.
                             AccountCase{"FractionalCompounding", {10000, 0.5_r, 8, 2000, 1, 10}, "    49,976.543"},
                             AccountCase{"ContinuousBalance", {10000, 99, 8, 0, 1, 10}, "    22,255.396"}));

TEST(FutureValueOfAccount, PartsAddUpToTheWhole) {
  const FvAccountResult r = computeFvAccount({10000, 12, 8, 2000, 1, 10});
  EXPECT_EQ(formatUsing(money, r.balanceValue), "    22,196.387");
  EXPECT_EQ(formatUsing(money, r.depositsValue), "    28,973.129");
  EXPECT_EQ(r.futureValue, Real(r.depositsValue + r.balanceValue));
}

TEST(FutureValueChecks, ABalanceBelowOneIsRefused) {
  for (Real balance : {Real(0), 0.5_r, 0.99_r}) {
    // Has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(refuseFvAccountBalance(balance).has_value()) << balance.value();
    EXPECT_EQ(refuseFvAccountBalance(balance)->field, "balance");
    // The calculation refuses the balance by itself too, so a caller that skips the separate check
    // gets no result either.
    EXPECT_THROW(computeFvAccount({balance, 1, 8, 100, 1, 1}), InputRefused);
  }
  EXPECT_EQ(refuseFvAccountBalance(0.5_r)->reason, "0.5 is below 1");
  EXPECT_FALSE(refuseFvAccountBalance(1).has_value());
}

TEST(FutureValueChecks, EveryChangedInputIsNoted) {
  Adjustments sum;
  computeFvSum({1000, 10, 0, 0.5_r}, &sum);
  ASSERT_EQ(sum.size(), 2u);
  // Notes come in the order the inputs are settled, compounds before years, which is not their
  // order in the input struct.
  EXPECT_EQ(sum[0].field, "compounds-per-year");
  EXPECT_EQ(sum[0].note, "0.5 taken as 1");
  EXPECT_EQ(sum[1].field, "years");
  EXPECT_EQ(sum[1].note, "0 taken as 1");

  Adjustments continuous;
  computeFvSum({1000, 10, 1, 99}, &continuous);
  EXPECT_TRUE(continuous.empty()) << "99 compounds continuously; nothing is changed";

  Adjustments annuity;
  computeFvAnnuity({100, 10, 0, 0}, &annuity);
  EXPECT_EQ(annuity.size(), 2u);

  Adjustments account;
  computeFvAccount({10000, 0, 8, 100, 0, 0}, &account);
  ASSERT_EQ(account.size(), 3u);
  EXPECT_EQ(account[0].field, "compounds-per-year");
  EXPECT_EQ(account[1].field, "per-year");
  EXPECT_EQ(account[2].field, "years");

  // The same 0.5 that a single sum takes as 1 passes unchanged here, so no note may appear.
  Adjustments none;
  computeFvAccount({10000, 0.5_r, 8, 100, 1, 1}, &none);
  EXPECT_TRUE(none.empty()) << "a fraction is used as given";
}

TEST(FutureValueChecks, OverflowIsACalculationError) {
  // Continuous growth at 99999 % for 99 years is e^(999.99 x 99), far beyond any built-in
  // floating-point type.
  EXPECT_THROW(computeFvSum({1, 99999, 99, 99}), CalculationError);
  EXPECT_THROW(computeFvAnnuity({1, 99999, 99, 99}), CalculationError);
}

}  // namespace
}  // namespace pvns::future_value_test
