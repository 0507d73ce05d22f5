// Runs the program on a scripted terminal with the given keys and writes the
// screen it shows when it next waits for a key as an SVG picture.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/scripted_terminal.h"
#include "screen_svg.h"
#include "shell/program.h"
#include "widgets/farewell.h"

namespace {

constexpr std::string_view usage =
    "usage: screen_svg [--expect TEXT]... [--title TEXT] KEYS OUTPUT.svg\n"
    "  KEYS   the keys typed from start-up on; the first dismisses the title screen.\n"
    "         Names in braces are keys: {Enter} {Esc} {F1} {Down} {Left} {Right} ...\n"
    "  --expect TEXT  fail unless the screen shows TEXT (a picture of the wrong screen\n"
    "                 is worse than none)\n"
    "  --title TEXT   the picture's accessible name\n";

struct Arguments {
  std::vector<std::string> expected;
  std::string title = "Parvensa";
  std::string keys;
  std::string output;
};

bool parse(int argc, char** argv, Arguments& arguments) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--expect" || argument == "--title") && i + 1 < argc) {
      (argument == "--expect" ? arguments.expected.emplace_back() : arguments.title) = argv[++i];
    } else if (argument.starts_with("--")) {
      return false;
    } else {
      positional.emplace_back(argument);
    }
  }
  if (positional.size() != 2) return false;
  arguments.keys = positional[0];
  arguments.output = positional[1];
  return true;
}

std::string screenText(const pvns::Screen& screen) {
  std::string text;
  for (int row = 1; row <= pvns::screenRows; ++row) {
    text += pvns::cp437ToUtf8(screen.rowText(row));
    text += '\n';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse(argc, argv, arguments)) {
    std::cerr << usage;
    return 2;
  }
  pvns::ScriptedTerminal terminal;
  pvns::Console console(terminal);
  try {
    terminal.type(arguments.keys);
    pvns::runProgram(console);
  } catch (const pvns::ScriptExhausted&) {
    // The program waits for a key the script lacks: this is the picture.
  } catch (const pvns::ProgramEnd&) {
    if (terminal.keysLeft() > 0) {
      std::cerr << "screen_svg: the program ended with keys left over\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "screen_svg: " << error.what() << '\n';
    return 1;
  }

  const std::string shown = screenText(console.screen());
  for (const auto& text : arguments.expected) {
    if (shown.find(text) == std::string::npos) {
      std::cerr << "screen_svg: the screen does not show \"" << text << "\"; it shows:\n" << shown;
      return 1;
    }
  }
  std::ofstream file(arguments.output, std::ios::binary);
  file << pvns::pictures::screenToSvg(console.screen(), arguments.title);
  if (!file.flush()) {
    std::cerr << "screen_svg: cannot write " << arguments.output << '\n';
    return 1;
  }
  return 0;
}
