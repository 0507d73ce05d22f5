#pragma once

// One calculator on the command line: its inputs in the order its screen asks
// for them, the screen that shows its result, and the calculation that gives
// the numbers for CSV and JSON. Adding a calculator is one such entry (see
// catalogue.cpp) and the function that turns its entries into an Outcome.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "finance/refusal.h"
#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns::cli {

// What a field lets a user type; the command line refuses what the field would.
enum class FieldKind {
  digits,  // digits and a point only, as the numeric fields take them
  text,    // any printable character: signs, letters, a fraction
  date,    // a date as the screen reads it, or ISO 8601 (2024-01-15)
};

// A named value that stands for what the screen's field takes, e.g. the loan's
// `--per-year 12` for its menu choice 5.
struct Choice {
  std::string_view named;
  std::string_view typed;
};

struct Field {
  std::string_view name;  // the long option, kebab case: --compounds-per-year
  std::string_view meaning;
  std::string_view limits;  // what the calculator does with values out of its range; "" for none
  int width = 1;            // the screen field's width: longer values cannot be typed
  FieldKind kind = FieldKind::digits;
  std::string_view initialText = {};  // the text the field opens with; an empty value keeps it
  std::span<const Choice> choices = {};
  // Whether the screen asks for this field, given the fields before it; null: always.
  bool (*asked)(const class Entries&) = nullptr;
};

// The values of one run, field by field, as the screen's fields would hold
// them once they are left (an empty value of a field with an initial text is
// that text).
class Entries {
 public:
  void set(std::string_view field, std::string text);
  bool has(std::string_view field) const;
  // The text as the field holds it; "" for a field that was left empty.
  const std::string& text(std::string_view field) const;
  // parseNumber of the text, as the screen reads it; a value beyond the number
  // range is refused with the field's name.
  Real number(std::string_view field) const;

  std::vector<std::string>& amounts() { return amounts_; }
  const std::vector<std::string>& amounts() const { return amounts_; }
  // parseNumber of amount k (from 0); the missing ones are 0, as an empty field.
  Real amount(std::size_t k) const;

 private:
  std::vector<std::pair<std::string, std::string>> texts_;
  std::vector<std::string> amounts_;
};

// One value of a result: its key (snake case, for CSV and JSON), the value as a
// JSON literal, the screen's text of it, and the same digits without thousands
// separators or fill for CSV.
struct Value {
  std::string key;
  std::string json;
  std::string text;
  std::string csv;
};

// The shortest number that reads back as the same binary32 value.
std::string jsonNumber(Real value);

// A number shown in one of the screen's pictures (" #,###,###.###").
Value pictured(std::string_view key, Real value, std::string_view picture);
// A number written as the console writes one (" 359").
Value consoleNumber(std::string_view key, Real value);
// Words, such as "Accept Proposal".
Value words(std::string_view key, std::string_view text);
// A yes or no that the screen shows in words: "(Accept Proposal)".
Value verdict(std::string_view key, bool yes, std::string_view text);
// A date, shown as the screen shows it and given to JSON as ISO 8601.
Value dateValueOf(std::string_view key, int month, int day, int year);
// A binary64 number with a fixed number of decimals, for calculators that have
// no screen.
Value decimal(std::string_view key, double value, int decimals);

struct Outcome {
  std::vector<Value> results;            // one record
  std::vector<std::vector<Value>> rows;  // a schedule: one record a row
  std::vector<Value> totals;
  Adjustments notes;
};

struct Grid {
  std::string_view name;  // the option for one amount, given once per year: --amount
  std::string_view meaning;
  int width = 6;
  // How many years the grid asks for, given the other fields (after the
  // calculator's own clamps); 0 when it would not be shown.
  int (*years)(const Entries&) = nullptr;
};

using ScreenFunction = void (*)(Ui&);

struct Calculator {
  std::string_view name;
  std::string_view description;  // one line for `pvns list`
  std::vector<Field> fields;     // in the order the screen asks for them
  std::optional<Grid> grid;      // the yearly amounts, after the fields
  // The calculation: refuses with InputRefused, notes its adjustments.
  Outcome (*compute)(const Entries&, Adjustments&) = nullptr;
  // The main-menu screen that shows the result, and the submenu choice typed
  // before the fields ("" when it has none). No screen: the text format lists
  // the results.
  ScreenFunction screen = nullptr;
  std::string_view submenu = {};
  std::string_view example = {};  // the arguments after the name
  std::string_view about = {};    // more lines for --help
  // A calculator with no screen that reads its own arguments (flags, a list of
  // values beside options): it runs in place of everything above.
  int (*run)(std::span<const std::string_view> arguments, std::string& out, std::string& err) = nullptr;
};

}  // namespace pvns::cli
