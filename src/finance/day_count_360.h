#pragma once

// The 30/360 day counts: every month counted as 30 days, a year as 360.

namespace pvns {

// How the ends of months are counted.
enum class Method360 {
  // The US (NASD) method, counted from the earlier date: a first day of 31
  // or the last of February counts as the 30th, and so does a second date at
  // the end of February after a first one there; a second day of 31 counts
  // as 30 when the first day is the 30th or 31st, else as the 1st of the next
  // month.
  us,
  // The European method: every 31st counts as the 30th.
  european,
  // The bond basis, counted from the earlier date: a first day of 31 counts
  // as 30, and a second day of 31 counts as 30 when the first day then is 30;
  // February has no rule.
  bond,
};

// Days from the first date to the second, both day numbers (see
// date_value.h), by the given method. When the second date comes first, the
// count from it to the first, negated; day numbers outside the known dates
// raise CalculationError.
int days360(int fromDayNumber, int toDayNumber, Method360 method);

// The bond basis, the count the program has always given.
inline int days360(int fromDayNumber, int toDayNumber) { return days360(fromDayNumber, toDayNumber, Method360::bond); }

}  // namespace pvns
