/*
 * Paints the main menu from entries_, reads the number typed at the prompt and hands control to
 * the matching entry's screen, over and over. One pass of run is draw, then readSelection, then
 * the chosen screen. draw and readSelection walk the same list, so what is shown is also what can
 * be chosen.
 */
#include "app/main_menu.h"

#include <string>

#include "app/title_screen.h"
#include "console/cp437.h"
#include "numbers/number_input.h"
#include "screens/screen_kit.h"

namespace pvns {

void MainMenu::draw() {
  Console& c = ui_.console;
  c.setColour(lightGreen, blue);
  c.clearScreen();

  c.moveCursor(25, 2);
  c.setColour(lightBlue, blue);
  c.writeText(concat("Version: ", versionText));

  // Written a row low: the line end after "(anytime)" scrolls it into place.
  writeColoured(c, 23, 60, {{"Press [", yellow}, {"ESC", lightRed}, {"] to Quit", yellow}});
  writeColoured(c, 24, 65, {{"(anytime)", lightGrey}}, true);

  const std::string doubleLine(80, static_cast<char>(205));
  c.setColour(lightGrey, blue);
  c.moveCursor(7, 1);
  c.writeText(doubleLine);
  c.moveCursor(18, 1);
  c.writeText(doubleLine);

  writeColoured(c, 7, 3, {{"╡ "_cp, lightGrey}, {"MAIN MENU", lightGreen}, {" ╞"_cp, lightGrey}});

  c.moveCursor(3, 28);
  c.setColour(lightCyan, blue);
  c.writeText(" Parvensa ");

  c.moveCursor(4, 22);
  c.setColour(lightGrey, blue);
  c.writeText("Parvensa: personal and business finance, by Voskel");

  for (const MenuEntry& entry : entries_) {
    // The row formula below cannot place the card: 100 would give row 10 + 99 / 2 = 59.
    if (entry.selection == referenceCardSelection) {
      writeColoured(c, 23, 3,
                    {{"[", white}, {"F1", lightGreen}, {"]", white}, {"  ", lightGrey}, {entry.label, lightGrey}});
      continue;
    }
    // Two entries share a row, odd numbers at column 3 and even ones at column 40: 1 and 2 go to
    // row 10, 13 to row 16. A number 17 would land on the double line at row 18.
    const int number = roundToInt(entry.selection);
    // "[ " before one digit and "[" before two keep the "]" in one column.
    writeColoured(
        c, 10 + (number - 1) / 2, number % 2 == 1 ? 3 : 40,
        {{number <= 9 ? "[ " : "[", white}, {std::to_string(number), yellow}, {"]  ", white}, {entry.label, white}});
  }
}

const MenuEntry& MainMenu::readSelection() {
  Console& c = ui_.console;
  for (;;) {
    // The blanks from column 25 wipe a rejected number. The prompt then fills columns 5 to 25, so
    // typing starts at column 26.
    c.setColour(white, blue);
    c.moveCursor(20, 25);
    c.writeLine("     ");
    c.moveCursor(20, 5);
    c.writeText("Your Selection [");
    c.setForeground(yellow);
    c.writeText("#");
    c.setForeground(white);
    c.writeText("] : ");

    const EditResult typed =
        ui_.editor.run({.numericOnly = true, .upperCase = true, .width = 2, .plusMinusIsF1 = true});
    // An empty field becomes 9999, which no entry of menuTable carries, so the prompt simply comes
    // again.
    MenuSelection selection = typed.text.empty() ? noSelection : parseNumber(typed.text);
    // This exit overrides any digits already typed; 100 itself is too long for a field of width 2.
    if (typed.exit == "F") selection = referenceCardSelection;
    for (const MenuEntry& entry : entries_)
      if (entry.selection == selection) return entry;
  }
}

void MainMenu::run() {
  for (;;) {
    // Whatever a screen raises or however it leaves, the menu starts afresh.
    try {
      draw();
      readSelection().screen(ui_);
    } catch (const CalculationError&) {
    } catch (const BackToMainMenu&) {
    }
  }
}

}  // namespace pvns
