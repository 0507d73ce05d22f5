#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"

namespace pvns::test {
namespace {

bool onMainMenu(const ProgramHarness& h) { return h.row(7).find("MAIN MENU") != std::string::npos; }
bool onCreditSubmenu(const ProgramHarness& h) {
  return h.row(2) == "  Cost of Credit and Money  [1 Year or Less]" && h.text(9, 1, 24) == "    Your Selection [#] :";
}

// Main-menu selection 11, then the keys.
void runCredit(ProgramHarness& h, const std::string& keys) { h.run(" 11\r" + keys); }

TEST(CostOfCreditSubmenu, ListsTheThreeCalculators) {
  ProgramHarness h;
  runCredit(h, "");
  EXPECT_TRUE(onCreditSubmenu(h)) << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Annual Percentage Rate (APR)");
  EXPECT_EQ(h.row(6), "    [2]  Approximate Cost-of-Credit");
  EXPECT_EQ(h.row(7), "    [3]  Trade Discounts");
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 6), "fcffff");
}

TEST(CostOfCreditSubmenu, AnyOtherSelectionGoesToTheMainMenu) {
  for (const char* selection : {"4\r", "\r", "0\r", ".\r"}) {
    ProgramHarness h;
    runCredit(h, selection);
    EXPECT_TRUE(onMainMenu(h)) << "[" << selection << "]\n" << h.dump();
  }
}

