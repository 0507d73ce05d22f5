/*
 * Checks three related pieces: year fractions and day counts under five bases, the names of those
 * bases, and the reading and writing of dates. Screen-style texts go through dateValue to day
 * numbers, which the counting functions take, so a mistake in dateValue would show up here as a
 * wrong fraction or count. The tables are walked by index along dayBases, which makes the order of
 * that list part of what is checked. Out-of-range day numbers must throw CalculationError, while
 * bad date texts come back as a DateFault value.
 */
#include "finance/day_count.h"

#include <gtest/gtest.h>

#include <string>

#include "finance/date_value.h"
#include "finance/iso_date.h"
#include "numbers/real.h"

namespace pvns::day_count_test {
namespace {

// Year fractions as a spreadsheet's YEARFRAC gives them under its bases 0-4.
TEST(YearFraction, MatchesTheSpreadsheetsUnderEveryBasis) {
  // One row holds a single pair of dates with its fraction under five bases. For 1/31/2024 to
  // 3/1/2024 the 30/360 counts give 31 days, 31/360 = 0.0861, while the 30 actual days give 30/366
  // = 0.0820, 30/360 = 0.0833 and 30/365 = 0.0822.
  struct Case {
    const char* from;
    const char* to;
    double us30360;
    double actualActual;
    double actual360;
    double actual365;
    double european30360;
  };
  // Past one year the actual-actual divisor is an average over the calendar years touched:
  // 2/28/2023 to 2/29/2024 is 366 days over (365 + 366) / 2 = 365.5, or 1.001368.
  const Case cases[] = {
      {"1/31/2024", "3/1/2024", 0.086111111111111111, 0.081967213114754098, 0.083333333333333333, 0.082191780821917808,
       0.086111111111111111},
      // Ends of February.
      {"2/28/2023", "3/31/2023", 0.086111111111111111, 0.084931506849315068, 0.086111111111111111, 0.084931506849315068,
       0.088888888888888889},
      {"2/28/2023", "2/29/2024", 1, 1.0013679890560876, 1.0166666666666667, 1.0027397260273973, 1.0027777777777778},
      {"2/29/2024", "2/28/2025", 1, 0.99726775956284153, 1.0138888888888889, 1, 0.99722222222222222},
      {"2/28/2024", "3/31/2024", 0.091666666666666667, 0.087431693989071038, 0.088888888888888889, 0.087671232876712329,
       0.088888888888888889},
      {"1/30/2024", "3/31/2024", 0.16666666666666667, 0.16666666666666667, 0.16944444444444444, 0.16712328767123288,
       0.16666666666666667},
      // Within a year that holds a 29 February, or ends on one.
      {"3/1/2023", "2/29/2024", 0.99444444444444444, 0.99726775956284153, 1.0138888888888889, 1, 0.99444444444444444},
      {"6/15/2023", "3/1/2024", 0.71111111111111111, 0.71038251366120219, 0.72222222222222222, 0.71232876712328767,
       0.71111111111111111},
      {"12/31/2023", "1/1/2024", 0.0027777777777777778, 0.0027397260273972603, 0.0027777777777777778,
       0.0027397260273972603, 0.0027777777777777778},
      // More than a year: actual-actual over the average of the years spanned.
      {"2/29/2024", "3/1/2025", 1.0027777777777778, 1.0013679890560876, 1.0166666666666667, 1.0027397260273973,
       1.0055555555555556},
      {"1/31/2023", "3/1/2025", 2.0861111111111111, 2.0802919708029197, 2.1111111111111111, 2.0821917808219178,
       2.0861111111111111},
      {"2/29/2020", "2/29/2024", 4, 3.9983579638752053, 4.0583333333333333, 4.0027397260273973, 4},
      {"2/28/1900", "2/29/2024", 124, 124.00067899071316, 125.80833333333333, 124.08493150684932, 124.00277777777778},
      {"1/1/1753", "12/31/2078", 326, 325.99726209172833, 330.74444444444444, 326.21369863013699, 325.99722222222222},
      {"2/28/2023", "2/28/2023", 0, 0, 0, 0, 0},
      // Backwards: the forward fraction negated.
      {"3/31/2024", "1/1/2023", -1.25, -1.2448700410396717, -1.2638888888888889, -1.2465753424657534,
       -1.2472222222222222},
      {"8/31/2024", "2/28/2024", -0.50833333333333333, -0.50546448087431694, -0.51388888888888889, -0.50684931506849315,
       -0.50555555555555556},
  };
  for (const auto& c : cases) {
    const int from = dateValue(c.from);
    const int to = dateValue(c.to);
    // The values must stand in the order of dayBases, since the loop below pairs them by index
    // alone; a basis moved in that list needs its column moved here too.
    const double expected[] = {c.us30360, c.actualActual, c.actual360, c.actual365, c.european30360};
    for (std::size_t k = 0; k < dayBases.size(); ++k) {
      // The tolerance grows with the value but never falls below 1e-15, so a zero fraction can
      // still be compared; at 326 years it is about 3.3e-13.
      EXPECT_NEAR(yearFraction(from, to, dayBases[k]), expected[k], 1e-15 * (1 + std::abs(expected[k])))
          << c.from << " to " << c.to << ", " << dayBasisName(dayBases[k]);
    }
  }
}

// Looks at the numerator by itself, as a whole number of days. From 31 January 2024 the 30/360
// counts take the start as the 30th and reach 1 March after 31 days; the calendar has 29 + 1 = 30.
TEST(BasisDays, CountsThirtyOrActualDays) {
  const int from = dateValue("1/31/2024");
  const int to = dateValue("3/1/2024");
  EXPECT_EQ(basisDays(from, to, DayBasis::us30360), 31);
  EXPECT_EQ(basisDays(from, to, DayBasis::european30360), 31);
  for (const DayBasis actual : {DayBasis::actualActual, DayBasis::actual360, DayBasis::actual365}) {
    EXPECT_EQ(basisDays(from, to, actual), 30);
    // Swapping the dates must only change the sign under the actual bases.
    EXPECT_EQ(basisDays(to, from, actual), -30);
  }
  // Both dates end a February, so both count as the 30th and the result is exactly twelve months
  // of 30 days.
  EXPECT_EQ(basisDays(dateValue("2/28/2023"), dateValue("2/29/2024"), DayBasis::us30360), 360);
  EXPECT_THROW(basisDays(firstDayNumber - 1, 0, DayBasis::actual365), CalculationError);
}

// A basis can be given by name or by its index in dayBases, "0" to "4", so reordering that list
// would change what the numbers mean.
TEST(DayBasisNamed, ReadsTheNamesAndTheSpreadsheetsNumbers) {
  const char* names[] = {"us-30-360", "actual-actual", "actual-360", "actual-365", "european-30-360"};
  for (std::size_t k = 0; k < dayBases.size(); ++k) {
    EXPECT_EQ(dayBasisNamed(names[k]), dayBases[k]);
    EXPECT_EQ(dayBasisNamed(std::to_string(k)), dayBases[k]);
    EXPECT_EQ(dayBasisName(dayBases[k]), names[k]);
  }
  // Matching is exact: a leading zero, capitals, a shortened name, an empty text or a number past
  // 4 gives no basis.
  for (const char* other : {"7", "5", "-1", "00", "", "US-30-360", "30/360", "actual"})
    EXPECT_EQ(dayBasisNamed(other), std::nullopt) << other;
}

// The reader returns either a day number or a DateFault. Asking std::get for the wrong one throws,
// so a date that is unexpectedly refused fails the test as well.
TEST(IsoDate, ReadsBothFormsAndWritesIso) {
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen("2024-02-29")), dateValue("2/29/2024"));
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen(" 2/29/2024 ")), dateValue("2/29/2024"));
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen("02-29-2024")), dateValue("2/29/2024"));
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2023-02-29")), DateFault::noSuchDay);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2/30/2023")), DateFault::noSuchDay);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024-13-01")), DateFault::noSuchDay);
  // The dated calculators' dates: 1900-01-01 to 9999-12-31, past the screens' 2078.
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("1752-12-31")), DateFault::outOfRange);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("1899-12-31")), DateFault::outOfRange);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("12/31/1899")), DateFault::outOfRange);
  // Day number 2 for 1 January 1900 fixes the origin of the numbering at 30 December 1899.
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen("1900-01-01")), 2);
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen("2080-01-01")), 65746);
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen("12/31/9999")), 2958465);
  EXPECT_EQ(isoDate(2958465), "9999-12-31");
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024/02/29")), DateFault::noSuchDay);  // month 2024
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024-2-29x")), DateFault::unreadable);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("today")), DateFault::unreadable);
  // A four-digit year below 100 is no year, whatever the month says.
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("0050-01-01")), DateFault::unreadable);
  // The year is judged before the month: month 13 alone would give noSuchDay.
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("0050-13-01")), DateFault::unreadable);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("0100-01-01")), DateFault::outOfRange);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024-00-10")), DateFault::noSuchDay);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024-04-31")), DateFault::noSuchDay);
  // 1900 is divisible by 100 but not by 400 and so has no 29 February, unlike 2000 below.
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("1900-02-29")), DateFault::noSuchDay);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("2024-01-1a")), DateFault::unreadable);
  EXPECT_EQ(std::get<DateFault>(readDateIsoOrScreen("10000-01-01")), DateFault::unreadable);
  EXPECT_EQ(std::get<int>(readDateIsoOrScreen(" 2000-02-29 ")), dateValue("2/29/2000"));
  // Writing reaches further back than reading: 1753 is written here, though the reader refuses
  // dates before 1900.
  EXPECT_EQ(isoDate(dateValue("1/1/1753")), "1753-01-01");
  EXPECT_EQ(isoDate(dateValue("12/31/2078")), "2078-12-31");
  EXPECT_EQ(isoDate(dateValue("2/29/2024")), "2024-02-29");
  EXPECT_EQ(isoDate(dateValue("10/9/1999")), "1999-10-09");
  EXPECT_THROW(isoDate(firstDayNumber - 1), CalculationError);
  EXPECT_THROW(isoDate(lastDatedDayNumber + 1), CalculationError);
}

}  // namespace
}  // namespace pvns::day_count_test
