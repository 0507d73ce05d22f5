/*
 * Tests three interest calculations: the cost of a credit, the cost of passing up a trade discount
 * and the annual percentage rate. The first two return one rate for a year of 360 days and one for
 * 365, and share a table of cases; the third has its own. Input out of range is either refused
 * with its field and a reason, or replaced and noted, depending on the field. Input that passes
 * these rules can still fail in the arithmetic with CalculationError.
 */
#include "finance/cost_of_credit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::cost_of_credit_test {
namespace {

// A value too wide for the three places before the point is not cut: it is printed whole behind a
// leading percent sign, which is why WidestTerms expects " %1542.857%".
std::string percent(Real value) { return formatUsing(" ###.###%", value); }

struct RateCase {
  const char* name;
  // Wrapping the call lets calculations with different inputs sit in one table, and puts off the
  // work until the test body runs.
  std::function<BothBases()> compute;
  const char* on360;
  const char* on365;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class BothBasesRates : public testing::TestWithParam<RateCase> {};

TEST_P(BothBasesRates, ShowTheScreensTexts) {
  const RateCase& c = GetParam();
  const BothBases rates = c.compute();
  EXPECT_EQ(percent(rates.on360), c.on360);
  EXPECT_EQ(percent(rates.on365), c.on365);
}

INSTANTIATE_TEST_SUITE_P(Examples, BothBasesRates,
                         testing::Values(RateCase{"CreditCostQuarter",
                                                  [] {
                                                    // Principal, interest and days: 50 / 1000 * 360 / 90
                                                    // is 20 %, and with 365 in place of 360 it is 20.278
                                                    // %.
                                                    return computeCreditCost({1000, 50, 90});
                                                  },
                                                  "  20.000%", "  20.278%"},
                                         RateCase{"CreditCostDaysCutTo360",
                                                  [] {
                                                    // 400 days count as 360, so the rate is 50 / 1000 *
                                                    // 360 / 360 = 5 %; uncut it would be 4.5 %.
                                                    return computeCreditCost({1000, 50, 400});
                                                  },
                                                  "   5.000%", "   5.069%"},
                                         RateCase{"CreditCostOneDay",
                                                  [] {
                                                    return computeCreditCost({1000, 1, 1});
                                                  },
                                                  "  36.000%", "  36.500%"},
                                         RateCase{"TwoTenNetThirty",
                                                  [] {
                                                    // Days to pay, discount period and discount rate: 2
                                                    // / 98 * 360 / (30 - 10) is 36.735 %. The discount
                                                    // is measured against the 98 still to be paid, not
                                                    // against 100.
                                                    return computeTradeDiscount({30, 10, 2});
                                                  },
                                                  "  36.735%", "  37.245%"},
                                         // The discount period past the payment term: negative, as computed.
                                         RateCase{"DiscountPeriodPastTheTerm",
                                                  [] {
                                                    return computeTradeDiscount({10, 30, 2});
                                                  },
                                                  " -36.735%", " -37.245%"},
                                         // 1564.2856...: its binary32 value lies below the half.
                                         RateCase{"WidestTerms",
                                                  [] {
                                                    // The inputs sit at their upper limits of 300, 90
                                                    // and 90, so this also shows that the limits
                                                    // themselves are accepted.
                                                    return computeTradeDiscount({300, 90, 90});
                                                  },
                                                  " %1542.857%", " %1564.285%"}),
                         [](const testing::TestParamInfo<RateCase>& param) { return std::string(param.param.name); });

// The yearly rate is split over the periods and compounded: 10 % four times a year gives 1.025^4 -
// 1 = 10.381 %. Zero compounds count as one, so {12, 0} shows the same as {12, 1}.
TEST(AnnualPercentageRate, ComputesTheWholeChainBeforeRounding) {
  struct Case {
    AprInputs in;
    const char* shown;
  };
  for (const Case& c : {
           // 12.68250...: a base or a power rounded on the way gives 12.682.
           Case{{12, 12}, "  12.683%"},
           Case{{12, 1}, "  12.000%"},
           Case{{12, 0}, "  12.000%"},
           Case{{1, 1}, "   1.000%"},
           Case{{10, 4}, "  10.381%"},
       }) {
    EXPECT_EQ(percent(computeApr(c.in).aprPercent), c.shown) << c.shown;
  }
}

// Each case breaks one rule only, so the field named can be put down to that input. Values just
// past a limit, such as 301 and 91, fix where the range ends.
TEST(CostOfCredit, RefusalsNameTheFieldAndWhy) {
  struct Case {
    std::function<void()> compute;
    const char* field;
    const char* reason;
  };
  for (const Case& c : {
           Case{[] {
                  computeApr({0.5_r, 12});
                },
                "rate", "0.5 is below 1"},
           Case{[] {
                  computeCreditCost({0.5_r, 50, 90});
                },
                "principal", "0.5 is below 1"},
           Case{[] {
                  computeCreditCost({1000, 0, 90});
                },
                "interest", "0 is below 1"},
           Case{[] {
                  computeCreditCost({1000, 50, 0});
                },
                "days", "0 is below 1"},
           Case{[] {
                  computeTradeDiscount({301, 10, 2});
                },
                "days-to-pay", "301 is above 300"},
           Case{[] {
                  computeTradeDiscount({0, 10, 2});
                },
                "days-to-pay", "0 is below 1"},
           Case{[] {
                  computeTradeDiscount({100, 91, 2});
                },
                "discount-period", "91 is above 90"},
           Case{[] {
                  computeTradeDiscount({30, 0, 2});
                },
                "discount-period", "0 is below 1"},
           Case{[] {
                  computeTradeDiscount({30, 10, 0.5_r});
                },
                "discount-rate", "0.5 is below 1"},
           Case{[] {
                  computeTradeDiscount({30, 10, 91});
                },
                "discount-rate", "91 is above 90"},
       }) {
    try {
      c.compute();
      ADD_FAILURE() << c.reason << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// 30 and 30 are each in range, so the input rules let them pass; the days between them, 30 - 30 =
// 0, then become the divisor.
TEST(CostOfCredit, EqualPeriodsDivideByZero) { EXPECT_THROW(computeTradeDiscount({30, 30, 2}), CalculationError); }

TEST(CostOfCredit, NotesTheInputsItChanges) {
  Adjustments notes;
  computeApr({12, 0}, &notes);
  // Writes to the same list as the call before, so notes must be appended and not replaced.
  computeCreditCost({1000, 50, 400}, &notes);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "compounds-per-year");
  EXPECT_EQ(notes[0].note, "0 taken as 1");
  EXPECT_EQ(notes[1].field, "days");
  EXPECT_EQ(notes[1].note, "400 taken as 360");

  Adjustments none;
  computeApr({12, 12}, &none);
  // 360 is the cap itself, so nothing is changed and nothing noted.
  computeCreditCost({1000, 50, 360}, &none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace pvns::cost_of_credit_test
