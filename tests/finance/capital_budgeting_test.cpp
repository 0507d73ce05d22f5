/*
 * Pins the net present value and the accounting rate of return to the texts a user would see.
 * Results are formatted with fixed patterns before they are compared, so the last printed digit
 * and the padding count as well as the value. Both calculations hold outlay and life to the same
 * rules: an outlay below 10 or a life below 1 is refused, and a life above 20 is cut to 20. The
 * closing tests cover the notes, the stream sums and the spelling of plain numbers.
 */
#include "finance/capital_budgeting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "finance/cash_flows.h"
#include "finance/input_rules.h"
#include "numbers/number_text.h"

namespace pvns::capital_budgeting_test {
namespace {

// Texts come out as wide as the pattern, padded on the left, so the leading blanks in the expected
// strings matter: 994.741 stands behind seven blanks to fill the 14 places of this one.
constexpr std::string_view money = " #,###,###.###";
constexpr std::string_view index = " ##.####";
constexpr std::string_view percent = " ###.###%";

struct NpvCase {
  const char* name;
  // Outlay, life in years, rate in percent and the yearly amounts. LevelStreamRejected gives 400 /
  // 1.1 + 400 / 1.21 + 400 / 1.331 = 994.741, which is 5.259 short of the outlay of 1000 and so
  // not accepted.
  NpvInputs in;
  const char* presentValueSum;
  const char* netPresentValue;
  const char* profitabilityIndex;
  bool accepted;
};

void PrintTo(const NpvCase& c, std::ostream* out) { *out << c.name; }

class NetPresentValue : public testing::TestWithParam<NpvCase> {};

TEST_P(NetPresentValue, ShowsTheScreensTexts) {
  const NpvCase& c = GetParam();
  const NpvResult r = computeNpv(c.in);
  EXPECT_EQ(formatUsing(money, r.presentValueSum), c.presentValueSum);
  EXPECT_EQ(formatUsing(money, r.netPresentValue), c.netPresentValue);
  // The index is the present value sum over the outlay: 1,010.518 / 1000 shows as 1.0105.
  EXPECT_EQ(formatUsing(index, r.profitabilityIndex), c.profitabilityIndex);
  EXPECT_EQ(r.accepted, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NetPresentValue,
    testing::Values(
        NpvCase{"LevelStreamRejected",
                {1000, 3, 10, {400, 400, 400}},
                "       994.741",
                "        -5.259",
                "  0.9947",
                false},
        NpvCase{"FallingStreamAccepted",
                {1000, 3, 10, {500, 400, 300}},
                "     1,010.518",
                "        10.518",
                "  1.0105",
                true},
        NpvCase{"NothingComesBack", {1000, 3, 10, {0, 0, 0}}, "         0.000", "    -1,000.000", "  0.0000", false},
        // A net present value a hair below zero still breaks even.
        NpvCase{"TinyShortfallAccepted", {100, 1, 7, {107}}, "       100.000", "        -0.000", "  1.0000", true},
        // Only the whole years of the life are discounted; missing years are 0.
        NpvCase{"FractionalLifeCountsWholeYears",
                {1000, 2.5_r, 10, {500, 500, 500}},
                "       867.769",
                "      -132.231",
                "  0.8678",
                false},
        NpvCase{"MissingYearsCountAsZero", {1000, 3, 10, {400}}, "       363.636", "      -636.364", "  0.3636", false},
        NpvCase{
            "NoRateDiscountsAtOnePercent", {100, 1, 0, {101}}, "       100.000", "         0.000", "  1.0000", true},
        // Thirty years are cut to twenty: the later amounts are never read.
        NpvCase{"LifeCutToTwenty",
                {10, 30, 10, std::vector<Real>(30, 100)},
                "       851.356",
                "       841.356",
                " 85.1356",
                true}),
    [](const testing::TestParamInfo<NpvCase>& param) { return std::string(param.param.name); });

struct ArrCase {
  const char* name;
  // Outlay, residual value, life and yearly incomes. WithResidual sets an average income of 600 /
  // 4 = 150 against an average investment of (1000 + 200) / 2 = 600, which is 25 %.
  // LifeCutToTwenty gets its 10 % from 20 * 50 / 20 = 50 against 500; dividing the same sum by the
  // uncut 25 would show 8 %.
  ArrInputs in;
  const char* rateOfReturn;
};

void PrintTo(const ArrCase& c, std::ostream* out) { *out << c.name; }

class AccountingRateOfReturn : public testing::TestWithParam<ArrCase> {};

TEST_P(AccountingRateOfReturn, ShowsTheScreensText) {
  const ArrCase& c = GetParam();
  EXPECT_EQ(formatUsing(percent, computeArr(c.in).rateOfReturnPercent), c.rateOfReturn);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AccountingRateOfReturn,
    testing::Values(ArrCase{"WithResidual", {1000, 200, 4, {100, 150, 200, 150}}, "  25.000%"},
                    ArrCase{"NoResidualHalvesTheOutlay", {1000, 0, 2, {100, 100}}, "  20.000%"},
                    ArrCase{"LossesCount", {1000, 0, 2, {-100, -300}}, " -40.000%"},
                    // Divided by the life as given, over its whole years' incomes.
                    ArrCase{"FractionalLifeDividesByItself", {1000, 0, 2.5_r, {100, 100, 100}}, "  16.000%"},
                    ArrCase{"LifeCutToTwenty", {1000, 0, 25, std::vector<Real>(25, 50)}, "  10.000%"}),
    [](const testing::TestParamInfo<ArrCase>& param) { return std::string(param.param.name); });

TEST(CapitalBudgeting, AveragesBehindTheRateOfReturn) {
  const ArrResult r = computeArr({1000, 200, 4, {100, 150, 200, 150}});
  EXPECT_EQ(r.averageIncome.value(), 150.0f);
  EXPECT_EQ(r.averageInvestment.value(), 600.0f);
}

TEST(CapitalBudgeting, RefusesWhatTheScreensLeaveOn) {
  struct Refused {
    NpvInputs in;
    const char* field;
    const char* reason;
  };
  for (const Refused& c : {
           Refused{{9.99_r, 3, 10, {}}, "outlay", "9.99 is below 10"},
           Refused{{0, 3, 10, {}}, "outlay", "0 is below 10"},
           Refused{{1000, 0, 10, {}}, "life", "0 is below 1"},
           Refused{{1000, 0.5_r, 10, {}}, "life", "0.5 is below 1"},
       }) {
    try {
      computeNpv(c.in);
      ADD_FAILURE() << c.field << " " << c.reason << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
    // Reuses the outlay and life just refused, to hold both calculations to the same limits; here
    // only the exception type is checked, not its field or reason.
    ArrInputs arr{c.in.outlay, 0, c.in.life, {}};
    EXPECT_THROW(computeArr(arr), InputRefused) << c.reason;
  }
}

TEST(CapitalBudgeting, NotesEveryInputItChanges) {
  Adjustments notes;
  computeNpv({1000, 30, 0, {}}, &notes);
  // The notes are read by position below, so a wrong size has to end the test first. Their order,
  // life before rate, is part of what is tested.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "life");
  EXPECT_EQ(notes[0].note, "30 taken as 20");
  EXPECT_EQ(notes[1].field, "rate");
  EXPECT_EQ(notes[1].note, "0 taken as 1");

  Adjustments none;
  computeNpv({1000, 20, 10, {}}, &none);
  computeArr({1000, 0, 20, {}}, &none);
  EXPECT_TRUE(none.empty());
}

TEST(CashFlows, StreamSumsInYearOrder) {
  // 1e8 first swallows the small amounts one by one; added the other way
  // round they would count.
  const std::vector<Real> amounts{100000000, 1, 1, 1, 1};
  EXPECT_EQ(totalOfStream(amounts, 5).value(), 100000000.0f);
  // The first amount already lies a year ahead: 110 / 1.1 and 121 / 1.21 give 100 each.
  EXPECT_EQ(formatUsing(money, presentValueOfStream(std::vector<Real>{110, 121}, 2, 10)), "       200.000");
}

TEST(InputRules, NumbersReadAsInASentence) {
  // Unlike formatUsing, this adds no padding, and a fraction keeps its leading 0, as in the reason
  // "0.5 is below 1".
  EXPECT_EQ(plainNumber(5), "5");
  EXPECT_EQ(plainNumber(0.5_r), "0.5");
  EXPECT_EQ(plainNumber(-0.25_r), "-0.25");
  EXPECT_EQ(plainNumber(-3), "-3");
  EXPECT_EQ(plainNumber(0), "0");
}

}  // namespace
}  // namespace pvns::capital_budgeting_test
