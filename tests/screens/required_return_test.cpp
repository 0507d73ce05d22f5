#include "screens/required_return.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::required_return_test {
namespace {

struct ScreenCase {
  std::string keys;
  std::string expected;
};

TEST(RequiredReturnMenu, AnythingButOneOrTwoLeavesAtOnce) {
  for (const std::string selection : {"3", "", "0", ".", "9"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(requiredReturnScreen, selection + "\r"), Ending::mainMenu) << "[" << selection << "]\n" << h.dump();
  }
}

TEST(RequiredReturnMenu, ListsBothModels) {
  ScreenHarness h;
  h.runToKeyWait(requiredReturnScreen, "");
  EXPECT_EQ(h.row(2), "  Measuring Required Rate of Return");
  EXPECT_EQ(h.row(5), "    [1]  Capital Asset Pricing Model");
  EXPECT_EQ(h.row(6), "    [2]  The Arbitrage Pricing Model");
  EXPECT_EQ(h.row(8), "    Your Selection [#] : ░");
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 10), "eceeeeeeee") << "brackets and texts yellow, the number light red";
}

// Beta, risk-free rate and market return, each ended with Enter.
TEST(CapitalAssetPricing, RequiredReturnIsRiskFreePlusBetaTimesPremium) {
  const ScreenCase cases[] = {
      {"1.2\r5\r10\r", "  11.000%"},
      {"-0.5\r5\r10\r", "   2.500%"},
      {"-5e-1\r5\r10\r", "   2.500%"},  // the exponent letter is read after its change to upper case
      {"0\r5\r10\r", "   5.000%"},
      {"3\r10\r5\r", "  -5.000%"},
      // Premium, its product with beta and the sum are each rounded when stored.
      {"1.5\r.74\r.025\r", "  -0.332%"},
      {"0.061\r5.5\r79\r", "   9.983%"},
      {"979\r.78\r7.81\r", " %6883.149%"},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    h.runToKeyWait(requiredReturnScreen, "1\r" + c.keys);
    EXPECT_EQ(h.row(10), " R. Rate of Return : " + c.expected) << c.keys << "\n" << h.dump();
  }
}

TEST(CapitalAssetPricing, ScreenAsTyped) {
  ScreenHarness h;
  h.runToKeyWait(requiredReturnScreen, "1\r-5e-1\r5\r10\r");
  EXPECT_EQ(h.row(2), "  Capital Asset Pricing Model");
  EXPECT_EQ(h.row(5), " Beta (ß)          : -5E-1");
  EXPECT_EQ(h.row(6), " Risk free Rate    : 5            (%)");
  EXPECT_EQ(h.row(7), " Exp. Market Return: 10           (%)");
  EXPECT_EQ(h.colour(6, 35), "11/0");
  EXPECT_EQ(h.colour(6, 2), "14/0");
  EXPECT_EQ(h.colour(10, 2), "15/0");
  EXPECT_EQ(h.colour(10, 25), "14/0");
  EXPECT_TRUE(h.terminal.tones().empty()) << "the minus sign and the letter go into the beta field";
}

TEST(CapitalAssetPricing, RatesTakeDigitsOnly) {
  ScreenHarness h;
  h.runToKeyWait(requiredReturnScreen, "1\r1\r-5\r");
  EXPECT_EQ(h.terminal.tones().size(), 3u) << "one error beep for the minus sign";
  EXPECT_EQ(h.row(6), " Risk free Rate    : 5            (%)");
}

