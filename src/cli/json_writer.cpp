// The JSON format: one object of the same members for every calculator, in a
// fixed order, written as the run goes: "command", "inputs", "notes",
// "results", then "rows" one row at a time, and "totals" ([] and {} where a
// run has none).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "cli/writer.h"

namespace pvns::cli {

namespace {

using catalogue::Datum;
using catalogue::InputDatum;
using catalogue::Value;

// Plain digits where they stay short (200000, not 2e+05), an exponent only for
// the very large and very small; the fewest digits that read back as the same
// value of its own precision.
template <class Number>
void appendJsonNumber(std::string& out, Number value) {
  value += Number{0};  // no "-0"
  const Number magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= Number(1e-6) && magnitude < Number(1e15));
  char text[400];
  const auto end = plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr
                         : std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

template <class Number>
std::string jsonNumber(Number value) {
  std::string out;
  appendJsonNumber(out, value);
  return out;
}

void appendJson(std::string& out, const Datum& datum) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          appendJsonString(out, v);
        } else {
          appendJsonNumber(out, v);
        }
      },
      datum);
}

void appendJson(std::string& out, const InputDatum& datum) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          appendJsonString(out, v);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          appendJsonNumber(out, v);
        } else {
          out += '[';
          for (std::size_t k = 0; k < v.size(); ++k) {
            if (k > 0) out += ", ";
            if constexpr (std::is_same_v<T, std::vector<std::string>>) {
              appendJsonString(out, v[k]);
            } else {
              appendJsonNumber(out, v[k]);
            }
          }
          out += ']';
        }
      },
      datum);
}

// {"value": ..., "text": ...}, its text written in `text` first.
void appendJsonValue(std::string& out, const Value& value, std::string& text) {
  out += "{\"value\":";
  appendJson(out, value.datum);
  out += ",\"text\":";
  text.clear();
  value.appendText(text);
  appendJsonString(out, text);
  out += '}';
}

// Each key once, in the order first given; a listed key's values (every root
// found) as a list, even of one, so that a script finds them in one place.
void appendJsonObject(std::string& out, std::span<const Value> values, std::span<const std::string_view> listed,
                      std::string& text) {
  const auto isListed = [&](std::string_view key) {
    return std::find(listed.begin(), listed.end(), key) != listed.end();
  };
  out += '{';
  bool first = true;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string_view key = values[i].key;
    if (isListed(key) && std::any_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const Value& earlier) { return earlier.key == key; }))
      continue;
    if (!first) out += ',';
    first = false;
    appendJsonString(out, key);
    out += ':';
    if (!isListed(key)) {
      appendJsonValue(out, values[i], text);
      continue;
    }
    out += '[';
    for (std::size_t j = i; j < values.size(); ++j)
      if (values[j].key == key) {
        if (j > i) out += ',';
        appendJsonValue(out, values[j], text);
      }
    out += ']';
  }
  out += '}';
}

// A flow on a date as typed: its date in ISO 8601 and its amount as a number.
std::string datedFlowsJson(const std::vector<std::string>& texts) {
  std::string list = "[";
  for (std::size_t k = 0; k + 1 < texts.size(); k += 2) {
    double amount = 0;
    std::string_view digits = texts[k + 1];
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    const bool number = read.ec == std::errc{} && read.ptr == digits.data() + digits.size() && std::isfinite(amount);
    list += std::string(k ? ", " : "") + "{\"date\": " + jsonString(catalogue::isoDateOf(texts[k])) +
            ", \"amount\": " + (number ? jsonNumber(amount) : jsonString(texts[k + 1])) + "}";
  }
  return list + "]";
}

// A note names its field as `inputs` does: by the input's name, snake case.
std::string noteField(const catalogue::Calculator& calculator, const std::string& field) {
  for (const catalogue::Input& input : calculator.inputs)
    if (input.name == field) return snakeCase(field);
  for (const catalogue::Input& input : calculator.inputs)
    for (const std::string_view alias : input.aliases)
      if (alias == field) return snakeCase(input.name);
  return snakeCase(field);
}

class JsonWriter : public Writer {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void begin(const catalogue::Calculator& calculator, const RunInputs& inputs, const Adjustments& notes) override {
    listed_ = calculator.listed;
    buffer_ = "{\n  \"command\": ";
    appendJsonString(buffer_, calculator.name);
    buffer_ += ",\n  \"inputs\": {";
    for (std::size_t i = 0; i < inputs.read.size(); ++i) {
      const InputRead& read = inputs.read[i];
      if (i > 0) buffer_ += ", ";
      text_.assign(read.name);
      std::replace(text_.begin(), text_.end(), '-', '_');
      appendJsonString(buffer_, text_);
      buffer_ += ": ";
      const auto* texts = std::get_if<std::vector<std::string>>(&read.datum);
      if (texts && i < calculator.inputs.size() && calculator.inputs[i].kind == catalogue::Kind::datedFlow) {
        buffer_ += datedFlowsJson(*texts);
      } else {
        appendJson(buffer_, read.datum);
      }
    }
    buffer_ += "},\n  \"notes\": [";
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (i > 0) buffer_ += ", ";
      buffer_ += "{\"field\": ";
      appendJsonString(buffer_, noteField(calculator, notes[i].field));
      buffer_ += ", \"note\": ";
      appendJsonString(buffer_, notes[i].note);
      buffer_ += '}';
    }
    buffer_ += ']';
    write();
  }

  void results(std::span<const Value> values) override {
    buffer_ = ",\n  \"results\": ";
    appendJsonObject(buffer_, values, listed_, text_);
    write();
  }

  void row(std::span<const Value> values) override {
    buffer_ = rows_++ == 0 ? ",\n  \"rows\": [\n    " : ",\n    ";
    appendJsonObject(buffer_, values, {}, text_);
    write();
  }

  void totals(std::span<const Value> values) override {
    closeRows();
    buffer_ = ",\n  \"totals\": ";
    appendJsonObject(buffer_, values, {}, text_);
    write();
    totalsWritten_ = true;
  }

  void end() override {
    closeRows();
    if (!totalsWritten_) out_.text() += ",\n  \"totals\": {}";
    out_.text() += "\n}\n";
    out_.release();
  }

 private:
  void closeRows() {
    if (rowsClosed_) return;
    rowsClosed_ = true;
    out_.text() += rows_ > 0 ? "\n  ]" : ",\n  \"rows\": []";
  }

  void write() {
    out_.text() += buffer_;
    out_.releaseIfLong();
  }

  HeldOutput out_;
  std::string buffer_;  // one member as it is written, its storage kept
  std::string text_;    // a value's text, likewise
  std::vector<std::string_view> listed_;
  std::size_t rows_ = 0;
  bool rowsClosed_ = false;
  bool totalsWritten_ = false;
};

}  // namespace

std::unique_ptr<Writer> jsonWriter(std::ostream& out) { return std::make_unique<JsonWriter>(out); }

}  // namespace pvns::cli
