#pragma once

// A calculator as a batch drives it: its inputs by name, the columns its CSV
// has, and one run of a record's values read exactly as the command line
// reads the same values given by name.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/value.h"
#include "cli/usage.h"

namespace pvns::cli {

enum class BatchFormat { csv, jsonl, text };

struct BatchInput {
  std::string_view name;  // the long option without its dashes
  bool repeated = false;  // given once per value: a CSV field of values separated by blanks, a JSON array
  bool flag = false;      // takes no value: given or not
  bool required = false;  // every record needs it: a header without it, and no option for it, is refused
};

// What one record's run gives, in the order the calculation gives it.
class BatchRecordSink {
 public:
  virtual ~BatchRecordSink() = default;
  // The values are read while the call lasts.
  virtual void results(std::span<const catalogue::Value> values) = 0;
  virtual void row(std::span<const catalogue::Value> values) = 0;
  virtual void totals(std::span<const catalogue::Value> values) = 0;
  // An input the calculation changed, as a single call notes it: "years 55 taken as 40".
  virtual void note(std::string_view note) = 0;
  // The JSON or text a single call prints, in parts.
  virtual void text(std::string_view part) = 0;
};

// Why a record has no result: its reason as a single call gives it on
// standard error, without the program's and the calculator's names.
struct BatchRefusal {
  std::string reason;
  int status = exitRefused;  // as the single call's: exitUsage for a value that is none
};

// A value of the input at that place among the calculator's inputs.
struct InputValue {
  std::size_t input = 0;
  std::string_view value;
};

class BatchCalculator {
 public:
  virtual ~BatchCalculator() = default;
  virtual std::string_view name() const = 0;
  // In the order of the declaration.
  virtual std::span<const BatchInput> inputs() const = 0;
  // The input of that name or of one of its earlier names.
  virtual std::optional<std::size_t> inputNamed(std::string_view name) const = 0;
  // The CSV columns of its results, and of each row of its schedule (none
  // when it has none).
  virtual std::span<const std::string_view> resultColumns() const = 0;
  virtual std::span<const std::string_view> rowColumns() const = 0;
  // Reads the values as `pvns NAME --name value...` would (a flag is set by
  // any value but "", "0", "false" and "no"), computes and gives the outcome
  // in `format`; raises BatchRefusal for a record that has none.
  virtual void run(std::span<const InputValue> values, BatchFormat format, BatchRecordSink& sink) const = 0;
};

}  // namespace pvns::cli
