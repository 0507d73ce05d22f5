#pragma once

// `pvns NAME VALUE...`, `pvns NAME --option VALUE...` and `pvns list`: the
// calculators without the screen. Needs no terminal and draws nothing.

#include <cstdio>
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
// `err`; a batch reads its records from `in` (standard input) unless it names
// a file. A batch's messages go to `batchErr` as they come, where one is given:
// a batch may note or refuse every one of a million records. Yields the exit
// status.
int runCommandLine(std::span<const std::string_view> arguments, std::ostream& out, std::string& err,
                   std::FILE* in = stdin, std::ostream* batchErr = nullptr);
// The same, the result collected in `out`; a batch without a file reads no
// records, so that tests and fuzzing never wait on standard input.
int runCommandLine(std::span<const std::string_view> arguments, std::string& out, std::string& err);

// The lines `pvns --help` gives to the command line.
std::string_view commandLineUsage();

}  // namespace pvns::cli
