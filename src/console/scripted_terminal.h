#pragma once

// A terminal for tests, fuzzing and pictures: keys come from a script, tones
// are recorded, the clock is fixed (and moves only by the time the program
// waits), and the screen is read straight from the console's model.

#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"
#include "console/tunes.h"

namespace pvns {

// Thrown when the program waits for a key that the script does not hold, so a
// test ends wherever the program waits.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal();

  // Queues keys. Each character is one ordinary key (\r is Enter); names in
  // braces are keys by name: {F1} {F5} {Up} {Down} {Left} {Right} {Home} {End}
  // {Ins} {Del} {PgUp} {PgDn} {Esc} {Enter} {BS} {CtrlLeft} {AltX} {Tab}.
  // "{{" is a plain "{".
  ScriptedTerminal& type(std::string_view keys);
  ScriptedTerminal& press(KeyString key);
  std::size_t keysLeft() const { return keys_.size(); }

  void setTime(std::tm time) { now_ = time; }
  // How many timed waits that find no key are allowed before the script counts
  // as run out (keeps a waiting loop from spinning for ever).
  void setIdleLimit(int polls) { idleLimit_ = polls; }

  const std::vector<Tone>& tones() const { return tones_; }
  void clearTones() { tones_.clear(); }
  int presentCount() const { return presents_; }

  void present(const Screen& screen) override;
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override;
  void playTone(int hertz, double ticks) override { tones_.push_back({hertz, ticks}); }
  std::tm localTime() override { return now_; }

 private:
  std::deque<KeyString> keys_;
  std::vector<Tone> tones_;
  std::tm now_{};
  long pendingMilliseconds_ = 0;
  int idlePolls_ = 0;
  int idleLimit_ = 1000;
  int presents_ = 0;
};

}  // namespace pvns
