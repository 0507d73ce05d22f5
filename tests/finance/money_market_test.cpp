// Money-market papers against the published definitions, each figure worked
// out by gnumeric (ssconvert --recalc) from the definition's formula with its
// own day counts (YEARFRAC's 30/360 days, calendar days): month ends, 29
// February, a coupon date and the days either side, on every basis.

#include "finance/money_market.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>

#include "finance/binary64.h"
#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns::money_market_test {
namespace {

// std::get throws if the text was not read as a date, so a mistyped date in a table fails its test
// instead of being used as some other day.
int day(const char* iso) { return std::get<int>(readDateIsoOrScreen(iso)); }

// The tables name a basis by its position in dayBases, from 0 to 4. Reordering that array would
// match each expected figure with another day count.
DayBasis basis(int number) { return dayBases[static_cast<std::size_t>(number)]; }

// gnumeric's figures are written to 15 digits.
void expectClose(double actual, double expected, const char* what) {
  // The tolerance is relative for large figures and absolute below 1: an amount of 1,004,653.50
  // may be off by about 1e-6, a yield of 0.9 by 1e-12.
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

// A 5.25 % discount, a price of 99.1 (redemption 100), an investment of
// 1,000,000 redeemed for 1,014,420 and one at a 5.75 % discount.
TEST(DiscountPapers, FollowTheirDefinitionsOnEveryBasis) {
  // The first case has 29 days over 360. The price is 100 - 5.25 x 29 / 360 = 99.57708, and the
  // discount 0.9 x 360 / 29 = 11.17241. The yield divides the same gain by the price of 99.1 and
  // not by the redemption, so it is higher, 11.27388.
  struct Case {
    const char* settlement;
    const char* maturity;
    int basis;
    double price, yield, discount, interestRate, received;
  };
  const Case cases[] = {
      {"2024-01-31", "2024-02-29", 0, 99.5770833333333, 11.2738787014162, 11.1724137931034, 17.9006896551724,
       1004653.49919418},
      {"2024-01-31", "2024-02-29", 1, 99.5840163934426, 11.4617766797731, 11.3586206896552, 18.1990344827586,
       1004576.86316757},
      {"2024-01-31", "2024-02-29", 2, 99.5770833333333, 11.2738787014162, 11.1724137931034, 17.9006896551724,
       1004653.49919418},
      {"2024-01-31", "2024-02-29", 3, 99.5828767123288, 11.430460350047, 11.3275862068966, 18.1493103448276,
       1004589.46006757},
      {"2024-01-31", "2024-02-29", 4, 99.5770833333333, 11.2738787014162, 11.1724137931034, 17.9006896551724,
       1004653.49919418},
      {"2024-02-29", "2024-05-31", 0, 98.6729166666667, 3.59277453122055, 3.56043956043956, 5.70461538461538,
       1014749.09623909},
      {"2024-02-29", "2024-05-31", 1, 98.6803278688525, 3.6129513447111, 3.5804347826087, 5.73665217391304,
       1014665.52077846},
      {"2024-02-29", "2024-05-31", 2, 98.6583333333333, 3.55372263414206, 3.52173913043478, 5.64260869565217,
       1014913.59138451},
      {"2024-02-29", "2024-05-31", 3, 98.6767123287671, 3.60307989294959, 3.57065217391304, 5.72097826086957,
       1014706.29117901},
      {"2024-02-29", "2024-05-31", 4, 98.6729166666667, 3.59277453122055, 3.56043956043956, 5.70461538461538,
       1014749.09623909},
      {"2023-02-28", "2023-08-31", 0, 97.3604166666667, 1.80631205713298, 1.79005524861878, 2.86806629834254,
       1029770.37550863},
      {"2023-02-28", "2023-08-31", 1, 97.3534246575342, 1.80153994647479, 1.78532608695652, 2.86048913043478,
       1029851.58851081},
      {"2023-02-28", "2023-08-31", 2, 97.3166666666667, 1.77686131707103, 1.76086956521739, 2.82130434782609,
       1030278.74763894},
      {"2023-02-28", "2023-08-31", 3, 97.3534246575342, 1.80153994647479, 1.78532608695652, 2.86048913043478,
       1029851.58851081},
      {"2023-02-28", "2023-08-31", 4, 97.3458333333333, 1.79638726561027, 1.78021978021978, 2.85230769230769,
       1029939.77713248},
      {"2023-12-31", "2024-03-31", 0, 98.6875, 3.63269424823411, 3.6, 5.768, 1014584.6544071},
      {"2023-12-31", "2024-03-31", 1, 98.691095890411, 3.6426741774875, 3.60989010989011, 5.78384615384615,
       1014544.11529668},
      {"2023-12-31", "2024-03-31", 2, 98.6729166666667, 3.59277453122055, 3.56043956043956, 5.70461538461538,
       1014749.09623909},
      {"2023-12-31", "2024-03-31", 3, 98.691095890411, 3.6426741774875, 3.60989010989011, 5.78384615384615,
       1014544.11529668},
      {"2023-12-31", "2024-03-31", 4, 98.6875, 3.63269424823411, 3.6, 5.768, 1014584.6544071},
      {"2024-03-15", "2025-03-15", 0, 94.75, 0.908173562058527, 0.9, 1.442, 1061007.95755968},
      {"2024-03-15", "2025-03-15", 1, 94.7643442622951, 0.910661708803893, 0.902465753424658, 1.44595068493151,
       1060831.12930691},
      {"2024-03-15", "2025-03-15", 2, 94.6770833333333, 0.895732828331698, 0.887671232876712, 1.42224657534247,
       1061907.7467645},
      {"2024-03-15", "2025-03-15", 3, 94.75, 0.908173562058527, 0.9, 1.442, 1061007.95755968},
      {"2024-03-15", "2025-03-15", 4, 94.75, 0.908173562058527, 0.9, 1.442, 1061007.95755968},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settlement) + " to " + c.maturity + " basis " + std::to_string(c.basis));
    // The paper holds just dates, redemption and basis. Price, rates and amounts are passed
    // separately, so one paper serves all five calculations.
    const DiscountPaper paper{day(c.settlement), day(c.maturity), 100, basis(c.basis)};
    expectClose(discountedPrice(paper, 5.25), c.price, "price");
    expectClose(discountYieldPercent(paper, 99.1), c.yield, "yield");
    expectClose(discountRatePercent(paper, 99.1), c.discount, "discount");
    // Works from the two amounts and not from the redemption of 100: the gain of 14,420 on
    // 1,000,000 is 1.442 %, and x 360 / 29 makes 17.90069 % a year.
    expectClose(interestRatePercent(paper, 1000000, 1014420), c.interestRate, "interest rate");
    // Here the discount is taken off the unknown amount at maturity, so the investment is divided:
    // 1,000,000 / (1 - 0.0575 x 29 / 360) = 1,004,653.50. Multiplying by 1 plus the discount would
    // give too little.
    expectClose(amountReceived(paper, 1000000, 5.75), c.received, "received");
  }
}