TEST(CapitalAssetPricing, AnEmptyFieldLeavesAtOnce) {
  for (const std::string keys : {"\r", "1\r\r", "1\r5\r\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(requiredReturnScreen, "1\r" + keys), Ending::mainMenu) << keys << "\n" << h.dump();
  }
}

TEST(CapitalAssetPricing, ResultWaitsForAKey) {
  ScreenHarness h;
  EXPECT_EQ(h.run(requiredReturnScreen, "1\r1.2\r5\r10\r{Esc}"), Ending::mainMenu) << h.dump();
}

// Risk-free rate, four sensitivities, four premiums; "\r" accepts the text a
// field opens with.
TEST(ArbitragePricing, RequiredReturnIsOneUnroundedChain) {
  const ScreenCase cases[] = {
      {"\r0\r0\r0\r0\r\r\r\r\r", "   6.200%"},
      {"\r.01\r.01\r.01\r.01\r\r\r\r\r", "   3.170%"},
      {"\r1\r1\r1\r1\r\r\r\r\r", " %-296.800%"},
      // Rounding each product and partial sum would print 110.773.
      {"\r-4.932\r4.1678\r-8.2544\r4.7748\r\r\r\r\r", " 110.774%"},
      // An emptied premium counts as 0.
      {"\r1\r1\r1\r1\r{End}{BS}{BS}{BS}{BS}{BS}{BS}\r\r\r\r", " %-111.300%"},
      {"\r0\r0\r0\r0\r{Del}{Del}{Del}{Del}{Del}{Del}\r{Del}{Del}{Del}{Del}{Del}\r"
       "{Del}{Del}{Del}{Del}\r{Del}{Del}{Del}{Del}{Del}{Del}\r",
       "   6.200%"},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    h.runToKeyWait(requiredReturnScreen, "2\r" + c.keys);
    EXPECT_EQ(h.row(15), " Req. Rate of Return  : " + c.expected) << c.keys << "\n" << h.dump();
  }
}

TEST(ArbitragePricing, FieldsOpenWithTheirTexts) {
  ScreenHarness rate;
  rate.runToKeyWait(requiredReturnScreen, "2\r");
  EXPECT_EQ(rate.text(5, 2, 28), "Risk free rate (%)   : 6.2░░");
  EXPECT_EQ(rate.colour(5, 25), "1/7");

  ScreenHarness premium;
  premium.runToKeyWait(requiredReturnScreen, "2\r\r1\r2\r3\r4\r");
  EXPECT_EQ(premium.text(9, 40, 30), "MRP Factor 1         : -185.5░");
  EXPECT_EQ(premium.colour(9, 63), "1/7");
  EXPECT_EQ(premium.row(10), " Sensitivity Factor 2 : 2");
}

TEST(ArbitragePricing, ScreenAsTyped) {
  ScreenHarness h;
  h.runToKeyWait(requiredReturnScreen, "2\r\r-.5\r1e-1\r0\r0\r\r\r\r\r");
  EXPECT_EQ(h.row(2), "  Arbitrage Pricing Model");
  EXPECT_EQ(h.row(5), " Risk free rate (%)   : 6.2");
  EXPECT_EQ(h.row(7), " Stock Sensitivy Coefficients          Market Risk Premiums (per factor)");
  EXPECT_EQ(h.row(9), " Sensitivity Factor 1 : -.5            MRP Factor 1         : -185.5");
  EXPECT_EQ(h.row(10), " Sensitivity Factor 2 : 1E-1           MRP Factor 2         : 144.5");
  EXPECT_EQ(h.row(11), " Sensitivity Factor 3 : 0              MRP Factor 3         : 12.4");
  EXPECT_EQ(h.row(12), " Sensitivity Factor 4 : 0              MRP Factor 4         : -274.4");
  // -0.5 x -185.5 + 6.2 + 0.1 x 144.5
  EXPECT_EQ(h.row(15), " Req. Rate of Return  :  113.400%");
  EXPECT_EQ(h.colour(7, 2), "15/0");
  EXPECT_EQ(h.colour(7, 40), "15/0");
  EXPECT_EQ(h.colour(9, 2), "14/0");
  EXPECT_EQ(h.colour(9, 40), "14/0");
  EXPECT_EQ(h.colour(15, 2), "15/0");
  EXPECT_EQ(h.colour(15, 30), "14/0");
}

TEST(ArbitragePricing, AnEmptyRateOrSensitivityLeavesAtOnce) {
  for (const std::string keys : {"{Del}{Del}{Del}\r", "\r\r", "\r1\r2\r3\r\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(requiredReturnScreen, "2\r" + keys), Ending::mainMenu) << keys << "\n" << h.dump();
  }
}

}  // namespace
}  // namespace pvns::test::required_return_test
