#pragma once

// Dates as day numbers: consecutive days differ by 1 and day 0 is 30 December
// 1899. The screens know 1 January 1753 (day -53688) to 31 December 2078
// (day 65380); the dated calculators of the command line 1 January 1900
// (day 2) to 31 December 9999 (day 2958465). Every day from the first of the
// one to the last of the other has its month, day and year.

#include <chrono>
#include <string_view>
#include <variant>

namespace pvns {

// Day number 0, as spreadsheets count days: 30 December 1899.
inline constexpr std::chrono::sys_days dayZero{std::chrono::year{1899} / std::chrono::December / 30};

inline constexpr int firstDayNumber = -53688;
inline constexpr int lastDayNumber = 65380;
inline constexpr int firstDatedDayNumber = 2;
inline constexpr int lastDatedDayNumber = 2958465;

// "month/day/year", or with "-" in both places; blanks around it are allowed.
// Each number has one to four digits, and one of three or four digits is at
// least 100; a one- or two-digit year is 1900-1999. Anything else, a date
// that does not exist and a date outside the known range raise
// CalculationError.
int dateValue(std::string_view text);

// Why a text is no date the program knows, for a reason in words.
enum class DateFault {
  unreadable,  // not three numbers of one to four digits with one kind of separator
  noSuchDay,   // e.g. 2/29/1991 or 13/45/1990
  outOfRange,  // before 1/1/1753 or after 12/31/2078
};

// dateValue without the exception: the day number or what is wrong.
std::variant<int, DateFault> readDate(std::string_view text);
// The same with the days from `first` to `last` known (outOfRange for others).
std::variant<int, DateFault> readDate(std::string_view text, int first, int last);

// The day number of a date's fields as read (a year of at least 100), or
// noSuchDay, or outOfRange outside the days from `first` to `last`.
std::variant<int, DateFault> dateOfFields(int year, int month, int day, int first, int last);

// The month 1-12, day 1-31 and year 1753-9999 of a day number. A fraction is
// the time of day and is dropped (the day it falls in counts); a day number
// before 1 January 1753 or after 31 December 9999 raises CalculationError.
int monthOf(double dayNumber);
int dayOf(double dayNumber);
int yearOf(double dayNumber);

// A day's year, month 1-12 and day of the month.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The three at once, for a day number from 1 January 1753 to 31 December
// 9999; others raise CalculationError.
CivilDate civilDateOf(int dayNumber);

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int daysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Integer arithmetic on the proleptic Gregorian calendar in 400-year eras
// counted from 1 March of year 0, so that a leap day ends its year; what
// std::chrono does, without its checks and conversions on every call. Any
// year from -5,000,000 to 5,000,000.
constexpr long eraShift = 693899;  // day number 0, 30 December 1899, from 1 March of year 0

// The fields of any day number, the known dates or not.
constexpr CivilDate civilFieldsOf(long dayNumber) {
  const long shifted = dayNumber + eraShift;
  const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long dayOfEra = shifted - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month,
          static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

// The day number of a year, a month 1-12 and a day 1-31, unchecked.
constexpr long dayNumberOf(int year, int month, int day) {
  const long marchYear = year - (month <= 2 ? 1 : 0);
  const long era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
  const long yearOfEra = marchYear - era * 400;
  const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - eraShift;
}

}  // namespace pvns
