#include "finance/date_value.h"

#include <chrono>
#include <cmath>
#include <variant>

#include "numbers/real.h"

namespace pvns {

namespace {

using namespace std::chrono;

// One number of a date, or -1 when the text is not one: one to four digits,
// and a number written with three or four digits is at least 100, so "0092"
// is no year.
int dateNumber(std::string_view digits) {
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
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

year_month_day calendarDate(double dayNumber) {
  if (!std::isfinite(dayNumber)) raiseCalculationError();
  const double whole = std::floor(dayNumber);
  if (whole < firstDayNumber || whole > lastDatedDayNumber) raiseCalculationError();
  return year_month_day{dayZero + days{static_cast<int>(whole)}};
}

}  // namespace

std::variant<int, DateFault> readDate(std::string_view text) { return readDate(text, firstDayNumber, lastDayNumber); }

std::variant<int, DateFault> readDate(std::string_view text, int first, int last) {
  const std::string_view date = withoutSurroundingBlanks(text);
  const auto firstSeparator = date.find_first_of("/-");
  if (firstSeparator == std::string_view::npos) return DateFault::unreadable;
  const auto secondSeparator = date.find(date[firstSeparator], firstSeparator + 1);
  if (secondSeparator == std::string_view::npos) return DateFault::unreadable;

  const int monthNumber = dateNumber(date.substr(0, firstSeparator));
  const int dayNumber = dateNumber(date.substr(firstSeparator + 1, secondSeparator - firstSeparator - 1));
  const std::string_view yearText = date.substr(secondSeparator + 1);
  int yearNumber = dateNumber(yearText);
  if (monthNumber < 0 || dayNumber < 0 || yearNumber < 0) return DateFault::unreadable;
  if (monthNumber < 1 || monthNumber > 12 || dayNumber < 1 || dayNumber > 31) return DateFault::noSuchDay;
  if (yearText.size() <= 2) yearNumber += 1900;

  const year_month_day ymd{year{yearNumber}, month{static_cast<unsigned>(monthNumber)},
                           day{static_cast<unsigned>(dayNumber)}};
  if (!ymd.ok()) return DateFault::noSuchDay;
  const auto number = (sys_days{ymd} - dayZero).count();
  if (number < first || number > last) return DateFault::outOfRange;
  return static_cast<int>(number);
}

int dateValue(std::string_view text) {
  const auto date = readDate(text);
  if (!std::holds_alternative<int>(date)) raiseCalculationError();
  return std::get<int>(date);
}

int monthOf(double dayNumber) { return static_cast<int>(static_cast<unsigned>(calendarDate(dayNumber).month())); }
int dayOf(double dayNumber) { return static_cast<int>(static_cast<unsigned>(calendarDate(dayNumber).day())); }
int yearOf(double dayNumber) { return static_cast<int>(calendarDate(dayNumber).year()); }

}  // namespace pvns
