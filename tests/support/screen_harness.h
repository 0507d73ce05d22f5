#pragma once

// One screen function on a scripted console, as the main menu runs it: the
// console as the menu leaves it (its version line on row 25, colours 10 on 0),
// keys from a script, and how the screen ended. Needs only the screens layer.

#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "support/screen_cases.h"
#include "support/screen_check.h"
#include "widgets/field_editor.h"
#include "widgets/ui.h"

namespace pvns::test {

// The version line the main menu leaves at row 25, column 2 for every later
// screen.
inline constexpr std::string_view menuVersionLine = "Version: 2.00";

class ScreenHarness {
 public:
  using ScreenFunction = std::function<void(Ui&)>;

  ScreenHarness();

  // Keys in ScriptedTerminal::type notation, typed ahead before the screen
  // starts. Ends where the screen waits with no key left, or where it ends.
  [[nodiscard]] Ending run(const ScreenFunction& screen, std::string_view keys);
  // run, failing the test unless the screen is left waiting for a key.
  void runToKeyWait(const ScreenFunction& screen, std::string_view keys);

  const Screen& screen() const { return console.screen(); }
  std::string row(int r) const { return rowText(screen(), r); }
  std::string text(int r, int column, int length) const { return textAt(screen(), r, column, length); }
  std::string colour(int r, int column) const { return colourAt(screen(), r, column); }
  std::string dump() const { return test::dump(screen()); }
  std::size_t keysLeft() const { return terminal.keysLeft(); }

  ScriptedTerminal terminal;
  Console console{terminal};
  FieldEditor editor{console};
  Ui ui{console, editor};
};

}  // namespace pvns::test
