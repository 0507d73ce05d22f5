// The JSON format: one object whose members come in a fixed order, written as
// the run goes: "command", "inputs", "notes", "results", then "rows" one row
// at a time, and "totals".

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
std::string jsonNumber(Number value) {
  value += Number{0};  // no "-0"
  const Number magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= Number(1e-6) && magnitude < Number(1e15));
  char text[400];
  const auto end = plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr
                         : std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

std::string jsonOf(const Datum& datum) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return jsonString(v);
        } else {
          return jsonNumber(v);
        }
      },
      datum);
}

std::string jsonOf(const InputDatum& datum) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return jsonString(v);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return jsonNumber(v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          std::string list = "[";
          for (const std::string& text : v) list += (list.size() > 1 ? ", " : "") + jsonString(text);
          return list + "]";
        } else {
          std::string list = "[";
          for (const auto number : v) list += (list.size() > 1 ? ", " : "") + jsonNumber(number);
          return list + "]";
        }
      },
      datum);
}

std::string jsonObject(const std::vector<Value>& values) {
  std::string out = "{";
  for (const Value& value : values) {
    if (out.size() > 1) out += ",";
    out += jsonString(value.key) + ":{\"value\":" + jsonOf(value.datum) + ",\"text\":" + jsonString(value.text) + "}";
  }
  return out + "}";
}

class JsonWriter : public Writer {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void begin(const catalogue::Calculator& calculator, const RunInputs& inputs, const Adjustments& notes) override {
    hasRows_ = !calculator.columns.empty();
    hasTotals_ = !calculator.totals.empty();
    out_ << "{\n  \"command\": " << jsonString(calculator.name) << ",\n  \"inputs\": {";
    for (std::size_t i = 0; i < inputs.read.size(); ++i)
      out_ << (i ? ", " : "") << jsonString(inputs.read[i].key) << ": " << jsonOf(inputs.read[i].datum);
    out_ << "},\n  \"notes\": [";
    for (std::size_t i = 0; i < notes.size(); ++i)
      out_ << (i ? ", " : "") << "{\"field\": " << jsonString(notes[i].field)
           << ", \"note\": " << jsonString(notes[i].note) << "}";
    out_ << "]";
  }

  void results(const std::vector<Value>& values) override { out_ << ",\n  \"results\": " << jsonObject(values); }

  void row(const std::vector<Value>& values) override {
    out_ << (rows_++ == 0 ? ",\n  \"rows\": [\n    " : ",\n    ") << jsonObject(values);
  }

  void totals(const std::vector<Value>& values) override {
    closeRows();
    out_ << ",\n  \"totals\": " << jsonObject(values);
    totalsWritten_ = true;
  }

  void end() override {
    closeRows();
    if (hasTotals_ && !totalsWritten_) out_ << ",\n  \"totals\": {}";
    out_ << "\n}\n";
  }

 private:
  void closeRows() {
    if (rowsClosed_) return;
    rowsClosed_ = true;
    if (rows_ > 0) {
      out_ << "\n  ]";
    } else if (hasRows_) {
      out_ << ",\n  \"rows\": []";
    }
  }

  std::ostream& out_;
  bool hasRows_ = false;
  bool hasTotals_ = false;
  std::size_t rows_ = 0;
  bool rowsClosed_ = false;
  bool totalsWritten_ = false;
};

}  // namespace

std::unique_ptr<Writer> jsonWriter(std::ostream& out) { return std::make_unique<JsonWriter>(out); }

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (code < 0x20 || code == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
      out += escape;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

}  // namespace pvns::cli
