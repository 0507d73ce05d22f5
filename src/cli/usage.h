#pragma once

// What every way of running a calculator on the command line shares: its exit
// statuses, the mistake in the arguments, and the reading of a long option.

#include <optional>
#include <string>
#include <string_view>

namespace pvns::cli {

inline constexpr int exitOk = 0;
inline constexpr int exitRefused = 1;  // a refused input, no solution or no result
inline constexpr int exitUsage = 2;    // a mistake in the arguments

// A mistake in the arguments themselves: exit status 2. The message quotes
// every outside value.
struct UsageError {
  std::string message;
};

// `--name` or `--name=value`, without its dashes.
struct LongOption {
  std::string_view name;
  std::optional<std::string_view> value;
};

inline LongOption longOptionOf(std::string_view argument) {
  const std::string_view option = argument.substr(2);
  const auto equals = option.find('=');
  if (equals == std::string_view::npos) return {option, std::nullopt};
  return {option.substr(0, equals), option.substr(equals + 1)};
}

}  // namespace pvns::cli
