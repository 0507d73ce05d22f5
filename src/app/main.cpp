// pvns: the program on the user's terminal.

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/descriptor_stream.h"
#include "app/options.h"
#include "app/program.h"
#include "app/title_screen.h"
#include "cli/command_line.h"
#include "console/console.h"
#include "terminal/terminfo_terminal.h"
#include "widgets/farewell.h"

namespace {

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

int run() {
  try {
    pvns::TerminfoTerminal terminal;
    pvns::Console console(terminal);
    try {
      pvns::runProgram(console);
    } catch (const pvns::ProgramEnd&) {
      terminal.endWith(pvns::thankYouLine);  // the terminal is restored as `terminal` goes
      return 0;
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

// `pvns NAME ...` and `pvns list`: printed results, no terminal touched. The
// result goes out as it is computed; the messages follow it, but a batch's
// go out as they come.
int runCommandLine(std::span<const std::string_view> arguments) {
  pvns::DescriptorStream out(STDOUT_FILENO, std::size_t{1} << 13);
  pvns::DescriptorStream batchErr(STDERR_FILENO, 0);
  std::string err;
  const int status = pvns::cli::runCommandLine(arguments, out, err, stdin, &batchErr);
  out.flush();
  print(stderr, err);
  if (!out) {
    std::fprintf(stderr, "pvns: cannot write the result\n");
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const pvns::CommandLine commandLine{.runCommands = runCommandLine, .commandUsage = pvns::cli::commandLineUsage()};
  if (const std::optional<int> status = pvns::handleArguments(arguments, commandLine)) return *status;
  return run();
}
