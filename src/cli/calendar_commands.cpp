// The calendar: days between two dates, and the date some days away.

#include "cli/catalogue.h"
#include "finance/date_value.h"
#include "screens/calendar.h"

namespace pvns::cli {

namespace {

int dayNumberOf(const Entries& e, std::string_view field) {
  const std::string& text = e.text(field);
  if (text.empty()) throw InputRefused({std::string(field), "is empty"});
  try {
    return dateValue(text);
  } catch (const CalculationError&) {
    throw InputRefused({std::string(field), text + " is no date between 1/1/1753 and 12/31/2078"});
  }
}

Outcome daysBetween(const Entries& e, Adjustments&) {
  const Real start = dayNumberOf(e, "start");
  const Real end = dayNumberOf(e, "end");
  const Real days = end - start;
  return {.results = {consoleNumber("days", days)}};
}

}  // namespace

const Calculator daysBetweenCommand{
    .name = "days-between",
    .description = "Days from one date to another",
    .fields = {{"start", "the beginning date", "", 10, FieldKind::date},
               {"end", "the ending date", "", 10, FieldKind::date}},
    .compute = daysBetween,
    .screen = calendarScreen,
    .submenu = "1",
    .example = "1/1/1992 12/25/1992",
};

}  // namespace pvns::cli