// At a 5 % discount, and at a price of 97.5. Past 182 days the
// bond-equivalent yield is the Treasury's (compounded at the half year).
TEST(TreasuryBills, PriceYieldAndBondEquivalentOnActualDaysOver360) {
  // price and bondEquivalent belong to the 5 % discount, while yieldAtPrice belongs to the
  // separate price of 97.5. The two halves of a row are therefore not figures of one and the same
  // bill.
  struct Case {
    const char* settlement;
    const char* maturity;
    double price, yieldAtPrice, bondEquivalent;
  };
  // The first three bills run 181, 182 and 183 days, either side of the change of formula. At 181
  // days the bond equivalent is 365 x 0.05 / (360 - 0.05 x 181) = 5.20017 %. The fourth runs 365
  // days, the longest a bill may.
  const Case cases[] = {
      {"2024-02-29", "2024-08-28", 97.4861111111111, 5.09987250318742, 5.20017096452486},
      {"2024-01-31", "2024-07-31", 97.4722222222222, 5.07185122569738, 5.20091194072385},
      {"2024-01-31", "2024-08-01", 97.4583333333333, 5.04413619167718, 5.20128354682597},
      {"2023-03-01", "2024-02-29", 94.9305555555556, 2.52897787144363, 5.27070997719766},
      {"2024-12-31", "2025-03-31", 98.75, 10.2564102564103, 5.13361462728551},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settlement) + " to " + c.maturity);
    const TreasuryBill atDiscount = billAtDiscount(day(c.settlement), day(c.maturity), 5);
    expectClose(atDiscount.price, c.price, "price");
    expectClose(atDiscount.bondEquivalentPercent, c.bondEquivalent, "bond-equivalent");
    // Goes back from the price just calculated, so the two functions must be inverses: the
    // discount has to return to 5 and the bond equivalent must not depend on which side was given.
    const TreasuryBill back = billAtPrice(day(c.settlement), day(c.maturity), atDiscount.price);
    expectClose(back.discountPercent, 5, "discount from the price");
    expectClose(back.bondEquivalentPercent, c.bondEquivalent, "bond-equivalent from the price");
    // Needs a price of its own. For 181 days, 2.5 / 97.5 x 360 / 181 = 5.09987 %, a simple yield
    // on the price paid.
    expectClose(billAtPrice(day(c.settlement), day(c.maturity), 97.5).yieldPercent, c.yieldAtPrice, "yield");
  }
}

