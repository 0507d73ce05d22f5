#include "finance/day_count_360.h"

#include "finance/date_value.h"

namespace pvns {

namespace {

bool isLastOfFebruary(int dayNumber) { return monthOf(dayNumber) == 2 && monthOf(dayNumber + 1) == 3; }

}  // namespace

int days360(int fromDayNumber, int toDayNumber, Method360 method) {
  // The US and bond rules treat the two dates differently, so they count
  // from the earlier date: the count backwards is the count forwards negated.
  // The European rule treats both alike and needs no turning round.
  if (toDayNumber < fromDayNumber && method != Method360::european) return -days360(toDayNumber, fromDayNumber, method);
  int fromDay = dayOf(fromDayNumber);
  int toDay = dayOf(toDayNumber);
  switch (method) {
    case Method360::us:
      // The second date's 31st stays a 31st (the 1st of the next month, one
      // day on) unless the first date was a 30th or 31st as written.
      if (toDay == 31 && fromDay >= 30) toDay = 30;
      if (isLastOfFebruary(fromDayNumber)) {
        if (isLastOfFebruary(toDayNumber)) toDay = 30;
        fromDay = 30;
      }
      if (fromDay == 31) fromDay = 30;
      break;
    case Method360::european:
      if (fromDay == 31) fromDay = 30;
      if (toDay == 31) toDay = 30;
      break;
    case Method360::bond:
      if (fromDay == 31) fromDay = 30;
      if (toDay == 31 && fromDay == 30) toDay = 30;
      break;
  }
  return 360 * (yearOf(toDayNumber) - yearOf(fromDayNumber)) + 30 * (monthOf(toDayNumber) - monthOf(fromDayNumber)) +
         (toDay - fromDay);
}

}  // namespace pvns
