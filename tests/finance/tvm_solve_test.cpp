/*
 * Checks solveTvm, which finds one of n, rate, pv, pmt and fv from the other four. Values are
 * listed in that order, with the rate in percent a year, and money received and money paid have
 * opposite signs, so that pv, the payments and fv balance to zero. Worked examples and round trips
 * cover the solutions; tables of messages cover the rest. An input that cannot be used throws
 * InputRefused with its field and reason, while usable inputs without an answer throw NoSolution.
 */
#include "finance/tvm_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::tvm_solve_test {
namespace {

// The members are payments a year, compounding periods a year, and whether payments fall at the
// start of each period.
constexpr TvmTerms monthly{12, 12, false};
constexpr TvmTerms yearly{1, 1, false};
constexpr TvmTerms yearlyAtStart{1, 1, true};

TEST(SolveTvm, WorkedExamples) {
  EXPECT_NEAR(solveTvm(TvmVariable::pmt, {360, 6, 200000, 0, 0}, monthly).pmt, -1199.1010503055048, 1e-9);
  EXPECT_NEAR(solveTvm(TvmVariable::n, {0, 6, 200000, -1500, 0}, monthly).n, 220.27130726361713, 1e-9);
  // The expected rate is given to four decimals only, hence the tolerance of half a unit in the
  // last one.
  EXPECT_NEAR(solveTvm(TvmVariable::rate, {36, 0, 10000, -300, 0}, monthly).rate, 5.0648, 5e-5);
  EXPECT_NEAR(solveTvm(TvmVariable::fv, {10, 5, 0, -100, 0}, yearlyAtStart).fv, 1320.6787162326282, 1e-9);
}

TEST(SolveTvm, KeepsTheKnownValues) {
  // An fv of 1 rather than 0 shows that the value is kept and not merely left at a default.
  const TvmValues v = solveTvm(TvmVariable::pmt, {360, 6, 200000, 0, 1}, monthly);
  EXPECT_EQ(v.n, 360);
  EXPECT_EQ(v.rate, 6);
  EXPECT_EQ(v.pv, 200000);
  EXPECT_EQ(v.fv, 1);
}

TEST(SolveTvm, RateCompoundsAsOftenAsItSays) {
  // 12 % compounded quarterly is 3 % a quarter, (1.03)^(1/3) - 1 a month.
  const TvmTerms quarterly{12, 4, false};
  EXPECT_NEAR(periodicRate(12, quarterly), std::cbrt(1.03) - 1, 1e-15);
  EXPECT_NEAR(nominalPercent(periodicRate(12, quarterly), quarterly), 12, 1e-12);
  // With payments and compounding both monthly, the rate is just 6 / 100 / 12, so equality is
  // exact.
  EXPECT_EQ(periodicRate(6, monthly), 0.005);
  // A year's growth of 100 at 12 % compounded quarterly, paid monthly.
  EXPECT_NEAR(solveTvm(TvmVariable::fv, {12, 12, -100, 0, 0}, quarterly).fv, 100 * std::pow(1.03, 4), 1e-9);
}

struct RoundTrip {
  const char* name;
  TvmValues values;  // fv is solved from the rest first
  TvmTerms terms;
};

// Each value solved from the other four must give back the one it came from.
TEST(SolveTvm, EachValueSolvedBackFromTheOthers) {
  const RoundTrip cases[] = {
      {"mortgage", {360, 6, 200000, -1199.1010503055048, 0}, monthly},
      {"savings at the start of each year", {10, 5, 0, -100, 0}, yearlyAtStart},
      {"car loan with a balloon", {60, 7.5, 25000, -300, 0}, monthly},
      {"monthly saving, quarterly compounding", {120, 4, -5000, -50, 0}, {12, 4, false}},
      {"daily compounding", {48, 9, 30000, -700, 0}, {12, 365, false}},
      {"weekly payments at the start", {52, 12, 1000, -25, 0}, {52, 52, true}},
      {"negative rate", {10, -2, -1000, 0, 0}, yearly},
      {"a fraction of a period", {30.5, 8, 1000, -90, 0}, yearly},
      {"a high rate", {24, 150, 5000, -1200, 0}, monthly},
      {"a long term", {1200, 5, 100000, -420, 0}, monthly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fv of 0 in each case is a placeholder. Solving it first makes the five values
    // consistent, which the steps below rely on.
    const TvmValues whole = solveTvm(TvmVariable::fv, c.values, c.terms);
    EXPECT_NEAR(solveTvm(TvmVariable::n, whole, c.terms).n, whole.n, 1e-8 * whole.n);
    EXPECT_NEAR(solveTvm(TvmVariable::rate, whole, c.terms).rate, whole.rate, 1e-6);
    // The tolerance grows with the money moved: for the mortgage, 200,000 plus 360 payments of
    // about 1,199 allow an error of about 0.0006.
    const double money = 1e-9 * (std::fabs(whole.pv) + std::fabs(whole.fv) + std::fabs(whole.pmt) * whole.n);
    EXPECT_NEAR(solveTvm(TvmVariable::pv, whole, c.terms).pv, whole.pv, money);
    EXPECT_NEAR(solveTvm(TvmVariable::pmt, whole, c.terms).pmt, whole.pmt, money);
    EXPECT_NEAR(solveTvm(TvmVariable::fv, whole, c.terms).fv, whole.fv, money);
  }
}

TEST(SolveTvm, OfTwoRatesGivesTheOneNearestZero) {
  // -100 now, 230 after one period and 230 - 362 after two: 10 % and 20 %.
  EXPECT_NEAR(solveTvm(TvmVariable::rate, {2, 0, -100, 230, -362}, yearly).rate, 10, 1e-8);
  // The same amounts the other way round balance at the same rates.
  EXPECT_NEAR(solveTvm(TvmVariable::rate, {2, 0, 100, -230, 362}, yearly).rate, 10, 1e-8);
}

TEST(SolveTvm, AtARateOfZeroTheAmountsSimplyAddUp) {
  // Nothing is discounted, so pv + n x pmt + fv = 0. For n below, 1000 - 100 n - 200 = 0 gives 8;
  // for fv, paying at the start of the period makes no difference.
  EXPECT_EQ(solveTvm(TvmVariable::pmt, {10, 0, 1000, 0, 0}, yearly).pmt, -100);
  EXPECT_EQ(solveTvm(TvmVariable::n, {0, 0, 1000, -100, -200}, yearly).n, 8);
  EXPECT_EQ(solveTvm(TvmVariable::fv, {10, 0, 1000, -50, 0}, yearlyAtStart).fv, -500);
  EXPECT_NEAR(solveTvm(TvmVariable::rate, {10, 0, 1000, -100, 0}, yearly).rate, 0, 1e-8);
}

struct Unsolvable {
  const char* name;
  TvmVariable unknown;
  TvmValues values;
  TvmTerms terms;
  const char* message;
};

TEST(SolveTvm, SaysWhyWhenThereIsNoSolution) {
  // The value being solved for is ignored, so its 0 here is only a filler. Some limits follow from
  // the numbers: 6 % a year on 200,000 is 1,000 interest a month, so a payment of 1,000 never
  // reduces the debt and 900 lets it grow. Turning 1 into 200 in one period needs 19,900 %, beyond
  // the searched range, and 1000 x 1.05^n = 500 holds only at n = -14.2.
  const Unsolvable cases[] = {
      {"n, only growth that never reaches fv",
       TvmVariable::n,
       {0, 5, 1000, 0, 2000},
       yearly,
       "no solution: pv and fv have the same sign and pmt is 0"},
      {"rate, the same",
       TvmVariable::rate,
       {10, 0, 1000, 0, 2000},
       yearly,
       "no solution: pv and fv have the same sign and pmt is 0"},
      {"rate, everything received",
       TvmVariable::rate,
       {10, 0, 1000, 100, 0},
       yearly,
       "no solution: pv, pmt and fv all have the same sign"},
      {"n, nothing at all", TvmVariable::n, {0, 5, 0, 0, 0}, yearly, "no solution: pv, pmt and fv are all 0"},
      {"n, a sum with nothing against it",
       TvmVariable::n,
       {0, 5, 1000, 0, 0},
       yearly,
       "no solution: pmt is 0 and only one of pv and fv is not"},
      {"n, payment exactly the interest",
       TvmVariable::n,
       {0, 6, 200000, -1000, 0},
       monthly,
       "no solution: pmt only pays the interest on pv, so no n balances them"},
      {"n, payment below the interest",
       TvmVariable::n,
       {0, 6, 200000, -900, 0},
       monthly,
       "no solution: no number of periods balances pv, pmt and fv"},
      {"n, balanced only in the past",
       TvmVariable::n,
       {0, 5, 1000, 0, -500},
       yearly,
       "no solution: pv, pmt and fv balance only at a negative n (-14.206699082890472)"},
      {"n, no rate and no payment",
       TvmVariable::n,
       {0, 0, 1000, 0, -1000},
       yearly,
       "no solution: at a rate of 0 with pmt 0, pv and fv balance at every n or none"},
      {"pmt over no periods",
       TvmVariable::pmt,
       {0, 5, 1000, 0, 0},
       yearly,
       "no solution: n is 0, so no payment is made"},
      {"rate over no periods",
       TvmVariable::rate,
       {0, 0, 1000, -10, 0},
       yearly,
       "no solution: n is 0, so no rate changes the balance"},
      {"rate beyond 10,000 % a period",
       TvmVariable::rate,
       {1, 0, 1, 0, -200},
       yearly,
       "no solution: no rate between -99.99 % and 10,000 % a period balances pv, pmt and fv"},
      {"fv too large for a number", TvmVariable::fv, {1e6, 100, 1, 0, 0}, yearly, "no result: the fv overflows"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      solveTvm(c.unknown, c.values, c.terms);
      ADD_FAILURE() << "solved";
    } catch (const NoSolution& e) {
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

struct Refused {
  const char* name;
  TvmVariable unknown;
  TvmValues values;
  TvmTerms terms;
  const char* field;
  const char* reason;
};

TEST(SolveTvm, RefusesInputsNoSolutionCanUse) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The rate limit applies to a compounding period, not a year: -1200 % a year is -100 % a month,
  // which leaves nothing to grow. In the case of 1e20 %, dividing 1e18 by 1e-300 periods a year
  // exceeds the largest double.
  const Refused cases[] = {
      {"no payments a year", TvmVariable::pmt, {10, 5, 1000, 0, 0}, {0, 1, false}, "per-year", "0 is not above 0"},
      {"no compounding",
       TvmVariable::pmt,
       {10, 5, 1000, 0, 0},
       {1, -4, false},
       "compound-per-year",
       "-4 is not above 0"},
      {"negative n", TvmVariable::pmt, {-1, 5, 1000, 0, 0}, yearly, "n", "-1 is below 0"},
      {"rate of -100 %",
       TvmVariable::pmt,
       {10, -100, 1000, 0, 0},
       yearly,
       "rate",
       "-100 is -100 % or less a compounding period"},
      {"rate of -100 % a month",
       TvmVariable::fv,
       {10, -1200, 1000, 0, 0},
       monthly,
       "rate",
       "-1200 is -100 % or less a compounding period"},
      {"a rate beyond numbers a period",
       TvmVariable::pmt,
       {10, 1e20, 1000, 0, 0},
       {1e-300, 1e-300, false},
       "rate",
       "1e+20 is too large a rate for a period this short"},
      {"infinite pv", TvmVariable::fv, {10, 5, infinity, 0, 0}, yearly, "pv", "inf is not a finite number"},
      {"no number for pmt", TvmVariable::n, {10, 5, 1, std::nan(""), 0}, yearly, "pmt", "nan is not a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      solveTvm(c.unknown, c.values, c.terms);
      ADD_FAILURE() << "solved";
    } catch (const InputRefused& e) {
      // Field and reason are checked apart, since a caller can use the field to point at the
      // input.
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

TEST(SolveTvm, IgnoresWhatTheUnknownHeld) {
  const double nan = std::nan("");
  // The same NaN is refused when pmt is a known value, and so is a negative n, so the checks must
  // skip the unknown.
  EXPECT_NEAR(solveTvm(TvmVariable::pmt, {360, 6, 200000, nan, 0}, monthly).pmt, -1199.1010503055048, 1e-9);
  EXPECT_NEAR(solveTvm(TvmVariable::rate, {36, -500, 10000, -300, 0}, monthly).rate, 5.0648, 5e-5);
  EXPECT_NEAR(solveTvm(TvmVariable::n, {-3, 6, 200000, -1500, 0}, monthly).n, 220.27130726361713, 1e-9);
}

TEST(TvmVariableNames, ReadBack) {
  for (const auto v : {TvmVariable::n, TvmVariable::rate, TvmVariable::pv, TvmVariable::pmt, TvmVariable::fv}) {
    EXPECT_EQ(tvmVariableNamed(tvmVariableName(v)), v);
  }
  // Names are matched with their case, so capitals give no variable.
  EXPECT_EQ(tvmVariableNamed("PMT"), std::nullopt);
  EXPECT_EQ(tvmVariableNamed(""), std::nullopt);
}

}  // namespace
}  // namespace pvns::tvm_solve_test
