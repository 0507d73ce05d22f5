// Half cents on the exact decimal value of each amount: the expected figures
// were worked out once in exact decimal arithmetic (Python's fractions), and
// each case is one where the binary64 product lies just below the tie.

#include <gtest/gtest.h>

#include <vector>

#include "finance/declining_balance.h"
#include "finance/exact_money.h"
#include "finance/lender_schedule.h"

namespace pvns::exact_cents_test {
namespace {

TEST(ExactCents, EachPeriodsInterestIsTheExactTieRoundedAwayFromZero) {
  const struct {
    double principal;
    double rate;
    double years;
    double perYear;
    int number;
    double interest;
    double principalPaid;
    double balance;
  } cases[] = {
      {5000, 2.927, 12, 2, 1, 73.18, 175.38, 4824.62},         // 5,000 x 1.4635 % = 73.175
      {12000, 12, 25, 12, 131, 103.10, 23.29, 10286.21},       // 10,309.50 x 1 % = 103.095
      {300000, 6.25, 20, 12, 12, 1525.44, 667.34, 292216.18},  // 292,883.52 x 6.25 % / 12 = 1,525.435
      {1000, 4.25, 15, 12, 5, 3.49, 4.03, 979.97},
      {150000, 5.125, 10, 4, 1, 1921.88, 2894.24, 147105.76},
      {1000, 3.5, 10, 12, 5, 2.84, 7.05, 964.95},
      {1000, 8.6, 5, 12, 30, 4.09, 16.47, 553.53},
      {12345.67, 3.5, 5, 26, 40, 11.94, 91.64, 8774.36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.principal << " at " << c.rate << " %, payment " << c.number);
    const LenderSchedule schedule = lenderSchedule({c.principal, c.rate, c.years, c.perYear});
    const LenderRow& row = schedule.rows.at(static_cast<std::size_t>(c.number - 1));
    EXPECT_EQ(row.interest, c.interest);
    EXPECT_EQ(row.principal, c.principalPaid);
    EXPECT_EQ(row.balance, c.balance);
  }
}

TEST(ExactCents, EachYearsChargeIsTheExactTieRoundedAwayFromZero) {
  const struct {
    double cost;
    double life;
    double factor;
    double firstYearMonths;
    double charge;  // the first year's
    double bookValue;
  } cases[] = {
      {1000.01, 4, 2, 12, 500.01, 500.00},  // 500.005
      {2000.03, 3, 1.5, 12, 1000.02, 1000.01},    {43478.70, 5, 1.25, 12, 10869.68, 32609.02},
      {78933.40, 4, 1.5, 12, 29600.03, 49333.37}, {57565.21, 3, 1.5, 12, 28782.61, 28782.60},
      {6153.15, 3, 2, 3, 1025.53, 5127.62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cost);
    DecliningBalanceTerms terms;
    terms.cost = c.cost;
    terms.life = c.life;
    terms.factor = c.factor;
    terms.firstYearMonths = c.firstYearMonths;
    const auto rows = decliningBalanceSchedule(terms);
    EXPECT_EQ(rows.at(0).depreciation, c.charge);
    EXPECT_EQ(rows.at(0).bookValue, c.bookValue);
  }
}

TEST(ExactCents, TheScheduleAfterAMissedTieStaysOnTheLendersCents) {
  // Once a tie is rounded the right way, every later balance follows from it.
  const std::vector<LenderRow> rows = lenderSchedule({5000, 2.927, 12, 2}).rows;
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[1].interest, 70.61);  // 4,824.62 x 1.4635 % = 70.6083...
  EXPECT_EQ(rows[1].balance, 4646.67);
  EXPECT_EQ(rows.back().balance, 0);
  EXPECT_EQ(rows.back().payment, 248.66);
}

TEST(ExactCents, RoundsOnceTiesAwayFromZero) {
  const struct {
    long numerator;
    long denominator;
    long cents;
  } cases[] = {{5, 2, 3}, {-5, 2, -3}, {7, 2, 4}, {249, 100, 2}, {-251, 100, -3}, {1, 3, 0}, {2, 3, 1}, {5, -2, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(roundedDivision(c.numerator, c.denominator), c.cents) << c.numerator << " / " << c.denominator;
  }
  EXPECT_EQ(centsOf(exactOf(*Decimal::read("1.005").number)), 101);  // the double of 1.005 is below the tie
  EXPECT_EQ(centsOf(exactOf(*Decimal::read("-0.125").number)), -13);
  EXPECT_EQ(dollarsOf(mpz_class(102550)), 1025.50);
}

}  // namespace
}  // namespace pvns::exact_cents_test
