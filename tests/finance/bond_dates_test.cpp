/*
 * Checks the valuation of bonds with real settlement and maturity dates, in both directions: price
 * from yield and yield from price. One table of cases feeds both directions through shared helpers
 * that build the terms and compare the figures, so a case added there is tested twice. The
 * remaining tests cover redemption values, the split of a coupon period into days, the coupon
 * calendar itself, and the terms that are refused. Dates are handled as integer day numbers and
 * turned into text only for comparison and messages.
 */
#include "finance/bond_dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "finance/binary64.h"
#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns::bond_dates_test {
namespace {

// The reader returns a variant, and std::get throws when it holds something other than the day
// number, so a mistyped date in a table stops the test instead of giving a wrong day.
int day(const char* iso) { return std::get<int>(readDateIsoOrScreen(iso)); }

// One bond with its expected figures. Coupon and yield are percentages a year, and the prices and
// accrued interest are per 100 of face. In the first case the half-yearly coupon is 5.75 / 2 =
// 2.875, and 90 of 180 days have passed, so 1.4375 has accrued.
struct Case {
  const char* settlement;
  const char* maturity;
  double coupon;
  double yield;
  int perYear;
  DayBasis basis;
  double clean;
  double accrued;
  double macaulay;
  double modified;
  const char* previous;
  const char* next;
  // Counts the maturity's own coupon, so it is 1 in the last period, where the next coupon date is
  // the maturity.
  int couponsLeft;
  double daysFromPrevious;
  // Not a whole number under actual/365, where the period is 365 divided by the coupons a year:
  // 182.5 for two and 91.25 for four.
  double daysInPeriod;
  // Held separately because it need not be the period less the days already passed. Under
  // actual/360 with two coupons a year, 153 days passed and 29 to come make 182, while the period
  // counts as 180.
  double daysToNext;
};

// Prices, accrued interest and coupon periods as a spreadsheet's PRICE, COUPPCD,
// COUPNCD, COUPNUM, COUPDAYBS, COUPDAYS and COUPDAYSNC give them; durations
// computed apart from the code, from those periods, as each payment's time
// from the settlement weighted by its present value, and the modified one as
// -dP/dy / P of the price (with one coupon left, the simple-interest price's:
// differentiated in 40-digit arithmetic, mpmath).
const Case cases[] = {
    {"2008-02-15", "2017-11-15", 5.75, 6.5, 2, DayBasis::us30360, 94.6343616213221, 1.4375, 7.4164846963505733,
     7.1830360255211367, "2007-11-15", "2008-05-15", 20, 90, 180, 90},
    {"2008-02-15", "2016-11-15", 5.75, 6.5, 2, DayBasis::us30360, 95.042874399392019, 1.4375, 6.8423878065556449,
     6.6270099821362178, "2007-11-15", "2008-05-15", 18, 90, 180, 90},
    {"2018-07-01", "2048-01-01", 8, 9, 2, DayBasis::actualActual, 89.716633485037477, 0, 10.919145281591925,
     10.448942853198016, "2018-07-01", "2019-01-01", 59, 0, 184, 184},
    {"2024-01-31", "2025-02-28", 5.5, 2, 1, DayBasis::us30360, 103.70079803593721, 5.0569444444444445,
     1.0300650506505065, 1.0098676967161828, "2023-02-28", "2024-02-29", 2, 331, 360, 29},
    {"2024-01-31", "2025-02-28", 8, 0.5, 1, DayBasis::actualActual, 108.05094592818023, 7.3661202185792352,
     1.0099485197303362, 1.0049239002291903, "2023-02-28", "2024-02-29", 2, 337, 366, 29},
    {"2024-01-31", "2025-02-28", 0, 15, 1, DayBasis::actual360, 85.983003474112067, 0, 1.0805555555555555,
     0.93961352657004837, "2023-02-28", "2024-02-29", 2, 337, 360, 29},
    {"2024-01-31", "2025-02-28", 0, 4.75, 1, DayBasis::actual365, 95.114053199393027, 0, 1.0794520547945206,
     1.0305031549351031, "2023-02-28", "2024-02-29", 2, 337, 365, 29},
    {"2024-01-31", "2025-02-28", 0, 0.5, 2, DayBasis::actualActual, 99.462289373472444, 0, 1.0796703296703296,
     1.0769778849579348, "2023-08-31", "2024-02-29", 3, 153, 182, 29},
    {"2024-01-31", "2025-02-28", 8, 7, 2, DayBasis::actual360, 100.96977663024073, 3.3999999999999999,
     1.0240298214877468, 0.98940079370796796, "2023-08-31", "2024-02-29", 3, 153, 180, 29},
    {"2024-01-31", "2025-02-28", 0, 2, 2, DayBasis::actual365, 97.874728055321498, 0, 1.0794520547945206,
     1.0687644106876442, "2023-08-31", "2024-02-29", 3, 153, 182.5, 29},
    {"2024-01-31", "2025-02-28", 12.25, 0.5, 4, DayBasis::actualActual, 112.64365087269776, 2.0865384615384617,
     1.0130474636372027, 1.0117827352181801, "2023-11-30", "2024-02-29", 5, 62, 91, 29},
    {"2024-01-31", "2025-02-28", 3, 15, 4, DayBasis::actual360, 88.220290289674963, 0.51666666666666672,
     1.0604160403281333, 1.0220877497138634, "2023-11-30", "2024-02-29", 5, 62, 90, 29},
    {"2024-01-31", "2025-02-28", 0, 15, 4, DayBasis::actual365, 85.30341682480983, 0, 1.0794520547945206,
     1.040435715464598, "2023-11-30", "2024-02-29", 5, 62, 91.25, 29},
    {"2024-01-31", "2026-08-31", 12.25, 0.5, 1, DayBasis::european30360, 130.07688271221124, 5.104166666666667,
     2.3127150261362877, 2.3012089812301371, "2023-08-31", "2024-08-31", 3, 150, 360, 210},
    {"2024-01-31", "2024-12-31", 3, 7, 1, DayBasis::us30360, 96.539350039154272, 0.25, 0.91666666666666652,
     0.86139389193422083, "2023-12-31", "2024-12-31", 1, 30, 360, 330},
    {"2024-01-31", "2024-12-31", 8, 7, 1, DayBasis::actualActual, 100.819387296222, 0.67759562841530052,
     0.91530054644808745, 0.86018744383104378, "2023-12-31", "2024-12-31", 1, 31, 366, 335},
    {"2024-01-31", "2024-12-31", 0, 2, 1, DayBasis::actual360, 98.1728933733297, 0, 0.93055555555555558,
     0.91355331333515135, "2023-12-31", "2024-12-31", 1, 31, 360, 335},
    {"2024-01-31", "2024-12-31", 8, 7, 1, DayBasis::actual365, 100.80078993259124, 0.67945205479452053,
     0.9178082191780822, 0.8624018535204016, "2023-12-31", "2024-12-31", 1, 31, 365, 335},
    {"2024-01-31", "2024-12-31", 12.25, 4.75, 1, DayBasis::european30360, 106.54554718173954, 1.0208333333333333,
     0.91666666666666663, 0.87841884607706129, "2023-12-31", "2024-12-31", 1, 30, 360, 330},
    {"2024-01-31", "2024-12-31", 3, 7, 2, DayBasis::us30360, 96.503768765037492, 0.25, 0.90913409831558356,
     0.87839043315515331, "2023-12-31", "2024-06-30", 2, 30, 180, 150},
    {"2024-01-31", "2024-12-31", 3, 0.5, 2, DayBasis::european30360, 102.28331617674897, 0.25, 0.9093671751432999,
     0.90709942657685783, "2023-12-31", "2024-06-30", 2, 30, 180, 150},
    {"2024-01-31", "2024-12-31", 3, 2, 4, DayBasis::us30360, 100.90565687691975, 0.25, 0.90561882951275396,
     0.90111326319677021, "2023-12-31", "2024-03-31", 4, 30, 90, 60},
    {"2024-01-31", "2024-12-31", 5.5, 4.75, 4, DayBasis::european30360, 100.66706714470166, 0.45833333333333331,
     0.89658893423882324, 0.88606688992101112, "2023-12-31", "2024-03-31", 4, 30, 90, 60},
    {"2024-02-15", "2024-05-15", 5, 6, 2, DayBasis::us30360, 99.735221674876847, 1.25, 0.25, 0.24630541871921182,
     "2023-11-15", "2024-05-15", 1, 90, 180, 90},
    {"2024-02-29", "2028-02-29", 8, 7, 1, DayBasis::us30360, 103.38721125646393, 0, 3.5847135377019859,
     3.350199567945781, "2024-02-29", "2025-02-28", 4, 0, 360, 360},
    {"2024-02-29", "2028-02-29", 0, 0.5, 2, DayBasis::actualActual, 98.022313781369817, 0, 4, 3.9900249376558605,
     "2024-02-29", "2024-08-31", 8, 0, 184, 184},
    {"2024-02-29", "2028-02-29", 8, 2, 4, DayBasis::actualActual, 123.00988753457793, 0, 3.525749219412297,
     3.5082081785196988, "2024-02-29", "2024-05-31", 16, 0, 92, 92},
    {"2023-02-28", "2025-02-28", 12.25, 2, 1, DayBasis::us30360, 119.90099961553248, 0, 1.8998356647561023,
     1.8625839850550023, "2023-02-28", "2024-02-29", 2, 0, 360, 360},
    {"2023-02-28", "2025-02-28", 8, 2, 2, DayBasis::actualActual, 111.70589665515512, 0, 1.8943389838288878,
     1.8755831523058295, "2023-02-28", "2023-08-31", 4, 0, 184, 184},
    {"2023-02-28", "2025-02-28", 3, 15, 4, DayBasis::actualActual, 79.591613417114658, 0, 1.9408166514260594,
     1.8706666519769246, "2023-02-28", "2023-05-31", 8, 0, 92, 92},
    {"2024-05-15", "2031-03-15", 0, 7, 1, DayBasis::us30360, 62.98118859564871, 0, 6.8333333333333339,
     6.3862928348909662, "2024-03-15", "2025-03-15", 7, 60, 360, 300},
    {"2024-05-15", "2031-03-15", 12.25, 2, 2, DayBasis::us30360, 165.15594997109685, 2.0416666666666665,
     5.2413639999335233, 5.1894693068648747, "2024-03-15", "2024-09-15", 14, 60, 180, 120},
    {"2024-05-15", "2031-03-15", 5.5, 0.5, 4, DayBasis::us30360, 133.5687663952915, 0.91666666666666663,
     5.8779213763708444, 5.8705831474365491, "2024-03-15", "2024-06-15", 28, 60, 90, 30},
    {"2024-08-31", "2034-11-30", 12.25, 15, 1, DayBasis::us30360, 85.880452757121418, 9.1875, 5.4980618094656171,
     4.780923312578798, "2023-11-30", "2024-11-30", 11, 270, 360, 90},
    {"2024-08-31", "2034-11-30", 3, 2, 2, DayBasis::us30360, 109.22427296598553, 0.75, 8.9104628700437605,
     8.8222404653898625, "2024-05-31", "2024-11-30", 21, 90, 180, 90},
    {"2024-08-31", "2034-11-30", 12.25, 2, 4, DayBasis::us30360, 194.77993423056003, 0, 7.2408214076174602,
     7.2047974205148861, "2024-08-31", "2024-11-30", 41, 0, 90, 90},
    {"2023-06-15", "2044-01-15", 5.5, 2, 1, DayBasis::us30360, 158.56938443920774, 2.2916666666666665,
     14.294248089220474, 14.013968714922033, "2023-01-15", "2024-01-15", 21, 150, 360, 210},
    {"2023-06-15", "2044-01-15", 5.5, 7, 2, DayBasis::us30360, 83.764181029430219, 2.2916666666666665,
     11.468969680148676, 11.081130125747514, "2023-01-15", "2023-07-15", 42, 150, 180, 30},
    {"2023-06-15", "2044-01-15", 3, 15, 4, DayBasis::us30360, 23.858247594680904, 0.5, 8.6687784464365265,
     8.3554491049990602, "2023-04-15", "2023-07-15", 83, 60, 90, 30},
};

// Leaves the redemption at its default and takes neither yield nor price, so the same terms serve
// both directions of the calculation.
DatedBondTerms termsOf(const Case& c) {
  DatedBondTerms terms;
  terms.settlement = day(c.settlement);
  terms.maturity = day(c.maturity);
  terms.couponPercent = c.coupon;
  terms.perYear = c.perYear;
  terms.basis = c.basis;
  return terms;
}

// Labels a failure inside the loops, where the line number alone would not tell which case failed.
// The first operand is made a std::string because two C strings cannot be added.
std::string nameOf(const Case& c) {
  return std::string(c.settlement) + " to " + c.maturity + ", " + std::to_string(c.perYear) + " a year, " +
         std::string(dayBasisName(c.basis));
}

void expectFigures(const DatedBondFigures& f, const Case& c) {
  // The tolerance grows with the expected value but never falls below 1e-10, so an expected
  // accrued interest of 0 still has room for rounding. For a price of 94.63 it is about 9.6e-9.
  const auto close = [](double expected) { return 1e-10 * (1 + std::abs(expected)); };
  EXPECT_NEAR(f.cleanPrice, c.clean, close(c.clean));
  EXPECT_NEAR(f.accrued, c.accrued, close(c.accrued));
  // The table holds no dirty price; it is the clean price plus the accrued interest, 94.634 +
  // 1.4375 = 96.072 in the first case.
  EXPECT_NEAR(f.dirtyPrice, c.clean + c.accrued, close(c.clean));
  EXPECT_NEAR(f.macaulayYears, c.macaulay, close(c.macaulay));
  EXPECT_NEAR(f.modifiedYears, c.modified, close(c.modified));
  // Dates and day counts are compared exactly. Fractions such as 182.5 and 91.25 have exact binary
  // values, so no tolerance is needed.
  EXPECT_EQ(isoDate(f.period.previous), c.previous);
  EXPECT_EQ(isoDate(f.period.next), c.next);
  EXPECT_EQ(f.period.couponsLeft, c.couponsLeft);
  EXPECT_EQ(f.period.daysFromPrevious, c.daysFromPrevious);
  EXPECT_EQ(f.period.daysInPeriod, c.daysInPeriod);
  EXPECT_EQ(f.period.daysToNext, c.daysToNext);
}

TEST(DatedBond, PricesAtAYieldAsSpreadsheetsDo) {
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c));
    const DatedBondFigures figures = bondAtYield(termsOf(c), c.yield);
    // The yield given must come back unchanged in the figures, not recomputed from the price.
    EXPECT_EQ(figures.yieldPercent, c.yield);
    expectFigures(figures, c);
  }
}

