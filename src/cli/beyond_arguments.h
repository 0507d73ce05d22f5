#pragma once

// The calculators that have no classic screen read their own arguments: flags
// such as --begin, a list of values beside named options (`pvns irr -100 230
// -132 --per-year 12`), and numbers in binary64. Their text and CSV follow the
// other calculators' (output.h); their JSON is one flat object of numbers.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "cli/output.h"

namespace pvns::cli {

struct BeyondOption {
  std::string_view name;  // the long option, without "--"
  std::string_view meaning;
  bool flag = false;                  // takes no value
  std::string_view defaultText = {};  // for --help: what leaving it out means; "" when it must be given
};

struct BeyondValues {
  std::string_view name;  // for --help: "CF0 CF1 ..."
  std::string_view meaning;
  std::size_t fewest = 0;
  std::size_t most = 0;
};

class BeyondArguments;

// What a run gives: text and CSV through an Outcome, JSON as an object of its own.
struct BeyondResult {
  Outcome outcome;
  std::string json;
};

struct BeyondCommand {
  std::string_view name;
  std::string_view synopsis;  // the arguments after the name, for --help and the man page
  std::string_view summary;   // the first line of --help
  std::vector<BeyondOption> options;
  BeyondValues values = {};  // the values in order; most == 0: none
  std::string_view about = {};
  std::vector<std::string_view> examples = {};  // the arguments after the name
  BeyondResult (*run)(const BeyondArguments&) = nullptr;
};

// A mistake in the arguments themselves: exit status 2.
struct BeyondUsageError {
  std::string message;
};

class BeyondArguments {
 public:
  BeyondArguments(const BeyondCommand& command, std::span<const std::string_view> arguments);

  bool help() const { return help_; }
  Format format() const { return format_; }
  bool has(std::string_view option) const;
  bool flag(std::string_view option) const { return has(option); }
  // The option's value read as a number; a usage error if it is none.
  std::optional<double> number(std::string_view option) const;
  // The same, for an option that must be given.
  double required(std::string_view option) const;
  std::optional<std::string_view> text(std::string_view option) const;
  const std::vector<std::string_view>& values() const { return values_; }
  // Value k read as a number, named in messages as `what`.
  double valueNumber(std::size_t k, std::string_view what) const;

 private:
  bool help_ = false;
  Format format_ = Format::text;
  std::vector<std::pair<std::string_view, std::string_view>> named_;
  std::vector<std::string_view> values_;
};

// Runs one such command: --help, the usage errors (exit 2), refusals and "no
// solution" (exit 1), else the result in the chosen format.
int runBeyondCommand(const BeyondCommand& command, std::span<const std::string_view> arguments, std::string& out,
                     std::string& err);

// The --help text.
std::string beyondHelp(const BeyondCommand& command);

// Values for the text and CSV: money rounded to cents, ties away from zero, as
// printed amounts are; rates in percent with four decimals; whole counts.
Value moneyValue(std::string_view key, double amount);
Value percentValue(std::string_view key, double percent);
Value countValue(std::string_view key, double count);

// One flat JSON object, in the order its members are added.
class JsonObject {
 public:
  JsonObject& number(std::string_view key, double value);
  JsonObject& numbers(std::string_view key, std::span<const double> values);
  JsonObject& text(std::string_view key, std::string_view value);
  JsonObject& boolean(std::string_view key, bool value);
  // A member whose value is already JSON (an array of objects).
  JsonObject& raw(std::string_view key, std::string json);
  std::string str() const;  // on one line, no final newline

 private:
  std::string members_;
};

std::string jsonNumber64(double value);

}  // namespace pvns::cli
