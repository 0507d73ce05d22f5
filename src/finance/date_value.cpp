/*
 * Reads dates from text into day numbers and takes day numbers apart again. Reading trims the
 * text, splits it at its separators, converts the three numbers and lets dateOfFields test the
 * calendar first and the range second; dateValue turns any fault into a CalculationError. The way
 * back accepts days up to the end of 9999, further than the default range for reading.
 */
#include "finance/date_value.h"

#include <cmath>
#include <variant>

#include "numbers/real.h"

namespace pvns {

namespace {

// One number of a date, or -1 when the text is not one: one to four digits,
// and a number written with three or four digits is at least 100, so "0092"
// is no year.
int dateNumber(std::string_view digits) {
  // An empty part, as in "7//1992", fails here. The limit of four digits also keeps the value at
  // 9999 or less.
  if (digits.empty() || digits.size() > 4) return -1;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  if (digits.size() >= 3 && value < 100) return -1;
  return value;
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // For a text of blanks alone, substr from npos would throw. Blanks inside a date are not
  // removed, so "7/ 4/1992" is unreadable.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

CivilDate calendarDate(double dayNumber) {
  // Has to come first: a NaN would pass both comparisons below, and converting it to int is
  // undefined.
  if (!std::isfinite(dayNumber)) raiseCalculationError();
  const double whole = std::floor(dayNumber);
  if (whole < firstDayNumber || whole > lastDatedDayNumber) raiseCalculationError();
  return civilFieldsOf(static_cast<int>(whole));
}

}  // namespace

std::variant<int, DateFault> readDate(std::string_view text) { return readDate(text, firstDayNumber, lastDayNumber); }

std::variant<int, DateFault> readDate(std::string_view text, int first, int last) {
  const std::string_view date = withoutSurroundingBlanks(text);
  const auto firstSeparator = date.find_first_of("/-");
  if (firstSeparator == std::string_view::npos) return DateFault::unreadable;
  // The second separator must repeat the first, so "7/4-1992" is unreadable. A third one ends up
  // in the year text, where dateNumber rejects it.
  const auto secondSeparator = date.find(date[firstSeparator], firstSeparator + 1);
  if (secondSeparator == std::string_view::npos) return DateFault::unreadable;

  const int month = dateNumber(date.substr(0, firstSeparator));
  const int day = dateNumber(date.substr(firstSeparator + 1, secondSeparator - firstSeparator - 1));
  const std::string_view yearText = date.substr(secondSeparator + 1);
  const int year = dateNumber(yearText);
  if (month < 0 || day < 0 || year < 0) return DateFault::unreadable;
  // The number of digits typed decides the century: "92" is 1992 and "5" is 1905, while "992"
  // stays the year 992 and is out of range.
  return dateOfFields(yearText.size() <= 2 ? year + 1900 : year, month, day, first, last);
}

std::variant<int, DateFault> dateOfFields(int year, int month, int day, int first, int last) {
  // The month is tested before daysInMonth uses it as an array index, and dayNumberOf below relies
  // on fields already checked.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return DateFault::noSuchDay;
  const long number = dayNumberOf(year, month, day);
  if (number < first || number > last) return DateFault::outOfRange;
  return static_cast<int>(number);
}

int dateValue(std::string_view text) {
  const auto date = readDate(text);
  if (!std::holds_alternative<int>(date)) raiseCalculationError();
  return std::get<int>(date);
}

int monthOf(double dayNumber) { return calendarDate(dayNumber).month; }
int dayOf(double dayNumber) { return calendarDate(dayNumber).day; }
int yearOf(double dayNumber) { return calendarDate(dayNumber).year; }

CivilDate civilDateOf(int dayNumber) {
  if (dayNumber < firstDayNumber || dayNumber > lastDatedDayNumber) raiseCalculationError();
  return civilFieldsOf(dayNumber);
}

}  // namespace pvns
