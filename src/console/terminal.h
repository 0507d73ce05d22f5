#pragma once

// The console's one seam to the outside: a real terminal in the program, a
// scripted one in tests.

#include <chrono>
#include <ctime>
#include <optional>

#include "console/key_string.h"
#include "console/screen.h"

namespace pvns {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen's cells and cursor; called only when the program waits.
  virtual void present(const Screen& screen) = 0;
  // The next key press, waiting at most `timeout`; nullopt when none came.
  // std::nullopt for the timeout waits as long as it takes. A wait shorter
  // than a second refreshes a clock (the title screen's): a real terminal may
  // stretch it to just past the local clock's next second, when the clock
  // next changes.
  virtual std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) = 0;
  // Frequency in hertz, duration in PC clock ticks of 1/18.2 second.
  virtual void playTone(int hertz, double ticks) = 0;
  virtual std::tm localTime() = 0;
};

}  // namespace pvns
