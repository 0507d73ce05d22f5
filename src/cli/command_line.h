#pragma once

// `pvns NAME VALUE...`, `pvns NAME --option VALUE...` and `pvns list`: the
// calculators without the screen. Needs no terminal and draws nothing.

#include <span>
#include <string>
#include <string_view>

namespace pvns::cli {

inline constexpr int exitOk = 0;
inline constexpr int exitRefused = 1;  // a refused input or a calculation error
inline constexpr int exitUsage = 2;

// Whether the arguments (without the program's name) are for the command
// line: they start with a calculator's name or "list".
bool isCommandLine(std::span<const std::string_view> arguments);

// Runs the command; what it prints goes to `out` and `err`. Yields the exit
// status.
int runCommandLine(std::span<const std::string_view> arguments, std::string& out, std::string& err);

// The lines `pvns --help` gives to the command line.
std::string_view commandLineUsage();

}  // namespace pvns::cli
