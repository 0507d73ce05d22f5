#include "finance/day_count_360.h"

#include "finance/date_value.h"

namespace pvns {

namespace {

bool isLastOfFebruary(const CivilDate& date) { return date.month == 2 && date.day == daysInMonth(date.year, 2); }

}  // namespace

int days360(int fromDayNumber, int toDayNumber, Method360 method) {
  // The US and bond rules treat the two dates differently, so they count
  // from the earlier date: the count backwards is the count forwards negated.
  // The European rule treats both alike and needs no turning round.
  if (toDayNumber < fromDayNumber && method != Method360::european) return -days360(toDayNumber, fromDayNumber, method);
  const CivilDate from = civilDateOf(fromDayNumber);
  const CivilDate to = civilDateOf(toDayNumber);
  int fromDay = from.day;
  int toDay = to.day;
  switch (method) {
    case Method360::us:
      // The second date's 31st stays a 31st (the 1st of the next month, one
      // day on) unless the first date was a 30th or 31st as written.
      if (toDay == 31 && fromDay >= 30) toDay = 30;
      if (isLastOfFebruary(from)) {
        if (isLastOfFebruary(to)) toDay = 30;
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
  return 360 * (to.year - from.year) + 30 * (to.month - from.month) + (toDay - fromDay);
}

}  // namespace pvns
