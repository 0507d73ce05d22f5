#pragma once

// A scripted terminal that is handed its keys one at a time, each when the
// program waits for it, by a driver that sees the screen last presented; and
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
    shown_ = &screen;
  }

  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    // Keys come only when the program waits; a look at the queue (a zero
    // time-out) or a present without a wait gets none.
    const bool waits = !timeout || timeout->count() > 0;
    if (waits && keysLeft() == 0 && driver && shown_)
      if (auto key = driver(*shown_)) press(std::move(*key));
    auto key = ScriptedTerminal::readKey(timeout);
    if (key || waits) {
      emptyPolls_ = 0;
    } else if (++emptyPolls_ > spinLimit) {
      throw std::logic_error("the program polls for keys without ever waiting");
    }
    return key;
  }

 private:
  static constexpr long spinLimit = 1'000'000;
  const Screen* shown_ = nullptr;
  long emptyPolls_ = 0;
};

// The main menu waiting for a selection: its caption, and the cursor in the
// selection field (on its first cell when nothing is typed yet).
inline bool atMainMenuPrompt(const Screen& screen, bool fieldEmpty = false) {
  const int column = screen.rawCursorColumn();
  return screen.rowText(7).substr(4, 9) == "MAIN MENU" && screen.rowText(20).substr(4, 16) == "Your Selection [" &&
         screen.rawCursorRow() == 20 && (fieldEmpty ? column == 26 : column >= 26 && column <= 28);
}

}  // namespace pvns::test
