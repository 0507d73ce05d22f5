/*
 * Parses the words given to one command, runs it and prints the outcome, and supplies the helpers
 * that format its numbers and JSON. runBeyondCommand() leads the way: it builds a BeyondArguments,
 * which sorts the words into named options and plain values, checks how many values there are,
 * then calls the command's run function with the parsed words. Text becomes a number only when
 * number(), required() or valueNumber() is called, so a malformed number is found at that point.
 * Faults travel as exceptions, and runBeyondCommand() turns those it knows into a message and an
 * exit status.
 */
#include "cli/beyond_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "cli/command_line.h"
#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::cli {

namespace {

constexpr std::string_view binary64Note =
    "Computes in binary64 (double precision), not in the binary32 of the classic screens, and rounds\n"
    "money to cents, ties away from zero, where a lender would; its figures need not agree with the\n"
    "screens' to the last digit. Rates are found to within 1e-10 a period. Text and CSV show money in\n"
    "cents and rates to four decimals; --format json gives every number unrounded.\n";

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

Format formatNamed(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "csv") return Format::csv;
  if (name == "json") return Format::json;
  throw BeyondUsageError{"unknown format " + quoted(name) + " (text, csv or json)"};
}

// A number as a script writes one: a sign, digits with at most one point, an
// exponent. Anything else is a usage error; a number beyond binary64 is refused.
double numberOf(std::string_view what, std::string_view field, std::string_view text) {
  std::string_view digits = text;
  // std::from_chars accepts no leading plus.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  // std::from_chars would also read words such as "inf" and "nan"; the test of the characters
  // keeps them out.
  const bool plausible = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: "1.2.3" stops after "1.2" and is no number. A result out of
  // range is let through here, because 1e999 is well formed and is refused below as an input, not
  // as a usage error.
  if (!plausible || end != digits.data() + digits.size() ||
      (error != std::errc{} && error != std::errc::result_out_of_range))
    throw BeyondUsageError{std::string(what) + " " + quoted(text) + ": not a number"};
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    throw InputRefused({std::string(field), std::string(text) + " is beyond the range of numbers"});
  return value;
}

// Rounded to `decimals` places, ties away from zero, and never "-0".
double roundedTo(double value, int decimals) {
  // Adding 0.0 turns -0.0 into 0.0 and changes no other value.
  if (decimals == 2) return roundToCents(value) + 0.0;
  const long double scale = std::pow(10.0L, decimals);
  // From 1e15 on, neighbouring doubles lie at least 0.125 apart, so there are no further decimals
  // to round.
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return value;
  // To four places 0.03125 becomes 312.5, then 313, then 0.0313. A value such as -0.00004 rounds
  // to -0.0, which the added 0.0 makes plain zero.
  return static_cast<double>(std::roundl(static_cast<long double>(value) * scale) / scale) + 0.0;
}

// The words after `line`'s start, broken into lines of at most 80 columns,
// each further line indented to `indent`; ends with a line break. A line break
// in the words is a blank; an option in brackets ("[--format FORMAT]")
// stays on one line.
std::string wrapped(std::string line, std::string_view words, std::size_t indent) {
  constexpr std::size_t width = 80;
  std::string out;
  bool lineHasWords = false;
  std::size_t at = 0;
  while (at < words.size()) {
    if (words[at] == ' ' || words[at] == '\n') {
      ++at;
      continue;
    }
    std::size_t end = at;
    int depth = 0;
    // A blank ends the word only outside brackets. The depth is updated after the test, so the
    // closing bracket still belongs to the word and the blank after it ends it.
    while (end < words.size() && (depth > 0 || (words[end] != ' ' && words[end] != '\n'))) {
      depth += words[end] == '[' ? 1 : (words[end] == ']' ? -1 : 0);
      ++end;
    }
    const std::string_view word = words.substr(at, end - at);
    // After 70 columns a word of 9 still fits (70 + 1 + 9 = 80) and one of 10 moves down. A line
    // without words takes its first word whatever its length, so a word wider than the page cannot
    // leave empty lines behind.
    if (lineHasWords && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = std::string(indent, ' ');
      lineHasWords = false;
    }
    // The first word gets no blank before it: the line's start or the indent brings its own
    // spacing.
    if (lineHasWords) line += ' ';
    line += word;
    lineHasWords = true;
    at = end;
  }
  return out + line + "\n";
}

