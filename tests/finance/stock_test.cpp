/*
 * Checks three stock calculations: the value of a share held for one period, the value under
 * constant dividend growth, and the expected return of a preferred or common share. Each has a
 * parameterised suite that compares formatted text, because some cases differ only in the last
 * printed digit when an intermediate value is rounded at another step. Further tests check the
 * floor under the spread, the refusals, and the notes written to a caller's Adjustments list when
 * an input is replaced.
 */
#include "finance/stock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::stock_test {
namespace {

constexpr std::string_view money = " #,###,###.###";
constexpr std::string_view percent = " ###.###%";

struct SingleCase {
  const char* name;
  StockSingleInputs in;
  const char* value;
};
// Lets GoogleTest name a failing case; it has to be in the same namespace as the struct to be
// found.
void PrintTo(const SingleCase& c, std::ostream* out) { *out << c.name; }

class StockSingle : public testing::TestWithParam<SingleCase> {};

TEST_P(StockSingle, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeStockSingle(GetParam().in).value), GetParam().value);
}

// The inputs are price, dividend and required return in percent: (110 + 5) / 1.10 = 104.545.
INSTANTIATE_TEST_SUITE_P(Examples, StockSingle,
                         testing::Values(SingleCase{"WorkedExample", {110, 5, 10}, "       104.545"},
                                         SingleCase{"NoReturn", {110, 5, 0}, "       115.000"},
                                         // The discount factor is one chain; storing the rate as
                                         // a fraction first would give 135.013.
                                         SingleCase{"DiscountRoundedOnce", {110, 40, 11.1_r}, "       135.014"}));

struct MultiCase {
  const char* name;
  StockMultiInputs in;
  const char* value;
};
void PrintTo(const MultiCase& c, std::ostream* out) { *out << c.name; }

class StockMulti : public testing::TestWithParam<MultiCase> {};

TEST_P(StockMulti, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computeStockMulti(GetParam().in).value), GetParam().value);
}

// The inputs are growth, dividend and required return. The dividend is grown one period and
// divided by the spread between the rates: 2 x 1.05 / (0.10 - 0.05) = 42. With the spread floored
// at 0.01 the same dividend gives 2.1 / 0.01 = 210.
INSTANTIATE_TEST_SUITE_P(Examples, StockMulti,
                         testing::Values(MultiCase{"ConstantGrowth", {5, 2, 10}, "        42.000"},
                                         // Spreads of 0, 0.005 and below zero are all taken as 0.01.
                                         MultiCase{"GrowthEqualToTheReturn", {5, 2, 5}, "       210.000"},
                                         MultiCase{"SpreadBelowOnePoint", {10, 2, 10.5_r}, "       220.000"},
                                         MultiCase{"GrowthAboveTheReturn", {12, 2, 10}, "       224.000"},
                                         MultiCase{"NothingButADividend", {0, 2, 0}, "       200.000"},
                                         // The growth factor is one chain; storing the growth
                                         // fraction first would give 437.937.
                                         MultiCase{"GrowthFactorRoundedOnce", {0.1_r, 7, 1.7_r}, "       437.938"}));

TEST(StockMulti, TheSpreadFloorIsNotedOnTheRequiredRate) {
  Adjustments notes;
  const StockMultiResult r = computeStockMulti({5, 2, 5}, &notes);
  // The spread is a fraction but the note speaks in percent points: a floor of 0.01 over a growth
  // of 5 is a required rate of 6.
  EXPECT_EQ(r.spread, minimumSpread);
  EXPECT_EQ(formatUsing(money, r.nextDividend), "         2.100");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "required-rate");
  EXPECT_EQ(notes[0].note, "5 is less than one point above the growth rate: taken as 6");
  Adjustments none;
  computeStockMulti({5, 2, 10}, &none);
  EXPECT_TRUE(none.empty());
}

struct ReturnCase {
  const char* name;
  ExpectedReturnInputs in;
  const char* ratePercent;
};
void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.name; }

class ExpectedReturn : public testing::TestWithParam<ReturnCase> {};

TEST_P(ExpectedReturn, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(percent, computeExpectedReturn(GetParam().in).ratePercent), GetParam().ratePercent);
}

// The inputs are type, price, dividend and growth. Type 0 gives the dividend yield alone, 4 / 50 =
// 8 %; type 1 adds the growth, 2 / 50 + 5 % = 9 %.
INSTANTIATE_TEST_SUITE_P(Examples, ExpectedReturn,
                         testing::Values(ReturnCase{"Preferred", {0, 50, 4, 0}, "   8.000%"},
                                         ReturnCase{"PreferredIgnoresGrowth", {0, 50, 4, 5}, "   8.000%"},
                                         ReturnCase{"CommonAddsTheGrowth", {1, 50, 2, 5}, "   9.000%"},
                                         ReturnCase{"AnyOtherTypeIsCommon", {7, 50, 2, 5}, "   9.000%"},
                                         // The yield is stored before it is turned into percent;
                                         // one chain would give 73.965%.
                                         ReturnCase{"YieldStoredFirst", {0, 169, 125, 0}, "  73.964%"}));

TEST(StockChecks, RefusalsAndTheSecurityType) {
  ASSERT_TRUE(refuseStockPrice(0.5_r).has_value());
  EXPECT_EQ(refuseStockPrice(0.5_r)->field, "price");
  EXPECT_EQ(refuseStockPrice(0.5_r)->reason, "0.5 is below 1");
  // The limit itself is accepted: a price of 1 passes, while the dividend below is refused at 0
  // but not at 0.5.
  EXPECT_FALSE(refuseStockPrice(1).has_value());
  ASSERT_TRUE(refuseExpectedDividend(0).has_value());
  EXPECT_EQ(refuseExpectedDividend(0)->field, "dividend");
  EXPECT_FALSE(refuseExpectedDividend(0.5_r).has_value());

  EXPECT_THROW(computeStockSingle({0.5_r, 5, 10}), InputRefused);
  EXPECT_THROW(computeExpectedReturn({0, 0.5_r, 4, 0}), InputRefused);
  EXPECT_THROW(computeExpectedReturn({0, 50, 0, 0}), InputRefused);

  // One list serves all three calls, so its final size of 1 also shows that the valid types 0 and
  // 1 add no note.
  Adjustments notes;
  EXPECT_EQ(normaliseSecurityType(7, &notes), 1);
  EXPECT_EQ(normaliseSecurityType(0, &notes), 0);
  EXPECT_EQ(normaliseSecurityType(1, &notes), 1);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "type");
  EXPECT_EQ(notes[0].note, "7 taken as 1");
}

}  // namespace
}  // namespace pvns::stock_test
