/*
 * Checks how loan terms become a lender's schedule, with money kept to the cent unless the terms
 * ask for unrounded values. The usual path fills in LenderTerms, has lenderSchedule build the
 * rows, then sums them with lenderTotals or compares early payoff through earlySavings. The rows
 * form a chain: each interest comes from the balance before it, so a cent lost early carries on to
 * the end. The statement test takes the streaming path, lenderScheduleRows, which gives a header
 * and then rows through callbacks, and holds it to the stored schedule. Bad input must raise
 * InputRefused with a field and reason, and oversized figures NoResult.
 */
#include "finance/lender_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "finance/binary64.h"
#include "finance/refusal.h"
#include "finance/tvm_solve.h"

namespace pvns::lender_schedule_test {
namespace {

// Principal, percent a year, years, payments a year and the exact flag, in that order. Several
// tests share it and copy it before changing a setting, so it stays the plain loan of 360
// payments.
const LenderTerms mortgage{200000, 6, 30, 12, false};

TEST(LenderSchedule, TheFirstYearOfAMortgage) {
  const LenderSchedule schedule = lenderSchedule(mortgage);
  // The unrounded payment is 1,199.10105 and a little more. It is rounded before the rows are
  // made, so row 1 splits 1,199.10 into 200,000 x 0.06 / 12 = 1,000.00 of interest and 199.10 of
  // principal.
  EXPECT_EQ(schedule.payment, 1199.10);
  ASSERT_EQ(schedule.rows.size(), 360u);
  const LenderRow& first = schedule.rows[0];
  EXPECT_EQ(first.interest, 1000.00);
  EXPECT_EQ(first.principal, 199.10);
  EXPECT_EQ(first.balance, 199800.90);
  // Ranges count payments from 1 and include both ends. The figures must agree: 12 x 1,199.10 =
  // 14,389.20, less 11,933.19 of interest leaves 2,456.01 of principal. The balance is the closing
  // one after payment 12, not a sum.
  const LenderTotals year = lenderTotals(schedule, 1, 12);
  EXPECT_EQ(year.payments, 14389.20);
  EXPECT_EQ(year.interest, 11933.19);
  EXPECT_EQ(year.principal, 2456.01);
  EXPECT_EQ(year.balance, 197543.99);
}

TEST(LenderSchedule, EveryRowIsInCentsAndTheLastPaymentClearsTheBalance) {
  const LenderSchedule schedule = lenderSchedule(mortgage);
  // Replays the loan from its opening balance, so the interest and balance expected of a row come
  // from this running value and a slip shows at the row where it happens.
  double balance = 200000;
  for (const LenderRow& row : schedule.rows) {
    SCOPED_TRACE(row.number);
    // The factor 0.005 is 6 % over 12 months, so this check fits the shared mortgage alone.
    // Interest is rounded every period, on a balance that is itself already in cents.
    EXPECT_EQ(row.interest, roundToCents(balance * 0.005));
    // The difference of two cent amounts in binary64 can miss the nearest value to its own cents.
    // Rounding it again is what makes an exact comparison possible, here and for the balance
    // below.
    EXPECT_EQ(roundToCents(row.payment - row.interest), row.principal);
    balance = roundToCents(balance - row.principal);
    EXPECT_EQ(row.balance, balance);
  }
  EXPECT_EQ(schedule.rows.back().balance, 0);
  // Rounding the payment and each month's interest leaves a small remainder after 359 payments.
  // The last payment absorbs it, which is why it differs from the regular one while the balance
  // still ends at exactly 0.
  EXPECT_NE(schedule.rows.back().payment, schedule.payment);
  const LenderTotals all = lenderTotals(schedule);
  EXPECT_EQ(all.principal, 200000);
  EXPECT_EQ(all.balance, 0);
  EXPECT_EQ(all.payments, roundToCents(all.interest + all.principal));
}

// The lender's payment is the TVM payment of the same loan, rounded to cents.
TEST(LenderSchedule, PaymentIsTheTvmPaymentInCents) {
  const LenderTerms loans[] = {
      mortgage, {15000, 7.9, 5, 12, false}, {1000, 12, 1, 4, false}, {250000, 3.25, 15, 26, false}};
  for (const LenderTerms& loan : loans) {
    SCOPED_TRACE(loan.principal.text());
    // The number of payments is years times payments a year. The two zeros are the payment, which
    // is being solved for, and the future value, which is 0 because the loan is fully repaid.
    const TvmValues v{loan.years * loan.perYear, loan.ratePercent.value(), loan.principal.value(), 0, 0};
    const double pmt = solveTvm(TvmVariable::pmt, v, {loan.perYear, loan.perYear, false}).pmt;
    // Time-value formulas give money received and money paid opposite signs, so a positive
    // principal yields a negative payment. The minus turns it into the lender's positive amount
    // before it is rounded.
    EXPECT_EQ(lenderSchedule(loan).payment, roundToCents(-pmt));
  }
}

// Ties and the nearest payments either side of one, found and worked out in
// exact rational arithmetic (Python's fractions): the last is 5e-15 of a cent
// from the tie, far closer than binary64 tells.
TEST(LenderSchedule, APaymentAtOrNearAHalfCentIsRoundedOnItsExactValue) {
  // Principal and rate stay text because a decimal such as 114699.80 has no exact binary64 form,
  // which would move a tie. In the second case 114,699.80 x 1.075 is exactly 123,302.285 and has
  // to go up to 123,302.29.
  const struct {
    const char* principal;
    const char* rate;
    double years;
    double perYear;
    double payment;
  } cases[] = {
      {"0.01", "50", 1, 1, 0.02},             // 1.5 cents
      {"114699.80", "7.5", 1, 1, 123302.29},  // 12,330,228.5 cents
      {"119444380.43", "3", 5, 1, 26081226.49},
      {"265456790.50", "3", 5, 1, 57963703.72},  // exactly 5,796,370,371.5 cents
      {"411469200.57", "3", 5, 1, 89846180.94},
      {"234024650.99", "5", 3, 2, 42487168.61},
      {"27617045.41", "5", 3, 2, 5013873.80},
      {"529540658.00", "9", 1, 4, 139914664.81},  // a tie
      {"287068383.59", "9", 1, 4, 75848900.47},
      {"772012932.41", "9", 1, 4, 203980429.14},
      {"470237489295.74", "10", 3, 3, 61336869454.93},
      {"1013493324100.65", "10", 3, 3, 132198110803.36},  // a tie
      {"1556749158905.56", "10", 3, 3, 203059352151.78},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.principal << " at " << c.rate << " %");
    // Reading the text straight into a Decimal keeps every digit typed. The result is dereferenced
    // at once, so each text in the table must be one that Decimal::read accepts.
    const LenderTerms terms{*Decimal::read(c.principal).number, *Decimal::read(c.rate).number, c.years, c.perYear};
    EXPECT_EQ(lenderSchedule(terms).payment, c.payment);
  }
}

// An amount is its typed decimal rounded once to the cent, ties away from
// zero, however it is written (100.015's binary64 is below the tie; the
// longest texts have more digits than a machine integer holds); a rate is its
// typed decimal too.
TEST(LenderSchedule, TakesAmountsAndRatesAsTyped) {
  // principalInCents is the amount rounded to two places, not a count of cents. Rounding once
  // matters for 1000.00499: it stays 1,000.00, whereas going through three places first would give
  // 1000.005 and then 1,000.01.
  const struct {
    const char* principal;
    const char* rate;
    double principalInCents;
    double payment;
  } cases[] = {
      {"200000", "6", 200000, 1199.10},
      {"100.015", "6", 100.02, 0.60},
      {"1000.005", "6", 1000.01, 6.00},
      {"1000.00499", "6", 1000, 6.00},
      {"0.125e4", "6", 1250, 7.49},
      {"1000.0049999999999999999999", "6", 1000, 6.00},
      {"999.9950000000000000000001", "6", 1000, 6.00},
      {"200000", "0.06e2", 200000, 1199.10},
      {"200000", "600e-2", 200000, 1199.10},
      {"200000", "5.99999999999999999999999", 200000, 1199.10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.principal << " at " << c.rate << " %");
    const LenderTerms terms{*Decimal::read(c.principal).number, *Decimal::read(c.rate).number, 30, 12};
    const LenderSchedule schedule = lenderSchedule(terms);
    // The rounded amount is recovered as the sum of the principal parts, which shows that the rows
    // themselves were built on it and not just the payment.
    EXPECT_EQ(lenderTotals(schedule).principal, c.principalInCents);
    EXPECT_EQ(schedule.payment, c.payment);
  }
}

TEST(LenderSchedule, ExactKeepsEveryValueUnrounded) {
  LenderTerms terms = mortgage;
  terms.exact = true;
  const LenderSchedule schedule = lenderSchedule(terms);
  EXPECT_NEAR(schedule.payment, 1199.1010503055048, 1e-9);
  EXPECT_EQ(schedule.rows[0].interest, 1000);
  EXPECT_NEAR(schedule.rows[0].principal, 199.1010503055048, 1e-9);
  // Exactly 0 is expected even without rounding: the last payment takes whatever balance is left,
  // so 360 binary64 subtractions leave no residue behind.
  EXPECT_EQ(schedule.rows.back().balance, 0);
  // The last payment also collects the error built up over the earlier rows, so its tolerance is
  // wider than the 1e-9 allowed for the first one.
  EXPECT_NEAR(schedule.rows.back().payment, schedule.payment, 1e-6);
  EXPECT_NEAR(lenderTotals(schedule).payments, 360 * schedule.payment, 1e-6);
}

TEST(LenderSchedule, AtNoInterestThePrincipalIsSharedEvenly) {
  // At a rate of 0 the usual annuity formula becomes 0 / 0, so this case rests on plain division.
  // 1,000 / 3 rounds to 333.33, two payments repay 666.66, and the third takes the remaining
  // 333.34.
  const LenderSchedule schedule = lenderSchedule({1000, 0, 1, 3, false});
  EXPECT_EQ(schedule.payment, 333.33);
  ASSERT_EQ(schedule.rows.size(), 3u);
  EXPECT_EQ(schedule.rows[2].payment, 333.34);
  EXPECT_EQ(schedule.rows[2].interest, 0);
  EXPECT_EQ(schedule.rows[2].balance, 0);
}

TEST(LenderSchedule, APaymentRoundedUpCanEndTheLoanEarly) {
  // At 4 % a month the 0.6 of a cent that 8,000.0059 is rounded up by each
  // month compounds for 30 years, until it pays the loan off 11 months early.
  const LenderSchedule schedule = lenderSchedule({200000, 48, 30, 12, false});
  EXPECT_EQ(schedule.payment, 8000.01);
  // The term allows 360 payments, but the rows stop as soon as the balance is cleared. The size is
  // asserted first because back() needs at least one row.
  ASSERT_EQ(schedule.rows.size(), 349u);
  EXPECT_EQ(schedule.rows.back().balance, 0);
  EXPECT_EQ(schedule.rows.back().payment, 3922.44);
  // Leaves out the last row, the one that reaches 0, and so proves that no earlier row had already
  // cleared the loan. Adding 1 to k avoids subtracting from an unsigned size.
  for (std::size_t k = 0; k + 1 < schedule.rows.size(); ++k) EXPECT_GT(schedule.rows[k].balance, 0);
}

TEST(LenderSchedule, RefusesInputsOutsideTheirLimits) {
  struct Case {
    LenderTerms terms;
    const char* field;
    const char* reason;
  };
  // Each case breaks one limit, so the field to be named is unambiguous. An amount of 0.001 is
  // above 0 but rounds to no cents, 2.55 years x 12 is 30.6 payments, and 10,000 years x 12 is
  // 120,000, over the limit of 100,000.
  const Case cases[] = {
      {{0, 6, 30, 12, false}, "principal", "0 is not above 0"},
      {{0.001, 6, 30, 12, false}, "principal", "0.001 gives a payment of 0"},
      {{1000, -1, 30, 12, false}, "rate", "-1 is below 0"},
      {{1000, 6, 0, 12, false}, "years", "0 is not above 0"},
      {{1000, 6, 2.55, 12, false}, "years", "2.55 is not a whole number of payments"},
      {{1000, 6, 10000, 12, false}, "years", "10000 is more than 100,000 payments"},
      {{1000, 6, 30, 0, false}, "per-year", "0 is not a whole number of payments a year"},
      {{1000, 6, 30, 1.5, false}, "per-year", "1.5 is not a whole number of payments a year"},
  };
  for (const auto& c : cases) {
    // Returning normally counts as a failure. Any exception other than InputRefused is not caught
    // here and fails the test as well, so the kind of refusal is checked along with its words.
    try {
      lenderSchedule(c.terms);
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// Each payment repays principal / payments in cents and the interest on the
// balance; the last takes the rest. The exact interest of a period is the
// spreadsheets' ISPMT (gnumeric: ISPMT(0.1/12, 1, 36, 8000000) =
// -64814.81481, ISPMT(0.1/12, 35, 36, 8000000) = -1851.85185,
// ISPMT(0.01, 11, 12, 1000) = -0.83333), in cents on the rounded balance.
TEST(EqualPrincipal, RepaysTheSameShareWithTheInterestOnTheBalance) {
  struct Case {
    const char* name;
    LenderTerms terms;
    double firstPayment;
    std::size_t rows;
    int number;  // the row checked
    double payment, interest, principal, balance;
  };
  // Takes the terms by value, so the two flags are set on a copy and each table row gets terms of
  // its own.
  const auto equal = [](LenderTerms t, bool exact) {
    t.exact = exact;
    t.equalPrincipal = true;
    return t;
  };
  // In "second", 8,000,000 / 36 rounds to 222,222.22 and leaves 7,777,777.78, on which a month at
  // 10 % costs 64,814.81: 287,037.03 together. After 35 such shares 222,222.30 is left for "last".
  // In the 0.05 loan a sixth rounds up to 0.01, so five payments clear it and no sixth row exists.
  const Case cases[] = {
      {"second", equal({8000000, 10, 3, 12}, false), 288888.89, 36, 2, 287037.03, 64814.81, 222222.22, 7555555.56},
      {"last", equal({8000000, 10, 3, 12}, false), 288888.89, 36, 36, 224074.15, 1851.85, 222222.30, 0},
      {"secondExact", equal({8000000, 10, 3, 12}, true), 288888.888889, 36, 2, 287037.037037, 64814.814815,
       222222.222222, 7555555.555556},
      {"lastExact", equal({8000000, 10, 3, 12}, true), 288888.888889, 36, 36, 224074.074074, 1851.851852, 222222.222222,
       0},
      {"shareRoundedDownLastTakesTheRest", equal({1000, 12, 1, 12}, false), 93.33, 12, 12, 84.20, 0.83, 83.37, 0},
      {"noInterest", equal({1000, 0, 1, 3}, false), 333.33, 3, 3, 333.34, 0, 333.34, 0},
      {"shareRoundedUpEndsAPaymentEarly", equal({0.05, 0, 1, 6}, false), 0.01, 5, 5, 0.01, 0, 0.01, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LenderSchedule schedule = lenderSchedule(c.terms);
    // Payments shrink with the balance here, so schedule.payment is the first one: 222,222.22 +
    // 66,666.67 = 288,888.89. The tolerance is half a unit in the sixth decimal, the precision of
    // the unrounded figures in the table.
    EXPECT_NEAR(schedule.payment, c.firstPayment, 5e-7);
    ASSERT_EQ(schedule.rows.size(), c.rows);
    const LenderRow& row = schedule.rows[static_cast<std::size_t>(c.number - 1)];
    EXPECT_NEAR(row.payment, c.payment, 5e-7);
    EXPECT_NEAR(row.interest, c.interest, 5e-7);
    EXPECT_NEAR(row.principal, c.principal, 5e-7);
    EXPECT_NEAR(row.balance, c.balance, 5e-7);
    EXPECT_EQ(schedule.rows.back().balance, 0);
  }
}

TEST(EqualPrincipal, RefusesAShareBelowACentAndPayingEarly) {
  // A twelfth of 0.02 is about 0.0017, which rounds to a share of 0, so the regular payments would
  // never reduce the balance.
  LenderTerms tiny{0.02, 5, 1, 12};
  tiny.equalPrincipal = true;
  // An extra contradicts equal shares, so the combination is refused instead of one setting
  // quietly overriding the other.
  LenderTerms early = mortgage;
  early.equalPrincipal = true;
  early.extra = Decimal(100);
  const struct {
    LenderTerms terms;
    const char* field;
    const char* reason;
  } cases[] = {
      {tiny, "principal", "0.02 is less than half a cent a payment"},
      {early, "equal-principal", "pays the same principal every period: no extra, lump or payment of one's own"},
  };
  for (const auto& c : cases) {
    try {
      lenderSchedule(c.terms);
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

TEST(LenderTotals, RefusesARangeOutsideTheSchedule) {
  const LenderSchedule schedule = lenderSchedule({1000, 6, 1, 12, false});
  const struct {
    int from;
    int to;
    const char* field;
    const char* reason;
  } cases[] = {
      {0, 5, "from", "0 is below 1"},
      {13, 13, "from", "13 is after the last payment, 12"},
      {5, 4, "to", "4 is before from, 5"},
      {1, 13, "to", "13 is after the last payment, 12"},
  };
  for (const auto& c : cases) {
    try {
      lenderTotals(schedule, c.from, c.to);
      ADD_FAILURE() << "no refusal: " << c.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
  // A range of one payment is valid. Its balance is the one after that payment, so for payment 12
  // it is the loan's final 0.
  const LenderTotals one = lenderTotals(schedule, 12, 12);
  EXPECT_EQ(one.balance, 0);
  EXPECT_EQ(one.payments, schedule.rows.back().payment);
}

}  // namespace
}  // namespace pvns::lender_schedule_test

namespace pvns::lender_schedule_test {
namespace {

// Paying early, each figure worked out once in exact decimal arithmetic
// (Python's fractions) on the lender's rules.
TEST(EarlyPayments, EndTheLoanSoonerAndSayWhatTheySave) {
  // payments and interest describe the loan paid early; the saved columns are the difference from
  // the same loan without extras. For the first case that is 360 - 252 = 108 payments and
  // 231,677.04 - 151,876.18 = 79,800.86. A lump is a payment number and an amount.
  const struct {
    const char* name;
    double extra;
    int extraFrom;
    std::vector<LumpPayment> lumps;
    int payments;
    double lastPayment;
    double interest;
    int paymentsSaved;
    double interestSaved;
  } cases[] = {
      {"200 more each month", 200, 1, {}, 252, 702.08, 151876.18, 108, 79800.86},
      {"10,000 with payment 12", 0, 1, {{12, 10000}}, 318, 517.98, 190632.68, 42, 41044.36},
      {"100 more from payment 61", 100, 61, {}, 313, 775.42, 200094.62, 47, 31582.42},
      {"both, and two lumps", 200, 1, {{12, 10000}, {24, 5000}}, 220, 574.19, 121977.09, 140, 109699.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LenderTerms terms{200000, 6, 30, 12};
    terms.extra = c.extra;
    terms.extraFrom = c.extraFrom;
    terms.lumps = c.lumps;
    // Lumps alone must count as paying early too, which the second case shows with an extra of 0.
    ASSERT_TRUE(paysEarly(terms));
    const LenderSchedule schedule = lenderSchedule(terms);
    // Paying early shortens the loan and leaves the regular payment as it was, so one figure fits
    // all the cases.
    EXPECT_EQ(schedule.payment, 1199.10);
    const EarlySavings saved = earlySavings(terms);
    EXPECT_EQ(saved.payments, c.payments);
    EXPECT_EQ(static_cast<int>(schedule.rows.size()), c.payments);
    EXPECT_EQ(saved.lastPayment, c.lastPayment);
    EXPECT_EQ(saved.interest, c.interest);
    EXPECT_EQ(saved.paymentsWithout, 360);
    EXPECT_EQ(saved.interestWithout, 231677.04);
    EXPECT_EQ(saved.paymentsSaved, c.paymentsSaved);
    EXPECT_EQ(saved.interestSaved, c.interestSaved);
    EXPECT_EQ(schedule.rows.back().balance, 0);
    EXPECT_EQ(lenderTotals(schedule).principal, 200000);
  }
}

TEST(EarlyPayments, RowsShowTheExtraAndItGoesToPrincipal) {
  LenderTerms terms{200000, 6, 30, 12};
  terms.extra = 200;
  terms.lumps = {{12, 10000}};
  const LenderSchedule schedule = lenderSchedule(terms);
  const LenderRow& first = schedule.rows[0];
  // payment holds the regular part alone and extra stands beside it. Both feed the principal:
  // 1,199.10 + 200 - 1,000 = 399.10.
  EXPECT_EQ(first.payment, 1199.10);
  EXPECT_EQ(first.extra, 200);
  EXPECT_EQ(first.interest, 1000);
  EXPECT_EQ(first.principal, 399.10);
  EXPECT_EQ(first.balance, 199600.90);
  // Index 11 is payment 12, where the monthly 200 and the lump of 10,000 fall together.
  EXPECT_EQ(schedule.rows[11].extra, 10200);
  EXPECT_EQ(schedule.rows[11].interest, 977.49);
  EXPECT_EQ(schedule.rows[11].principal, 10421.61);
  const LenderTotals year = lenderTotals(schedule, 1, 12);
  EXPECT_EQ(year.extra, 12400);
  // Unlike payment in a row, payments in the totals includes the extras: 12 x 1,199.10 + 12,400 =
  // 26,789.20.
  EXPECT_EQ(year.payments, 26789.20);
}

TEST(EarlyPayments, APaymentOfOnesOwnRunsUntilTheBalanceIsPaid) {
  // With a payment of one's own, years of 0 means that no term is given. Without such a payment, 0
  // years is refused.
  LenderTerms own{200000, 6, 0, 12};
  own.payment = 1500;
  const LenderSchedule schedule = lenderSchedule(own);
  EXPECT_EQ(schedule.payment, 1500);
  ASSERT_EQ(schedule.rows.size(), 221u);
  EXPECT_EQ(schedule.rows.back().payment, 407.63);
  // Follows from the rows: 220 x 1,500 + 407.63 = 330,407.63 paid, less the 200,000 lent.
  EXPECT_EQ(lenderTotals(schedule).interest, 130407.63);
  // Beside a term, which bounds it, the schedule is the same and the term's
  // own schedule is the one compared with.
  own.years = 30;
  const LenderSchedule within = lenderSchedule(own);
  ASSERT_EQ(within.rows.size(), 221u);
  EXPECT_EQ(within.rows.back().payment, 407.63);
  const EarlySavings saved = earlySavings(own);
  EXPECT_EQ(saved.paymentsSaved, 139);
  EXPECT_EQ(saved.interestSaved, 101269.41);
}

// 10,000 at 6 % over two years is 443.21 a month (PMT), 636.94 of interest in
// all; 300 a month with 5,000 more at payment 23 ends with that payment,
// 822.39 of interest and a last payment of 4,222.39, everything paid that
// month: 185.45 more interest than the term's schedule (both schedules
// worked out in gnumeric, each month's interest rounded to cents).
TEST(EarlyPayments, APaymentBelowTheTermsCanCostMoreThanTheExtrasSave) {
  LenderTerms terms{10000, 6, 2, 12};
  terms.payment = 300;
  terms.lumps = {{23, 5000}};
  const EarlySavings saved = earlySavings(terms);
  EXPECT_EQ(saved.payments, 23);
  // lastPayment is all the money due at payment 23, 300 + 3,922.39. The lump of 5,000 is cut to
  // what the balance still needs, so the loan is not overpaid.
  EXPECT_EQ(saved.lastPayment, 4222.39);
  EXPECT_EQ(saved.interest, 822.39);
  EXPECT_EQ(saved.paymentsWithout, 24);
  EXPECT_EQ(saved.interestWithout, 636.94);
  EXPECT_EQ(saved.paymentsSaved, 1);
  EXPECT_EQ(saved.interestSaved, -185.45);
  const LenderSchedule schedule = lenderSchedule(terms);
  EXPECT_EQ(schedule.rows.back().payment, 300);  // the last row splits it: the payment, then the lump it needs
  EXPECT_EQ(schedule.rows.back().extra, 3922.39);
}

TEST(EarlyPayments, RefusesWhatCannotPayTheLoanOff) {
  struct Case {
    const char* name;
    LenderTerms terms;
    const char* field;
    const char* reason;
  };
  // A month's interest is 200,000 x 0.005 = 1,000, so a payment of 1,000 would leave the balance
  // unchanged for ever. The refusal tests for more than the interest, not for at least as much.
  LenderTerms interestOnly{200000, 6, 0, 12};
  interestOnly.payment = 1000;
  LenderTerms lumpTooLate{200000, 6, 30, 12};
  lumpTooLate.lumps = {{400, 1000}};
  // Payment 300 lies within the term of 360, but 200 more a month ends the loan at payment 252. A
  // lump is therefore checked against the real end of the schedule, not the term's.
  LenderTerms lumpLaterThanThePayoff{200000, 6, 30, 12};
  lumpLaterThanThePayoff.extra = 200;
  lumpLaterThanThePayoff.lumps = {{300, 1000}};
  LenderTerms negativeExtra{200000, 6, 30, 12};
  negativeExtra.extra = -5;
  LenderTerms extraTooLate{1000, 6, 1, 12};
  extraTooLate.extra = 5;
  extraTooLate.extraFrom = 13;
  // The first interest is about 0.017, or 0.02 in cents, so 0.03 does exceed it and passes that
  // check. It repays about a cent a month on 200,000, which runs far past 100,000 payments.
  LenderTerms tooSlow{200000, 0.0001, 0, 12};
  tooSlow.payment = 0.03;
  // The first interest is 50, so 100 a month does reduce the loan, but 24 such payments come to
  // 2,400 against 10,000 borrowed. The term, not the interest, is what makes this fail.
  LenderTerms outlastsTheTerm{10000, 6, 2, 12};
  outlastsTheTerm.payment = 100;
  // The same conflict unrounded: the message then quotes the term's own payment with all its
  // digits instead of 443.21.
  LenderTerms outlastsTheTermExactly = outlastsTheTerm;
  outlastsTheTermExactly.exact = true;
  const Case cases[] = {
      {"a payment of only the interest", interestOnly, "payment",
       "1000 does not pay more than the first period's interest, 1000"},
      {"a lump after the last payment", lumpTooLate, "lump", "400 is after the last payment, 360"},
      {"a lump after the early payoff", lumpLaterThanThePayoff, "lump", "300 is after the last payment, 252"},
      {"a negative extra", negativeExtra, "extra", "-5 is below 0"},
      {"an extra from after the end", extraTooLate, "extra-from", "13 is after the last payment, 12"},
      {"a payment that takes too long", tooSlow, "payment", "0.03 does not pay the loan off within 100,000 payments"},
      {"a payment that outlasts the term", outlastsTheTerm, "payment",
       "100 does not repay the loan within the term's 24 payments (the term's own payment is 443.21): --years and "
       "--payment conflict; leave --years out to pay until the balance is 0"},
      {"... unrounded", outlastsTheTermExactly, "payment",
       "100 does not repay the loan within the term's 24 payments (the term's own payment is 443.20610252756904): "
       "--years and --payment conflict; leave --years out to pay until the balance is 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      lenderSchedule(c.terms);
      ADD_FAILURE() << "no refusal";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

TEST(LenderSchedule, AResultBeyondBinary64sCentsIsNoResult) {
  // Two different outcomes are told apart. An enormous rate is accepted as input and fails in the
  // arithmetic, giving NoResult, while a principal of 1e14 is turned down as input.
  try {
    lenderSchedule({200000, 1e308, 30, 12});
    ADD_FAILURE() << "no refusal";
  } catch (const NoResult& e) {
    EXPECT_STREQ(e.what(), "no result: the payment overflows");
  }
  EXPECT_THROW(lenderSchedule({1e14, 6, 30, 12}), InputRefused);
}

// A statement streams its rows after the results, and refuses everything it
// will refuse before either: long daily schedules, paid early or not, cents or
// unrounded, whole or in part.
TEST(LenderStatement, StreamsTheRowsOfTheWholeScheduleAfterItsCount) {
  // Its rounded-up payment ends it before the term does.
  LenderTerms daily{200000, 6, 100, 365};
  // The extra starts at payment 400 and the lumps fall at 9,000 and 12,000, so the streamed rows
  // have to change course several times deep inside the schedule.
  LenderTerms early = daily;
  early.extra = 3;
  early.extraFrom = 400;
  early.lumps = {{9000, 5000}, {12000, 12000.5}};
  LenderTerms unrounded = early;
  unrounded.exact = true;
  LenderTerms own{10000, 6, 0, 365};
  own.payment = 1.7;
  const struct {
    const char* name;
    LenderTerms terms;
    LenderRange range;
  } cases[] = {
      {"daily for a hundred years", daily, {}},
      {"the middle of it", daily, {5000, 20000}},
      {"an extra and lumps", early, {}},
      {"... unrounded", unrounded, {1, 3}},
      {"a payment of one's own", own, {12000, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LenderSchedule whole = lenderSchedule(c.terms);
    // An end of the range that is left out means the first or the last payment. These are the
    // bounds used below to find the matching rows in the stored schedule.
    const int from = static_cast<int>(c.range.from.value_or(1));
    const int to = static_cast<int>(c.range.to.value_or(static_cast<double>(whole.rows.size())));
    std::vector<LenderRow> rows;
    LenderTotals totals{};
    bool started = false;
    const LenderSchedule streamed = lenderScheduleRows(
        c.terms, c.range,
        [&](const LenderSchedule& s) {
          // The header must come before any row, yet already carry the final count of payments.
          // The started flag checks the same order from the side of the rows.
          EXPECT_TRUE(rows.empty());
          EXPECT_EQ(s.payments, static_cast<int>(whole.rows.size()));
          EXPECT_EQ(s.payment, whole.payment);
          if (paysEarly(c.terms)) {
            // Beside the streamed schedule, only the one without is worked out again.
            const EarlySavings beside = earlySavings(c.terms, s);
            const EarlySavings alone = earlySavings(c.terms);
            EXPECT_EQ(beside.payments, alone.payments);
            EXPECT_EQ(beside.lastPayment, alone.lastPayment);
            EXPECT_EQ(beside.interest, alone.interest);
            EXPECT_EQ(beside.paymentsWithout, alone.paymentsWithout);
            EXPECT_EQ(beside.interestSaved, alone.interestSaved);
          }
          started = true;
        },
        [&](const LenderRow& row) {
          EXPECT_TRUE(started);
          rows.push_back(row);
        },
        &totals);
    EXPECT_EQ(streamed.payments, static_cast<int>(whole.rows.size()));
    // Both ends are included, hence the + 1. It must hold before the loop, which uses the number
    // of streamed rows to index the stored ones.
    ASSERT_EQ(static_cast<int>(rows.size()), to - from + 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const LenderRow& expected = whole.rows[static_cast<std::size_t>(from - 1) + k];
      // Values are compared exactly, because both paths have to do the same arithmetic. ASSERT
      // stops at the first difference instead of reporting thousands of rows that follow from it.
      ASSERT_EQ(rows[k].number, expected.number);
      ASSERT_EQ(rows[k].payment, expected.payment);
      ASSERT_EQ(rows[k].extra, expected.extra);
      ASSERT_EQ(rows[k].interest, expected.interest);
      ASSERT_EQ(rows[k].principal, expected.principal);
      ASSERT_EQ(rows[k].balance, expected.balance);
    }
    const LenderTotals sums = lenderTotals(whole, from, to);
    EXPECT_EQ(totals.payments, sums.payments);
    EXPECT_EQ(totals.interest, sums.interest);
    EXPECT_EQ(totals.balance, sums.balance);
  }

  // A lump after the early payoff, and a range past it: refused with nothing given.
  const std::string last = std::to_string(lenderSchedule(early).rows.size());
  LenderTerms lumpTooLate = early;
  lumpTooLate.lumps.push_back({30000, 1});
  const struct {
    LenderTerms terms;
    LenderRange range;
    std::string reason;
  } refused[] = {
      {lumpTooLate, {}, "30000 is after the last payment, " + last},
      {early, {1, 30000}, "30000 is after the last payment, " + last},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.reason);
    // Either callback sets the flag, so it shows whether a header or a row got out before the
    // refusal.
    bool given = false;
    try {
      lenderScheduleRows(
          r.terms, r.range, [&](const LenderSchedule&) { given = true; }, [&](const LenderRow&) { given = true; });
      ADD_FAILURE() << "no refusal";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.reason, r.reason);
    }
    EXPECT_FALSE(given);
  }

  // Totals past binary64's cents (1,200 payments of some 10^13) are no result
  // before any row; the rows of a part whose totals fit are given.
  const LenderTerms huge{9999999999999, 99, 100, 12};
  // A month at 99 % a year costs 8.25 %, so each payment is about 8.25e11. Twelve hundred of them
  // come to about 9.9e16 cents, above 2^53 (about 9.0e15), beyond which binary64 cannot hold every
  // whole number.
  bool given = false;
  LenderTotals all{};
  try {
    lenderScheduleRows(
        huge, {}, [&](const LenderSchedule&) { given = true; }, [&](const LenderRow&) { given = true; }, &all);
    ADD_FAILURE() << "no refusal";
  } catch (const NoResult& e) {
    EXPECT_STREQ(e.what(), "no result: the total paid overflows");
  }
  EXPECT_FALSE(given);
  int shown = 0;
  LenderTotals firstTwo{};
  lenderScheduleRows(
      huge, {1, 2}, [](const LenderSchedule&) {}, [&](const LenderRow&) { ++shown; }, &firstTwo);
  EXPECT_EQ(shown, 2);
  // At this rate and length the payment and the first interest both round to 824,999,999,999.92,
  // so the first two payments repay nothing.
  EXPECT_EQ(firstTwo.principal, 0.0);
}

}  // namespace
}  // namespace pvns::lender_schedule_test