TEST(DatedBond, FindsTheYieldThatGivesAPrice) {
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c));
    const DatedBondFigures figures = bondAtPrice(termsOf(c), c.clean);
    EXPECT_NEAR(figures.yieldPercent, c.yield, 1e-7);
    // Finding the yield is not enough: the price, durations and period reported with it must agree
    // with the table as closely as when the yield was given.
    expectFigures(figures, c);
  }
  // A spreadsheet's YIELD of a published price.
  DatedBondTerms terms;
  terms.settlement = day("2008-02-15");
  terms.maturity = day("2016-11-15");
  terms.couponPercent = 5.75;
  // This is the table's second bond with its price cut to 95.04287. The price falls by about 6.39
  // for each point of yield, so the 0.0000044 cut off raises the yield by about 0.0000007 above
  // 6.5.
  EXPECT_NEAR(bondAtPrice(terms, 95.04287).yieldPercent, 6.5000006880754611, 1e-8);
  // Far from par both ways, and with one coupon left (simple interest).
  terms.maturity = day("2017-11-15");
  // Close to the highest price that a yield above 0 can give: the 20 coupons of 2.875 and the
  // redemption of 100 total 157.5, or 156.0625 after the accrued interest. That is why the yield
  // is so small.
  EXPECT_NEAR(bondAtPrice(terms, 150).yieldPercent, 0.49153808684318057, 1e-8);
  EXPECT_NEAR(bondAtPrice(terms, 15).yieldPercent, 43.538991577416842, 1e-8);
}

