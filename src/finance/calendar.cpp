/*
 * Turns typed dates into day numbers, works on the numbers, and turns a result back into month,
 * day and year. Both calculators pass their inputs through the refuse functions first and only
 * then call dateValue, which reports a bad text as a bare CalculationError without naming the
 * field. An offset is clamped before it is added, and the resulting date is held to the same range
 * as the typed one.
 */
#include "finance/calendar.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "finance/date_value.h"
#include "finance/input_rules.h"
#include "numbers/number_text.h"
#include "numbers/quoted_text.h"

namespace pvns {

namespace {

// These two texts only word the messages. The range itself is enforced through firstDayNumber and
// lastDayNumber, so a new limit has to change in both places.
constexpr std::string_view firstDate = "1/1/1753";
constexpr std::string_view lastDate = "12/31/2078";

std::string withoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

std::optional<Refusal> refuseDate(std::string_view field, std::string_view text) {
  const std::string quoted = quotedText(text);
  // Tested ahead of readDate, which would call an empty text unreadable. A text of blanks alone is
  // not empty here and gets the unreadable message.
  if (text.empty()) return Refusal{std::string(field), "is empty", true};
  const auto date = readDate(text);
  if (std::holds_alternative<int>(date)) return std::nullopt;
  switch (std::get<DateFault>(date)) {
    case DateFault::unreadable: return Refusal{std::string(field), quoted + " is no month/day/year date", true};
    case DateFault::noSuchDay: return Refusal{std::string(field), quoted + " does not exist", true};
    case DateFault::outOfRange: break;
  }
  return Refusal{std::string(field), quoted + " lies outside " + std::string(firstDate) + "-" + std::string(lastDate)};
}

std::optional<Refusal> refuseDayOffset(const std::optional<Real>& days) { return refuseEmpty("days", days); }

Real clampDayOffset(Real days, Adjustments* adjustments) {
  // The bounds are inclusive, so an offset of exactly 10000 or -10000 goes through takenAs as
  // well.
  if (days >= longestDayOffset) return takenAs("days", days, longestDayOffset, adjustments);
  if (days <= -longestDayOffset) return takenAs("days", days, -longestDayOffset, adjustments);
  return days;
}

DaysBetweenResult computeDaysBetween(const DaysBetweenInputs& in, Adjustments*) {
  throwIfRefused(refuseDate("start", in.start));
  throwIfRefused(refuseDate("end", in.end));
  const Real start = dateValue(in.start);
  const Real end = dateValue(in.end);
  // End minus start: 1/1/1900 is day 2 and 1/3/1900 is day 4, which gives 2; equal dates give 0.
  const Real days = end - start;
  return {days};
}

DateOffsetResult computeDateOffset(const DateOffsetInputs& in, Adjustments* adjustments) {
  throwIfRefused(refuseDate("start", in.start));
  // Has to come before *in.days is read below, since reading an empty optional is undefined.
  throwIfRefused(refuseDayOffset(in.days));
  const Real start = dateValue(in.start);
  DateOffsetResult r{};
  r.days = clampDayOffset(*in.days, adjustments);
  // Exact in double: a fractional offset keeps its part of a day until the
  // date is taken from it.
  const double target = static_cast<double>(r.days.value()) + static_cast<double>(start.value());
  // Floor, not truncation, because days before 30 December 1899 are negative: -0.5 falls in day
  // -1, while truncation would give day 0.
  const double whole = std::floor(target);
  // A valid start can still be pushed out: 12/31/2078 is day 65380, and one day more is 65381.
  // monthOf and its siblings accept days up to the year 9999, so this test alone keeps the result
  // within 2078.
  if (whole < firstDayNumber || whole > lastDayNumber) {
    const std::string past =
        whole < firstDayNumber ? "before " + std::string(firstDate) : "after " + std::string(lastDate);
    throw InputRefused({"days", plainNumber(r.days) + " from " + withoutBlanks(in.start) + " lies " + past});
  }
  r.month = monthOf(target);
  r.day = dayOf(target);
  r.year = yearOf(target);
  r.date = withoutBlanks(numberText(r.month) + "/" + numberText(r.day) + "/" + numberText(r.year));
  return r;
}

}  // namespace pvns
