#pragma once

// The US (NASD) 30/360 day count.

namespace pvns {

// Days from the first date to the second, both day numbers (see
// date_value.h), counting every month as 30 days: a first day of 31 counts as
// 30, and a second day of 31 counts as 30 when the first day then is 30.
// Negative when the second date comes first; day numbers outside the known
// dates raise CalculationError.
int days360(int fromDayNumber, int toDayNumber);

}  // namespace pvns
