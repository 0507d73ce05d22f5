/*
 * Tests the conversion between date texts, day numbers and calendar fields. Day 0 is 12/30/1899;
 * texts are read only from 1/1/1753 to 12/31/2078, while the way back from a number to its month,
 * day and year reaches 12/31/9999. dateValue throws one exception type for every bad text, and
 * readDate returns the kind of fault instead. The two directions are checked against each other on
 * every readable day, and the arithmetic beneath them against std::chrono.
 */
#include "finance/date_value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <variant>

#include "numbers/real.h"

namespace pvns::date_value_test {
namespace {

using namespace std::literals;

struct DateCase {
  std::string_view text;
  int dayNumber;
};

TEST(DateValue, ReadsMonthDayYear) {
  // 12/31/1899 is day 1, hence 2 for 1/1/1900. Dashes, leading zeros and blanks around the whole
  // text are accepted.
  const DateCase cases[] = {
      {"12/30/1899", 0},   {"1/1/1900", 2},       {"1/1/1753", firstDayNumber}, {"12/31/2078", lastDayNumber},
      {"1/1/1992", 33604}, {"12/25/1992", 33963}, {"2/29/2000", 36585},         {"2/29/1996", 35124},
      {"1-1-1992", 33604}, {"01/01/1992", 33604}, {" 1/1/1992  ", 33604},
  };
  for (const auto& c : cases) EXPECT_EQ(dateValue(c.text), c.dayNumber) << "[" << c.text << "]";
}

// Only the years 0 to 99 get 1900 added, so "0" and "00" both mean 1900; "1/1/100" is taken as the
// year 100 and falls out of range.
TEST(DateValue, OneOrTwoDigitYearsAreNineteenHundreds) {
  EXPECT_EQ(dateValue("1/1/92"), dateValue("1/1/1992"));
  EXPECT_EQ(dateValue("12/31/99"), dateValue("12/31/1999"));
  EXPECT_EQ(dateValue("1/1/0"), dateValue("1/1/1900"));
  EXPECT_EQ(dateValue("1/1/00"), dateValue("1/1/1900"));
  EXPECT_EQ(dateValue("3/1/5"), dateValue("3/1/1905"));
}

TEST(DateValue, RefusesWhatIsNoKnownDate) {
  // The sv suffix on the text with a \0 inside keeps its full length. As a plain literal it would
  // end at "1/1" and be refused for having too few numbers, leaving the stray character untested.
  const std::string_view texts[] = {
      // Not three numbers with one kind of separator.
      "", "   ", "1992", "1/1", "1/1/1992/1", "1/1-1992", "1-1/1992", "1//1992", "/1/1992", "1/1/", "1.1.1992",
      "1\\1\\1992",
      // Something else than digits in a number.
      "a/1/1992", "1/b/1992", "1/1/199x", "+1/1/1992", "1.5/1/1992", "1 /1/1992", "1/1/1992 1:00", "1/1\0/1992"sv,
      // Too many digits, or three or four digits for a number below 100.
      "1/1/0092", "1/1/092", "001/1/1992", "1/001/1992", "1/1/19920", "00001/1/92",
      // No such day.
      "0/1/1992", "13/1/1992", "13/45/1990", "1/0/1992", "1/32/1992", "4/31/1992", "2/29/1991", "2/29/1900",
      "2/30/2000",
      // Outside the known range.
      "12/31/1752", "1/1/2079", "1/1/100", "1/1/9999"};
  for (const auto text : texts) EXPECT_THROW(dateValue(text), CalculationError) << "[" << text << "]";
}

TEST(DateValue, SaysWhatIsWrong) {
  struct FaultCase {
    std::string_view text;
    DateFault fault;
  };
  const FaultCase cases[] = {
      {"", DateFault::unreadable},           {"1/1", DateFault::unreadable},      {"1/1/0092", DateFault::unreadable},
      {"a/1/1992", DateFault::unreadable},   {"1/1-1992", DateFault::unreadable}, {"0/1/1992", DateFault::noSuchDay},
      {"13/45/1990", DateFault::noSuchDay},  {"2/29/1991", DateFault::noSuchDay}, {"4/31/1992", DateFault::noSuchDay},
      {"12/31/1752", DateFault::outOfRange}, {"1/1/2079", DateFault::outOfRange}, {"1/1/100", DateFault::outOfRange},
  };
  for (const auto& c : cases) {
    const auto read = readDate(c.text);
    // Has to come before std::get, which would throw std::bad_variant_access if the text had been
    // read as a date.
    ASSERT_TRUE(std::holds_alternative<DateFault>(read)) << "[" << c.text << "]";
    EXPECT_EQ(std::get<DateFault>(read), c.fault) << "[" << c.text << "]";
  }
  EXPECT_EQ(std::get<int>(readDate("1/1/1992")), 33604);
}

TEST(DateValue, EveryKnownDayReadsBackFromItsParts) {
  for (int n = firstDayNumber; n <= lastDayNumber; ++n) {
    const std::string text =
        std::to_string(monthOf(n)) + "/" + std::to_string(dayOf(n)) + "/" + std::to_string(yearOf(n));
    // Asserts rather than expects, so a broken conversion stops at the first wrong day instead of
    // reporting up to 119069 of them.
    ASSERT_EQ(dateValue(text), n) << text;
  }
}

struct PartsCase {
  double dayNumber;
  int month, day, year;
};

// The fraction is dropped downwards, not towards zero: -0.25 belongs to day -1, 12/29/1899, where
// truncation would give day 0.
TEST(DatePartsOf, DropTheTimeOfDay) {
  const PartsCase cases[] = {
      {0, 12, 30, 1899},      {0.75, 12, 30, 1899},  {-0.25, 12, 29, 1899},     {-53688, 1, 1, 1753},
      {-53687.5, 1, 1, 1753}, {65380, 12, 31, 2078}, {65380.999, 12, 31, 2078}, {36585, 2, 29, 2000},
      {36586, 3, 1, 2000},    {65381, 1, 1, 2079},   {2958465, 12, 31, 9999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(monthOf(c.dayNumber), c.month) << c.dayNumber;
    EXPECT_EQ(dayOf(c.dayNumber), c.day) << c.dayNumber;
    EXPECT_EQ(yearOf(c.dayNumber), c.year) << c.dayNumber;
  }
}

TEST(DatePartsOf, RefuseDaysBefore1753OrAfter9999) {
  // -53688.5 rounds down to the day before 1/1/1753, and 2958466 is the day after 12/31/9999. NaN
  // compares false with both limits, so a check written as "below or above" would let it through.
  const double outside[] = {-53688.5,
                            -53689,
                            2958466,
                            1e12,
                            -1e12,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double n : outside) {
    EXPECT_THROW(monthOf(n), CalculationError) << n;
    EXPECT_THROW(dayOf(n), CalculationError) << n;
    EXPECT_THROW(yearOf(n), CalculationError) << n;
  }
}

// The calendar arithmetic against the standard library's, on every known day
// and on days far outside them both ways (a coupon date may fall there).
TEST(CivilFields, AgreeWithTheStandardCalendar) {
  using namespace std::chrono;
  // Compares one day number with the library's fields, then turns the fields back into the number.
  // An ASSERT here leaves only the lambda, so the loops below go on with the next day.
  const auto expectSame = [](long n) {
    const year_month_day ymd{dayZero + days{n}};
    const CivilDate fields = civilFieldsOf(n);
    ASSERT_EQ(fields.year, static_cast<int>(ymd.year())) << n;
    ASSERT_EQ(fields.month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << n;
    ASSERT_EQ(fields.day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << n;
    ASSERT_EQ(dayNumberOf(fields.year, fields.month, fields.day), n);
    ASSERT_EQ(
        daysInMonth(fields.year, fields.month),
        static_cast<int>(static_cast<unsigned>(year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day())))
        << n;
  };
  for (long n = firstDayNumber; n <= lastDatedDayNumber; ++n) expectSame(n);
  // Steps of seven days cannot skip a month, and the start lies before the year 0, so negative
  // years are covered too.
  for (long n = -800000; n < firstDayNumber; n += 7) expectSame(n);
  // The upper end lies a little past the year 32000, still below 32767, the largest year
  // std::chrono can hold.
  for (long n = lastDatedDayNumber; n < 11000000; n += 101) expectSame(n);
  EXPECT_EQ(civilDateOf(lastDatedDayNumber).year, 9999);
  // civilDateOf checks its range, unlike civilFieldsOf, which the loops above call with days far
  // outside it.
  EXPECT_THROW(civilDateOf(firstDayNumber - 1), CalculationError);
  EXPECT_THROW(civilDateOf(lastDatedDayNumber + 1), CalculationError);
}

}  // namespace
}  // namespace pvns::date_value_test
