#pragma once

// `pvns NAME VALUE...`, `pvns NAME --option VALUE...` and `pvns list`: the
// calculators without the screen. Needs no terminal and draws nothing.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "cli/runner.h"

namespace pvns::cli {

// Whether the arguments (without the program's name) are for the command
// line: they start with a calculator's name or "list".
bool isCommandLine(std::span<const std::string_view> arguments);

// Runs the command: the result goes to `out` as it is computed, messages to
// `err`. Yields the exit status.
int runCommandLine(std::span<const std::string_view> arguments, std::ostream& out, std::string& err);
// The same, the result collected in `out`.
int runCommandLine(std::span<const std::string_view> arguments, std::string& out, std::string& err);

// The lines `pvns --help` gives to the command line.
std::string_view commandLineUsage();

}  // namespace pvns::cli
