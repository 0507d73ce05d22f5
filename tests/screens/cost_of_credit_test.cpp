/*
 * Checks the submenu for credit costs of a year or less and its three calculators: annual
 * percentage rate, approximate cost of credit and trade discounts. Scripts pick a calculator, fill
 * its fields in order and compare the printed rows, with the last two giving each rate on a 360
 * and a 365 day basis. A finished result waits for a key and goes to the main menu. A refused
 * input goes back to the submenu, except in the first calculator, which leaves for the main menu.
 */
#include "screens/cost_of_credit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"

namespace pvns::test::cost_of_credit_test {
namespace {

// Recognises the submenu by its title and its prompt; the 24 columns stop at the colon, so the
// content of the entry field does not matter.
bool onCreditSubmenu(const ScreenHarness& h) {
  return h.row(2) == "  Cost of Credit and Money  [1 Year or Less]" && h.text(9, 1, 24) == "    Your Selection [#] :";
}

TEST(CostOfCreditSubmenu, ListsTheThreeCalculators) {
  ScreenHarness h;
  h.runToKeyWait(costOfCreditScreen, "");
  EXPECT_TRUE(onCreditSubmenu(h)) << h.dump();
  EXPECT_EQ(h.row(5), "    [1]  Annual Percentage Rate (APR)");
  EXPECT_EQ(h.row(6), "    [2]  Approximate Cost-of-Credit");
  EXPECT_EQ(h.row(7), "    [3]  Trade Discounts");
  // Foregrounds from column 5 on: the number between the brackets is c, the rest f.
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 6), "fcffff");
}

