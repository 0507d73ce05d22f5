// The terminal layer on its own, ended the ways the program itself never
// ends: by an exception unwinding through it, or by std::terminate.

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "console/console.h"
#include "terminal/terminfo_terminal.h"

int main(int argc, char** argv) {
  const std::string_view how = argc > 1 ? argv[1] : "";
  try {
    pvns::TerminfoTerminal terminal;
    pvns::Console console(terminal);
    console.setColour(pvns::yellow + pvns::blinking, pvns::blue);
    console.clearScreen();
    console.moveCursor(12, 30);
    console.writeText("probe running");
    console.setCursorVisible(false);
    console.pollKey();  // presents
    if (how == "terminate") std::terminate();
    throw std::runtime_error("unexpected");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "caught: %s\n", failure.what());
    return 1;
  }
}
