#pragma once

// The one object through which the program draws, reads keys, sounds tones and
// reads the clock. Drawing changes only the screen model; the terminal is
// brought up to date when the program waits for a key, so a burst of writes
// costs one update.

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_string.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "numbers/real.h"

namespace pvns {

class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  void clearScreen() { screen_.clear(); }
  void setColour(int foreground, int background) { screen_.setColour(foreground, background); }
  void setForeground(int foreground) { screen_.setForeground(foreground); }
  void setBackground(int background) { screen_.setBackground(background); }
  void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
  void setCursorVisible(bool visible) { screen_.setCursorVisible(visible); }
  void writeText(std::string_view cp437) { screen_.writeText(cp437); }
  void writeLine(std::string_view cp437 = {}) { screen_.writeLine(cp437); }
  // The number as the console prints it, with one blank after it.
  void writeNumber(Real value);
  void writeNumber(int value);
  int cursorRow() const { return screen_.cursorRow(); }
  int cursorColumn() const { return screen_.cursorColumn(); }

  // The oldest waiting key, or the empty text at once when none is waiting.
  KeyString pollKey();
  // Waits up to `timeout` for a key; the empty text when none came. Idle
  // loops (the title screen's clock) use this instead of spinning.
  KeyString pollKey(std::chrono::milliseconds timeout);
  // Waits as long as it takes; the field editor's loop.
  KeyString nextKey();
  // An ordinary key's character, or NUL for an extended key (its scan code is
  // dropped with it).
  char waitKey();

  void playTone(int hertz, double ticks) { terminal_.playTone(hertz, ticks); }
  std::string timeText();  // hh:mm:ss
  std::string dateText();  // mm-dd-yyyy

  const Screen& screen() const { return screen_; }
  // Presents the screen now; the program never needs this, waits do it.
  void present() { terminal_.present(screen_); }

 private:
  KeyString readKey(std::optional<std::chrono::milliseconds> timeout);

  Terminal& terminal_;
  Screen screen_;
};

}  // namespace pvns
