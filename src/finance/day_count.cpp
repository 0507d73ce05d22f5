#include "finance/day_count.h"

#include "finance/date_value.h"
#include "finance/day_count_360.h"

namespace pvns {

namespace {

constexpr std::array<std::string_view, dayBases.size()> basisNames{"us-30-360", "actual-actual", "actual-360",
                                                                   "actual-365", "european-30-360"};

// Whether the dates, the first not after the second, are at most a year
// apart as a calendar reads it.
bool withinAYear(int fromDayNumber, int toDayNumber) {
  const int fromYear = yearOf(fromDayNumber);
  const int toYear = yearOf(toDayNumber);
  if (fromYear == toYear) return true;
  if (fromYear + 1 != toYear) return false;
  const int fromMonth = monthOf(fromDayNumber);
  const int toMonth = monthOf(toDayNumber);
  return fromMonth > toMonth || (fromMonth == toMonth && dayOf(fromDayNumber) >= dayOf(toDayNumber));
}

// Days over a year of 365 or 366 days, or for dates more than a year apart,
// days times the years spanned over the days of those years.
YearRatio actualActualRatio(int fromDayNumber, int toDayNumber) {
  const int days = toDayNumber - fromDayNumber;
  const int fromYear = yearOf(fromDayNumber);
  const int toYear = yearOf(toDayNumber);
  if (withinAYear(fromDayNumber, toDayNumber)) {
    const bool leapDayBetween =
        (isLeapYear(fromYear) && monthOf(fromDayNumber) <= 2) ||
        (isLeapYear(toYear) && (monthOf(toDayNumber) > 2 || (monthOf(toDayNumber) == 2 && dayOf(toDayNumber) == 29)));
    const bool leapYearOnly = fromYear == toYear && isLeapYear(fromYear);
    return {days, leapYearOnly || leapDayBetween ? 366 : 365};
  }
  // The year after 9999 has no day number, so the years' days are counted
  // rather than taken from 1 January after.
  long long yearDays = 0;
  for (int year = fromYear; year <= toYear; ++year) yearDays += isLeapYear(year) ? 366 : 365;
  return {static_cast<long long>(days) * (toYear - fromYear + 1), yearDays};
}

double actualActualYears(int fromDayNumber, int toDayNumber) {
  const YearRatio ratio = actualActualRatio(fromDayNumber, toDayNumber);
  if (withinAYear(fromDayNumber, toDayNumber))
    return static_cast<double>(ratio.days) / static_cast<double>(ratio.yearDays);
  const int fromYear = yearOf(fromDayNumber);
  const int toYear = yearOf(toDayNumber);
  const double averageYear = static_cast<double>(ratio.yearDays) / (toYear - fromYear + 1);
  return (toDayNumber - fromDayNumber) / averageYear;
}

}  // namespace

std::string_view dayBasisName(DayBasis basis) { return basisNames.at(static_cast<std::size_t>(basis)); }

std::optional<DayBasis> dayBasisNamed(std::string_view text) {
  for (std::size_t k = 0; k < dayBases.size(); ++k) {
    if (text == basisNames.at(k) || (text.size() == 1 && text[0] == static_cast<char>('0' + k))) return dayBases.at(k);
  }
  return std::nullopt;
}

int basisDays(int fromDayNumber, int toDayNumber, DayBasis basis) {
  if (toDayNumber < fromDayNumber) return -basisDays(toDayNumber, fromDayNumber, basis);
  switch (basis) {
    case DayBasis::us30360: return days360(fromDayNumber, toDayNumber, Method360::us);
    case DayBasis::european30360: return days360(fromDayNumber, toDayNumber, Method360::european);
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
