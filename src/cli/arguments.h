#pragma once

// The one parser of a calculator's arguments, for a single call and a batch:
// values in order, options by name (`--rate 6`, `--rate=6`, an unambiguous
// start of a name shown by --help such as `--comp`, or an earlier name in
// full), flags and the built-in options. Each value is checked as its input's
// field would take it and read whole, or refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/declaration.h"
#include "cli/batch_calculator.h"
#include "cli/usage.h"
#include "cli/writer.h"

namespace pvns::cli {

struct Request {
  Format format = Format::text;
  bool help = false;
  catalogue::Givens given;
};

enum class BatchInputFormat { csv, jsonl };

// A batch as its command line asks for it: the file (none: standard input),
// how it is read and written, and the calculator's own options, each value
// checked as a single call checks it, for every record that leaves its input
// out: the input each names and its value ("true" for a flag).
struct BatchRequest {
  std::optional<std::string_view> file;
  BatchInputFormat input = BatchInputFormat::csv;
  BatchFormat format = BatchFormat::csv;
  std::vector<std::pair<std::size_t, std::string_view>> options;
  // The columns (CSV) or keys (JSON Lines) carried through unchanged.
  std::vector<std::string_view> keep;
};

// What the arguments after a calculator's name ask for: its --help, one
// calculation, or a batch.
struct CommandRequest {
  bool help = false;
  bool batch = false;
  Request single;        // without --batch
  BatchRequest records;  // with --batch
};

// Reads the arguments after the calculator's name, single call and batch
// alike: the same names, the same messages. Raises UsageError.
CommandRequest parseCommand(const catalogue::Calculator& calculator, std::span<const std::string_view> arguments);

// The arguments of a single call (--batch is a usage error here). Raises UsageError.
Request parseArguments(const catalogue::Calculator& calculator, std::span<const std::string_view> arguments);

// The inputs given as (name, value text) pairs, read exactly as the command
// line reads `--name value`: the same names, earlier names and abbreviations,
// the same checks of each value, the same rules for what may be left out. A
// repeated input (a cash flow, a year's amount) is one pair per value; a flag
// is set by any value but "", "0", "false" and "no". Raises UsageError.
catalogue::Givens readNamedInputs(const catalogue::Calculator& calculator,
                                  std::span<const std::pair<std::string_view, std::string_view>> named);

// Reads record after record of values, each naming its input by its place
// (the names resolved once, for a batch's header), exactly as readNamedInputs
// reads the same values by name, each text read once: the storage of one
// record serves the next.
class InputsReader {
 public:
  explicit InputsReader(const catalogue::Calculator& calculator);
  // The inputs given, valid until the next read. Raises UsageError.
  catalogue::Givens& read(std::span<const InputValue> values);

 private:
  const catalogue::Calculator& calculator_;
  bool anyInOrder_;  // of its inputs, whatever the values
  bool screen_;
  std::vector<catalogue::ReadNumber> defaults_;  // each input's opening text, read
  std::vector<InputValue> named_;
  std::vector<std::size_t> times_;
  catalogue::Givens given_;
};

}  // namespace pvns::cli