TEST(CostOfCreditSubmenu, AnyOtherSelectionGoesToTheMainMenu) {
  for (const char* selection : {"4\r", "\r", "0\r", ".\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(costOfCreditScreen, selection), Ending::mainMenu) << "[" << selection << "]\n" << h.dump();
  }
}

class CreditResults : public testing::TestWithParam<ScreenCase> {};

// The cases follow three formulas. At 12 % compounded 12 times, 1.01^12 - 1 is 12.683 %. Interest
// of 50 on 1000 for 90 days is 5 % times 360/90, or 20 %. Terms of 2/10 N/30 give 2/98 times
// 360/(30 - 10), or 36.735 %.
TEST_P(CreditResults, ShowsTheRate) {
  const ScreenCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(costOfCreditScreen, c.keys);
  EXPECT_EQ(h.row(c.row), c.expected) << h.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, CreditResults,
    testing::Values(
        // 12.68250...; a base or power rounded on the way gives 12.682.
        ScreenCase{"AprMonthly", "1\r12\r12\r", 8, " APR                   :   12.683%"},
        ScreenCase{"AprNoCompoundsCountsOnce", "1\r12\r\r", 8, " APR                   :   12.000%"},
        ScreenCase{"AprZeroCompoundsCountsOnce", "1\r12\r0\r", 8, " APR                   :   12.000%"},
        ScreenCase{"AprLowestRate", "1\r1\r1\r", 8, " APR                   :    1.000%"},
        ScreenCase{"ApproximateOn360", "2\r1000\r50\r90\r", 9, " Cost-of-Credit  :   20.000% (360 day basis)"},
        ScreenCase{"ApproximateOn365", "2\r1000\r50\r90\r", 11, " Cost-of-Credit  :   20.278% (365 day basis)"},
        ScreenCase{"ApproximateDaysCappedAt360", "2\r1000\r50\r400\r", 9,
                   " Cost-of-Credit  :    5.000% (360 day basis)"},
        ScreenCase{"ApproximateDaysCappedAt365Basis", "2\r1000\r50\r400\r", 11,
                   " Cost-of-Credit  :    5.069% (365 day basis)"},
        ScreenCase{"TradeOn360", "3\r30\r10\r2\r", 10, " Effective Rate      :   36.735% (360 day basis)"},
        ScreenCase{"TradeOn365", "3\r30\r10\r2\r", 12, " Effecitive Rate     :   37.245% (365 day basis)"},
        // A discount period past the payment term: negative rates, as computed.
        ScreenCase{"TradeLongerDiscountOn360", "3\r10\r30\r2\r", 10,
                   " Effective Rate      :  -36.735% (360 day basis)"},
        ScreenCase{"TradeLongerDiscountOn365", "3\r10\r30\r2\r", 12,
                   " Effecitive Rate     :  -37.245% (365 day basis)"},
        ScreenCase{"TradeWidestTerms", "3\r300\r90\r90\r", 10, " Effective Rate      :  %1542.857% (360 day basis)"}),
    CaseName());

TEST(CostOfCredit, ResultsInTheirColours) {
  ScreenHarness shortCredit;
  shortCredit.runToKeyWait(costOfCreditScreen, "2\r1000\r50\r90\r");
  // Column 2 lies in the label, 26 in the number and 30 on the bracket that opens the basis note.
  // The number's colour tells the two bases apart: 11 for 360 days, 14 for 365.
  EXPECT_EQ(shortCredit.colour(9, 2), "15/0");
  EXPECT_EQ(shortCredit.colour(9, 26), "11/0");
  EXPECT_EQ(shortCredit.colour(9, 30), "10/0");
  EXPECT_EQ(shortCredit.colour(11, 2), "15/0");
  EXPECT_EQ(shortCredit.colour(11, 26), "14/0");
  EXPECT_EQ(shortCredit.colour(11, 30), "10/0");

  ScreenHarness apr;
  apr.runToKeyWait(costOfCreditScreen, "1\r12\r12\r");
  EXPECT_EQ(apr.colour(8, 2), "15/0");
  EXPECT_EQ(apr.colour(8, 30), "11/0");

  // A negative rate shows in the same two colours, 11 and 14.
  ScreenHarness negative;
  negative.runToKeyWait(costOfCreditScreen, "3\r10\r30\r2\r");
  EXPECT_EQ(negative.colour(10, 26), "11/0");
  EXPECT_EQ(negative.colour(12, 26), "14/0");
}

TEST(CostOfCredit, TradeDiscountsTitleIsWhiteOnBlue) {
  ScreenHarness h;
  h.runToKeyWait(costOfCreditScreen, "3\r");
  EXPECT_EQ(h.row(2), "  Trade Discounts/Credit");
  EXPECT_EQ(h.colour(2, 2), "15/1");
}

// Each script stops while a field is waiting, so the hint beside that field must be there and the
// row of the next input still empty.
TEST(CostOfCredit, HintsAppearOnlyOnceThePreviousInputPassed) {
  ScreenHarness shortCredit;
  shortCredit.runToKeyWait(costOfCreditScreen, "2\r1000\r");
  EXPECT_EQ(shortCredit.row(5), " Principle       : 1000");
  EXPECT_EQ(shortCredit.text(6, 35, 7), "(in $$)");
  EXPECT_EQ(shortCredit.colour(6, 35), "12/0");
  EXPECT_EQ(shortCredit.row(7), "");

  ScreenHarness term;
  term.runToKeyWait(costOfCreditScreen, "3\r30\r");
  // In 2/10 N/30 the buyer takes 2 % off when paying within 10 days and otherwise owes the full
  // sum after 30. This field asks for the 30, the next two for the 10 and the 2.
  EXPECT_EQ(term.row(5), " days to pay invoice : 30         (ie 2/10 N/30 = 30)");
  EXPECT_EQ(term.colour(5, 35), "11/0");
  EXPECT_EQ(term.text(6, 35, 33), "(in days, 360 Max., ie:2/10 = 10)");
  EXPECT_EQ(term.colour(6, 35), "12/0");
  EXPECT_EQ(term.row(7), "");

  ScreenHarness period;
  period.runToKeyWait(costOfCreditScreen, "3\r30\r10\r");
  // The five shaded cells are the empty entry field.
  EXPECT_EQ(period.row(7), " Discount Rate       : ░░░░░      (ie 2/10 = 2)");
  EXPECT_EQ(period.colour(7, 35), "7/0");
}

// The limits are tried from just outside: 301 days to pay, a discount period of 91 and a discount
// of 91. Equal periods pass the input checks and fail only in the division by 30 - 30.
TEST(CostOfCredit, RefusedInputs) {
  struct Refused {
    const char* keys;
    Ending ending;  // waitingForKey: on the submenu, drawn afresh
    const char* why;
  };
  for (const Refused& r : {
           Refused{"1\r.5\r", Ending::mainMenu, "rate below 1"},
           Refused{"1\r\r", Ending::mainMenu, "empty rate"},
           Refused{"2\r.5\r", Ending::waitingForKey, "principal below 1"},
           Refused{"2\r1000\r\r", Ending::waitingForKey, "empty interest"},
           Refused{"2\r1000\r50\r0\r", Ending::waitingForKey, "no days"},
           Refused{"3\r301\r", Ending::waitingForKey, "payment term above 300"},
           Refused{"3\r\r", Ending::waitingForKey, "empty payment term"},
           Refused{"3\r100\r91\r", Ending::waitingForKey, "discount period above 90"},
           Refused{"3\r30\r0\r", Ending::waitingForKey, "discount period 0"},
           Refused{"3\r30\r10\r.5\r", Ending::waitingForKey, "discount below 1"},
           Refused{"3\r30\r10\r91\r", Ending::waitingForKey, "discount above 90"},
           Refused{"3\r30\r30\r2\r", Ending::calculationError, "equal periods divide by zero"},
       }) {
    ScreenHarness h;
    EXPECT_EQ(h.run(costOfCreditScreen, r.keys), r.ending) << r.why << "\n" << h.dump();
    // Waiting for a key could also mean the next field of the calculator, so the screen itself
    // must be the submenu. Row 5 is where the calculators put their first input, so finding the
    // first menu entry there shows that it was redrawn.
    if (r.ending == Ending::waitingForKey) {
      EXPECT_TRUE(onCreditSubmenu(h)) << r.why << "\n" << h.dump();
      EXPECT_EQ(h.row(5), "    [1]  Annual Percentage Rate (APR)") << r.why << ": the submenu drawn afresh";
    }
  }
}

// The 0 is refused as a principal, and the keys after it must reach the submenu: 3 picks trade
// discounts and 30, 10 and 2 fill its fields.
TEST(CostOfCredit, SubmenuAfterARefusalRunsTheNextChoice) {
  ScreenHarness h;
  h.runToKeyWait(costOfCreditScreen, "2\r0\r3\r30\r10\r2\r");
  EXPECT_EQ(h.row(10), " Effective Rate      :   36.735% (360 day basis)") << h.dump();
}

// Even Escape after a result leads to the main menu, not to the submenu as a refused input in this
// calculator does.
TEST(CostOfCredit, KeyAfterAResultGoesToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(costOfCreditScreen, "3\r30\r10\r2\r{Esc}"), Ending::mainMenu) << h.dump();
}

}  // namespace
}  // namespace pvns::test::cost_of_credit_test
