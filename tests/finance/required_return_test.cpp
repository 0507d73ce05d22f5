/*
 * Checks the required returns of computeCapm and computeApt as formatted percent text, then checks
 * that an empty input is refused. Both work in percent and start from the risk-free rate: the
 * first adds beta times the market's excess over it, the second adds each sensitivity times its
 * premium. Inputs are optionals, so an empty field stays distinct from a 0.
 */
#include "finance/required_return.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "finance/input_rules.h"
#include "numbers/number_input.h"
#include "numbers/number_text.h"

namespace pvns::required_return_test {
namespace {

// The pattern has a fixed width, so the expected texts include the padding spaces on the left.
std::string percent(Real value) { return formatUsing(" ###.###%", value); }

AptInputs aptWithStartingPremiums(Real riskFree, Real sensitivity) {
  AptInputs in;
  in.riskFreePercent = riskFree;
  // With one sensitivity for every factor, the result is the risk-free rate plus that sensitivity
  // times the sum of the premiums.
  in.sensitivities.fill(sensitivity);
  for (int k = 0; k < aptFactors; ++k) in.premiumsPercent[k] = parseNumber(aptPremiumStarts[k]);
  return in;
}

TEST(CapitalAssetPricing, Examples) {
  // 5 + 1.2 x (10 - 5) = 11; the negative beta below gives 5 - 0.5 x 5 = 2.5.
  EXPECT_EQ(percent(computeCapm({1.2_r, 5, 10}).percent), "  11.000%");
  EXPECT_EQ(percent(computeCapm({-0.5_r, 5, 10}).percent), "   2.500%");
  // A market below the risk-free rate gives less than the risk-free rate.
  EXPECT_EQ(percent(computeCapm({2, 8, 5}).percent), "   2.000%");
}

TEST(ArbitragePricing, Examples) {
  EXPECT_EQ(percent(computeApt(aptWithStartingPremiums(6.2_r, 0)).percent), "   6.200%");
  // 6.2 + 0.01 x (-303.0)
  EXPECT_EQ(percent(computeApt(aptWithStartingPremiums(6.2_r, 0.01_r)).percent), "   3.170%");
  // A negative required return is shown as computed.
  EXPECT_EQ(percent(computeApt(aptWithStartingPremiums(6.2_r, 0.1_r)).percent), " -24.100%");
}

TEST(RequiredReturn, EmptyFieldsAreRefused) {
  struct Case {
    std::function<void()> compute;
    const char* field;
  };
  AptInputs noSensitivity = aptWithStartingPremiums(6.2_r, 0);
  // Index 2 is reported as sensitivity-3, because the field names count from 1.
  noSensitivity.sensitivities[2] = std::nullopt;
  AptInputs noRiskFree = aptWithStartingPremiums(6.2_r, 0);
  noRiskFree.riskFreePercent = std::nullopt;
  for (const Case& c : {
           Case{[] {
                  computeCapm({std::nullopt, 5, 10});
                },
                "beta"},
           Case{[] {
                  computeCapm({1, std::nullopt, 10});
                },
                "risk-free"},
           Case{[] {
                  computeCapm({1, 5, std::nullopt});
                },
                "market-return"},
           Case{[&] { computeApt(noRiskFree); }, "risk-free"},
           Case{[&] { computeApt(noSensitivity); }, "sensitivity-3"},
       }) {
    try {
      c.compute();
      // Reached only when nothing was thrown; without it a missing refusal would pass unnoticed.
      ADD_FAILURE() << c.field << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, "is empty");
    }
  }
}

TEST(RequiredReturn, TextsOfTheFields) {
  EXPECT_FALSE(numberUnlessEmpty(""));
  EXPECT_EQ(numberUnlessEmpty("-1.5")->value(), -1.5f);
  // Text that is no number is a number all the same: 0.
  EXPECT_EQ(numberUnlessEmpty("x")->value(), 0.0f);
}

}  // namespace
}  // namespace pvns::required_return_test
