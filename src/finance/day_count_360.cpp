#include "finance/day_count_360.h"

#include "finance/date_value.h"

namespace pvns {

int days360(int fromDayNumber, int toDayNumber) {
  int fromDay = dayOf(fromDayNumber);
  int toDay = dayOf(toDayNumber);
  if (fromDay == 31) fromDay = 30;
  if (toDay == 31 && fromDay == 30) toDay = 30;
  return 360 * (yearOf(toDayNumber) - yearOf(fromDayNumber)) + 30 * (monthOf(toDayNumber) - monthOf(fromDayNumber)) +
         (toDay - fromDay);
}

}  // namespace pvns
