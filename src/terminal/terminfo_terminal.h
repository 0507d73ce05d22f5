#pragma once

// The console on a real terminal, described by terminfo and written by our
// own screen writer. Constructing it takes over the terminal (its alternate
// screen where it has one); destroying it, or any signal or crash on the
// way, gives the terminal back as it was.

#include <memory>
#include <stdexcept>
#include <string_view>

#include "console/terminal.h"

namespace pvns {

// There is no terminal to run on, or none the program can drive: no tty, no
// TERM, an unknown TERM, a terminal without cursor positioning.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The terminal went away: reads kept failing.
class TerminalGone : public std::runtime_error {
 public:
  TerminalGone() : std::runtime_error("the terminal went away") {}
};

class TerminfoTerminal : public Terminal {
 public:
  TerminfoTerminal();
  ~TerminfoTerminal() override;
  TerminfoTerminal(const TerminfoTerminal&) = delete;
  TerminfoTerminal& operator=(const TerminfoTerminal&) = delete;

  void present(const Screen& screen) override;
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override;
  void playTone(int hertz, double ticks) override;
  std::tm localTime() override;

  // The program ends normally: once the terminal is given back, `line`
  // (plain ASCII) is written once more on the user's own screen, in its own
  // colours, so it stays below their earlier output. Without an alternate
  // screen the last screen shows it already.
  void endWith(std::string_view line);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pvns
