#pragma once

// The days between two dates, and the date a number of days from another.
// Dates are texts as typed: month/day/year (see dateValue).

#include <optional>
#include <string>
#include <string_view>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

inline constexpr int longestDayOffset = 10000;

struct DaysBetweenInputs {
  std::string start;
  std::string end;
};

struct DaysBetweenResult {
  Real days;  // negative when the end comes first
};

struct DateOffsetInputs {
  std::string start;
  std::optional<Real> days;  // none: the field was left empty
};

struct DateOffsetResult {
  Real days;  // after the clamp to -10000 ... 10000
  int month, day, year;
  std::string date;  // "7/4/1992"
};

// An empty text, one that is no date, or a date outside 1/1/1753-12/31/2078.
std::optional<Refusal> refuseDate(std::string_view field, std::string_view text);
std::optional<Refusal> refuseDayOffset(const std::optional<Real>& days);  // empty
Real clampDayOffset(Real days, Adjustments* adjustments);

DaysBetweenResult computeDaysBetween(const DaysBetweenInputs& in, Adjustments* adjustments = nullptr);
// A date pushed out of the known range by the offset is refused as well.
DateOffsetResult computeDateOffset(const DateOffsetInputs& in, Adjustments* adjustments = nullptr);

}  // namespace pvns
