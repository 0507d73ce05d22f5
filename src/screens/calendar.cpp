/*
 * Runs the two date calculators from one submenu, and redraws either of them at its result. Both
 * paths take their title, items and calculators from the same constants, so the redrawn submenu
 * matches the live one.
 */
#include "screens/calendar.h"

#include <array>
#include <string>

#include "catalogue/calendar.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

// The submenu both calendar screens draw over, having no title of their own.
constexpr std::string_view calendarTitle = " Calendar Functions ";
constexpr SubmenuColours calendarColours{lightGrey, lightCyan};
constexpr std::array<std::string_view, 2> calendarItems{"]  Difference in days between two dates",
                                                        "]  Calculate Future/Past Dates"};
// In the order of calendarItems: drawCalendarResult uses one index for both arrays.
constexpr std::array<const catalogue::Calculator& (*)(), 2> calendarCalculators{&catalogue::daysBetween::calculator,
                                                                                &catalogue::dateOffset::calculator};

void showDateFormat(Ui& ui) {
  const catalogue::FieldLayout& line = catalogue::daysBetween::start.screen;
  writeColoured(ui.console, line.row, line.hintColumn, {{line.hint, line.hintColour}}, true);
}

}  // namespace

void calendarScreen(Ui& ui) {
  runSubmenu(ui, calendarTitle, calendarColours,
             {
                 {calendarItems[0], [](Ui& screenUi) { runClassicScreen(screenUi, calendarCalculators[0]()); }},
                 {calendarItems[1], [](Ui& screenUi) { runClassicScreen(screenUi, calendarCalculators[1]()); }},
             },
             {.otherSelection = [](Ui& screenUi, Real selection) {
               // The selection is a Real and may be fractional: 1.5 passes this test and gets the
               // date hint. 0 would pass the next test as well, so it has to be turned away here.
               if (selection < 1 || selection > 3) returnToMenu();
               if (selection < 3) showDateFormat(screenUi);
               // 3 has no screen of its own: the submenu stays until a key.
               waitAndReturnToMenu(screenUi);
             }});
}

void drawCalendarResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                        const ResultRecord& result, const NextPage&) {
  // Compared by address, so the caller must pass the catalogue's own object; a copy of the first
  // calculator would be taken for the second. Index 0 is shown as selection "1".
  const std::size_t chosen = &calculator == &calendarCalculators[0]() ? 0 : 1;
  drawSubmenuChosen(console, calendarTitle, calendarItems, calendarColours, std::to_string(chosen + 1));
  drawTypedInputs(console, calculator, given);
  drawResult(console, calculator, given, result);
}

}  // namespace pvns
