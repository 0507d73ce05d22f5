/*
 * Runs one batch record through a declared calculator: the values go to the command line's reader,
 * then to the shared runner, whose writer calls are turned into calls on the record's sink. For
 * CSV a relay passes the typed values on; for the other formats an ordinary writer prints into a
 * stream buffer that forwards its text in blocks. Either one is wrapped in a writer that sends the
 * notes first and counts them, so that run() can later send just the messages that have not gone
 * out. A refusal is raised after the run, when the sink may already have received output.
 */
#include "cli/batch_catalogue.h"

#include <array>
#include <ostream>
#include <streambuf>

#include "catalogue/declaration.h"
#include "cli/arguments.h"
#include "cli/flow_file.h"
#include "cli/runner.h"
#include "cli/writer.h"

namespace pvns::cli {

namespace {

// The values of each result and row handed on as they are.
class ValuesWriter : public Writer {
 public:
  explicit ValuesWriter(BatchRecordSink& sink) : sink_(sink) {}

  // No, because begin() drops the inputs it is handed.
  bool readsInputs() const override { return false; }
  void begin(const catalogue::Calculator&, const RunInputs&, const Adjustments&) override {}
  void results(std::span<const catalogue::Value> values) override { sink_.results(values); }
  void row(std::span<const catalogue::Value> values) override { sink_.row(values); }
  void totals(std::span<const catalogue::Value> values) override { sink_.totals(values); }
  void end() override {}

 private:
  BatchRecordSink& sink_;
};

// The input's name for a field a calculation names by an earlier name, as
// the runner names it.
std::string fieldName(const catalogue::Calculator& calculator, const std::string& field) {
  // Aliases are compared exactly, in the order of the declaration, and the first match wins; a
  // field that is no alias comes back unchanged.
  for (const catalogue::Input& input : calculator.inputs)
    for (const std::string_view alias : input.aliases)
      if (alias == field) return std::string(input.name);
  return field;
}

// A writer that hands the calculation's notes to the sink as it begins to
// report, before its first value, so that a schedule's rows can go out as
// they come, each with the notes beside it.
class NotesFirst : public Writer {
 public:
  NotesFirst(Writer& writer, BatchRecordSink& sink) : writer_(writer), sink_(sink) {}

  std::size_t noted() const { return noted_; }

  bool readsInputs() const override { return writer_.readsInputs(); }
  void begin(const catalogue::Calculator& calculator, const RunInputs& inputs, const Adjustments& notes) override {
    // The field and the note are joined with one blank: "years" and "55 taken as 40" give "years
    // 55 taken as 40".
    for (const Adjustment& note : notes) sink_.note(fieldName(calculator, note.field) + " " + note.note);
    // run() skips this many of the runner's messages, which relies on the runner listing these
    // same notes first and in the same order. The count stays 0 when the calculation ends without
    // calling begin().
    noted_ = notes.size();
    writer_.begin(calculator, inputs, notes);
  }
  void results(std::span<const catalogue::Value> values) override { writer_.results(values); }
  void row(std::span<const catalogue::Value> values) override { writer_.row(values); }
  void totals(std::span<const catalogue::Value> values) override { writer_.totals(values); }
  void end() override { writer_.end(); }

 private:
  Writer& writer_;
  BatchRecordSink& sink_;
  std::size_t noted_ = 0;
};

// What a writer writes, handed to the sink in parts as it comes.
class ToSink : public std::streambuf {
 public:
  // The put area is the whole block, so overflow() is called for the first character beyond 4096.
  explicit ToSink(BatchRecordSink& sink) : sink_(sink) { setp(block_.data(), block_.data() + block_.size()); }
  ToSink(const ToSink&) = delete;
  ToSink& operator=(const ToSink&) = delete;
  // Hands on what is still in the block, so the sink must outlive this buffer.
  ~ToSink() override { ToSink::sync(); }