// The yield of each price, and the price back from that yield.
TEST(MaturityPapers, YieldAndPriceAreOneDefinitionBothWays) {
  // The paper pays its coupon once, at maturity, for the whole time since the issue, so three
  // dates are needed. A buyer after the issue also pays the interest accrued up to the settlement
  // on top of the price.
  struct Case {
    const char* settlement;
    const char* maturity;
    const char* issue;
    double coupon, price;
    int basis;
    double yield;
  };
  // The third group is issued on its settlement date, so nothing has accrued. On basis 0 half a
  // year remains: 102 comes back for 99.9, a gain of 2.1021 %, or 4.2042 % a year.
  const Case cases[] = {
      {"2024-02-29", "2024-08-31", "2023-08-31", 5.5, 99.2, 0, 6.95656991690764},
      {"2024-02-29", "2024-08-31", "2023-08-31", 5.5, 99.2, 1, 6.95669421549243},
      {"2024-02-29", "2024-08-31", "2023-08-31", 5.5, 99.2, 2, 6.92800441497444},
      {"2024-02-29", "2024-08-31", "2023-08-31", 5.5, 99.2, 3, 6.95191789737639},
      {"2024-02-29", "2024-08-31", "2023-08-31", 5.5, 99.2, 4, 6.95656991690764},
      {"2008-03-15", "2008-11-03", "2007-11-08", 6.25, 100.0123, 0, 6.09543336915385},
      {"2008-03-15", "2008-11-03", "2007-11-08", 6.25, 100.0123, 1, 6.09666856464933},
      {"2008-03-15", "2008-11-03", "2007-11-08", 6.25, 100.0123, 2, 6.09480591556979},
      {"2008-03-15", "2008-11-03", "2007-11-08", 6.25, 100.0123, 3, 6.096362992113},
      {"2008-03-15", "2008-11-03", "2007-11-08", 6.25, 100.0123, 4, 6.09543336915385},
      {"2023-12-31", "2024-06-30", "2023-12-31", 4, 99.9, 0, 4.2042042042042},
      {"2023-12-31", "2024-06-30", "2023-12-31", 4, 99.9, 1, 4.20475420475421},
      {"2023-12-31", "2024-06-30", "2023-12-31", 4, 99.9, 2, 4.2020042020042},
      {"2023-12-31", "2024-06-30", "2023-12-31", 4, 99.9, 3, 4.20475420475421},
      {"2023-12-31", "2024-06-30", "2023-12-31", 4, 99.9, 4, 4.2042042042042},
      {"2024-01-31", "2025-01-31", "2023-02-28", 3, 98, 0, 4.96236870399471},
      {"2024-01-31", "2025-01-31", "2023-02-28", 3, 98, 1, 4.96217359472871},
      {"2024-01-31", "2025-01-31", "2023-02-28", 3, 98, 2, 4.927383432012},
      {"2024-01-31", "2025-01-31", "2023-02-28", 3, 98, 3, 4.95637819657126},
      {"2024-01-31", "2025-01-31", "2023-02-28", 3, 98, 4, 4.96195831955012},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settlement) + " issued " + c.issue + " basis " + std::to_string(c.basis));
    const MaturityPaper paper{day(c.settlement), day(c.maturity), day(c.issue), c.coupon, basis(c.basis)};
    expectClose(maturityYieldPercent(paper, c.price), c.yield, "yield");
    // Starts from the yield in the table and not from the one just calculated, so an error in the
    // yield cannot cancel out in the price.
    expectClose(maturityPrice(paper, c.yield), c.price, "price");
  }
}

