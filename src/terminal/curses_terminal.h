#pragma once

// The console on a real terminal, through ncursesw. Constructing it takes
// over the terminal; destroying it (or any signal or crash on the way) gives
// the terminal back as it was, with the last screen left visible.

#include <memory>
#include <stdexcept>

#include "console/terminal.h"

namespace pvns {

// There is no terminal to run on (no tty, no TERM, an unknown TERM).
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The terminal went away: reads kept failing.
class TerminalGone : public std::runtime_error {
 public:
  TerminalGone() : std::runtime_error("the terminal went away") {}
};

class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const Screen& screen) override;
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override;
  void playTone(int hertz, double ticks) override;
  std::tm localTime() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pvns
