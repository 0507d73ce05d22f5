#pragma once

// A scripted terminal that is handed its keys one at a time, each when the
// program waits for it, by a driver that sees the screen at that moment; and
// that refuses a program which polls without ever waiting.

#include <functional>
#include <optional>
#include <stdexcept>

#include "console/scripted_terminal.h"

namespace pvns::test {

class DrivenTerminal : public ScriptedTerminal {
 public:
  // The next key for the screen shown; nullopt when the driver has no more,
  // so that the program's wait ends the run.
  std::function<std::optional<KeyString>(const Screen&)> driver;

  void present(const Screen& screen) override {
    ScriptedTerminal::present(screen);
    if (keysLeft() == 0 && driver)
      if (auto key = driver(screen)) press(std::move(*key));
  }

  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    auto key = ScriptedTerminal::readKey(timeout);
    if (key || (timeout && timeout->count() > 0)) {
      emptyPolls_ = 0;
    } else if (++emptyPolls_ > spinLimit) {
      throw std::logic_error("the program polls for keys without ever waiting");
    }
    return key;
  }

 private:
  static constexpr long spinLimit = 1'000'000;
  long emptyPolls_ = 0;
};

// The main menu waiting for a selection: its caption, and the cursor on the
// empty selection field.
inline bool atMainMenuPrompt(const Screen& screen) {
  return screen.rowText(7).substr(4, 9) == "MAIN MENU" && screen.rowText(20).substr(4, 16) == "Your Selection [" &&
         screen.rawCursorRow() == 20 && screen.rawCursorColumn() == 26;
}

}  // namespace pvns::test
