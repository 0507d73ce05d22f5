/*
 * Renders a finished Outcome as a string in one of three formats. Each format takes its own form
 * of a Value: CSV the csv member, the listing the text member, JSON both json and text. csvOf
 * writes the rows, or the results when there are none, and leaves out notes and totals; jsonOf
 * writes all of them; listedText puts the results above the table and the totals below it.
 */
#include "cli/output.h"

#include <algorithm>
#include <cstdio>

namespace pvns::cli {

namespace {

// value.json goes in as it stands and must already be a valid JSON literal; only the text is
// quoted here.
std::string jsonValue(const Value& value) {
  return "{\"value\":" + value.json + ",\"text\":" + jsonString(value.text) + "}";
}

std::string jsonObject(const std::vector<Value>& values) {
  std::string out = "{";
  for (const Value& value : values) {
    // Only the opening brace is there before the first member, so a longer string means a comma is
    // due. No values give "{}".
    if (out.size() > 1) out += ",";
    out += jsonString(value.key) + ":" + jsonValue(value);
  }
  return out + "}";
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& field : fields) {
    if (!out.empty()) out += ",";
    out += csvField(field);
  }
  return out + "\r\n";
}

std::string csvRecords(const std::vector<std::vector<Value>>& records) {
  // The header is read from the first record, which must exist. Later records are not checked
  // against it, so they need the same keys in the same order.
  if (records.empty()) return {};
  std::vector<std::string> header;
  for (const Value& value : records.front()) header.push_back(value.key);
  std::string out = csvRecord(header);
  for (const auto& record : records) {
    std::vector<std::string> fields;
    for (const Value& value : record) fields.push_back(value.csv);
    out += csvRecord(fields);
  }
  return out;
}

// Replaces character for character, so a label is as long as its key; listedText measures keys and
// prints labels on that ground.
std::string label(std::string_view key) {
  std::string text(key);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

}  // namespace

std::string snakeCase(std::string_view name) {
  std::string key(name);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      // Without the cast, the bytes of UTF-8 text would be negative where char is signed and would
      // be escaped as control characters.
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

std::string csvOf(const Outcome& outcome) {
  if (!outcome.rows.empty()) return csvRecords(outcome.rows);
  return csvRecords({outcome.results});
}

// "notes" and "results" are written even when empty, while "rows" and "totals" appear only when
// they hold something. Inputs are bare literals without a text beside them.
std::string jsonOf(std::string_view command, const std::vector<InputValue>& inputs, const Outcome& outcome) {
  std::string out = "{\n  \"command\": " + jsonString(command) + ",\n  \"inputs\": {";
  for (std::size_t i = 0; i < inputs.size(); ++i)
    out += (i ? ", " : "") + jsonString(inputs[i].key) + ": " + inputs[i].json;
  out += "},\n  \"notes\": [";
  // The conditional yields a plain character pointer and a literal follows it; two of those cannot
  // be added, hence the std::string.
  for (std::size_t i = 0; i < outcome.notes.size(); ++i)
    out += std::string(i ? ", " : "") + "{\"field\": " + jsonString(outcome.notes[i].field) +
           ", \"note\": " + jsonString(outcome.notes[i].note) + "}";
  out += "],\n  \"results\": " + jsonObject(outcome.results);
  if (!outcome.rows.empty()) {
    out += ",\n  \"rows\": [";
    for (std::size_t i = 0; i < outcome.rows.size(); ++i)
      out += (i ? ",\n    " : "\n    ") + jsonObject(outcome.rows[i]);
    out += "\n  ]";
  }
  if (!outcome.totals.empty()) out += ",\n  \"totals\": " + jsonObject(outcome.totals);
  return out + "\n}\n";
}

std::string listedText(const Outcome& outcome) {
  // One width serves results and totals, so their colons line up across the table between them.
  // With "total_payments" (14) the longest key, "apr" gets 11 blanks.
  std::size_t width = 0;
  for (const Value& value : outcome.results) width = std::max(width, value.key.size());
  for (const Value& value : outcome.totals) width = std::max(width, value.key.size());
  std::string out;
  const auto line = [&](const Value& value) {
    out += label(value.key) + std::string(width - value.key.size(), ' ') + " : " + value.text + "\n";
  };
  for (const Value& value : outcome.results) line(value);
  if (!outcome.rows.empty()) {
    // Right-aligned columns under their headings.
    std::vector<std::size_t> widths;
    // The first row sets the number of columns; cells beyond it in a later row are not shown.
    for (const Value& value : outcome.rows.front()) widths.push_back(value.key.size());
    for (const auto& row : outcome.rows)
      for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
        widths[c] = std::max(widths[c], row[c].text.size());
    const auto cells = [&](const std::vector<Value>& row, bool heading) {
      std::string text;
      for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
        const std::string cell = heading ? label(row[c].key) : row[c].text;
        // The subtraction cannot wrap below zero, because the widths were raised to the longest
        // heading or text of their column.
        text += (c ? "  " : "") + std::string(widths[c] - cell.size(), ' ') + cell;
      }
      out += text + "\n";
    };
    cells(outcome.rows.front(), true);
    for (const auto& row : outcome.rows) cells(row, false);
  }
  for (const Value& value : outcome.totals) line(value);
  return out;
}

}  // namespace pvns::cli