// 10 % on 1,000 from the issue to the maturity.
TEST(AccruedAtMaturity, CountsTheDaysOnTheBasisOverTheIssuesYear) {
  // A full year earns 100, so each figure is the day fraction as a percentage: 28 days from 31
  // January 2023 give 28 / 360 = 7.77778 or 28 / 365 = 7.67123.
  struct Case {
    const char* issue;
    const char* maturity;
    int basis;
    double accrued;
  };
  // On basis 1 the last period is 547 days over 365 = 149.86301, although it runs through the leap
  // year 2024. The issue in 2023 decides the length of the year, as the issue in 2024 makes it 366
  // in the first group.
  const Case cases[] = {
      {"2024-02-29", "2024-08-31", 0, 50.2777777777778},
      {"2024-02-29", "2024-08-31", 1, 50.2732240437158},
      {"2024-02-29", "2024-08-31", 2, 51.1111111111111},
      {"2024-02-29", "2024-08-31", 3, 50.4109589041096},
      {"2024-02-29", "2024-08-31", 4, 50.2777777777778},
      {"2023-01-31", "2023-02-28", 0, 7.77777777777778},
      {"2023-01-31", "2023-02-28", 1, 7.67123287671233},
      {"2023-01-31", "2023-02-28", 2, 7.77777777777778},
      {"2023-01-31", "2023-02-28", 3, 7.67123287671233},
      {"2023-01-31", "2023-02-28", 4, 7.77777777777778},
      {"2023-12-31", "2025-06-30", 0, 150},
      {"2023-12-31", "2025-06-30", 1, 149.86301369863},
      {"2023-12-31", "2025-06-30", 2, 151.944444444444},
      {"2023-12-31", "2025-06-30", 3, 149.86301369863},
      {"2023-12-31", "2025-06-30", 4, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.issue) + " to " + c.maturity + " basis " + std::to_string(c.basis));
    // The second date is the day up to which interest is counted, which is the maturity here.
    // Rate, par and basis follow.
    expectClose(accruedSimple({day(c.issue), day(c.maturity), 10, 1000, basis(c.basis)}), c.accrued, "accrued");
  }
}

