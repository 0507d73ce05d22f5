#pragma once

// A declared calculator as a batch runs it: each record's values read by the
// command line's reader of named inputs and run by its runner, so that a
// record gives exactly what the single call with the same values gives.

#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "cli/arguments.h"
#include "cli/batch_calculator.h"

namespace pvns::cli {

// How a batch names the calculator's inputs, for its --help: one paragraph.
std::string batchHelpOf(const catalogue::Calculator& calculator);

class DeclaredBatch : public BatchCalculator {
 public:
  explicit DeclaredBatch(const catalogue::Calculator& calculator);

  std::string_view name() const override { return calculator_.name; }
  std::span<const BatchInput> inputs() const override { return inputs_; }
  std::optional<std::size_t> inputNamed(std::string_view name) const override;
  std::span<const std::string_view> resultColumns() const override { return calculator_.results; }
  std::span<const std::string_view> rowColumns() const override { return calculator_.columns; }
  void run(std::span<const InputValue> values, BatchFormat format, BatchRecordSink& sink) const override;

 private:
  const catalogue::Calculator& calculator_;
  std::vector<BatchInput> inputs_;
  // Its storage kept from record to record: a batch runs one record at a time.
  mutable InputsReader reader_;
};

}  // namespace pvns::cli
