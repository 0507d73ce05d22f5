#include "app/program.h"

#include "app/main_menu.h"
#include "app/menu_table.h"
#include "app/title_screen.h"

namespace pvns {

void runProgram(Console& console) {
  FieldEditor editor(console);
  Ui ui{console, editor};
  // From here on a calculation error only ever leads to the main menu.
  try {
    showTitleScreen(console);
  } catch (const CalculationError&) {
  }
  MainMenu menu(ui, menuTable());
  menu.run();
}

}  // namespace pvns