 protected:
  // Called when the block is full: sync() empties it and resets the put area, which makes room for
  // `c`. For an eof nothing is stored, and not_eof() keeps the return value from reading as a
  // failure.
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  // An empty block makes no call to the sink. The view points into the block, which the next
  // characters overwrite, so the sink has to use or copy the part before it returns. Text of 10000
  // characters with no flush in between arrives as parts of 4096, 4096 and 1808.
  int sync() override {
    if (pptr() != pbase()) sink_.text(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    setp(block_.data(), block_.data() + block_.size());
    return 0;
  }

 private:
  BatchRecordSink& sink_;
  std::array<char, 4096> block_{};
};

}  // namespace

std::string batchHelpOf(const catalogue::Calculator& calculator) {
  std::string names;
  std::string repeated;
  std::string flags;
  // One pass fills all three lists, and an input can stand in more than one. The sentences on
  // repeated inputs and on flags are left out when their list is empty.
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
                     "command line holds for every record that leaves its input out. A header without a column that "
                     "every record needs is refused before any record is run. A column that names no input is "
                     "refused, unless --keep NAME carries it through unchanged (an id to join the results back by).";
  if (!repeated.empty()) text += " Each " + repeated + " is one field of values separated by blanks, or a JSON array.";
  if (!flags.empty()) text += " " + flags + " is set by any value but 0, false and no (in JSON, true or false).";
  return text +
         " Each record's result comes out as a single call gives it: --format csv (the default) writes a header "
         "of unique names, then the columns kept, the record's fields as read (input.NAME), its results, " +
         (calculator.columns.empty() ? "" : "each row's columns (row.NAME), ") + "notes and error" +
         (calculator.columns.empty() ? "" : ", one line a row under a record column") +
         "; jsonl one JSON object a line with its \"record\" number, the columns kept in \"kept\" and its "
         "\"error\" (null for none); text each record's text after a line == record N. A refused record does not stop "
         "the batch: its reason goes beside it and to standard error, and the exit status is the highest a "
         "record's single call would have: 2 for a value that is none (no number, no date), else 1.";
}

// The calculator is held by reference here, so it must outlive this object.
DeclaredBatch::DeclaredBatch(const catalogue::Calculator& calculator) : calculator_(calculator), reader_(calculator) {
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k) {
    const catalogue::Input& input = calculator.inputs[k];
    // Filled by position: name, repeated, flag, required. The last three are all bool, so a swap
    // would still compile. The place k in this list is the number that inputNamed() returns, so
    // the order of the declaration must be kept.
    inputs_.push_back({input.name, input.repeated, input.kind == catalogue::Kind::flag, calculator.required(k)});
  }
}

std::optional<std::size_t> DeclaredBatch::inputNamed(std::string_view name) const {
  const auto& inputs = calculator_.inputs;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    // An exact comparison, the input's own name before its aliases; if two inputs shared a word,
    // the one declared earlier would be found.
    if (inputs[k].name == name) return k;
    for (const std::string_view alias : inputs[k].aliases)
      if (alias == name) return k;
  }
  return std::nullopt;
}

void DeclaredBatch::run(std::span<const InputValue> values, BatchFormat format, BatchRecordSink& sink) const {
  // A pointer, since a reference could not be bound inside the try and used after it. It leads
  // into what reader_ gives back, whose storage serves the next record too, so two runs of one
  // object must not overlap although run() is const.
  catalogue::Givens* read = nullptr;
  try {
    read = &reader_.read(values);
    // Inside the try as well, so that a UsageError over a flow file refuses this record with
    // exitUsage and does not end the batch.
    readFlowFiles(calculator_, *read, nullptr, "standard input holds the batch; name a file");
  } catch (const UsageError& error) {
    throw BatchRefusal{error.message, exitUsage};
  }
  const catalogue::Givens& given = *read;
  RunEnd end;
  std::size_t noted = 0;
  if (format == BatchFormat::csv) {
    ValuesWriter relay(sink);
    NotesFirst writer(relay, sink);
    end = runCalculation(calculator_, given, writer);
    noted = writer.noted();
  } else {
    // The buffer, the stream, the inner writer and the wrapper are each built on the one before,
    // and destruction goes backwards, so none loses what it writes to. By the end of this block
    // all the text is with the sink, ahead of the notes sent below.
    ToSink parts(sink);
    std::ostream stream(&parts);
    const auto inner = writerFor(format == BatchFormat::jsonl ? Format::json : Format::text, stream);
    NotesFirst writer(*inner, sink);
    end = runCalculation(calculator_, given, writer);
    stream.flush();
    noted = writer.noted();
  }
  // The last message serves as the reason, and the runner's status is passed on unchanged. What
  // the sink has received by now is not taken back.
  if (end.status != exitOk)
    throw BatchRefusal{end.messages.empty() ? std::string("no result") : end.messages.back(), end.status};
  // Notes made after the first value, if any, follow.
  constexpr std::string_view notePrefix = "note: ";
  // With three messages of which one was noted, those at 1 and 2 are sent. The prefix is cut, so
  // that "note: years 55 taken as 40" reads like the notes sent by NotesFirst.
  for (std::size_t k = noted; k < end.messages.size(); ++k) {
    const std::string& message = end.messages[k];
    sink.note(message.starts_with(notePrefix) ? std::string_view(message).substr(notePrefix.size()) : message);
  }
}

}  // namespace pvns::cli
