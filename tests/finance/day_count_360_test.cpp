#include "finance/day_count_360.h"

#include <gtest/gtest.h>

#include "finance/date_value.h"
#include "numbers/real.h"

namespace pvns {
namespace {

TEST(Days360, CountsEveryMonthAsThirtyDays) {
  struct Case {
    const char* from;
    const char* to;
    int days;
  };
  const Case cases[] = {
      {"1/15/2024", "7/15/2024", 180},
      {"2/28/2023", "3/31/2023", 33},  // the 31st stays when the first day is not the 30th
      {"1/31/2024", "3/1/2024", 31},   // a first day of 31 counts as 30
      {"1/30/2024", "3/31/2024", 60},  // a second day of 31 counts as 30 after a 30th
      {"1/31/2024", "3/31/2024", 60},  // ... and after a 31st
      {"2/29/2024", "3/31/2024", 32},  // no rule for the end of February
      {"12/31/2023", "1/1/2024", 1},
      {"3/15/2024", "3/15/2024", 0},
      {"7/15/2024", "1/15/2024", -180},  // backwards
      {"1/1/1753", "12/31/2078", 360 * 325 + 30 * 11 + 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(days360(dateValue(c.from), dateValue(c.to)), c.days) << c.from << " to " << c.to;
  }
}

TEST(Days360, RefusesDayNumbersOutsideTheKnownDates) {
  EXPECT_THROW(days360(firstDayNumber - 1, 0), CalculationError);
  EXPECT_THROW(days360(0, lastDayNumber + 1), CalculationError);
}

}  // namespace
}  // namespace pvns