TEST(DatedBond, RedeemsAtTheValueGiven) {
  DatedBondTerms terms;
  terms.settlement = day("2008-02-15");
  terms.maturity = day("2017-11-15");
  terms.couponPercent = 5.75;
  terms.redemption = 105;
  // The table's first bond with 5 more at maturity. Those 5 are discounted over 19.5 half-years at
  // 3.25 %, which adds 2.68 to the price of 94.634; the coupons do not change with the redemption.
  EXPECT_NEAR(bondAtYield(terms, 6.5).cleanPrice, 97.314232244166989, 1e-9);
  terms.settlement = day("2024-05-15");
  terms.maturity = day("2024-09-15");
  terms.couponPercent = 6;
  terms.redemption = 102;
  // Quarterly dates counted back from 15 September include 15 June, so two coupons of 1.5 are
  // still to come and the compound formula applies, not the simple-interest one for a last coupon.
  terms.perYear = 4;
  terms.basis = DayBasis::actualActual;
  EXPECT_NEAR(bondAtYield(terms, 5).cleanPrice, 102.29439884044577, 1e-9);
  EXPECT_NEAR(bondAtPrice(terms, 99.5).yieldPercent, 13.487857852845254, 1e-8);
}

// Under the 30/360 bases the days to the next coupon are the rest of the
// period, so the two parts make the whole; a spreadsheet's COUPDAYSNC counts
// 29 here (30/360 from the 31st to 29 February) and its PRICE follows it.
TEST(DatedBond, SplitsAThirtyDayPeriodIntoPartsThatMakeTheWhole) {
  DatedBondTerms terms;
  terms.settlement = day("2024-01-31");
  terms.maturity = day("2025-02-28");
  terms.couponPercent = 5.5;
  const DatedBondFigures figures = bondAtYield(terms, 7);
  EXPECT_EQ(figures.period.daysFromPrevious, 150);
  EXPECT_EQ(figures.period.daysToNext, 30);
  EXPECT_NEAR(figures.cleanPrice, 98.454269514633110, 1e-9);
  // The half-yearly coupon of 2.75 times 150 / 180. The day split feeds the accrued interest as
  // well as the discounting, so a wrong count would show in the price too.
  EXPECT_NEAR(figures.accrued, 2.2916666666666665, 1e-12);
  EXPECT_NEAR(figures.macaulayYears, 1.0430817351490110, 1e-10);
  EXPECT_NEAR(figures.modifiedYears, 1.0078084397574985, 1e-10);
}