// 8 % on 1,000: from the issue, and from the last coupon date. Month-end
// first coupons keep to month ends; the settlement on a coupon date, the day
// before and the day after; several periods.
TEST(AccruedWithCoupons, SumsEachPeriodsShareFromTheStart) {
  // fromIssue adds up all interest since the issue, while fromLastCoupon starts again at each
  // coupon date. Before the first coupon the two are equal, because there is no later date to
  // start from.
  struct Case {
    const char* issue;
    const char* firstCoupon;
    int perYear;
    const char* settlement;
    int basis;
    double fromIssue, fromLastCoupon;
  };
  // On basis 1 each period is measured against its own length. For the yearly coupon settled on
  // 2010-02-10 these are 182 / 366 x 80 = 39.7814, a full 80, and 210 / 365 x 80 = 46.0274,
  // together 165.8088. Using one length for the whole span would give another sum.
  const Case cases[] = {
      {"2008-03-01", "2008-08-31", 2, "2008-05-01", 0, 13.3333333333333, 13.3333333333333},
      {"2008-03-01", "2008-08-31", 2, "2008-05-01", 1, 13.2608695652174, 13.2608695652174},
      {"2008-03-01", "2008-08-31", 2, "2008-05-01", 2, 13.5555555555556, 13.5555555555556},
      {"2008-03-01", "2008-08-31", 2, "2008-05-01", 3, 13.3698630136986, 13.3698630136986},
      {"2008-03-01", "2008-08-31", 2, "2008-05-01", 4, 13.3333333333333, 13.3333333333333},
      {"2008-03-01", "2008-08-31", 2, "2008-08-30", 0, 39.7777777777778, 39.7777777777778},
      {"2008-03-01", "2008-08-31", 2, "2008-08-30", 1, 39.5652173913044, 39.5652173913044},
      {"2008-03-01", "2008-08-31", 2, "2008-08-30", 2, 40.4444444444444, 40.4444444444444},
      {"2008-03-01", "2008-08-31", 2, "2008-08-30", 3, 39.8904109589041, 39.8904109589041},
      {"2008-03-01", "2008-08-31", 2, "2008-08-30", 4, 39.7777777777778, 39.7777777777778},
      {"2008-03-01", "2008-08-31", 2, "2008-08-31", 0, 40, 0},
      {"2008-03-01", "2008-08-31", 2, "2008-08-31", 1, 39.7826086956522, 0},
      {"2008-03-01", "2008-08-31", 2, "2008-08-31", 2, 40.6666666666667, 0},
      {"2008-03-01", "2008-08-31", 2, "2008-08-31", 3, 40.1095890410959, 0},
      {"2008-03-01", "2008-08-31", 2, "2008-08-31", 4, 39.7777777777778, 0},
      {"2008-03-01", "2008-08-31", 2, "2008-09-01", 0, 40.2222222222222, 0.222222222222222},
      {"2008-03-01", "2008-08-31", 2, "2008-09-01", 1, 40.0036031707903, 0.220994475138122},
      {"2008-03-01", "2008-08-31", 2, "2008-09-01", 2, 40.8888888888889, 0.222222222222222},
      {"2008-03-01", "2008-08-31", 2, "2008-09-01", 3, 40.3287671232877, 0.219178082191781},
      {"2008-03-01", "2008-08-31", 2, "2008-09-01", 4, 40, 0.222222222222222},
      {"2008-03-01", "2008-08-31", 2, "2009-03-01", 0, 79.7777777777778, 0.222222222222222},
      {"2008-03-01", "2008-08-31", 2, "2009-03-01", 1, 80, 0.217391304347826},
      {"2008-03-01", "2008-08-31", 2, "2009-03-01", 2, 81.1111111111111, 0.222222222222222},
      {"2008-03-01", "2008-08-31", 2, "2009-03-01", 3, 80, 0.219178082191781},
      {"2008-03-01", "2008-08-31", 2, "2009-03-01", 4, 80, 0.666666666666667},
      {"2007-11-15", "2008-02-29", 4, "2008-06-30", 0, 50, 6.66666666666667},
      {"2007-11-15", "2008-02-29", 4, "2008-06-30", 1, 49.8184424271381, 6.52173913043478},
      {"2007-11-15", "2008-02-29", 4, "2008-06-30", 2, 50.6666666666667, 6.66666666666667},
      {"2007-11-15", "2008-02-29", 4, "2008-06-30", 3, 49.972602739726, 6.57534246575342},
      {"2007-11-15", "2008-02-29", 4, "2008-06-30", 4, 50, 6.66666666666667},
      {"2008-01-15", "2008-07-15", 1, "2010-02-10", 0, 165.555555555556, 45.5555555555556},
      {"2008-01-15", "2008-07-15", 1, "2010-02-10", 1, 165.808818025301, 46.027397260274},
      {"2008-01-15", "2008-07-15", 1, "2010-02-10", 2, 168.222222222222, 46.6666666666667},
      {"2008-01-15", "2008-07-15", 1, "2010-02-10", 3, 165.917808219178, 46.027397260274},
      {"2008-01-15", "2008-07-15", 1, "2010-02-10", 4, 165.555555555556, 45.5555555555556},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.issue) + " settled " + c.settlement + " basis " + std::to_string(c.basis));
    // The terms take the issue first and the settlement second, the reverse of MaturityPaper,
    // where the settlement leads. Both are plain integers, so the compiler does not notice a swap.
    const AccruedTerms terms{day(c.issue), day(c.settlement), 8, 1000, basis(c.basis)};
    // The last argument chooses the start: false counts from the issue, true from the latest
    // coupon date. On 2008-08-31, itself a coupon date, the second form gives 0.
    expectClose(accruedWithCoupons(terms, day(c.firstCoupon), c.perYear, false), c.fromIssue, "from the issue");
    expectClose(accruedWithCoupons(terms, day(c.firstCoupon), c.perYear, true), c.fromLastCoupon,
                "from the last coupon");
  }
}

