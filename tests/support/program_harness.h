#pragma once

// The whole program on a scripted terminal: type keys from start-up on, then
// read what the user would see when the program next waits for a key.

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "support/screen_cases.h"
#include "support/screen_check.h"

namespace pvns::test {

class ProgramHarness {
 public:
  // Keys in ScriptedTerminal::type notation; the first dismisses the title.
  // Ends waitingForKey or farewell.
  [[nodiscard]] Ending run(std::string_view keys);
  // run, failing the test unless the program is left waiting for a key.
  void runToKeyWait(std::string_view keys);

  // The main menu is on screen, drawn afresh.
  bool onMainMenu() const;

  const Screen& screen() const { return console.screen(); }
  std::string row(int r) const { return rowText(screen(), r); }
  std::string text(int r, int column, int length) const { return textAt(screen(), r, column, length); }
  std::string colour(int r, int column) const { return colourAt(screen(), r, column); }
  std::string dump() const { return test::dump(screen()); }

  ScriptedTerminal terminal;
  Console console{terminal};
};

}  // namespace pvns::test
