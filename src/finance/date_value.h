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

// The month 1-12, day 1-31 and year 1753-9999 of a day number. A fraction is
// the time of day and is dropped (the day it falls in counts); a day number
// before 1 January 1753 or after 31 December 9999 raises CalculationError.
int monthOf(double dayNumber);
int dayOf(double dayNumber);
int yearOf(double dayNumber);

}  // namespace pvns