TEST(MoneyMarket, RefusesImpossibleDatesAndPrices) {
  const DiscountPaper paper{day("2024-03-01"), day("2024-06-01"), 100, DayBasis::actual360};
  // The dates of the paper above, swapped. The papers are plain values and can hold impossible
  // dates; the refusal comes from the function that uses them.
  const DiscountPaper backwards{day("2024-06-01"), day("2024-03-01"), 100, DayBasis::actual360};
  const MaturityPaper early{day("2024-03-01"), day("2024-06-01"), day("2024-04-01"), 5, DayBasis::us30360};
  const AccruedTerms terms{day("2024-01-01"), day("2024-03-01"), 5, 1000, DayBasis::us30360};
  const struct {
    const char* name;
    // The functions take different arguments, so each case wraps its call and drops the result.
    // The lambdas refer to the papers above, which outlive the loop.
    std::function<void()> call;
    const char* field;
    const char* reason;
  } cases[] = {
      {"settledAtMaturity", [&] { discountedPrice(backwards, 5); }, "settlement",
       "2024-06-01 is not before the maturity, 2024-03-01"},
      {"noPrice", [&] { discountYieldPercent(paper, 0); }, "price", "0 is not above 0"},
      {"negativeDiscount", [&] { discountedPrice(paper, -1); }, "discount", "-1 is below 0"},
      {"noRedemption", [&] { interestRatePercent(paper, 1000, -5); }, "redemption", "-5 is not above 0"},
      {"billOverAYear", [] { billAtDiscount(day("2024-02-29"), day("2025-03-01"), 5); }, "maturity",
       "2025-03-01 is 366 days after the settlement, more than a year: a bill runs at most 365"},
      {"billPriceNegative", [] { billAtPrice(day("2024-02-29"), day("2024-03-01"), -1); }, "price",
       "-1 is not above 0"},
      {"issuedAfterSettlement", [&] { maturityPrice(early, 5); }, "issue",
       "2024-04-01 is after the settlement, 2024-03-01"},
      {"accruedBeforeIssue",
       [&] {
         accruedSimple({terms.settlement, terms.issue, 5, 1000, terms.basis});
       },
       "settlement", "2024-01-01 is not after the issue, 2024-03-01"},
      {"firstCouponBeforeIssue", [&] { accruedWithCoupons(terms, day("2023-12-31"), 2, false); }, "first-coupon",
       "2023-12-31 is not after the issue, 2024-01-01"},
      {"couponsAYear", [&] { accruedWithCoupons(terms, day("2024-02-01"), 3, false); }, "per-year",
       "3 is not 1, 2 or 4"},
      {"noDaysOn30360",
       [] {
         // Two different dates can still be 0 days apart: 30/360 counts the 31st as the 30th. The
         // dates pass the order check, but a yield would divide by zero days, so the day count
         // needs a check of its own.
         discountYieldPercent({day("2024-01-30"), day("2024-01-31"), 100, DayBasis::us30360}, 99);
       },
       "maturity", "2024-01-31 is 0 days after the settlement on the us-30-360 basis"},
      {"noDaysToYieldIn",
       [] {
         // The European rule also turns the 31st into the 30th, and the yield at maturity must
         // refuse for the same reason.
         maturityYieldPercent({day("2024-01-30"), day("2024-01-31"), day("2024-01-01"), 5, DayBasis::european30360},
                              99);
       },
       "maturity", "2024-01-31 is 0 days after the settlement on the european-30-360 basis"},
      {"parZero",
       [&] {
         accruedSimple({terms.issue, terms.settlement, 5, 0, terms.basis});
       },
       "par", "0 is not above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no refusal";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
}

// The rate of 99 % is allowed as input; it is the length of the period that leaves nothing to pay.
// Hence NoSolution and not InputRefused.
TEST(MoneyMarket, ADiscountThatLeavesNoPriceHasNoSolution) {
  const DiscountPaper year{day("2024-01-01"), day("2025-01-01"), 100, DayBasis::actual360};
  // From 1 January 2024 there are 366 days, so the discount is 99 x 366 / 360 = 100.65, more than
  // the redemption of 100.
  EXPECT_THROW(discountedPrice(year, 99), NoSolution);
  // The same fraction makes the divisor 1 - 1.0065 negative, so no positive amount at maturity
  // fits the investment.
  EXPECT_THROW(amountReceived(year, 1000, 99), NoSolution);
  // Ends a day sooner to stay within a bill's 365 days; otherwise the maturity would be refused
  // first. The discount is still 99 x 365 / 360 = 100.375.
  EXPECT_THROW(billAtDiscount(day("2024-01-01"), day("2024-12-31"), 99), NoSolution);
}

}  // namespace
}  // namespace pvns::money_market_test
