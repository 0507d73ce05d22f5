// The calendar: days between two dates, and the date some days away.

#include "cli/catalogue.h"
#include "finance/calendar.h"
#include "screens/calendar.h"

namespace pvns::cli {

namespace {

// The dates go on as typed text, so reading and checking them is left to computeDaysBetween.
Outcome daysBetween(const Entries& e, Adjustments& notes) {
  const DaysBetweenResult r = computeDaysBetween({e.text("start"), e.text("end")}, &notes);
  return {.results = {consoleNumber("days", r.days)}};
}

Outcome dateOffset(const Entries& e, Adjustments& notes) {
  std::optional<Real> days;
  // An empty field stays absent, because 0 is a real offset and must not stand for a missing one.
  if (!e.text("days").empty()) days = e.number("days");
  const DateOffsetResult r = computeDateOffset({e.text("start"), days}, &notes);
  // The arguments go month, day, year, as the screen writes a date; dateValueOf reorders them for
  // JSON.
  return {.results = {dateValueOf("date", r.month, r.day, r.year)}};
}

constexpr std::string_view dateRange = "a date from 1/1/1753 to 12/31/2078; empty: refused";

}  // namespace

// A width of 10 just holds the longest form of either notation, 12/25/1992 or 1992-12-25.
const Calculator daysBetweenCommand{
    .name = "days-between",
    .description = "Days from one date to another",
    .fields = {{"start", "the beginning date", dateRange, 10, FieldKind::date},
               {"end", "the ending date", dateRange, 10, FieldKind::date}},
    .compute = daysBetween,
    .screen = calendarScreen,
    .submenu = "1",
    .example = "1/1/1992 12/25/1992",
};

// The days are a text field to allow the minus sign, and six characters just hold -10000. The
// example steps back over the new year to 12/31/1991, which JSON gives as "1991-12-31".
const Calculator dateOffsetCommand{
    .name = "date-offset",
    .description = "The date a number of days before or after another",
    .fields = {{"start", "the start date", dateRange, 10, FieldKind::date},
               {"days", "the days to add; a minus sign goes back", "empty: refused; beyond 10000 either way: 10000", 6,
                FieldKind::text}},
    .compute = dateOffset,
    .screen = calendarScreen,
    .submenu = "2",
    .example = "1/1/1992 -1",
};

}  // namespace pvns::cli
