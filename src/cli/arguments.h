#pragma once

// The one parser of a calculator's arguments: values in order, options by
// name (`--rate 6`, `--rate=6`, an unambiguous abbreviation such as `--comp`,
// or an earlier name), flags, `--format` and `--help`. Each value is checked
// as its input's field would take it and read whole, or refused.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/declaration.h"
#include "cli/usage.h"
#include "cli/writer.h"

namespace pvns::cli {

struct Request {
  Format format = Format::text;
  bool help = false;
  catalogue::Givens given;
};

// The arguments after the calculator's name. Raises UsageError.
Request parseArguments(const catalogue::Calculator& calculator, std::span<const std::string_view> arguments);

// The inputs given as (name, value text) pairs, read exactly as the command
// line reads `--name value`: the same names, earlier names and abbreviations,
// the same checks of each value, the same rules for what may be left out. A
// repeated input (a cash flow, a year's amount) is one pair per value; a flag
// is set by any value but "", "0", "false" and "no". Raises UsageError.
catalogue::Givens readNamedInputs(const catalogue::Calculator& calculator,
                                  std::span<const std::pair<std::string_view, std::string_view>> named);

}  // namespace pvns::cli