struct ResultCase {
  const char* name;
  const char* keys;
  int row;
  const char* shown;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class CreditResults : public testing::TestWithParam<ResultCase> {};

TEST_P(CreditResults, ShowsTheRate) {
  const ResultCase& c = GetParam();
  ProgramHarness h;
  runCredit(h, c.keys);
  EXPECT_EQ(h.row(c.row), c.shown) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, CreditResults,
    testing::Values(
        // 12.68250...; a base or power rounded on the way gives 12.682.
        ResultCase{"AprMonthly", "1\r12\r12\r", 8, " APR                   :   12.683%"},
        ResultCase{"AprNoCompoundsCountsOnce", "1\r12\r\r", 8, " APR                   :   12.000%"},
        ResultCase{"AprZeroCompoundsCountsOnce", "1\r12\r0\r", 8, " APR                   :   12.000%"},
        ResultCase{"AprLowestRate", "1\r1\r1\r", 8, " APR                   :    1.000%"},
        ResultCase{"ApproximateOn360", "2\r1000\r50\r90\r", 9, " Cost-of-Credit  :   20.000% (360 day basis)"},
        ResultCase{"ApproximateOn365", "2\r1000\r50\r90\r", 11, " Cost-of-Credit  :   20.278% (365 day basis)"},
        ResultCase{"ApproximateDaysCappedAt360", "2\r1000\r50\r400\r", 9,
                   " Cost-of-Credit  :    5.000% (360 day basis)"},
        ResultCase{"ApproximateDaysCappedAt365Basis", "2\r1000\r50\r400\r", 11,
                   " Cost-of-Credit  :    5.069% (365 day basis)"},
        ResultCase{"TradeOn360", "3\r30\r10\r2\r", 10, " Effective Rate      :   36.735% (360 day basis)"},
        ResultCase{"TradeOn365", "3\r30\r10\r2\r", 12, " Effecitive Rate     :   37.245% (365 day basis)"},
        // A discount period past the payment term: negative rates, as computed.
        ResultCase{"TradeLongerDiscountOn360", "3\r10\r30\r2\r", 10,
                   " Effective Rate      :  -36.735% (360 day basis)"},
        ResultCase{"TradeLongerDiscountOn365", "3\r10\r30\r2\r", 12,
                   " Effecitive Rate     :  -37.245% (365 day basis)"},
        ResultCase{"TradeWidestTerms", "3\r300\r90\r90\r", 10, " Effective Rate      :  %1542.857% (360 day basis)"}),
    [](const testing::TestParamInfo<ResultCase>& param) { return std::string(param.param.name); });

TEST(CostOfCredit, ResultsInTheirColours) {
  ProgramHarness shortCredit;
  runCredit(shortCredit, "2\r1000\r50\r90\r");
  EXPECT_EQ(shortCredit.colour(9, 2), "15/0");
  EXPECT_EQ(shortCredit.colour(9, 26), "11/0");
  EXPECT_EQ(shortCredit.colour(9, 30), "10/0");
  EXPECT_EQ(shortCredit.colour(11, 2), "15/0");
  EXPECT_EQ(shortCredit.colour(11, 26), "14/0");
  EXPECT_EQ(shortCredit.colour(11, 30), "10/0");

  ProgramHarness apr;
  runCredit(apr, "1\r12\r12\r");
  EXPECT_EQ(apr.colour(8, 2), "15/0");
  EXPECT_EQ(apr.colour(8, 30), "11/0");
}

TEST(CostOfCredit, TradeDiscountsTitleIsWhiteOnBlue) {
  ProgramHarness h;
  runCredit(h, "3\r");
  EXPECT_EQ(h.row(2), "  Trade Discounts/Credit");
  EXPECT_EQ(h.colour(2, 2), "15/1");
}

TEST(CostOfCredit, HintsAppearOnlyOnceThePreviousInputPassed) {
  ProgramHarness shortCredit;
  runCredit(shortCredit, "2\r1000\r");
  EXPECT_EQ(shortCredit.row(5), " Principle       : 1000");
  EXPECT_EQ(shortCredit.text(6, 35, 7), "(in $$)");
  EXPECT_EQ(shortCredit.colour(6, 35), "12/0");
  EXPECT_EQ(shortCredit.row(7), "");

  ProgramHarness term;
  runCredit(term, "3\r30\r");
  EXPECT_EQ(term.row(5), " days to pay invoice : 30         (ie 2/10 N/30 = 30)");
  EXPECT_EQ(term.colour(5, 35), "11/0");
  EXPECT_EQ(term.text(6, 35, 33), "(in days, 360 Max., ie:2/10 = 10)");
  EXPECT_EQ(term.colour(6, 35), "12/0");
  EXPECT_EQ(term.row(7), "");

  ProgramHarness period;
  runCredit(period, "3\r30\r10\r");
  EXPECT_EQ(period.row(7), " Discount Rate       : ░░░░░      (ie 2/10 = 2)");
  EXPECT_EQ(period.colour(7, 35), "7/0");
}

TEST(CostOfCredit, RefusedInputs) {
  struct Refused {
    const char* keys;
    bool toSubmenu;  // otherwise to the main menu
    const char* why;
  };
  for (const Refused& r : {
           Refused{"1\r.5\r", false, "rate below 1"},
           Refused{"1\r\r", false, "empty rate"},
           Refused{"2\r.5\r", true, "principal below 1"},
           Refused{"2\r1000\r\r", true, "empty interest"},
           Refused{"2\r1000\r50\r0\r", true, "no days"},
           Refused{"3\r301\r", true, "payment term above 300"},
           Refused{"3\r\r", true, "empty payment term"},
           Refused{"3\r100\r91\r", true, "discount period above 90"},
           Refused{"3\r30\r0\r", true, "discount period 0"},
           Refused{"3\r30\r10\r.5\r", true, "discount below 1"},
           Refused{"3\r30\r10\r91\r", true, "discount above 90"},
           Refused{"3\r30\r30\r2\r", false, "equal periods divide by zero"},
       }) {
    ProgramHarness h;
    runCredit(h, r.keys);
    if (r.toSubmenu) {
      EXPECT_TRUE(onCreditSubmenu(h)) << r.why << "\n" << h.dump();
    } else {
      EXPECT_TRUE(onMainMenu(h)) << r.why << "\n" << h.dump();
    }
  }
}

TEST(CostOfCredit, SubmenuAfterARefusalRunsTheNextChoice) {
  ProgramHarness h;
  runCredit(h, "2\r0\r3\r30\r10\r2\r");
  EXPECT_EQ(h.row(10), " Effective Rate      :   36.735% (360 day basis)") << h.dump();
}

TEST(CostOfCredit, KeyAfterAResultGoesToTheMainMenu) {
  ProgramHarness h;
  runCredit(h, "3\r30\r10\r2\r{Esc}");
  EXPECT_TRUE(onMainMenu(h)) << h.dump();
}

}  // namespace
}  // namespace pvns::test
