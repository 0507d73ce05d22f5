#pragma once

// A calculation's outcome as text, CSV or JSON.

#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

namespace pvns::cli {

enum class Format { text, csv, json };

// "compounds-per-year" -> "compounds_per_year", for CSV headers and JSON keys.
std::string snakeCase(std::string_view name);

// A JSON string literal, quotes included.
std::string jsonString(std::string_view text);
// One CSV field (RFC 4180): quoted only when it holds a comma, a quote or a
// line break.
std::string csvField(std::string_view text);

// One header record and one record per row (or one record of the results
// when there is no schedule), each ended by CR LF.
std::string csvOf(const Outcome& outcome);

// An input as read: its name and its value as a JSON literal.
struct InputValue {
  std::string key;
  std::string json;
};

// {"command", "inputs", "notes", "results", "rows", "totals"}: every value as
// {"value": ..., "text": ...}.
std::string jsonOf(std::string_view command, const std::vector<InputValue>& inputs, const Outcome& outcome);

// The outcome as labelled lines, for a calculator that has no screen to show it.
std::string listedText(const Outcome& outcome);

}  // namespace pvns::cli
