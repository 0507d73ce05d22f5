#pragma once

// The options and commands that are the program's own rather than a
// calculator's inputs, declared once for the parser, --help, the manual page
// and the shells' completions.

#include <array>
#include <span>
#include <string_view>

namespace pvns::cli {

enum class BuiltIn { format, help, version, batch, input, keep, list };

// Where a built-in is read: before any calculator's name (the program's own),
// after one, or as a command of its own.
enum class BuiltInPlace { program, calculator, command };

struct BuiltInOption {
  BuiltIn what;
  std::string_view name;  // without the dashes
  BuiltInPlace place;
  char shortName = 0;  // -h, -V
  // What its value is called ("FORMAT"); "" for none. --batch's FILE follows
  // it as the next argument, or after "=", and may be left out.
  std::string_view placeholder = {};
  bool valueOptional = false;
  std::string_view meaning = {};
  // What a calculator's --help says of it, after its name and placeholder;
  // --format's words there depend on the calculator.
  std::string_view help = {};
  // The only values it takes, outside a batch and in one, in the order of
  // the values of Format, BatchFormat and BatchInputFormat.
  std::span<const std::string_view> values = {};
  std::span<const std::string_view> batchValues = {};
  bool onlyInBatch = false;  // read only with --batch
  bool repeated = false;     // given once a value
};

inline constexpr std::array<std::string_view, 4> formatValues{"text", "csv", "csv-results", "json"};
inline constexpr std::array<std::string_view, 3> batchFormatValues{"csv", "jsonl", "text"};
inline constexpr std::array<std::string_view, 2> batchInputValues{"csv", "jsonl"};

// In the order a calculator's usage line and the completions show them.
inline constexpr std::array builtInOptions{
    BuiltInOption{.what = BuiltIn::batch,
                  .name = "batch",
                  .place = BuiltInPlace::calculator,
                  .placeholder = "FILE",
                  .valueOptional = true,
                  .meaning = "run once for each record of FILE, or of standard input",
                  .help = "One calculation a record of FILE, or of standard input when FILE is - or left out; see "
                          "below."},
    BuiltInOption{.what = BuiltIn::input,
                  .name = "input",
                  .place = BuiltInPlace::calculator,
                  .placeholder = "FORMAT",
                  .meaning = "what a batch reads: csv (the default) or jsonl",
                  .help = "In a batch: csv (the default) or jsonl.",
                  .values = batchInputValues,
                  .batchValues = batchInputValues,
                  .onlyInBatch = true},
    BuiltInOption{.what = BuiltIn::format,
                  .name = "format",
                  .place = BuiltInPlace::calculator,
                  .placeholder = "FORMAT",
                  .meaning = "the output: text (the default), csv, csv-results or json; in a batch csv, jsonl or text",
                  .values = formatValues,
                  .batchValues = batchFormatValues},
    BuiltInOption{.what = BuiltIn::keep,
                  .name = "keep",
                  .place = BuiltInPlace::calculator,
                  .placeholder = "COLUMN",
                  .meaning = "a batch's column carried through unchanged",
                  .help = "In a batch: a column (or JSON key) that names no input, carried through unchanged to each "
                          "record's output; may be given more than once.",
                  .onlyInBatch = true,
                  .repeated = true},
    BuiltInOption{.what = BuiltIn::help,
                  .name = "help",
                  .place = BuiltInPlace::calculator,
                  .shortName = 'h',
                  .meaning = "how to use it"},
    BuiltInOption{.what = BuiltIn::help,
                  .name = "help",
                  .place = BuiltInPlace::program,
                  .shortName = 'h',
                  .meaning = "display this help and exit"},
    BuiltInOption{.what = BuiltIn::version,
                  .name = "version",
                  .place = BuiltInPlace::program,
                  .shortName = 'V',
                  .meaning = "output version information and exit"},
    BuiltInOption{.what = BuiltIn::list,
                  .name = "list",
                  .place = BuiltInPlace::command,
                  .meaning = "the calculators, one line each"},
};

// The built-in of that kind read at that place.
constexpr const BuiltInOption& builtIn(BuiltIn what, BuiltInPlace place = BuiltInPlace::calculator) {
  for (const BuiltInOption& option : builtInOptions)
    if (option.what == what && option.place == place) return option;
  return builtInOptions.front();
}

}  // namespace pvns::cli