// The coupons fall on the maturity's day of the month, or the month's last
// day when that is shorter or the maturity is a last day; the settlement lies
// in the period they bound, whatever the months between.
TEST(CouponPeriod, BoundsTheSettlementWithCouponDatesOfTheMaturity) {
  struct DateCase {
    const char* date;
    const char* sixMonthsBack;
    const char* twoYearsOn;  // none past 9999, which has no date to write
  };
  // Each row pins one side of the month-end rule. 28 February 2025 is a last day, so six months
  // back is 31 August, not the 28th. 30 August is not a last day, so it stays on the 30th where it
  // can, yet six months back it is cut to 29 February.
  const DateCase dates[] = {{"2017-11-15", "2017-05-15", "2019-11-15"}, {"2025-02-28", "2024-08-31", "2027-02-28"},
                            {"2024-02-29", "2023-08-31", "2026-02-28"}, {"2024-08-31", "2024-02-29", "2026-08-31"},
                            {"2024-08-30", "2024-02-29", "2026-08-30"}, {"2024-03-31", "2023-09-30", "2026-03-31"},
                            {"2024-01-01", "2023-07-01", "2026-01-01"}, {"1900-06-30", "1899-12-31", "1902-06-30"},
                            {"9999-12-31", "9999-06-30", nullptr}};
  for (const DateCase& c : dates) {
    SCOPED_TRACE(c.date);
    // The last two arguments are the months in a step and the signed number of steps, so 6 and -1
    // go back half a year, while 12 and 2 go on two years.
    EXPECT_EQ(isoDate(couponDateFrom(day(c.date), 6, -1)), c.sixMonthsBack);
    if (c.twoYearsOn) {
      EXPECT_EQ(isoDate(couponDateFrom(day(c.date), 12, 2)), c.twoYearsOn);
    }
  }
  // Chosen for the month-end rule: last days of February in a leap and a common year, last days of
  // 31-day months, a 30th that February cuts short, and a first of the month that needs no
  // adjustment.
  const char* maturities[] = {"2024-02-29", "2025-02-28", "2024-08-31", "2030-05-30", "2031-01-31", "2040-12-01"};
  for (const char* maturity : maturities) {
    for (const int perYear : {1, 2, 4}) {
      // Every settlement from before the first coupon period to its last day.
      for (int settlement = day("2023-01-01"); settlement < day(maturity); settlement += 1) {
        DatedBondTerms terms;
        terms.settlement = settlement;
        terms.maturity = day(maturity);
        terms.perYear = perYear;
        const CouponPeriod period = couponPeriod(terms);
        // Divides evenly for the frequencies tried here: 12, 6 and 3 months.
        const int months = 12 / perYear;
        // A settlement on a coupon date opens the new period, so the previous date may equal it
        // but the next one must be later. ASSERT ends the test at the first failure, since one
        // mistake could otherwise repeat for thousands of days.
        ASSERT_LE(period.previous, settlement) << isoDate(settlement) << " " << maturity << " " << perYear;
        ASSERT_GT(period.next, settlement) << isoDate(settlement) << " " << maturity << " " << perYear;
        // Both bounds are counted from the maturity, not from each other. Stepping on from a
        // shortened date would drift: 30 August goes back to 29 February, a last day, from which
        // six months on would be 31 August. With one coupon left, the next date is zero steps
        // away, the maturity itself.
        ASSERT_EQ(period.previous, couponDateFrom(terms.maturity, months, -period.couponsLeft));
        ASSERT_EQ(period.next, couponDateFrom(terms.maturity, months, 1 - period.couponsLeft));
      }
    }
  }
}

