#include "app/main_menu.h"

#include <string>

#include "console/cp437.h"
#include "numbers/number_input.h"
#include "screens/screen_kit.h"
#include "app/title_screen.h"

namespace pvns {

namespace {

constexpr std::string_view menuTexts[12] = {
    "]  Future Value Functions",
    "]  Present Value Functions",
    "]  Stock Analysis",
    "]  Bond Valuation",
    "]  Capital Budgeting",
    "]  Measuring Required Rate of Return",
    "]  Loan Amortizatin Schedules",
    "]  Depreciation Schedules",
    "]  Inventory-Management (EOQ)",
    "]  Savings Planning (by annuity)",
    "]  Cost of Credit and Money",
    "]  Calendar Functions",
};

}  // namespace

void MainMenu::draw() {
  Console& c = ui_.console;
  c.setColour(lightGreen, blue);
  c.clearScreen();

  c.moveCursor(25, 2);
  c.setColour(lightBlue, blue);
  c.writeText(concat("Version: ", versionText));

  // Written a row low: the line end after "(anytime)" scrolls it into place.
  c.moveCursor(23, 60);
  c.setColour(yellow, blue);
  c.writeText("Press [");
  c.setForeground(lightRed);
  c.writeText("ESC");
  c.setForeground(yellow);
  c.writeText("] to Quit");
  c.moveCursor(24, 65);
  c.setForeground(lightGrey);
  c.writeLine("(anytime)");

  const std::string doubleLine(80, static_cast<char>(205));
  c.setColour(lightGrey, blue);
  c.moveCursor(7, 1);
  c.writeText(doubleLine);
  c.moveCursor(18, 1);
  c.writeText(doubleLine);

  c.moveCursor(7, 3);
  c.setForeground(lightGrey);
  c.writeText("╡ "_cp);
  c.setForeground(lightGreen);
  c.writeText("MAIN MENU");
  c.setForeground(lightGrey);
  c.writeText(" ╞"_cp);

  c.moveCursor(3, 28);
  c.setColour(lightCyan, blue);
  c.writeText(" Parvensa ");

  c.moveCursor(4, 22);
  c.setColour(lightGrey, blue);
  c.writeText("Parvensa: personal and business finance, by Voskel");

  for (int number = 1; number <= 12; ++number) {
    c.moveCursor(10 + (number - 1) / 2, number % 2 == 1 ? 3 : 40);
    c.setForeground(white);
    c.writeText(number <= 9 ? "[ " : "[");
    c.setForeground(yellow);
    c.writeText(std::to_string(number));
    c.setForeground(white);
    c.writeText(menuTexts[number - 1]);
  }

  c.moveCursor(23, 3);
  c.setForeground(white);
  c.writeText("[");
  c.setForeground(lightGreen);
  c.writeText("F1");
  c.setForeground(white);
  c.writeText("]");
  c.setForeground(lightGrey);
  c.writeText("  Accounting Ratio Reference Card");
}

const MenuEntry& MainMenu::readSelection() {
  Console& c = ui_.console;
  for (;;) {
    c.setColour(white, blue);
    c.moveCursor(20, 25);
    c.writeLine("     ");
    c.moveCursor(20, 5);
    c.writeText("Your Selection [");
    c.setForeground(yellow);
    c.writeText("#");
    c.setForeground(white);
    c.writeText("] : ");

    const EditResult typed = ui_.editor.run({.numericOnly = true, .upperCase = true, .width = 2});
    MenuSelection selection = typed.text.empty() ? noSelection : parseNumber(typed.text);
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
