#include "screens/calendar.h"

#include <algorithm>
#include <string>

#include "finance/date_value.h"
#include "screens/prompted_text.h"
#include "console/cp437.h"
#include "numbers/number_input.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

// Dates and signed day counts are typed as they are: no digit-only field and
// no change of case.
constexpr NumberField plainText{.numericOnly = false, .upperCase = false};

int askDate(Ui& ui, int row, std::string_view prompt) {
  return dateValue(requireText(askText(ui, row, 2, prompt, 10, std::nullopt, plainText)));
}

void dayDifferenceScreen(Ui& ui) {
  Console& c = ui.console;
  const Real start = askDate(ui, 12, "Beginning Date : ");
  const Real end = askDate(ui, 13, "Ending Date    : ");
  const Real days = end - start;
  c.moveCursor(16, 2);
  c.setForeground(white);
  c.writeText("Days between   : ");
  c.setForeground(yellow);
  c.writeNumber(days);
  waitAndReturnToMenu(ui);
}

void dateOffsetScreen(Ui& ui) {
  Console& c = ui.console;
  const Real start = askDate(ui, 12, "Start Date       : ");

  c.moveCursor(13, 36);
  c.setForeground(lightRed);
  c.writeLine("Limit: -10,000 ≥ x ≤ 10,000"_cp);
  c.moveCursor(13, 2);
  c.setForeground(yellow);
  c.writeText("# of days to ");
  c.setForeground(lightCyan);
  c.writeText("+");
  c.setForeground(yellow);
  c.writeText("/");
  c.setForeground(lightCyan);
  c.writeText("-");
  c.setForeground(yellow);
  c.writeText(" : ");
  Real offset = parseNumber(requireText(ui.editor.run({.numericOnly = false, .upperCase = false, .width = 6}).text));
  if (offset >= 10000) offset = 10000;
  if (offset <= -10000) offset = -10000;

  // Exact in double: a fractional offset keeps its part of a day until the
  // date is taken from it.
  const double target = static_cast<double>(offset.value()) + static_cast<double>(start.value());
  std::string answer =
      concat(numberText(monthOf(target)), "/", numberText(dayOf(target)), "/", numberText(yearOf(target)));
  std::erase(answer, ' ');

  c.moveCursor(16, 2);
  c.setForeground(white);
  c.writeText("Date  (answer)   : ");
  c.setForeground(yellow);
  c.writeText(answer);
  waitAndReturnToMenu(ui);
}

}  // namespace

void calendarScreen(Ui& ui) {
  Console& c = ui.console;
  const Real selection =
      showSubmenu(ui, " Calendar Functions ",
                  {"]  Difference in days between two dates", "]  Calculate Future/Past Dates"}, lightGrey, lightCyan);
  if (selection < 1 || selection > 3) return;
  if (selection < 3) {
    c.moveCursor(12, 35);
    c.setForeground(lightRed);
    c.writeLine(" Date Format MM/DD/YEAR");
  }
  if (selection == 1) dayDifferenceScreen(ui);
  if (selection == 2) dateOffsetScreen(ui);
  // 3 has no screen of its own: the submenu stays until a key.
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