TEST(DatedBond, RefusesTermsItCannotValue) {
  DatedBondTerms terms;
  terms.settlement = day("2008-02-15");
  terms.maturity = day("2017-11-15");
  terms.couponPercent = 5.75;
  // Turns a refusal into "field: reason" so that one comparison checks both. Only InputRefused is
  // caught; another exception leaves the lambda and fails the test.
  const auto refusal = [&](const DatedBondTerms& t, double yield) {
    try {
      bondAtYield(t, yield);
    } catch (const InputRefused& e) {
      return e.refusal.field + ": " + e.refusal.reason;
    }
    return std::string("no refusal");
  };
  // Each variant starts from a copy of the valid terms and spoils one of them, so the refusal can
  // only come from that one.
  DatedBondTerms late = terms;
  late.settlement = day("2018-01-02");
  EXPECT_EQ(refusal(late, 6.5), "settlement: 2018-01-02 is not before the maturity, 2017-11-15");
  late.settlement = late.maturity;
  EXPECT_EQ(refusal(late, 6.5), "settlement: 2017-11-15 is not before the maturity, 2017-11-15");
  DatedBondTerms thrice = terms;
  thrice.perYear = 3;
  EXPECT_EQ(refusal(thrice, 6.5), "per-year: 3 is not 1, 2 or 4");
  DatedBondTerms negative = terms;
  negative.couponPercent = -1;
  EXPECT_EQ(refusal(negative, 6.5), "coupon: -1 is below 0");
  DatedBondTerms nothing = terms;
  nothing.redemption = 0;
  EXPECT_EQ(refusal(nothing, 6.5), "redemption: 0 is not above 0");
  // With two coupons a year, -200 % is exactly -100 % a period. The discount factor's base is then
  // 0, which cannot be divided by, so the limit itself is refused too.
  EXPECT_EQ(refusal(terms, -200), "yield: -200 is -100 % a coupon period or less");
  EXPECT_THROW(bondAtYield(terms, std::nan("")), InputRefused);
  EXPECT_THROW(bondAtPrice(terms, 0), InputRefused);
  DatedBondTerms zero = terms;
  zero.couponPercent = 0;
  // The bond pays a single 100 after 19.5 periods, so this price would need growth of about 10^15
  // in each period.
  EXPECT_THROW(bondAtPrice(zero, 1e-300), NoSolution);  // a yield above 10,000 % a period
  DatedBondTerms early = terms;
  early.settlement = dateValue("1/10/1753");
  early.maturity = dateValue("3/1/1760");
  // Half-yearly dates from 1 March put the coupon before 10 January 1753 on 1 September 1752.
  EXPECT_THROW(bondAtYield(early, 5), InputRefused);  // its last coupon fell before 1753
}

}  // namespace
}  // namespace pvns::bond_dates_test
