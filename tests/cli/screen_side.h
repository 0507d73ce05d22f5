#pragma once

// The screen side of a comparison: one calculator screen typed on a scripted
// terminal, read where it waits for a key.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "screens/screen_kit.h"
#include "support/screen_check.h"
#include "widgets/field_editor.h"

namespace pvns::cli::test {

// A main-menu entry's screen.
using ScreenFunction = void (*)(Ui&);

// The screen at its `page`th wait for a key (from 0), after `keys`
// (ScriptedTerminal notation) from the screen's own start.
inline Screen screenAt(ScreenFunction screen, std::string_view keys, int page = 0) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  terminal.type(keys);
  for (int k = 0; k < page; ++k) terminal.type(" ");
  try {
    screen(ui);
    throw std::logic_error("the screen ended without waiting for a key");
  } catch (const ScriptExhausted&) {
  } catch (const BackToMainMenu&) {
    throw std::logic_error("the screen went back to the main menu");
  }
  return console.screen();
}

// Rows `first` to `last` of the screen as the user reads them.
inline std::vector<std::string> rowsOf(const Screen& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(pvns::test::rowText(screen, row));
  return rows;
}

}  // namespace pvns::cli::test
