#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace pvns {

// Runs `pvns NAME ...` without the screen: given the arguments from NAME on,
// returns the exit status.
using CommandRunner = std::function<int(std::span<const std::string_view> arguments)>;

// Where the command line writes, and who takes a command; without a runner
// every command is unknown. The runner's own usage lines go into --help.
struct CommandLine {
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  CommandRunner runCommands;
  std::string_view commandUsage;
};

// The arguments after the program's name, read as GNU programs read theirs.
// Returns the exit status when they are answered without the screen: --help
// and --version (1 if their text could not be written), a usage error (2), a
// command; nothing when the program is to run full screen.
std::optional<int> handleArguments(std::span<const std::string_view> arguments, const CommandLine& commandLine = {});

}  // namespace pvns
