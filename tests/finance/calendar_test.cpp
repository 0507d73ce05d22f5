/*
 * Checks two calendar calculations, the days between two dates and the date a number of days away,
 * through their results, their notes and their refusals. Good input runs through tables of cases
 * with exact expected values. An offset beyond 10000 days either way is cut to that limit, while a
 * bad date or a result outside the known days throws InputRefused, whose parts are compared one by
 * one.
 */
#include "finance/calendar.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace pvns::calendar_test {
namespace {

// The result is end minus start, so swapping the dates only changes the sign, and the start day
// itself is not counted: 1/1 to 1/3 is 2. The last case spans the whole known range, day -53688 to
// day 65380, which makes 119068.
TEST(DaysBetween, CountsFromTheStartToTheEnd) {
  struct Case {
    const char* start;
    const char* end;
    float days;
  };
  for (const Case& c : {
           Case{"1/1/1992", "12/25/1992", 359},
           Case{"12/25/1992", "1/1/1992", -359},
           Case{"1/1/1992", "1/3/1992", 2},
           Case{"1/1/92", "1/1/1992", 0},
           Case{"1/1/1753", "12/31/2078", 119068},
       }) {
    EXPECT_EQ(computeDaysBetween({c.start, c.end}).days.value(), c.days) << c.start << " to " << c.end;
  }
}

struct OffsetCase {
  const char* name;
  const char* start;
  Real days;
  const char* date;
  float daysUsed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OffsetCase; without it a failing case is printed as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.name; }

class DateOffsets : public testing::TestWithParam<OffsetCase> {};

TEST_P(DateOffsets, GiveTheDateAsTheScreenShowsIt) {
  const OffsetCase& c = GetParam();
  const DateOffsetResult r = computeDateOffset({c.start, c.days});
  EXPECT_EQ(r.date, c.date);
  // The days reported back are those left after the cut, with their fraction: 20000 comes back as
  // 10000, but 0.5 stays 0.5 although the date does not move.
  EXPECT_EQ(r.days.value(), c.daysUsed);
}

INSTANTIATE_TEST_SUITE_P(Examples, DateOffsets,
                         testing::Values(OffsetCase{"Forward", "1/1/1992", 30, "1/31/1992", 30},
                                         OffsetCase{"Back", "1/1/1992", -1, "12/31/1991", -1},
                                         OffsetCase{"CutTo10000", "1/1/1992", 20000, "5/19/2019", 10000},
                                         OffsetCase{"CutToMinus10000", "1/1/1992", -20000, "8/15/1964", -10000},
                                         // Part of a day stays in the day it falls in.
                                         OffsetCase{"PartOfADayForward", "1/1/1992", 0.5_r, "1/1/1992", 0.5f},
                                         OffsetCase{"PartOfADayBack", "1/1/1992", -0.5_r, "12/31/1991", -0.5f},
                                         OffsetCase{"LastKnownDay", "12/30/2078", 1, "12/31/2078", 1}),
                         [](const testing::TestParamInfo<OffsetCase>& param) { return std::string(param.param.name); });

TEST(DateOffset, NotesTheClamp) {
  Adjustments notes;
  computeDateOffset({"1/1/1992", Real(20000)}, &notes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "days");
  EXPECT_EQ(notes[0].note, "20000 taken as 10000");
  Adjustments none;
  // 10000 is the limit itself and is used as given, so it must leave no note.
  computeDateOffset({"1/1/1992", Real(10000)}, &none);
  EXPECT_TRUE(none.empty());
}

TEST(Calendar, RefusalsSayWhatIsWrongWithTheDate) {
  struct Case {
    std::function<void()> compute;
    const char* field;
    const char* reason;
    bool unreadable = false;  // no date at all, rather than one the calculation refuses
  };
  for (const Case& c : {
           Case{[] {
                  computeDaysBetween({"", "1/1/1992"});
                },
                "start", "is empty", true},
           Case{[] {
                  computeDaysBetween({"1/1/1992", "2/29/1991"});
                },
                "end", "'2/29/1991' does not exist", true},
           Case{[] {
                  computeDaysBetween({"13/45/1990", "1/1/1992"});
                },
                "start", "'13/45/1990' does not exist", true},
           Case{[] {
                  computeDaysBetween({"1.1.1992", "1/1/1992"});
                },
                "start", "'1.1.1992' is no month/day/year date", true},
           Case{[] {
                  computeDaysBetween({"1/1/1992", "1/1/2079"});
                },
                "end", "'1/1/2079' lies outside 1/1/1753-12/31/2078"},
           Case{[] {
                  computeDateOffset({"1/1/1992", std::nullopt});
                },
                "days", "is empty", true},
           Case{[] {
                  // The start date is valid here and only the sum leaves the range, so the refusal
                  // names the days and not the start.
                  computeDateOffset({"12/31/2078", Real(1)});
                },
                "days", "1 from 12/31/2078 lies after 12/31/2078"},
           Case{[] {
                  computeDateOffset({"1/1/1753", Real(-1)});
                },
                "days", "-1 from 1/1/1753 lies before 1/1/1753"},
       }) {
    try {
      c.compute();
      ADD_FAILURE() << c.reason << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
      EXPECT_EQ(e.refusal.unreadable, c.unreadable) << c.reason;
    }
  }
}

}  // namespace
}  // namespace pvns::calendar_test
