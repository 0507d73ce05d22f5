/*
 * Measures the span between two day numbers under a chosen day-count basis, as days, as a ratio of
 * whole numbers or as a fraction of a year. Each public function handles reversed dates by
 * swapping them and negating the result, so the helpers can rely on the first date not being after
 * the second. The 30/360 bases go to days360 and the others subtract day numbers. Only
 * actual-actual needs a year length that depends on the dates, which actualActualRatio works out.
 */
#include "finance/day_count.h"

#include "finance/date_value.h"
#include "finance/day_count_360.h"

namespace pvns {

namespace {

// The position links three things: the enum value dayBasisName uses as an index, the entry of
// dayBases that dayBasisNamed returns, and the digit accepted in place of a name. Reordering this
// list alone would mix up the bases.
constexpr std::array<std::string_view, dayBases.size()> basisNames{"us-30-360", "actual-actual", "actual-360",
                                                                   "actual-365", "european-30-360"};

// Whether the dates, the first not after the second, are at most a year
// apart as a calendar reads it.
bool withinAYear(const CivilDate& from, const CivilDate& to) {
  if (from.year == to.year) return true;
  if (from.year + 1 != to.year) return false;
  // The anniversary still counts as within a year: 7/1/2020 to 7/1/2021 does, to 7/2/2021 does
  // not.
  return from.month > to.month || (from.month == to.month && from.day >= to.day);
}

// Days over a year of 365 or 366 days, or for dates more than a year apart,
// days times the years spanned over the days of those years.
YearRatio actualActualRatio(int fromDayNumber, int toDayNumber) {
  const int days = toDayNumber - fromDayNumber;
  const CivilDate from = civilDateOf(fromDayNumber);
  const CivilDate to = civilDateOf(toDayNumber);
  if (withinAYear(from, to)) {
    // A leap day lies in the span when it starts in January or February of a leap year, or ends on
    // or after 29 February of one: 3/1/2019 to 2/29/2020 is taken over 366 days, to 2/28/2020 over
    // 365.
    const bool leapDayBetween = (isLeapYear(from.year) && from.month <= 2) ||
                                (isLeapYear(to.year) && (to.month > 2 || (to.month == 2 && to.day == 29)));
    // Within one leap year the length is 366 even when 29 February is outside the span: 3/1/2020
    // to 6/1/2020 is 92 / 366.
    const bool leapYearOnly = from.year == to.year && isLeapYear(from.year);
    return {days, leapYearOnly || leapDayBetween ? 366 : 365};
  }
  // The year after 9999 has no day number, so the years' days are counted
  // rather than taken from 1 January after.
  long long yearDays = 0;
  for (int year = from.year; year <= to.year; ++year) yearDays += isLeapYear(year) ? 366 : 365;
  // This equals the days over the average length of the calendar years touched: 1/1/2019 to
  // 1/1/2021 is 731 days in three years of 1096 days, so 2193 / 1096. The cast comes before the
  // product because a span of thousands of years would overflow an int.
  return {static_cast<long long>(days) * (to.year - from.year + 1), yearDays};
}

double actualActualYears(int fromDayNumber, int toDayNumber) {
  const YearRatio ratio = actualActualRatio(fromDayNumber, toDayNumber);
  const CivilDate from = civilDateOf(fromDayNumber);
  const CivilDate to = civilDateOf(toDayNumber);
  if (withinAYear(from, to)) return static_cast<double>(ratio.days) / static_cast<double>(ratio.yearDays);
  // Mathematically the same as yearRatio's quotient, but the average year is rounded first, so the
  // last bits may differ from dividing the ratio's two numbers.
  const double averageYear = static_cast<double>(ratio.yearDays) / (to.year - from.year + 1);
  return (toDayNumber - fromDayNumber) / averageYear;
}

}  // namespace

std::string_view dayBasisName(DayBasis basis) { return basisNames.at(static_cast<std::size_t>(basis)); }

std::optional<DayBasis> dayBasisNamed(std::string_view text) {
  for (std::size_t k = 0; k < dayBases.size(); ++k) {
    // A single digit is the position in the list, so "0" is us-30-360 and "4" is european-30-360.
    // This works for at most ten bases.
    if (text == basisNames.at(k) || (text.size() == 1 && text[0] == static_cast<char>('0' + k))) return dayBases.at(k);
  }
  return std::nullopt;
}

int basisDays(int fromDayNumber, int toDayNumber, DayBasis basis) {
  // The swapped call has its dates in order, so it recurses only once. Negating makes both
  // directions mirror each other exactly, whatever the basis does with month ends.
  if (toDayNumber < fromDayNumber) return -basisDays(toDayNumber, fromDayNumber, basis);
  switch (basis) {
    case DayBasis::us30360: return days360(fromDayNumber, toDayNumber, Method360::us);
    case DayBasis::european30360: return days360(fromDayNumber, toDayNumber, Method360::european);
    // These three count the same days and differ only in the length of the year, which yearRatio
    // and yearFraction choose.
    case DayBasis::actualActual:
    case DayBasis::actual360:
    case DayBasis::actual365: break;
  }
  (void)civilDateOf(fromDayNumber);  // refuses a day number outside the known dates
  (void)civilDateOf(toDayNumber);
  return toDayNumber - fromDayNumber;
}

YearRatio yearRatio(int fromDayNumber, int toDayNumber, DayBasis basis) {
  if (toDayNumber < fromDayNumber) {
    const YearRatio back = yearRatio(toDayNumber, fromDayNumber, basis);
    // Only the days carry the sign; the year's length stays positive.
    return {-back.days, back.yearDays};
  }
  const long long days = basisDays(fromDayNumber, toDayNumber, basis);
  switch (basis) {
    case DayBasis::us30360:
    case DayBasis::european30360:
    case DayBasis::actual360: return {days, 360};
    case DayBasis::actual365: return {days, 365};
    case DayBasis::actualActual: break;
  }
  return actualActualRatio(fromDayNumber, toDayNumber);
}

double yearFraction(int fromDayNumber, int toDayNumber, DayBasis basis) {
  if (toDayNumber < fromDayNumber) return -yearFraction(toDayNumber, fromDayNumber, basis);
  const double days = basisDays(fromDayNumber, toDayNumber, basis);
  switch (basis) {
    case DayBasis::us30360:
    case DayBasis::european30360:
    case DayBasis::actual360: return days / 360;
    case DayBasis::actual365: return days / 365;
    case DayBasis::actualActual: break;
  }
  return actualActualYears(fromDayNumber, toDayNumber);
}

}  // namespace pvns
