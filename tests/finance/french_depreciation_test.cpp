/*
 * Runs assets through frenchSchedule and checks each listed period's number, charge and closing
 * book value against fixed spreadsheet figures, then checks which field and reason a refused asset
 * reports. The table holds dates as ISO text, and the tests turn them into day numbers just before
 * building the terms. Book values are not tabulated: they follow from the cost less the expected
 * charges so far.
 */
#include "finance/french_depreciation.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns::french_depreciation_test {
namespace {

// std::get throws std::bad_variant_access when the reading holds another alternative, so a
// mistyped date fails the test instead of passing on a wrong day number.
int day(const char* iso) { return std::get<int>(readDateIsoOrScreen(iso)); }

struct Case {
  const char* name;
  FrenchMethod method;
  // The rate fixes the life as 100 / ratePercent, and for the degressive method the life picks a
  // coefficient that multiplies the rate. At 30 % the life is 3.33 years and the coefficient 1.5,
  // so a cost of 1000 is charged 1000 x 30 % x 1.5 = 450 for a full first period.
  double cost, salvage, ratePercent;
  const char* purchased;
  const char* firstPeriodEnd;
  // The basis decides how long the first period is. From 2008-08-19 to 2008-12-31 there are 134
  // actual days, but 132 on the US 30/360, which keeps the 31st after a start on the 19th, and 131
  // on the European, which turns it into the 30th.
  DayBasis basis;
  // A linear list starts with a part period and ends with what is left above the salvage: 2400 x
  // 15 % = 360 a year, 360 x 134 / 366 = 131.80 first, and 2100 - 131.80 - 5 x 360 = 168.20 last.
  // Degressive charges are whole units taken on the remaining book value.
  std::vector<double> charges;  // periods 0, 1, ...; the schedule ends after the last
};

// AMORLINC and AMORDEGRC of a spreadsheet (gnumeric), period by period.
const Case cases[] = {
    {"linear, the published example",
     FrenchMethod::linear,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::actualActual,
     {131.80327868852459017, 360, 360, 360, 360, 360, 168.19672131147540983}},
    {"linear on 30/360",
     FrenchMethod::linear,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::us30360,
     {132.00000000000000001, 360, 360, 360, 360, 360, 168}},
    {"linear on actual/365",
     FrenchMethod::linear,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::actual365,
     {132.16438356164383562, 360, 360, 360, 360, 360, 167.83561643835616438}},
    {"linear on the European 30/360",
     FrenchMethod::linear,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::european30360,
     {131.00000000000000001, 360, 360, 360, 360, 360, 169}},
    {"linear, a short last period",
     FrenchMethod::linear,
     1000,
     100,
     30,
     "2020-03-01",
     "2020-12-31",
     DayBasis::us30360,
     {250, 300, 300, 50}},
    {"degressive, the published example",
     FrenchMethod::degressive,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::actualActual,
     {330, 776, 485, 303, 190, 158}},
    {"degressive on actual/360",
     FrenchMethod::degressive,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::actual360,
     {335}},
    {"degressive on the European 30/360, a tie away from zero",
     FrenchMethod::degressive,
     2400,
     300,
     15,
     "2008-08-19",
     "2008-12-31",
     DayBasis::european30360,
     {328}},
    {"degressive, a life of 2 years: coefficient 1",
     FrenchMethod::degressive,
     1000,
     100,
     50,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {500, 250}},
    {"a life of 2.5 years: 1",
     FrenchMethod::degressive,
     1000,
     100,
     40,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {400, 240}},
    {"a life of 3.3 years: 1.5",
     FrenchMethod::degressive,
     1000,
     100,
     30,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {450}},
    {"a life of 4 years: 1.5",
     FrenchMethod::degressive,
     1000,
     100,
     25,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {375, 234}},
    {"a life of 5 years: 2",
     FrenchMethod::degressive,
     1000,
     100,
     20,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {400, 240}},
    {"a life of 5.6 years: 2",
     FrenchMethod::degressive,
     1000,
     100,
     18,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {360}},
    {"a life of 10 years: 2.5",
     FrenchMethod::degressive,
     1000,
     100,
     10,
     "2020-01-01",
     "2020-12-31",
     DayBasis::us30360,
     {250, 188}},
};

TEST(FrenchDepreciation, IsASpreadsheetsAmorlincAndAmordegrcPeriodByPeriod) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FrenchSchedule schedule = frenchSchedule({.cost = c.cost,
                                                    .salvage = c.salvage,
                                                    .ratePercent = c.ratePercent,
                                                    .purchased = day(c.purchased),
                                                    .firstPeriodEnd = day(c.firstPeriodEnd),
                                                    .basis = c.basis,
                                                    .method = c.method});
    // A list of one or two is the first periods only; the longer ones are whole schedules.
    const bool whole = c.charges.size() > 2 || c.method == FrenchMethod::linear;
    // A new degressive case with three or more charges must therefore list its entire schedule, or
    // the size check fails.
    if (whole) {
      ASSERT_EQ(schedule.rows.size(), c.charges.size());
    } else {
      // Stops the test when there are too few rows, because the loop below indexes rows without a
      // bounds check.
      ASSERT_GE(schedule.rows.size(), c.charges.size());
    }
    // Sums the expected charges, not the computed ones, so a wrong charge cannot hide itself in
    // the book value check. The degressive published example ends at 2400 - 2242 = 158, under its
    // salvage of 300.
    double accumulated = 0;
    for (std::size_t k = 0; k < c.charges.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(schedule.rows[k].period, static_cast<int>(k));
      // The added 1 keeps the tolerance from shrinking to nothing for small charges; for large
      // ones it is in effect relative.
      EXPECT_NEAR(schedule.rows[k].depreciation, c.charges[k], 1e-9 * (1 + c.charges[k]));
      accumulated += c.charges[k];
      EXPECT_NEAR(schedule.rows[k].bookValue, c.cost - accumulated, 1e-9 * c.cost);
    }
  }
}

