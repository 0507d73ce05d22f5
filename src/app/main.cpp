// pvns: the program on the user's terminal.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/title_screen.h"
#include "cli/command_line.h"
#include "console/console.h"
#include "terminal/curses_terminal.h"
#include "widgets/farewell.h"

namespace {

constexpr std::string_view usage =
    "Usage: pvns [--help | --version]\n"
    "       pvns list                       the calculators, one line each\n"
    "       pvns NAME [VALUE...] [--format text|csv|json]\n"
    "       pvns NAME --OPTION VALUE... [--format text|csv|json]\n"
    "       pvns NAME --help                a calculator's inputs and an example\n"
    "Parvensa, a full-screen finance calculator for an 80 x 25 terminal.\n"
    "Started without arguments it runs full screen; Escape in any field ends it.\n"
    "F1 (or Alt+1) on the main menu shows the accounting ratio reference card.\n";

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

int run() {
  try {
    pvns::CursesTerminal terminal;
    pvns::Console console(terminal);
    try {
      pvns::runProgram(console);
    } catch (const pvns::ProgramEnd&) {
      return 0;  // the farewell; the terminal is restored as `terminal` goes
    }
  } catch (const pvns::TerminalUnavailable& failure) {
    std::fprintf(stderr, "pvns: %s\n", failure.what());
  } catch (const pvns::TerminalGone&) {
    // Nobody is left to read a message.
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pvns: unexpected error: %s\n", failure.what());
  }
  return 1;
}

// `pvns NAME ...` and `pvns list`: printed results, no terminal touched.
int runCommandLine(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::string out;
  std::string err;
  const int status = pvns::cli::runCommandLine(arguments, out, err);
  print(stderr, err);
  print(stdout, out);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "pvns: cannot write the result\n");
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && pvns::cli::isCommandLine(std::vector<std::string_view>(argv + 1, argv + argc)))
    return runCommandLine(argc, argv);
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    print(stdout, usage);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    print(stdout, pvns::versionText);
    print(stdout, "\n");
    return 0;
  }
  if (argc > 1) {
    print(stderr, usage);
    return 2;
  }
  return run();
}
