/*
 * Writes numbers to the screen model, reads keys and formats the terminal's clock. Every key read,
 * polling or waiting, passes through readKey, which takes a waiting key at once and otherwise
 * presents the screen.
 */
#include "console/console.h"

#include <cstdio>

#include "numbers/number_text.h"

namespace pvns {

void Console::writeNumber(Real value) { writeText(numberText(value) + " "); }
void Console::writeNumber(int value) { writeText(numberText(value) + " "); }

KeyString Console::readKey(std::optional<std::chrono::milliseconds> timeout) {
  // Type-ahead is taken without a redraw; only a real wait shows the screen.
  if (auto waiting = terminal_.readKey(std::chrono::milliseconds(0))) return *waiting;
  terminal_.present(screen_);
  // The first read has already polled, so a zero timeout ends here, after the screen was
  // presented.
  if (timeout && timeout->count() == 0) return {};
  return terminal_.readKey(timeout).value_or(KeyString{});
}

KeyString Console::pollKey() { return readKey(std::chrono::milliseconds(0)); }
KeyString Console::pollKey(std::chrono::milliseconds timeout) { return readKey(timeout); }

KeyString Console::nextKey() {
  // An empty text means no key came, so waitKey can rely on a first character.
  for (;;) {
    KeyString key = readKey(std::nullopt);
    if (!key.empty()) return key;
  }
}

char Console::waitKey() { return nextKey()[0]; }

std::string Console::timeText() {
  const std::tm now = terminal_.localTime();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour % 100, now.tm_min % 100, now.tm_sec % 100);
  return text;
}

std::string Console::dateText() {
  const std::tm now = terminal_.localTime();
  char text[16];
  // tm_mon counts from 0 and tm_year from 1900: 2 and 125 give 03 and 2025.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", (now.tm_mon + 1) % 100, now.tm_mday % 100,
                (now.tm_year + 1900) % 10000);
  return text;
}

}  // namespace pvns
