#include "screens/calendar.h"

#include <string>

#include "catalogue/calendar.h"
#include "console/cp437.h"
#include "finance/calendar.h"
#include "finance/input_rules.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

// Dates and signed day counts are typed as they are: no digit-only field and
// no change of case.
constexpr InputField plainText{.numericOnly = false, .upperCase = false};

std::string askDate(Ui& ui, int row, std::string_view prompt, const catalogue::Input& field) {
  std::string text = askText(ui, row, prompt, field.width, std::nullopt, plainText);
  leaveIf(refuseDate(field.name, text));
  return text;
}

void showDateFormat(Ui& ui) { writeColoured(ui.console, 12, 35, {{" Date Format MM/DD/YEAR", lightRed}}, true); }

void dayDifferenceScreen(Ui& ui) {
  showDateFormat(ui);
  DaysBetweenInputs in;
  in.start = askDate(ui, 12, "Beginning Date : ", catalogue::daysBetween::start);
  in.end = askDate(ui, 13, "Ending Date    : ", catalogue::daysBetween::end);
  const DaysBetweenResult r = computeDaysBetween(in);
  writeLabelled(ui.console, 16, 2, "Days between   : ", white, numberText(r.days) + " ", yellow);
  waitAndReturnToMenu(ui);
}

DateOffsetResult dateOffsetOrLeave(const DateOffsetInputs& in) {
  try {
    return computeDateOffset(in);
  } catch (const InputRefused&) {
    // A date pushed out of the known range: no answer to show.
    leaveScreen();
  }
}

void dateOffsetScreen(Ui& ui) {
  Console& c = ui.console;
  showDateFormat(ui);
  DateOffsetInputs in;
  in.start = askDate(ui, 12, "Start Date       : ", catalogue::dateOffset::start);

  writeColoured(c, 13, 36, {{"Limit: -10,000 ≥ x ≤ 10,000"_cp, lightRed}}, true);
  writeColoured(c, 13, 2,
                {{"# of days to ", yellow}, {"+", lightCyan}, {"/", yellow}, {"-", lightCyan}, {" : ", yellow}});
  in.days = numberUnlessEmpty(
      ui.editor.run({.numericOnly = false, .upperCase = false, .width = catalogue::dateOffset::days.width}).text);
  leaveIf(refuseDayOffset(in.days));

  const DateOffsetResult r = dateOffsetOrLeave(in);
  writeLabelled(c, 16, 2, "Date  (answer)   : ", white, r.date, yellow);
  waitAndReturnToMenu(ui);
}

}  // namespace

void calendarScreen(Ui& ui) {
  runSubmenu(ui, " Calendar Functions ", {lightGrey, lightCyan},
             {
                 {"]  Difference in days between two dates", dayDifferenceScreen},
                 {"]  Calculate Future/Past Dates", dateOffsetScreen},
             },
             {.otherSelection = [](Ui& screenUi, Real selection) {
               if (selection < 1 || selection > 3) returnToMenu();
               if (selection < 3) showDateFormat(screenUi);
               // 3 has no screen of its own: the submenu stays until a key.
               waitAndReturnToMenu(screenUi);
             }});
}

}  // namespace pvns
