#pragma once

// The five day-count bases a contract names, and the year fraction between
// two dates under each, as spreadsheets' year fractions give them.

#include <array>
#include <optional>
#include <string_view>

namespace pvns {

// In the order of the numbers 0-4 that spreadsheets give them.
enum class DayBasis {
  us30360,        // 30/360, the US (NASD) rules, ends of February included
  actualActual,   // actual days over the actual length of the years spanned
  actual360,      // actual days over 360
  actual365,      // actual days over 365
  european30360,  // 30/360, every 31st counted as the 30th
};

inline constexpr std::array dayBases{DayBasis::us30360, DayBasis::actualActual, DayBasis::actual360,
                                     DayBasis::actual365, DayBasis::european30360};

// "us-30-360", "actual-actual", "actual-360", "actual-365", "european-30-360".
std::string_view dayBasisName(DayBasis basis);

// A basis by its name or by its number 0-4; empty for anything else.
std::optional<DayBasis> dayBasisNamed(std::string_view text);

// The days from the first date to the second (day numbers, see
// date_value.h) that the basis counts: 30/360 days for the 30/360 bases,
// calendar days for the others. Negative when the second date comes first.
int basisDays(int fromDayNumber, int toDayNumber, DayBasis basis);

// The years from the first date to the second under the basis. For
// actual-actual, dates at most a year apart count over 366 days when a 29
// February lies between them (or is the second date) and over 365 otherwise;
// dates further apart count over the average length of the calendar years
// they span. Negative when the second date comes first.
double yearFraction(int fromDayNumber, int toDayNumber, DayBasis basis);

// The same year fraction as a ratio of whole numbers, days over the year's
// days (times the years spanned for actual-actual's average), for exact
// arithmetic.
struct YearRatio {
  long long days;
  long long yearDays;
};
YearRatio yearRatio(int fromDayNumber, int toDayNumber, DayBasis basis);

}  // namespace pvns
