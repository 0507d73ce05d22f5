/*
 * Checks the price, yield, accrued interest and modified duration of bonds whose first or last
 * coupon period has an irregular length. Each table row keeps its dates as text; termsOf turns
 * them into bond terms, while the yield or price to work from is passed separately. A row is
 * priced at its yield, solved back from its price, and its duration is compared with a slope
 * measured between two nearby prices. Further tests cover the reported period, settlement after
 * the odd period has ended, and refused dates and prices.
 */
#include "finance/odd_coupon.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns::odd_coupon_test {
namespace {

// std::get throws when the variant holds something other than a day number, so a mistyped date in
// a row breaks the test instead of pricing a wrong day.
int day(const char* iso) { return std::get<int>(readDateIsoOrScreen(iso)); }

std::optional<int> dayOrNone(const char* iso) {
  if (iso == nullptr) return std::nullopt;
  return day(iso);
}

struct Case {
  const char* name;
  const char* settlement;
  const char* maturity;
  const char* issue;  // with first, an odd first period; else `last` is the last coupon
  // Quasi-coupon dates step back from here past the issue. With two coupons a year and 2009-03-01
  // they are 2008-09-01, 2008-03-01 and 2007-09-01, so an issue on 2008-02-15 gives a first period
  // that touches three half-years.
  const char* first;
  const char* last;
  double coupon;
  int perYear;
  // A row's price holds only for its own basis: the same dates, coupon and yield give 108.61758
  // under us30360 but 108.61723 under actual360.
  DayBasis basis;
  // Yield and clean form a pair: each is the input of one check and the expected result of the
  // other, so they have to be changed together.
  double yield;
  double clean;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

OddCouponTerms termsOf(const Case& c) {
  OddCouponTerms terms;
  terms.bond.settlement = day(c.settlement);
  terms.bond.maturity = day(c.maturity);
  terms.bond.couponPercent = c.coupon;
  terms.bond.perYear = c.perYear;
  terms.bond.basis = c.basis;
  terms.issue = dayOrNone(c.issue);
  terms.firstCoupon = dayOrNone(c.first);
  terms.lastCoupon = dayOrNone(c.last);
  return terms;
}

// The published worked examples of the odd-period price and yield, then
// prices an independent spreadsheet engine (gnumeric's ODDFPRICE, ODDLPRICE,
// ODDFYIELD and ODDLYIELD) gives.
const Case cases[] = {
    {"PublishedOddFirstPrice", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 7.85, 2,
     DayBasis::actualActual, 6.25, 113.597717474078838},
    {"PublishedOddFirstYield", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 5.75, 2,
     DayBasis::us30360, 7.724554159781738775, 84.5},
    {"PublishedOddLastPrice", "2008-02-07", "2008-06-15", nullptr, nullptr, "2007-10-15", 3.75, 2, DayBasis::us30360,
     4.05, 99.878286014721345959},
    {"PublishedOddLastYield", "2008-04-20", "2008-06-15", nullptr, nullptr, "2007-12-24", 3.75, 2, DayBasis::us30360,
     4.519223562916898, 99.875},
    {"ShortFirst", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 7, 2, DayBasis::us30360, 6,
     108.61758000571740922},
    {"ShortFirstActualDaysOver360", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 7, 2,
     DayBasis::actual360, 6, 108.617231920186990995},
    {"ShortFirstActualDaysOver365", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 7, 2,
     DayBasis::actual365, 6, 108.61558684094562223},
    {"LongFirstOfTwoQuartersSettledInTheEarlier", "2008-11-11", "2021-03-01", "2008-10-15", "2009-03-01", nullptr, 7, 4,
     DayBasis::actualActual, 6, 108.64463536837393541},
    {"LongFirstOfThreeHalfYears", "2008-11-11", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7, 2,
     DayBasis::us30360, 6, 108.53403947841703428},
    {"LongFirstQuarterly", "2008-11-11", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7, 4,
     DayBasis::actualActual, 6, 108.56122656222742914},
    {"LongFirstSettledTwoQuasiPeriodsBeforeTheCoupon", "2008-05-11", "2021-03-01", "2008-02-15", "2009-03-01", nullptr,
     7, 2, DayBasis::actualActual, 6, 108.72397752527398991},
    {"SettledOnAQuasiCouponDate", "2008-09-01", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7, 2,
     DayBasis::us30360, 6, 108.595570609393054506},
    {"SettledOnAQuasiCouponDateActualDaysOver365", "2008-09-01", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7,
     2, DayBasis::actual365, 6, 108.59479308673848359},
    {"MonthEndsTheDayAfter29February", "2008-03-01", "2020-08-31", "2007-12-15", "2008-08-31", nullptr, 7, 2,
     DayBasis::european30360, 6, 108.66273897557387912},
    {"SettledOn29February", "2008-02-29", "2018-08-31", "2007-11-30", "2008-08-31", nullptr, 7, 2, DayBasis::us30360, 6,
     107.658020856623058745},
    {"ALongFirstYear", "2023-01-10", "2030-06-30", "2022-11-20", "2024-06-30", nullptr, 7, 1, DayBasis::actualActual, 6,
     105.669413717975773134},
    {"LongFirstAYield", "2008-11-11", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7, 2, DayBasis::us30360,
     7.299192257110698072, 97.5},
    {"LongFirstOnAQuasiCouponDateAYield", "2008-09-01", "2021-03-01", "2008-02-15", "2009-03-01", nullptr, 7, 4,
     DayBasis::actualActual, 7.286178268747809674, 97.5},
    {"ShortLast", "2008-02-07", "2008-06-15", nullptr, nullptr, "2007-10-15", 5, 2, DayBasis::us30360, 4,
     100.32875645145583795},
    {"LastYearlyCoupons", "2008-02-07", "2008-06-15", nullptr, nullptr, "2007-10-15", 5, 1, DayBasis::actualActual, 4,
     100.325717864594651144},
    {"ShortLastActualDaysOver360", "2008-04-20", "2008-06-15", nullptr, nullptr, "2007-12-24", 5, 2,
     DayBasis::actual360, 4, 100.14445916764821359},
    {"LongLastOver29February", "2008-02-29", "2009-01-31", nullptr, nullptr, "2007-08-31", 5, 1, DayBasis::actualActual,
     4, 100.800696260581799414},
    {"LongLastAtMonthEnds", "2008-02-29", "2009-01-31", nullptr, nullptr, "2007-08-31", 5, 2, DayBasis::european30360,
     4, 100.7986386477571774},
    {"LastActualDaysOver365", "2008-03-15", "2008-11-30", nullptr, nullptr, "2007-11-30", 5, 2, DayBasis::actual365, 4,
     100.65236715539953775},
    {"LongLastAYield", "2008-02-29", "2009-01-31", nullptr, nullptr, "2007-08-31", 5, 1, DayBasis::actualActual,
     5.882910883215486643, 99.1},
};

class OddCouponCase : public testing::TestWithParam<Case> {};

TEST_P(OddCouponCase, PriceAtTheYieldAndYieldAtThePrice) {
  const Case& c = GetParam();
  const OddCouponTerms terms = termsOf(c);
  const DatedBondFigures atYield = oddBondAtYield(terms, c.yield);
  EXPECT_NEAR(atYield.cleanPrice, c.clean, 1e-9 * c.clean);
  EXPECT_DOUBLE_EQ(atYield.dirtyPrice, atYield.cleanPrice + atYield.accrued);
  const DatedBondFigures atPrice = oddBondAtPrice(terms, c.clean);
  EXPECT_NEAR(atPrice.yieldPercent, c.yield, 1e-8);
  // Accrued interest depends on the dates and the coupon, not on the yield, so working from the
  // price must give the same amount almost to the last digit.
  EXPECT_NEAR(atPrice.accrued, atYield.accrued, 1e-12);
}

// The modified duration is how fast the price paid falls as the yield rises.
TEST_P(OddCouponCase, ModifiedDurationIsTheSlopeOfThePrice) {
  const Case& c = GetParam();
  const OddCouponTerms terms = termsOf(c);
  // In percentage points. The error of a central difference grows with the square of the step,
  // while a far smaller step would lose digits when two nearly equal prices are subtracted.
  const double step = 1e-4;
  const double below = oddBondAtYield(terms, c.yield - step).dirtyPrice;
  const double above = oddBondAtYield(terms, c.yield + step).dirtyPrice;
  const DatedBondFigures at = oddBondAtYield(terms, c.yield);
  // Dividing by 100 turns percentage points into a fraction. For a dirty price of 100 and a
  // duration of 8 years the two prices differ by about 0.0016; over 0.000002 that is 800, and over
  // the price it is 8.
  const double slope = -(above - below) / (2 * step / 100) / at.dirtyPrice;
  EXPECT_NEAR(at.modifiedYears, slope, 1e-6 * at.modifiedYears);
}

struct CaseName {
  std::string operator()(const testing::TestParamInfo<Case>& param) const { return param.param.name; }
};

INSTANTIATE_TEST_SUITE_P(Bonds, OddCouponCase, testing::ValuesIn(cases), CaseName{});

TEST(OddFirstPeriod, PeriodRunsFromTheIssueToTheFirstCoupon) {
  // Rows are picked by position here and in later tests, so a row inserted earlier in the table
  // changes which bond they use.
  const DatedBondFigures f = oddBondAtYield(termsOf(cases[0]), 6.25);
  EXPECT_EQ(isoDate(f.period.previous), "2008-10-15");
  EXPECT_EQ(isoDate(f.period.next), "2009-03-01");
  // The coupon on 2009-03-01 plus 24 half-yearly ones up to 2021-03-01.
  EXPECT_EQ(f.period.couponsLeft, 25);
  // Actual days: 16 left in October plus 11 in November.
  EXPECT_EQ(f.period.daysFromPrevious, 27);
  EXPECT_EQ(f.period.daysInPeriod, 137);
}

TEST(OddFirstPeriod, OncePaidTheBondIsARegularOne) {
  Case c = cases[4];
  // This is past the first coupon of 2009-03-01, yet the issue and first coupon stay in the terms.
  // The odd calculation must then agree with bondAtYield, which is given only the plain bond.
  c.settlement = "2009-05-20";
  const OddCouponTerms odd = termsOf(c);
  const DatedBondFigures regular = bondAtYield(odd.bond, 6);
  EXPECT_DOUBLE_EQ(oddBondAtYield(odd, 6).cleanPrice, regular.cleanPrice);
}

struct Refused {
  const char* what;
  Case terms;
  const char* field;
  const char* reason;
};

// Each row breaks a single rule, so the expected field and reason do not depend on the order of
// the checks. Equal dates are refused like reversed ones. The first coupon of 2009-02-01 fails
// because half-year steps back from 2021-03-01 land only on 1 March and 1 September.
const Refused refusals[] = {
    {"issued after the settlement",
     {"", "2008-11-11", "2021-03-01", "2008-12-15", "2009-03-01", nullptr, 7, 2, DayBasis::us30360, 6, 0},
     "issue",
     "2008-12-15 is not before the settlement, 2008-11-11"},
    {"first coupon off the schedule",
     {"", "2008-11-11", "2021-03-01", "2008-10-15", "2009-02-01", nullptr, 7, 2, DayBasis::us30360, 6, 0},
     "first-coupon",
     "2009-02-01 is not a coupon date of the maturity, every 6 months back from 2021-03-01"},
    {"first coupon at the maturity",
     {"", "2008-11-11", "2009-03-01", "2008-10-15", "2009-03-01", nullptr, 7, 2, DayBasis::us30360, 6, 0},
     "first-coupon",
     "2009-03-01 is not before the maturity, 2009-03-01"},
    {"last coupon after the settlement",
     {"", "2008-02-07", "2008-06-15", nullptr, nullptr, "2008-03-15", 5, 2, DayBasis::us30360, 4, 0},
     "last-coupon",
     "2008-03-15 is not before the settlement, 2008-02-07"},
    {"settled at the maturity",
     {"", "2008-06-15", "2008-06-15", nullptr, nullptr, "2007-10-15", 5, 2, DayBasis::us30360, 4, 0},
     "settlement",
     "2008-06-15 is not before the maturity, 2008-06-15"},
};

TEST(OddCouponRefusals, SayWhichDateIsOutOfOrder) {
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.what);
    try {
      oddBondAtYield(termsOf(r.terms), r.terms.yield);
      ADD_FAILURE() << "not refused";
    } catch (const InputRefused& refused) {
      EXPECT_EQ(refused.refusal.field, r.field);
      EXPECT_EQ(refused.refusal.reason, r.reason);
    }
  }
}

TEST(OddCouponRefusals, APriceNotAboveZero) {
  // Row 4 has an odd first period and row 18 an odd last one, so both kinds of bond are tried with
  // a price that has no yield.
  EXPECT_THROW(oddBondAtPrice(termsOf(cases[4]), 0), InputRefused);
  EXPECT_THROW(oddBondAtPrice(termsOf(cases[18]), -1), InputRefused);
}

}  // namespace
}  // namespace pvns::odd_coupon_test