// "the amount borrowed" -> "The amount borrowed."
std::string sentence(std::string_view words) {
  std::string text(words);
  // Just the letters a to z are raised; words that begin with a digit or a dash stay as they are,
  // and empty text stays empty.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

Value shownValue(std::string_view key, double value, int decimals, std::string_view unit = {}) {
  Value shown = decimal(key, roundedTo(value, decimals), decimals);
  // The JSON form is replaced by the unrounded value, while the text keeps the rounded one:
  // 5.123456 at four decimals is shown as 5.1235. The unit is added to the text alone.
  shown.json = jsonNumber64(value);
  shown.text += unit;
  return shown;
}

}  // namespace

BeyondArguments::BeyondArguments(const BeyondCommand& command, std::span<const std::string_view> arguments) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A value that starts with a single "-" (a negative cash flow) is a value.
    if (optionsEnded || !argument.starts_with("--")) {
      // Help is asked for by "-h" only before a "--"; after it, "-h" is a value like any other
      // word.
      if (!optionsEnded && argument == "-h") {
        help_ = true;
      } else {
        values_.push_back(argument);
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string_view name = argument.substr(2);
    std::optional<std::string_view> value;
    // Split at the first equals sign, so "--a=b=c" gives the name "a" and the value "b=c". "--a="
    // gives an empty value, which still counts as given.
    if (const auto equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // Parsing goes on after a request for help, so a faulty word later on the line still raises
    // its usage error.
    if (name == "help" && !value) {
      help_ = true;
      continue;
    }
    const auto option = std::find_if(command.options.begin(), command.options.end(),
                                     [&](const BeyondOption& o) { return o.name == name; });
    // Every command takes --format without listing it, so `option` may be the end iterator past
    // this test; the next line checks for that before it looks inside.
    if (name != "format" && option == command.options.end())
      throw BeyondUsageError{"unrecognized option " + quoted(argument)};
    const bool flag = option != command.options.end() && option->flag;
    if (flag && value) throw BeyondUsageError{"option '--" + std::string(name) + "' takes no value"};
    if (!flag && !value) {
      if (i + 1 == arguments.size()) throw BeyondUsageError{"option '--" + std::string(name) + "' requires a value"};
      // The next word is taken whatever it looks like, even if it starts with dashes.
      value = arguments[++i];
    }
    // Handled before the test for repeats, so --format may be given again and the last one holds.
    if (name == "format") {
      format_ = formatNamed(*value);
      continue;
    }
    if (has(name)) throw BeyondUsageError{"--" + std::string(name) + " is given more than once"};
    // A flag is stored with an empty value, which is enough for has() to find it. The views point
    // into the caller's words, which must outlive this object.
    named_.emplace_back(name, flag ? std::string_view{} : *value);
  }
}

bool BeyondArguments::has(std::string_view option) const {
  return std::any_of(named_.begin(), named_.end(), [&](const auto& n) { return n.first == option; });
}

std::optional<std::string_view> BeyondArguments::text(std::string_view option) const {
  for (const auto& [name, value] : named_)
    if (name == option) return value;
  return std::nullopt;
}

std::optional<double> BeyondArguments::number(std::string_view option) const {
  const auto given = text(option);
  if (!given) return std::nullopt;
  // A usage message names the option with its dashes, a refusal for range names it without.
  return numberOf("--" + std::string(option), option, *given);
}

double BeyondArguments::required(std::string_view option) const {
  const auto value = number(option);
  if (!value) throw BeyondUsageError{"missing --" + std::string(option)};
  return *value;
}

double BeyondArguments::valueNumber(std::size_t k, std::string_view what) const {
  // `k` must be below the number of values given; at() throws std::out_of_range otherwise.
  return numberOf(what, what, values_.at(k));
}

std::string beyondHelp(const BeyondCommand& command) {
  const std::string name(command.name);
  const std::string usage = "Usage: pvns " + name + " ";
  // The length of "Usage: pvns NAME " is also the indent, so further lines of the synopsis align
  // under its first word.
  std::string out = wrapped(usage, std::string(command.synopsis) + " [--format FORMAT]", usage.size());
  out += wrapped("", std::string(command.summary) + ". " + std::string(command.about), 0);
  out += "\n" + wrapped("", binary64Note, 0);
  constexpr std::size_t meaningColumn = 24;
  // Each input as a sentence or two: its meaning, then what leaving it out means.
  const auto describe = [&](std::string line, std::string_view meaning, std::string_view defaultText) {
    // Pads to column 24: "  --rate" has 8 characters and gets 16 blanks. A name that reaches the
    // column or passes it gets one blank, so that it never runs into its meaning.
    line += std::string(line.size() < meaningColumn ? meaningColumn - line.size() : 1, ' ');
    std::string sentences = sentence(meaning);
    if (!defaultText.empty()) sentences += " " + sentence(defaultText);
    out += wrapped(line, sentences, meaningColumn);
  };
  out += "\nInputs:\n";
  if (command.values.most > 0) describe("  " + std::string(command.values.name), command.values.meaning, "");
  for (const BeyondOption& option : command.options)
    describe("  --" + std::string(option.name), option.meaning, option.defaultText);
  // The 17 is the length of "  --format FORMAT", so this text starts in the same column as the
  // others; a change to the label must change the number too.
  out += wrapped("  --format FORMAT" + std::string(meaningColumn - 17, ' '),
                 "text (labelled lines and columns, the default), csv or json.", meaningColumn);
  out += "\nExample" + std::string(command.examples.size() > 1 ? "s" : "") + ":\n";
  for (const std::string_view example : command.examples) out += "  pvns " + name + " " + std::string(example) + "\n";
  return out;
}

int runBeyondCommand(const BeyondCommand& command, std::span<const std::string_view> arguments, std::string& out,
                     std::string& err) {
  const std::string prefix = "pvns: " + std::string(command.name) + ": ";
  try {
    const BeyondArguments parsed(command, arguments);
    // Comes before the values are counted, so that help is given even when the values a command
    // needs are missing.
    if (parsed.help()) {
      out += beyondHelp(command);
      return exitOk;
    }
    const std::size_t count = parsed.values().size();
    // A command without plain values is tested first, so that its message can point to the named
    // options.
    if (command.values.most == 0 && count > 0)
      throw BeyondUsageError{"unexpected value " + quoted(parsed.values().front()) + "; the inputs are given by name"};
    if (count < command.values.fewest)
      throw BeyondUsageError{"needs " + std::string(command.values.name) + "; " + std::to_string(count) + " given"};
    if (count > command.values.most && command.values.most > 0)
      throw BeyondUsageError{"takes " + std::string(command.values.name) + "; " + std::to_string(count) + " given"};
    // Nothing is added to `out` before the run has succeeded, so a refused command leaves it as it
    // was.
    const BeyondResult result = command.run(parsed);
    switch (parsed.format()) {
      case Format::text: out += listedText(result.outcome); break;
      case Format::csv: out += csvOf(result.outcome); break;
      case Format::json: out += result.json + "\n"; break;
    }
    return exitOk;
  } catch (const BeyondUsageError& error) {
    err += prefix + error.message + "\nTry 'pvns " + std::string(command.name) + " --help' for more information.\n";
    return exitUsage;
  } catch (const InputRefused& refused) {
    err += prefix + refused.refusal.field + " " + refused.refusal.reason + "\n";
  } catch (const NoSolution& unsolved) {
    err += prefix + unsolved.what() + "\n";
  } catch (const NoConvergence& unsettled) {
    err += prefix + unsettled.what() + "\n";
  }
  // Reached from the three handlers that do not return: the words were understood, but the inputs
  // or the calculation gave no result.
  return exitRefused;
}

Value moneyValue(std::string_view key, double amount) { return shownValue(key, amount, 2); }

Value percentValue(std::string_view key, double percent) { return shownValue(key, percent, 4, " %"); }

Value countValue(std::string_view key, double count) {
  // A whole count such as 12 is shown without decimals, 12.5 with four.
  return shownValue(key, count, count == std::floor(count) ? 0 : 4);
}

// Plain digits where they are short enough (200000, not 2e+05).
std::string jsonNumber64(double value) { return numberWords(value + 0.0); }

JsonObject& JsonObject::number(std::string_view key, double value) { return raw(key, jsonNumber64(value)); }

JsonObject& JsonObject::numbers(std::string_view key, std::span<const double> values) {
  std::string list = "[";
  // A length above 1 means that an element already follows the bracket, so the comma goes before
  // each but the first; no values give "[]".
  for (const double value : values) list += (list.size() > 1 ? "," : "") + jsonNumber64(value);
  return raw(key, list + "]");
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value) { return raw(key, jsonString(value)); }

JsonObject& JsonObject::boolean(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }

// The key is quoted here but `json` goes in as it stands, so it must already be valid JSON. A key
// added twice appears twice. Returning the object lets calls be chained.
JsonObject& JsonObject::raw(std::string_view key, std::string json) {
  if (!members_.empty()) members_ += ",";
  members_ += jsonString(key) + ":" + json;
  return *this;
}

// The braces are added on each call and not stored, so members can still be added afterwards;
// without any the result is "{}".
std::string JsonObject::str() const { return "{" + members_ + "}"; }

}  // namespace pvns::cli
