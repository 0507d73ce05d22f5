#include "cli/batch_catalogue.h"

#include "catalogue/declaration.h"
#include "cli/arguments.h"
#include "cli/flow_file.h"
#include "cli/runner.h"
#include "cli/writer.h"

namespace pvns::cli {

namespace {

// The values of each result and row handed on as CSV cells.
class CellWriter : public Writer {
 public:
  explicit CellWriter(BatchRecordSink& sink) : sink_(sink) {}

  bool readsInputs() const override { return false; }
  void begin(const catalogue::Calculator&, const RunInputs&, const Adjustments&) override {}
  void results(const std::vector<catalogue::Value>& values) override { sink_.results(cellsOf(values)); }
  void row(const std::vector<catalogue::Value>& values) override { sink_.row(cellsOf(values)); }
  void totals(const std::vector<catalogue::Value>& values) override { sink_.totals(cellsOf(values)); }
  void end() override {}

 private:
  std::span<const BatchCell> cellsOf(const std::vector<catalogue::Value>& values) {
    cells_.clear();
    for (const catalogue::Value& value : values) cells_.push_back({value.key, value.plain});
    return cells_;
  }

  BatchRecordSink& sink_;
  std::vector<BatchCell> cells_;
};

}  // namespace

std::string batchHelpOf(const catalogue::Calculator& calculator) {
  std::string names;
  std::string repeated;
  std::string flags;
  for (const catalogue::Input& input : calculator.inputs) {
    names += (names.empty() ? "" : ", ") + std::string(input.name);
    if (input.repeated) repeated += (repeated.empty() ? "" : ", ") + std::string(input.name);
    if (input.kind == catalogue::Kind::flag) flags += (flags.empty() ? "" : ", ") + std::string(input.name);
  }
  const std::string name(calculator.name);
  std::string text = "In a batch (pvns " + name +
                     " --batch FILE), the first line of the CSV names the inputs by their options without the "
                     "dashes, in any order: " +
                     names +
                     "; with --input jsonl each line is a JSON object with the same names as keys. A column or key "
                     "may be left out, and a field left empty, where the input may be left out; an option on the "
                     "command line holds for every record that leaves its input out.";
  if (!repeated.empty()) text += " Each " + repeated + " is one field of values separated by blanks, or a JSON array.";
  if (!flags.empty()) text += " " + flags + " is set by any value but 0, false and no (in JSON, true or false).";
  return text +
         " Each record's result comes out as a single call gives it: --format csv (the default) writes a header, "
         "then the record's fields as read and its results, notes and error" +
         (calculator.columns.empty() ? "" : ", one line a row under a record column") +
         "; jsonl one JSON object a line with its \"record\" number; text each record's text after a line == "
         "record N. A refused record does not stop the batch: its reason goes beside it and to standard error, and "
         "the exit status is 1.";
}

DeclaredBatch::DeclaredBatch(const catalogue::Calculator& calculator) : calculator_(calculator) {
  for (const catalogue::Input& input : calculator.inputs)
    inputs_.push_back({input.name, input.repeated, input.kind == catalogue::Kind::flag});
}

std::optional<std::size_t> DeclaredBatch::inputNamed(std::string_view name) const {
  const auto& inputs = calculator_.inputs;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    if (inputs[k].name == name) return k;
    for (const std::string_view alias : inputs[k].aliases)
      if (alias == name) return k;
  }
  return std::nullopt;
}

void DeclaredBatch::run(std::span<const NamedValue> values, BatchFormat format, BatchRecordSink& sink) const {
  catalogue::Givens given;
  try {
    given = readNamedInputs(calculator_, values);
    readFlowFiles(calculator_, given, nullptr, "standard input holds the batch; name a file");
  } catch (const UsageError& error) {
    throw BatchRefusal{error.message};
  }
  RunEnd end;
  if (format == BatchFormat::csv) {
    CellWriter writer(sink);
    end = runCalculation(calculator_, given, writer);
  } else {
    text_.str({});
    const auto writer = writerFor(format == BatchFormat::jsonl ? Format::json : Format::text, text_);
    end = runCalculation(calculator_, given, *writer);
    if (end.status == exitOk) sink.text(text_.view());
  }
  if (end.status != exitOk) throw BatchRefusal{end.messages.empty() ? std::string("no result") : end.messages.back()};
  constexpr std::string_view notePrefix = "note: ";
  for (const std::string& message : end.messages)
    sink.note(message.starts_with(notePrefix) ? std::string_view(message).substr(notePrefix.size()) : message);
}

}  // namespace pvns::cli
