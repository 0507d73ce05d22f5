/*
 * Plays back a queue of keys in place of a keyboard and keeps its own clock. Scripts are parsed by
 * type into single presses, and readKey hands them out in order. Once the queue is empty, timed
 * waits advance the clock and count towards the idle limit, and a wait without a timeout throws
 * ScriptExhausted at once.
 */
#include "console/scripted_terminal.h"

#include <map>

namespace pvns {

ScriptedTerminal::ScriptedTerminal() {
  // 5 March 2024, 09:07:03.
  now_.tm_year = 124;
  // Months count from 0 in std::tm, and years from 1900.
  now_.tm_mon = 2;
  now_.tm_mday = 5;
  now_.tm_hour = 9;
  now_.tm_min = 7;
  now_.tm_sec = 3;
  // A negative value lets mktime work out whether daylight saving time applies.
  now_.tm_isdst = -1;
}

ScriptedTerminal& ScriptedTerminal::press(KeyString key) {
  keys_.push_back(std::move(key));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::type(std::string_view keys) {
  static const std::map<std::string_view, KeyString> named = {
      {"F1", extendedKey(scanCode::f1)},
      {"F2", extendedKey(scanCode::f2)},
      {"F5", extendedKey(scanCode::f5)},
      {"Up", extendedKey(scanCode::up)},
      {"Down", extendedKey(scanCode::down)},
      {"Left", extendedKey(scanCode::left)},
      {"Right", extendedKey(scanCode::right)},
      {"Home", extendedKey(scanCode::home)},
      {"End", extendedKey(scanCode::end)},
      {"Ins", extendedKey(scanCode::insert)},
      {"Del", extendedKey(scanCode::del)},
      {"PgUp", extendedKey(scanCode::pageUp)},
      {"PgDn", extendedKey(scanCode::pageDown)},
      {"CtrlLeft", extendedKey(scanCode::ctrlLeft)},
      {"AltX", extendedKey(scanCode::altX)},
      {"Esc", KeyString(1, keyCode::escape)},
      {"Enter", KeyString(1, keyCode::enter)},
      {"BS", KeyString(1, keyCode::backspace)},
      {"Tab", KeyString(1, '\t')},
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '{') {
      if (i + 1 < keys.size() && keys[i + 1] == '{') {
        press("{");
        ++i;
        continue;
      }
      const auto close = keys.find('}', i);
      // Keys before the faulty name are already queued when this throws.
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
      // The name lies strictly between the braces: in "{F1}" at i = 0, close is 3 and the two
      // characters from 1 are looked up.
      const auto found = named.find(keys.substr(i + 1, close - i - 1));
      if (found == named.end()) throw std::invalid_argument("unknown key name");
      press(found->second);
      // The loop's own increment then steps past the closing brace.
      i = close;
    } else {
      press(KeyString(1, keys[i]));
    }
  }
  return *this;
}

void ScriptedTerminal::present(const Screen&) { ++presents_; }

std::optional<KeyString> ScriptedTerminal::readKey(std::optional<std::chrono::milliseconds> timeout) {
  if (!keys_.empty()) {
    KeyString key = std::move(keys_.front());
    keys_.pop_front();
    // The limit counts timed waits in a row, so each key delivered starts the count afresh.
    idlePolls_ = 0;
    return key;
  }
  // A zero timeout is a mere poll: it neither counts as idle nor moves the clock.
  if (timeout && timeout->count() == 0) return std::nullopt;
  // With the limit at 1000, the 1001st fruitless wait throws.
  if (!timeout || ++idlePolls_ > idleLimit_) throw ScriptExhausted();
  // Waiting moves the clock on, so a clock on screen can be seen to run.
  pendingMilliseconds_ += timeout->count();
  if (pendingMilliseconds_ >= 1000) {
    // Only whole seconds reach the clock and the rest is carried: three waits of 400 ms add one
    // second and leave 200 ms.
    now_.tm_sec += static_cast<int>(pendingMilliseconds_ / 1000);
    pendingMilliseconds_ %= 1000;
    // Carries a seconds count of 60 or more into minutes, hours and the date.
    std::mktime(&now_);
  }
  return std::nullopt;
}

}  // namespace pvns
