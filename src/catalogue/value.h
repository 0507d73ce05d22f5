#pragma once

// A value a calculation reports: its key, its number (or words) for JSON, and
// what its texts are written from. The texts (as the screen shows it, and the
// plain digits for CSV) are written only when a writer asks, straight into
// the writer's buffer, never held as strings of their own.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pvns::catalogue {

// A value as the calculation gives it: a binary32 or binary64 number, a yes or
// no, or words (a date is its ISO 8601 text).
using Datum = std::variant<float, double, bool, std::string>;

struct Value {
  // How its texts are written.
  enum class Shape : std::uint8_t {
    fixed,     // `number` to `places` decimals, grouped in thousands on the screen, then `unit`
    pictured,  // the binary32 datum in the screen's `picture`
    console,   // the binary32 datum as the console writes a number
    words,     // the datum's words, or `shown` beside a yes or no
    date,      // month/day/year on the screen, ISO 8601 (the datum) in CSV
  };

  std::string_view key;  // snake case, for CSV and JSON: a declaration's own name, never copied
  Datum datum;           // for JSON
  Shape shape = Shape::words;
  std::uint8_t places = 0;
  bool trimZeros = false;  // no more decimals than the value needs
  double number = 0;       // as computed, -0 and all: its digits are read from it
  std::string_view shown;  // the unit, the picture, or a verdict's words: constant text
  int month = 0, day = 0, year = 0;

  // As the screen (or the text format) shows it.
  std::string text() const;
  void appendText(std::string& out) const;
  // For CSV: the same digits without separators or fill.
  std::string plain() const;
  void appendPlain(std::string& out) const;
  // Whether the plain text is a number's alone, which no CSV field quotes.
  bool plainIsNumber() const { return shape != Shape::words; }
};

// Where a calculation puts what it finds, in this order: its results, then
// each row of its schedule as it is computed, then its totals. A report
// reads the values while it is called, and copies those it keeps.
class Report {
 public:
  virtual ~Report() = default;
  virtual void results(std::span<const Value> values) = 0;
  virtual void row(std::span<const Value> values) = 0;
  virtual void totals(std::span<const Value> values) = 0;
  // A braced list of values, made where it is reported.
  void results(std::initializer_list<Value> values) { results(std::span(values.begin(), values.size())); }
  void row(std::initializer_list<Value> values) { row(std::span(values.begin(), values.size())); }
  void totals(std::initializer_list<Value> values) { totals(std::span(values.begin(), values.size())); }
};

}  // namespace pvns::catalogue
