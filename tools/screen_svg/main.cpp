// Runs the program on a scripted terminal with a key script and writes the
// screen it shows when it next waits for a key as an SVG picture.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/scripted_terminal.h"
#include "screen_svg.h"
#include "widgets/farewell.h"

namespace {

constexpr std::string_view usage =
    "usage: screen_svg [--expect TEXT]... [--title TEXT] KEYS OUTPUT.svg\n"
    "       screen_svg [--check] --list PICTURES\n"
    "  KEYS   the keys typed from start-up on; the first dismisses the title screen.\n"
    "         Names in braces are keys: {Enter} {Esc} {F1} {Down} {Left} {Right} ...\n"
    "  --expect TEXT  fail unless the screen shows TEXT (a picture of the wrong screen\n"
    "                 is worse than none)\n"
    "  --title TEXT   the picture's accessible name\n"
    "  --list FILE    draw every picture the file describes (see pictures.txt)\n"
    "  --check        write nothing; fail if a picture differs from what is drawn\n";

// One picture to draw. The output path also names the picture in error messages, and each expected
// text must be on the screen.
struct Picture {
  std::string output;
  std::string title = "Parvensa";
  std::string keys;
  std::vector<std::string> expected;
};

struct Arguments {
  std::vector<Picture> pictures;
  bool check = false;
};

// Converts the screen to UTF-8, the form the expected texts are compared in. Each row ends in a
// line break, so words that run on from one row to the next are not found as one text.
std::string screenText(const pvns::Screen& screen) {
  std::string text;
  for (int row = 1; row <= pvns::screenRows; ++row) {
    text += pvns::cp437ToUtf8(screen.rowText(row));
    text += '\n';
  }
  return text;
}

// The picture's SVG, or nothing after saying on stderr why it cannot be drawn.
std::optional<std::string> draw(const Picture& picture) {
  // Each picture gets its own terminal and console, so it starts from a fresh program. Both are
  // declared outside the try block because the screen is read after the exception.
  pvns::ScriptedTerminal terminal;
  pvns::Console console(terminal);
  try {
    terminal.type(picture.keys);
    pvns::runProgram(console);
  } catch (const pvns::ScriptExhausted&) {
    // The program waits for a key the script lacks: this is the picture.
  } catch (const pvns::ProgramEnd&) {
    // Ending on the last key is fine, and the closing screen is the picture. Leftover keys mean
    // that the program ended earlier than the script expected.
    if (terminal.keysLeft() > 0) {
      std::cerr << "screen_svg: " << picture.output << ": the program ended with keys left over\n";
      return std::nullopt;
    }
  } catch (const std::exception& error) {
    std::cerr << "screen_svg: " << picture.output << ": " << error.what() << '\n';
    return std::nullopt;
  }
  const std::string shown = screenText(console.screen());
  for (const auto& text : picture.expected) {
    if (shown.find(text) == std::string::npos) {
      std::cerr << "screen_svg: " << picture.output << ": the screen does not show \"" << text << "\"; it shows:\n"
                << shown;
      return std::nullopt;
    }
  }
  return pvns::pictures::screenToSvg(console.screen(), picture.title);
}

// Reads lines of a word and a value. "picture" opens a new entry, and the other words fill in the
// latest one, so they are errors before the first "picture".
bool readList(const std::string& path, std::vector<Picture>& pictures) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "screen_svg: cannot read " << path << '\n';
    return false;
  }
  std::string line;
  // Blank lines and comments are counted too, so the number in a message is the line's place in
  // the file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    // Splits at the first blank only, so "expect Year  1" gives the value "Year  1" with both its
    // blanks. A word alone has an empty value.
    const auto blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (word == "picture") {
      pictures.push_back({.output = value});
    } else if (pictures.empty() || (word != "title" && word != "expect" && word != "keys")) {
      std::cerr << path << ':' << number << ": expected picture, title, expect or keys\n";
      return false;
    } else if (word == "title") {
      pictures.back().title = value;
    } else if (word == "expect") {
      // Repeated "expect" lines add up, while a later "title" or "keys" replaces the earlier one.
      pictures.back().expected.push_back(value);
    } else {
      pictures.back().keys = value;
    }
  }
  return true;
}

bool parse(int argc, char** argv, Arguments& arguments) {
  Picture single;
  std::vector<std::string> positional;
  std::string list;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // An option without its value, such as a final --title, matches none of the value branches and
    // is refused by the "--" branch.
    const bool hasValue = i + 1 < argc;
    if (argument == "--expect" && hasValue) {
      single.expected.emplace_back(argv[++i]);
    } else if (argument == "--title" && hasValue) {
      single.title = argv[++i];
    } else if (argument == "--list" && hasValue) {
      list = argv[++i];
    } else if (argument == "--check") {
      arguments.check = true;
    } else if (argument.starts_with("--")) {
      return false;
    } else {
      positional.emplace_back(argument);
    }
  }
  // With a list, the pictures come from the file alone: --title and --expect have no effect, and
  // positional arguments are refused.
  if (!list.empty()) return positional.empty() && readList(list, arguments.pictures);
  // --check works only together with --list.
  if (positional.size() != 2 || arguments.check) return false;
  single.keys = positional[0];
  single.output = positional[1];
  arguments.pictures.push_back(single);
  return true;
}

// A file that cannot be opened gives an empty string, so in check mode a missing picture counts as
// one that differs.
std::string contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse(argc, argv, arguments)) {
    std::cerr << usage;
    return 2;
  }
  // Failures are counted and the loop goes on, so one run reports every picture that needs
  // attention.
  int failures = 0;
  for (const Picture& picture : arguments.pictures) {
    const std::optional<std::string> svg = draw(picture);
    if (!svg) {
      ++failures;
    } else if (arguments.check) {
      if (contentsOf(picture.output) != *svg) {
        std::cerr << "screen_svg: " << picture.output << " is not what the program shows now; run make pictures\n";
        ++failures;
      }
    } else {
      // Binary mode writes exactly the bytes that --check later compares.
      std::ofstream file(picture.output, std::ios::binary);
      file << *svg;
      // Flushing brings out write errors while they can still be reported. A file that failed to
      // open is caught here as well.
      if (!file.flush()) {
        std::cerr << "screen_svg: cannot write " << picture.output << '\n';
        ++failures;
      }
    }
  }
  // The count itself is not returned, because many systems keep only the low eight bits of a
  // status and 256 failures would look like success.
  return failures == 0 ? 0 : 1;
}
