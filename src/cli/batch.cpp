#include "cli/batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch_csv.h"
#include "cli/batch_jsonl.h"
#include "cli/usage.h"
#include "numbers/quoted_text.h"

namespace pvns::cli {

void BatchOutput::flush() {
  if (buffer_.empty()) return;
  if (text_ != nullptr) {
    *text_ += buffer_;
  } else if (*stream_) {
    stream_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  }
  buffer_.clear();
}

bool BatchOutput::failed() const { return stream_ != nullptr && !*stream_; }

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// A field read as it is written back: escaped, then a CSV field; most are
// printable ASCII without a comma or a quote, and go as they are.
void appendEchoed(std::string& out, std::string_view field) {
  if (std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c <= '~' && c != ',' && c != '"'; })) {
    out += field;
  } else {
    appendCsvField(out, escapedText(field));
  }
}

// A value's key and a column's name are most often the one literal.
bool sameKey(std::string_view column, std::string_view key) {
  return (column.data() == key.data() && column.size() == key.size()) || column == key;
}

void appendNumber(std::string& out, std::size_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

// A record's JSON on one line as it comes, in parts, after its record number
// and before its error member: the line breaks and indentation between its
// members taken out (a JSON string holds no raw line break).
class OneLineJson {
 public:
  // `afterRecord`: members that go right after the record number, as they
  // stand when the line opens.
  void begin(const std::string& afterRecord) {
    afterRecord_ = &afterRecord;
    opened_ = false;
    afterBrace_ = false;
    breaking_ = false;
    heldCloses_ = 0;
    last_ = '\0';
  }

  void add(std::string& out, std::size_t record, std::string_view part) {
    for (std::size_t at = 0; at < part.size(); ++at) {
      // Within a line, all but a closing brace goes as it is: at once.
      if (opened_ && !afterBrace_ && !breaking_ && heldCloses_ == 0) {
        std::size_t end = at;
        while (end < part.size() && part[end] != '\n' && part[end] != '}') ++end;
        if (end > at) {
          out.append(part.data() + at, end - at);
          last_ = part[end - 1];
          at = end;
          if (at == part.size()) break;
        }
      }
      const char c = part[at];
      if (!opened_) {
        if (c != '{') continue;
        open(out, record);
        afterBrace_ = true;
        continue;
      }
      if (c == '\n') {
        breaking_ = true;
        continue;
      }
      if (c == ' ' && (breaking_ || afterBrace_)) continue;
      if (afterBrace_) {
        afterBrace_ = false;
        if (c != '}') put(out, ", ");
      } else if (breaking_ && last_ == ',') {
        put(out, " ");
      }
      breaking_ = false;
      // The last closing brace is the record's own, which its error member
      // goes before: each is held until something follows it.
      if (c == '}') {
        ++heldCloses_;
        continue;
      }
      releaseCloses(out);
      out.push_back(c);
      last_ = c;
    }
  }

  void end(std::string& out, std::size_t record) {
    if (!opened_) open(out, record);
    if (heldCloses_ > 0) --heldCloses_;
    releaseCloses(out);
    out += ", \"error\": null}\n";
  }

 private:
  void open(std::string& out, std::size_t record) {
    out += "{\"record\": ";
    appendNumber(out, record);
    if (afterRecord_ != nullptr) out += *afterRecord_;
    opened_ = true;
  }
  void put(std::string& out, std::string_view text) {
    releaseCloses(out);
    out += text;
    last_ = text.back();
  }
  void releaseCloses(std::string& out) {
    if (heldCloses_ == 0) return;
    out.append(heldCloses_, '}');
    heldCloses_ = 0;
    last_ = '}';
  }

  const std::string* afterRecord_ = nullptr;
  bool opened_ = false;
  bool afterBrace_ = false;
  bool breaking_ = false;
  std::size_t heldCloses_ = 0;
  char last_ = '\0';
};

// What a record's outcome may gather before it goes out as it comes: a
// record of a long schedule takes no more memory than a short one.
constexpr std::size_t mostHeld = 64 * 1024;

// The prefixes that keep a batch's CSV header names unique: the inputs as
// read and the rows' columns may share names with the results (tvm's pv, rate
// and n; amortize's payment and interest).
constexpr std::string_view inputPrefix = "input.";
constexpr std::string_view rowPrefix = "row.";

// One batch: the records' values handed to the calculator, its outcomes
// written in the chosen format.
class Batch : public BatchRecordSink {
 public:
  Batch(const BatchCalculator& calculator, const BatchRequest& request, BatchOutput& out, BatchOutput& err)
      : calculator_(calculator),
        request_(request),
        out_(out),
        err_(err),
        prefix_("pvns: " + std::string(calculator.name()) + ": "),
        schedule_(!calculator.rowColumns().empty()),
        given_(calculator.inputs().size()),
        keptTexts_(request.keep.size()),
        keptJson_(request.keep.size()) {}

  // The columns of the input, each naming an input or a column to keep.
  void setColumns(std::span<const std::string> header) {
    columns_.clear();
    echoNames_.clear();
    std::vector<bool> kept(request_.keep.size(), false);
    for (const std::string& field : header) {
      // Blanks around a name are no part of it ("pv, rate" as typed by hand).
      const std::string_view name = trimmed(field);
      const auto keep = std::find(request_.keep.begin(), request_.keep.end(), name);
      if (keep != request_.keep.end()) {
        const auto slot = static_cast<std::size_t>(keep - request_.keep.begin());
        if (kept[slot]) throw UsageError{"the header names " + quotedText(name) + " twice"};
        kept[slot] = true;
        columns_.push_back(keptColumn + slot);
        continue;
      }
      const auto input = calculator_.inputNamed(name);
      if (!input) {
        std::string known;
        for (const BatchInput& i : calculator_.inputs()) known += (known.empty() ? "" : ", ") + std::string(i.name);
        throw UsageError{"the header's " + quotedText(name) + " names no input of " + std::string(calculator_.name()) +
                         " (" + known + "); --keep " + quotedText(name) + " carries it through unchanged"};
      }
      if (std::find(columns_.begin(), columns_.end(), *input) != columns_.end())
        throw UsageError{"the header names " + std::string(calculator_.inputs()[*input].name) + " twice"};
      columns_.push_back(*input);
      echoNames_.emplace_back(name);
    }
    for (std::size_t k = 0; k < kept.size(); ++k)
      if (!kept[k]) throw UsageError{"--keep " + quotedText(request_.keep[k]) + ": the header has no such column"};
    // An input every record needs, in no column and given by no option: every
    // record would be refused for the same reason, so none is run.
    const auto inputs = calculator_.inputs();
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      const bool inHeader = std::find(columns_.begin(), columns_.end(), k) != columns_.end();
      const bool byOption = std::any_of(request_.options.begin(), request_.options.end(),
                                        [&](const auto& option) { return option.first == k; });
      if (inputs[k].required && !inHeader && !byOption)
        throw UsageError{"the header has no " + std::string(inputs[k].name) +
                         " column, and every record needs one (or --" + std::string(inputs[k].name) +
                         " on the command line, for all)"};
    }
  }
  // For JSON Lines: every input, in the declaration's order.
  void setAllInputsAsColumns() {
    echoNames_.clear();
    for (const BatchInput& input : calculator_.inputs()) echoNames_.emplace_back(input.name);
  }

  // The CSV header: its names unique, so that a reader that keys fields by
  // name (Python's csv.DictReader) loses none. Raises UsageError for a kept
  // column whose name the output has already.
  void writeHeader() {
    std::vector<std::string> names;
    if (schedule_) names.emplace_back("record");
    for (const std::string_view kept : request_.keep) names.emplace_back(kept);
    for (const std::string& name : echoNames_) names.push_back(std::string(inputPrefix) + name);
    for (const std::string_view name : calculator_.resultColumns()) names.emplace_back(name);
    for (const std::string_view name : calculator_.rowColumns()) names.push_back(std::string(rowPrefix) += name);
    names.emplace_back("notes");
    names.emplace_back("error");
    for (std::size_t k = 0; k < names.size(); ++k)
      for (std::size_t j = 0; j < k; ++j)
        if (names[j] == names[k])
          throw UsageError{"--keep " + quotedText(names[k]) + ": the output has a column of that name already"};
    if (request_.format != BatchFormat::csv) return;
    std::string& out = out_.buffer();
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (k > 0) out.push_back(',');
      appendCsvField(out, escapedText(names[k]));
    }
    out += "\r\n";
  }

  // One CSV record: its fields in the header's columns.
  void runCsvRecord(std::span<const std::string> fields, const std::string& fault) {
    beginRecord();
    echoCsvFields(fields);
    try {
      if (!fault.empty()) throw BatchRefusal{fault, exitUsage};
      if (fields.size() != columns_.size())
        throw BatchRefusal{std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                               " where the header has " + std::to_string(columns_.size()),
                           exitUsage};
      for (std::size_t c = 0; c < fields.size(); ++c) {
        if (columns_[c] >= keptColumn) continue;
        const std::size_t input = columns_[c];
        const BatchInput& declared = calculator_.inputs()[input];
        const std::string_view text = fields[c];
        // An empty field leaves its input out, as a missing column does.
        if (text.empty()) continue;
        given_[input] = true;
        if (declared.repeated) {
          for (std::string_view rest = text;;) {
            const auto start = rest.find_first_not_of(" \t");
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const auto end = std::min(rest.find_first_of(" \t"), rest.size());
            values_.push_back({input, rest.substr(0, end)});
            rest.remove_prefix(end);
          }
        } else {
          values_.push_back({input, text});
        }
      }
      compute();
    } catch (const BatchRefusal& refusal) {
      refuse(refusal);
    }
    endRecord();
  }

  // One JSON Lines record: its members named as the inputs, or kept.
  void runJsonRecord(std::span<const JsonMember> members, const std::string& fault) {
    beginRecord();
    echoTexts_.resize(calculator_.inputs().size());
    for (std::string& text : echoTexts_) text.clear();
    for (const JsonMember& member : members) {
      const auto keep = std::find(request_.keep.begin(), request_.keep.end(), member.key);
      if (keep != request_.keep.end()) keepJson(static_cast<std::size_t>(keep - request_.keep.begin()), member);
    }
    try {
      if (!fault.empty()) throw BatchRefusal{fault, exitUsage};
      for (const JsonMember& member : members) {
        if (std::find(request_.keep.begin(), request_.keep.end(), member.key) != request_.keep.end()) continue;
        const auto input = calculator_.inputNamed(member.key);
        if (!input)
          throw BatchRefusal{quotedText(member.key) + " names no input of " + std::string(calculator_.name()),
                             exitUsage};
        const BatchInput& declared = calculator_.inputs()[*input];
        if (member.array && !declared.repeated)
          throw BatchRefusal{std::string(declared.name) + " takes one value, not a list", exitUsage};
        std::string& echo = echoTexts_[*input];
        for (const JsonItem& item : member.items()) {
          if (item.kind == JsonScalar::null) continue;
          given_[*input] = true;
          echo += (echo.empty() ? "" : " ") + item.text;
          values_.push_back({*input, item.text});
        }
        // An empty list gives the input no value, as a left-out key does.
        if (member.array && member.items().empty()) given_[*input] = true;
      }
      echoJson();
      compute();
    } catch (const BatchRefusal& refusal) {
      refuse(refusal);
    }
    endRecord();
  }

  // The highest status a record's single call would have: 2 where a value
  // was none, 1 where one was refused, 0.
  int status() const { return status_; }

  // --- the calculator's outcome

  void results(std::span<const catalogue::Value> values) override {
    resultsText_.clear();
    const auto columns = calculator_.resultColumns();
    place(values, columns);
    // A result found more than once (every rate of irr) is one field of its
    // values separated by blanks, as a repeated input is read.
    for (std::size_t c = 0; c < columns.size(); ++c) {
      resultsText_.push_back(',');
      const Placed found = placed_[c];
      if (found.count == 1) appendCsvValue(resultsText_, values[found.first]);
      if (found.count < 2) continue;
      joined_.clear();
      for (std::size_t v = found.first; v < values.size(); ++v)
        if (values[v].key == columns[c]) {
          if (!joined_.empty()) joined_.push_back(' ');
          values[v].appendPlain(joined_);
        }
      appendCsvField(resultsText_, joined_);
    }
  }
  void row(std::span<const catalogue::Value> values) override {
    rowOf(values, false);
    if (rows_.size() > mostHeld) writeRows();
  }
  void totals(std::span<const catalogue::Value> values) override {
    if (!values.empty()) rowOf(values, true);
  }
  void note(std::string_view note) override {
    if (!notes_.empty()) notes_ += "; ";
    notes_ += note;
    std::string& err = err_.buffer();
    err += prefix_;
    err += "record ";
    appendNumber(err, record_);
    err += ": note: ";
    err += note;
    err += '\n';
  }
  void text(std::string_view part) override {
    text_ += part;
    if (text_.size() > mostHeld) writeText();
  }

 private:
  // A CSV column that is kept rather than read: keptColumn + its place in --keep.
  static constexpr std::size_t keptColumn = std::size_t{1} << 31;

  void beginRecord() {
    ++record_;
    values_.clear();
    std::fill(given_.begin(), given_.end(), false);
    echo_.clear();
    for (std::string& text : keptTexts_) text.clear();
    for (std::string& json : keptJson_) json = "null";
    keptMembers_.clear();
    resultsText_.clear();
    rows_.clear();
    rowEnds_.clear();
    notes_.clear();
    text_.clear();
    oneLine_.begin(keptMembers_);
    streamed_ = false;
    textEndsLine_ = true;
  }

  // A CSV record's fields as read, those of the inputs and those kept apart;
  // a field the header has no column for is left out, one it lacks is empty.
  void echoCsvFields(std::span<const std::string> fields) {
    echo_.clear();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const std::string_view field = c < fields.size() ? std::string_view(fields[c]) : std::string_view{};
      if (columns_[c] >= keptColumn) {
        const std::size_t slot = columns_[c] - keptColumn;
        keptTexts_[slot] = field;
        keptJson_[slot].clear();
        appendJsonString(keptJson_[slot], field);
      } else {
        echo_.push_back(',');
        appendEchoed(echo_, field);
      }
    }
  }

  // A kept JSON member as written (a number's digits as they are), and as
  // text for CSV (a list's items separated by blanks).
  void keepJson(std::size_t slot, const JsonMember& member) {
    std::string& json = keptJson_[slot];
    std::string& text = keptTexts_[slot];
    json.clear();
    text.clear();
    if (member.array) json.push_back('[');
    for (const JsonItem& item : member.items()) {
      if (json.size() > 1 || (!member.array && !json.empty())) json += ", ";
      if (!text.empty()) text.push_back(' ');
      text += item.text;
      switch (item.kind) {
        case JsonScalar::text: appendJsonString(json, item.text); break;
        case JsonScalar::null: json += "null"; break;
        case JsonScalar::number:
        case JsonScalar::boolean: json += item.text; break;
      }
    }
    if (member.array) json.push_back(']');
    if (json.empty()) json = "null";
  }

  void echoJson() {
    echo_.clear();
    for (const std::string& text : echoTexts_) {
      echo_.push_back(',');
      appendEchoed(echo_, text);
    }
  }

  void compute() {
    // What the command line gives holds for every record that leaves it out.
    for (const auto& [input, value] : request_.options)
      if (!given_[input]) values_.push_back({input, value});
    appendKeptJson(keptMembers_);
    calculator_.run(values_, request_.format, *this);
    writeOutcome();
  }

  void rowOf(std::span<const catalogue::Value> values, bool totals) {
    const auto columns = calculator_.rowColumns();
    place(values, columns);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      rows_.push_back(',');
      if (totals && c == 0) {
        rows_ += "total";
      } else if (placed_[c].count > 0) {
        appendCsvValue(rows_, values[placed_[c].first]);
      }
    }
    rowEnds_.push_back(rows_.size());
  }

  // Each value's column, looked for from the column after the previous
  // value's, so that values in the columns' order take one comparison each:
  // for each column, its first value and how many it has.
  void place(std::span<const catalogue::Value> values, std::span<const std::string_view> columns) {
    placed_.assign(columns.size(), Placed{});
    std::size_t next = 0;
    for (std::size_t v = 0; v < values.size(); ++v)
      for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::size_t c = next + k < columns.size() ? next + k : next + k - columns.size();
        if (!sameKey(columns[c], values[v].key)) continue;
        if (placed_[c].count++ == 0) placed_[c].first = v;
        next = c + 1;
        break;
      }
  }

  // A value's CSV field: a number's digits written where the field goes.
  void appendCsvValue(std::string& out, const catalogue::Value& value) {
    if (value.plainIsNumber()) return value.appendPlain(out);
    joined_.clear();
    value.appendPlain(joined_);
    appendCsvField(out, joined_);
  }

  // A line's fields each after a comma, the first one's taken out.
  void startLine(std::string& out) {
    lineStart_ = out.size();
    if (schedule_) {
      out.push_back(',');
      appendNumber(out, record_);
    }
    for (const std::string& kept : keptTexts_) {
      out.push_back(',');
      appendEchoed(out, kept);
    }
    out += echo_;
  }

  void endLine(std::string& out, std::string_view error) const {
    out.push_back(',');
    appendCsvField(out, notes_);
    out.push_back(',');
    appendCsvField(out, error);
    out += "\r\n";
    out.erase(lineStart_, 1);
  }

  // `, "kept": {"id": ...}` for JSON Lines, when columns are kept.
  void appendKeptJson(std::string& out) const {
    if (request_.keep.empty()) return;
    out += ", \"kept\": {";
    for (std::size_t k = 0; k < request_.keep.size(); ++k) {
      if (k > 0) out += ", ";
      appendJsonString(out, request_.keep[k]);
      out += ": ";
      out += keptJson_[k];
    }
    out += '}';
  }

  void appendTextHeading(std::string& out) const {
    out += "== record ";
    appendNumber(out, record_);
    for (std::size_t k = 0; k < request_.keep.size(); ++k) {
      out += k == 0 ? " (" : ", ";
      out += escapedText(request_.keep[k]);
      out += ' ';
      out += escapedText(keptTexts_[k]);
    }
    if (!request_.keep.empty()) out += ')';
    out += '\n';
  }

  // The rows held so far, each a line beside the record's fields and results.
  void writeRows() {
    std::string& out = out_.buffer();
    if (resultsText_.empty()) resultsText_.assign(calculator_.resultColumns().size(), ',');
    std::size_t rowStart = 0;
    for (const std::size_t rowEnd : rowEnds_) {
      startLine(out);
      out += resultsText_;
      out.append(rows_, rowStart, rowEnd - rowStart);
      rowStart = rowEnd;
      endLine(out, {});
    }
    rows_.clear();
    rowEnds_.clear();
    streamed_ = true;
    out_.flushSometimes();
  }

  // The JSON or text held so far.
  void writeText() {
    std::string& out = out_.buffer();
    if (request_.format == BatchFormat::jsonl) {
      oneLine_.add(out, record_, text_);
    } else {
      if (!streamed_) appendTextHeading(out);
      out += text_;
      if (!text_.empty()) textEndsLine_ = text_.back() == '\n';
    }
    text_.clear();
    streamed_ = true;
    out_.flushSometimes();
  }

  void writeOutcome() {
    std::string& out = out_.buffer();
    switch (request_.format) {
      case BatchFormat::csv:
        if (schedule_ && !rowEnds_.empty()) {
          writeRows();
        } else if (!streamed_) {
          if (resultsText_.empty()) resultsText_.assign(calculator_.resultColumns().size(), ',');
          startLine(out);
          out += resultsText_;
          if (schedule_) out.append(calculator_.rowColumns().size(), ',');
          endLine(out, {});
        }
        break;
      case BatchFormat::jsonl:
        writeText();
        oneLine_.end(out_.buffer(), record_);
        break;
      case BatchFormat::text:
        writeText();
        if (!textEndsLine_) out_.buffer() += '\n';
        break;
    }
  }

  void refuse(const BatchRefusal& refusal) {
    status_ = std::max(status_, refusal.status);
    const std::string& reason = refusal.reason;
    notes_.clear();
    std::string& err = err_.buffer();
    err += prefix_;
    err += "record ";
    appendNumber(err, record_);
    err += ": ";
    err += reason;
    err += '\n';
    std::string& out = out_.buffer();
    switch (request_.format) {
      case BatchFormat::csv:
        if (echo_.empty() && !echoTexts_.empty()) echoJson();
        resultsText_.assign(calculator_.resultColumns().size(), ',');
        startLine(out);
        out += resultsText_;
        out.append(calculator_.rowColumns().size(), ',');
        endLine(out, reason);
        break;
      case BatchFormat::jsonl:
        // A long record's JSON already part written ends its line first.
        if (streamed_) out += '\n';
        out += "{\"record\": ";
        appendNumber(out, record_);
        appendKeptJson(out);
        out += ", \"command\": ";
        appendJsonString(out, calculator_.name());
        out += ", \"inputs\": {}, \"notes\": [], \"results\": {}, \"rows\": [], \"totals\": {}, \"error\": ";
        appendJsonString(out, reason);
        out += "}\n";
        break;
      case BatchFormat::text:
        if (streamed_) {
          if (!textEndsLine_) out += '\n';
        } else {
          appendTextHeading(out);
        }
        out += "error: ";
        out += reason;
        out += '\n';
        break;
    }
  }

  void endRecord() {
    out_.flushSometimes();
    err_.flushSometimes();
  }

  const BatchCalculator& calculator_;
  const BatchRequest& request_;
  BatchOutput& out_;
  BatchOutput& err_;
  std::string prefix_;
  bool schedule_;
  std::vector<std::size_t> columns_;  // the input each CSV column names, or keptColumn + its place
  std::vector<std::string> echoNames_;

  // The record being run; their storage is kept from record to record.
  std::size_t record_ = 0;
  std::vector<InputValue> values_;
  std::vector<bool> given_;  // by input
  std::string echo_;         // its inputs' fields as read, each after a comma
  std::vector<std::string> echoTexts_;
  std::vector<std::string> keptTexts_;  // by place in --keep
  std::vector<std::string> keptJson_;
  std::string keptMembers_;  // `, "kept": {...}` after a JSON Lines record's number
  std::string resultsText_;
  std::string joined_;
  struct Placed {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<Placed> placed_;  // by column, of the values being written
  std::string rows_;
  std::vector<std::size_t> rowEnds_;
  std::string notes_;
  std::string text_;
  OneLineJson oneLine_;
  bool streamed_ = false;  // part of the record's outcome has gone out
  bool textEndsLine_ = true;
  std::size_t lineStart_ = 0;
  int status_ = exitOk;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int runBatch(const BatchCalculator& calculator, const BatchRequest& request, std::FILE* in, BatchOutput& out,
             BatchOutput& err) {
  const std::string prefix = "pvns: " + std::string(calculator.name()) + ": ";
  const auto usage = [&](const std::string& message) {
    err.buffer() +=
        prefix + message + "\nTry 'pvns " + std::string(calculator.name()) + " --help' for more information.\n";
    return exitUsage;
  };
  std::unique_ptr<std::FILE, FileCloser> opened;
  if (request.file) {
    opened.reset(std::fopen(std::string(*request.file).c_str(), "rb"));
    // A directory opens, and fails only at its first read.
    struct stat status {};
    const int error = !opened                                                                ? errno
                      : fstat(fileno(opened.get()), &status) == 0 && S_ISDIR(status.st_mode) ? EISDIR
                                                                                             : 0;
    if (error != 0) {
      err.buffer() += prefix + "cannot read " + quotedText(*request.file) + ": " + std::strerror(error) + "\n";
      return exitUsage;
    }
    in = opened.get();
  }

  Batch batch(calculator, request, out, err);
  bool unreadable = false;
  if (request.input == BatchInputFormat::csv) {
    CsvReader reader(in);
    if (reader.next()) {
      try {
        if (!reader.fault().empty()) throw UsageError{"the header: " + reader.fault()};
        batch.setColumns(reader.fields());
        batch.writeHeader();
      } catch (const UsageError& error) {
        return usage(error.message);
      }
      while (reader.next() && !out.failed()) batch.runCsvRecord(reader.fields(), reader.fault());
    }
    unreadable = reader.failed();
  } else {
    JsonLinesReader reader(in);
    try {
      batch.setAllInputsAsColumns();
      batch.writeHeader();
    } catch (const UsageError& error) {
      return usage(error.message);
    }
    while (reader.next() && !out.failed()) batch.runJsonRecord(reader.members(), reader.fault());
    unreadable = reader.failed();
  }
  if (unreadable) {
    err.buffer() +=
        prefix + "cannot read " + (request.file ? quotedText(*request.file) : "standard input") + " to its end\n";
    return exitUsage;
  }
  return batch.status();
}

}  // namespace pvns::cli