TEST(FrenchDepreciation, RefusesWhatItCannotDepreciate) {
  // A valid asset; each copy below spoils one value, so the refusal can only be about that field.
  const FrenchTerms asset{.cost = 2400,
                          .salvage = 300,
                          .ratePercent = 15,
                          .purchased = day("2008-08-19"),
                          .firstPeriodEnd = day("2008-12-31"),
                          .basis = DayBasis::actualActual,
                          .method = FrenchMethod::linear};
  FrenchTerms noCost = asset;
  noCost.cost = 0;
  FrenchTerms negativeSalvage = asset;
  negativeSalvage.salvage = -1;
  FrenchTerms salvageAboveCost = asset;
  // One above the cost of 2400, close to the limit.
  salvageAboveCost.salvage = 2401;
  FrenchTerms noRate = asset;
  noRate.ratePercent = 0;
  FrenchTerms boughtAfter = asset;
  boughtAfter.purchased = day("2009-01-01");
  // The other refused terms are linear; this one puts the date check through the degressive
  // method.
  boughtAfter.method = FrenchMethod::degressive;
  const struct {
    FrenchTerms terms;
    const char* field;
    const char* reason;
  } refusals[] = {
      {noCost, "cost", "0 is not above 0"},
      {negativeSalvage, "salvage", "-1 is below 0"},
      {salvageAboveCost, "salvage", "2401 is above the cost 2400"},
      {noRate, "rate", "0 is not above 0"},
      {boughtAfter, "purchased", "2009-01-01 is after the end of the first period, 2008-12-31"},
  };
  for (const auto& r : refusals) {
    try {
      frenchSchedule(r.terms);
      // Reached only if nothing was thrown. The failure is recorded without leaving the loop, so
      // the remaining refusals are still tried.
      ADD_FAILURE() << "no refusal: " << r.reason;
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, r.field);
      EXPECT_EQ(e.refusal.reason, r.reason);
    }
  }
}

}  // namespace
}  // namespace pvns::french_depreciation_test
