#include "finance/day_count_360.h"

#include <gtest/gtest.h>

#include "finance/date_value.h"
#include "numbers/real.h"

namespace pvns::day_count_360_test {
namespace {

// The US and European counts as a spreadsheet's DAYS360 gives them with its
// two methods; the bond basis as its rule reads, counted forwards.
TEST(Days360, CountsEveryMonthAsThirtyDaysByEachMethod) {
  struct Case {
    const char* from;
    const char* to;
    int us;
    int european;
    int bond;
  };
  const Case cases[] = {
      {"1/15/2024", "7/15/2024", 180, 180, 180},
      {"2/28/2023", "3/31/2023", 31, 32, 33},     // US: the end of February counts as the 30th
      {"2/28/2023", "8/31/2023", 181, 182, 183},  // ... the 31st after it as the 1st of the next month
      {"2/27/2023", "3/31/2023", 34, 33, 34},     // not the end of February
      {"2/29/2024", "3/31/2024", 31, 31, 32},     // a leap year's end of February
      {"2/28/2024", "3/31/2024", 33, 32, 33},     // ... and the day before it
      {"2/28/2023", "2/29/2024", 360, 361, 361},  // both at the end of February
      {"2/29/2024", "2/28/2025", 360, 359, 359},
      {"2/28/2023", "2/28/2023", 0, 0, 0},
      {"1/31/2024", "3/1/2024", 31, 31, 31},   // a first day of 31 counts as 30
      {"1/30/2024", "3/31/2024", 60, 60, 60},  // a second day of 31 after a 30th
      {"1/31/2024", "3/31/2024", 60, 60, 60},  // ... and after a 31st
      {"12/31/2023", "1/1/2024", 1, 1, 1},
      // Backwards: the US and bond counts are the forward ones negated.
      {"3/31/2024", "1/1/2023", -450, -449, -450},
      {"1/31/2024", "1/1/2024", -30, -29, -30},
      {"8/31/2024", "2/28/2024", -183, -182, -183},
      {"3/31/2023", "3/1/2023", -30, -29, -30},
      {"3/1/2023", "3/31/2023", 30, 29, 30},
      {"1/1/1753", "12/31/2078", 117360, 117359, 117360},
  };
  for (const auto& c : cases) {
    const int from = dateValue(c.from);
    const int to = dateValue(c.to);
    EXPECT_EQ(days360(from, to, Method360::us), c.us) << c.from << " to " << c.to;
    EXPECT_EQ(days360(from, to, Method360::european), c.european) << c.from << " to " << c.to;
    EXPECT_EQ(days360(from, to, Method360::bond), c.bond) << c.from << " to " << c.to;
  }
  EXPECT_EQ(days360(dateValue("7/15/2024"), dateValue("1/15/2024")), -180);  // the bond basis unnamed
}

TEST(Days360, RefusesDayNumbersOutsideTheKnownDates) {
  for (const Method360 method : {Method360::us, Method360::european, Method360::bond}) {
    EXPECT_THROW(days360(firstDayNumber - 1, 0, method), CalculationError);
    EXPECT_THROW(days360(0, lastDatedDayNumber + 1, method), CalculationError);
    // DAYS360 of a spreadsheet, US and European: 2916000 and 2915999.
    EXPECT_EQ(days360(firstDatedDayNumber, lastDatedDayNumber, method),
              method == Method360::european ? 2915999 : 2916000);
  }
}

}  // namespace
}  // namespace pvns::day_count_360_test
