#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/catalogue.h"
#include "cli/output.h"
#include "cli/screen_run.h"
#include "console/key_string.h"

namespace pvns::cli {

namespace {

constexpr std::string_view usageLines =
    "       pvns list                       the calculators, one line each\n"
    "       pvns NAME [VALUE...] [--format text|csv|json]\n"
    "       pvns NAME --OPTION VALUE... [--format text|csv|json]\n"
    "       pvns NAME --help                a calculator's inputs and an example\n";

// A mistake in the arguments themselves: exit status 2.
struct UsageError {
  std::string message;
};

struct Request {
  Format format = Format::text;
  bool help = false;
  std::vector<std::string_view> values;                              // in screen order
  std::vector<std::pair<std::string_view, std::string_view>> named;  // --name value
};

bool isAsked(const Field& field, const Entries& entries) { return field.asked == nullptr || field.asked(entries); }

const Field* fieldNamed(const Calculator& calculator, std::string_view name) {
  for (const Field& field : calculator.fields)
    if (field.name == name) return &field;
  return nullptr;
}

Format formatNamed(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "csv") return Format::csv;
  if (name == "json") return Format::json;
  throw UsageError{"unknown format '" + std::string(name) + "' (text, csv or json)"};
}

Request parse(const Calculator& calculator, std::span<const std::string_view> arguments) {
  Request request;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A value that starts with "-" (a negative amount or day count) is a value.
    if (optionsEnded || !argument.starts_with("--")) {
      if (!optionsEnded && argument == "-h") {
        request.help = true;
        continue;
      }
      request.values.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string_view name = argument.substr(2);
    std::optional<std::string_view> value;
    if (const auto equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (name == "help" && !value) {
      request.help = true;
      continue;
    }
    const bool known = name == "format" || fieldNamed(calculator, name) != nullptr ||
                       (calculator.grid && calculator.grid->name == name);
    if (!known) throw UsageError{"unrecognized option '" + std::string(argument) + "'"};
    if (!value) {
      if (i + 1 == arguments.size()) throw UsageError{"option '--" + std::string(name) + "' requires a value"};
      value = arguments[++i];
    }
    if (name == "format") {
      request.format = formatNamed(*value);
    } else {
      request.named.emplace_back(name, *value);
    }
  }
  if (!request.values.empty() && !request.named.empty())
    throw UsageError{"give the values either in order or by name, not both"};
  return request;
}

std::string quotedArgument(std::string_view text) { return "'" + std::string(text) + "'"; }

// ISO 8601 (2024-01-15) in the form the date fields read (1/15/2024).
std::optional<std::string> fromIsoDate(std::string_view text) {
  const auto digitsAt = [&](std::size_t from, std::size_t count) {
    return text.size() >= from + count && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                                      text.begin() + static_cast<std::ptrdiff_t>(from + count),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  };
  if (text.size() != 10 || !digitsAt(0, 4) || text[4] != '-' || !digitsAt(5, 2) || text[7] != '-' || !digitsAt(8, 2))
    return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t count) {
    return std::to_string(std::stoi(std::string(text.substr(from, count))));
  };
  return number(5, 2) + "/" + number(8, 2) + "/" + std::string(text.substr(0, 4));
}

// The text the screen's field would be given for `value`, or a usage error
// for what the field cannot take.
std::string typedText(std::string_view name, int width, FieldKind kind, std::string_view value) {
  const std::string subject = std::string(name) + " " + quotedArgument(value);
  for (const char c : value) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f)
      throw UsageError{std::string(name) + ": a control character cannot be typed into a field"};
    if (code >= 0x80) throw UsageError{subject + ": only ASCII characters can be typed into a field"};
    if (kind == FieldKind::digits && !((c >= '0' && c <= '9') || c == '.'))
      throw UsageError{subject + ": the field takes only digits and a point"};
  }
  std::string text(value);
  if (kind == FieldKind::date)
    if (auto screenForm = fromIsoDate(value)) text = *screenForm;
  if (static_cast<int>(text.size()) > width)
    throw UsageError{subject + ": longer than the field's " + std::to_string(width) + " characters"};
  return text;
}

std::string fieldText(const Field& field, std::string_view value, bool named) {
  if (named && !field.choices.empty()) {
    for (const Choice& choice : field.choices)
      if (choice.named == value) return std::string(choice.typed);
    std::string known;
    for (const Choice& choice : field.choices) known += (known.empty() ? "" : ", ") + std::string(choice.named);
    throw UsageError{std::string(field.name) + " " + quotedArgument(value) + ": one of " + known};
  }
  std::string text = typedText(field.name, field.width, field.kind, value);
  // An empty value accepts what the field opens with, as Enter does.
  if (text.empty()) text = field.initialText;
  return text;
}

int gridYears(const Calculator& calculator, const Entries& entries) {
  return calculator.grid && calculator.grid->years ? std::max(calculator.grid->years(entries), 0) : 0;
}

Entries entriesInOrder(const Calculator& calculator, const std::vector<std::string_view>& values) {
  Entries entries;
  std::size_t next = 0;
  const auto take = [&]() -> std::string_view { return next < values.size() ? values[next++] : std::string_view{}; };
  for (const Field& field : calculator.fields)
    if (isAsked(field, entries)) entries.set(field.name, fieldText(field, take(), false));
  const int years = gridYears(calculator, entries);
  for (int year = 0; year < years && next < values.size(); ++year)
    entries.amounts().push_back(typedText(calculator.grid->name, calculator.grid->width, FieldKind::text, take()));
  if (next < values.size())
    throw UsageError{std::to_string(values.size()) + " values given; with these the screen reads " +
                     std::to_string(next)};
  return entries;
}

Entries entriesByName(const Calculator& calculator,
                      const std::vector<std::pair<std::string_view, std::string_view>>& named) {
  Entries entries;
  std::vector<std::string_view> amounts;
  for (const auto& [name, value] : named) {
    if (calculator.grid && name == calculator.grid->name) {
      amounts.push_back(value);
    } else if (std::count_if(named.begin(), named.end(),
                             [&given = name](const auto& other) { return other.first == given; }) > 1) {
      throw UsageError{"--" + std::string(name) + " is given more than once"};
    }
  }
  for (const Field& field : calculator.fields) {
    const auto given = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == field.name; });
    if (!isAsked(field, entries)) {
      if (given != named.end())
        throw UsageError{"--" + std::string(field.name) + ": the screen does not ask for it with these values"};
      continue;
    }
    if (given != named.end()) {
      entries.set(field.name, fieldText(field, given->second, true));
    } else if (!field.initialText.empty()) {
      entries.set(field.name, std::string(field.initialText));
    } else {
      throw UsageError{"missing --" + std::string(field.name)};
    }
  }
  const auto years = static_cast<std::size_t>(gridYears(calculator, entries));
  if (amounts.size() != years)
    throw UsageError{std::to_string(years) + " years need " + std::to_string(years) + " --" +
                     std::string(calculator.grid ? calculator.grid->name : "amount") + " options; " +
                     std::to_string(amounts.size()) + " given"};
  for (std::string_view amount : amounts)
    entries.amounts().push_back(typedText(calculator.grid->name, calculator.grid->width, FieldKind::text, amount));
  return entries;
}

void addKeys(std::vector<KeyString>& keys, std::string_view text) {
  for (const char c : text) keys.emplace_back(1, c);
}

// What a user types from the calculator's main-menu screen on: the submenu
// choice, each field ended by Enter (a field that opens with a text is
// cleared first when the value differs), the grid's amounts and its "are you
// satisfied" answer.
std::vector<KeyString> keysFor(const Calculator& calculator, const Entries& entries) {
  std::vector<KeyString> keys;
  const KeyString enter(1, keyCode::enter);
  if (!calculator.submenu.empty()) {
    addKeys(keys, calculator.submenu);
    keys.push_back(enter);
  }
  for (const Field& field : calculator.fields) {
    if (!entries.has(field.name)) continue;
    const std::string& text = entries.text(field.name);
    if (text != field.initialText) {
      for (std::size_t i = 0; i < field.initialText.size(); ++i) keys.push_back(KeyString{'\0', scanCode::del});
      addKeys(keys, text);
    }
    keys.push_back(enter);
  }
  if (calculator.grid) {
    const auto years = static_cast<std::size_t>(gridYears(calculator, entries));
    for (std::size_t year = 0; year < years; ++year) {
      if (year < entries.amounts().size()) addKeys(keys, entries.amounts()[year]);
      keys.push_back(enter);
    }
    if (years > 0) keys.push_back(enter);
  }
  return keys;
}

std::string jsonInput(const Field& field, const std::string& text, const Entries& entries) {
  for (const Choice& choice : field.choices)
    if (choice.typed == text) return std::string(choice.named);
  if (field.kind == FieldKind::date) return jsonString(text);
  return jsonNumber(entries.number(field.name));
}

std::vector<InputValue> inputsAsRead(const Calculator& calculator, const Entries& entries) {
  std::vector<InputValue> inputs;
  for (const Field& field : calculator.fields)
    if (entries.has(field.name))
      inputs.push_back({snakeCase(field.name), jsonInput(field, entries.text(field.name), entries)});
  if (calculator.grid) {
    std::string list = "[";
    const auto years = static_cast<std::size_t>(gridYears(calculator, entries));
    for (std::size_t year = 0; year < years; ++year) list += (year ? ", " : "") + jsonNumber(entries.amount(year));
    inputs.push_back({snakeCase(calculator.grid->name) + "s", list + "]"});
  }
  return inputs;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::string listOfCalculators() {
  std::size_t width = 0;
  for (const Calculator* calculator : calculators()) width = std::max(width, calculator->name.size());
  std::string out;
  for (const Calculator* calculator : calculators())
    out += std::string(calculator->name) + std::string(width + 2 - calculator->name.size(), ' ') +
           std::string(calculator->description) + "\n";
  return out;
}

std::string upperCase(std::string_view name) {
  std::string text(name);
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
  return text;
}

constexpr char hardBlank = '\x01';

// The text broken at blanks into lines of at most 80 columns, each line after
// the first indented by `indent`.
std::string wrapped(std::string_view text, std::size_t indent) {
  constexpr std::size_t columns = 80;
  std::string out;
  std::size_t lineStart = 0;
  std::size_t lastBlank = std::string::npos;
  for (const char c : text) {
    // A hard blank keeps an option beside its value.
    out.push_back(c == hardBlank ? ' ' : c);
    if (c == '\n') {
      lineStart = out.size();
      lastBlank = std::string::npos;
    }
    if (c == ' ' && out.size() - lineStart > indent + 1) lastBlank = out.size() - 1;
    if (out.size() - lineStart > columns && lastBlank != std::string::npos) {
      out.replace(lastBlank, 1, "\n" + std::string(indent, ' '));
      lineStart = lastBlank + 1;
      lastBlank = std::string::npos;
    }
  }
  return out + "\n";
}

// "below 10: refused" -> "Below 10: refused."
std::string sentence(std::string_view words) {
  std::string text(words);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text + ".";
}

std::string placeholder(FieldKind kind) {
  switch (kind) {
    case FieldKind::date: return "DATE";
    case FieldKind::text: return "TEXT";
    case FieldKind::digits: break;
  }
  return "N";
}

// The example's values in order, given by name.
std::string namedExample(const Calculator& calculator) {
  std::vector<std::string_view> values;
  for (std::string_view rest = calculator.example; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    values.push_back(rest.substr(0, end));
    rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
  }
  std::string out;
  std::size_t next = 0;
  for (const Field& field : calculator.fields) {
    if (next == values.size()) break;
    std::string_view value = values[next++];
    for (const Choice& choice : field.choices)
      if (choice.typed == value) value = choice.named;
    out += " --" + std::string(field.name) + hardBlank + std::string(value);
  }
  for (; next < values.size() && calculator.grid; ++next)
    out += " --" + std::string(calculator.grid->name) + hardBlank + std::string(values[next]);
  return out;
}

std::string helpOf(const Calculator& calculator) {
  const std::string name(calculator.name);
  std::string inOrder;
  std::string byName;
  for (const Field& field : calculator.fields) {
    inOrder += " [" + upperCase(field.name) + "]";
    byName += " --" + std::string(field.name) + hardBlank + placeholder(field.kind);
  }
  if (calculator.grid) {
    inOrder += " [" + upperCase(calculator.grid->name) + "...]";
    byName += " --" + std::string(calculator.grid->name) + hardBlank + "TEXT...";
  }
  const std::string format = std::string(" [--format") + hardBlank + "FORMAT]";
  std::string out = wrapped("Usage: pvns " + name + inOrder + format, 12) +
                    wrapped("  or:  pvns " + name + byName + format, 12) +
                    wrapped(std::string(calculator.description) + ".", 0);
  if (!calculator.about.empty()) out += wrapped(calculator.about, 0);
  out += "\nInputs, in the order the screen asks for them:\n";
  const auto describe = [&](std::string_view option, std::string_view meaning, std::string_view limits, int width,
                            FieldKind kind, std::string_view initialText) {
    std::string takes = kind == FieldKind::digits ? "digits and a point"
                        : kind == FieldKind::date ? "a date, M/D/YYYY or YYYY-MM-DD"
                                                  : "any characters, a sign among them";
    std::string text = "  --" + std::string(option);
    text += std::string(text.size() < 24 ? 24 - text.size() : 1, ' ') + sentence(meaning);
    if (!limits.empty()) text += " " + sentence(limits);
    if (!initialText.empty()) text += " Empty or left out: " + std::string(initialText) + ".";
    text += " Takes " + takes + ", at most " + std::to_string(width) + (width == 1 ? " character." : " characters.");
    return wrapped(text, 24);
  };
  for (const Field& field : calculator.fields)
    out += describe(field.name, field.meaning, field.limits, field.width, field.kind, field.initialText);
  if (calculator.grid)
    out += describe(calculator.grid->name, calculator.grid->meaning, "", calculator.grid->width, FieldKind::text, "");
  out += wrapped("  --format FORMAT       text (the screen's rows, the default), csv or json.", 24);
  const bool someOpenWithText = std::any_of(calculator.fields.begin(), calculator.fields.end(),
                                            [](const Field& field) { return !field.initialText.empty(); });
  out += "\n" + wrapped(std::string("In order, a value left out at the end counts as an empty field, as \"\" does; by "
                                    "name, every input the screen asks for must be given") +
                            (someOpenWithText ? ", but those that open with a value." : "."),
                        0);
  if (!calculator.example.empty())
    out += "\nExamples:\n  pvns " + name + " " + std::string(calculator.example) + "\n" +
           wrapped("  pvns " + name + namedExample(calculator), 4);
  return out;
}

int runCalculator(const Calculator& calculator, std::span<const std::string_view> arguments, std::string& out,
                  std::string& err) {
  if (calculator.run != nullptr) return calculator.run(arguments, out, err);
  const std::string prefix = "pvns: " + std::string(calculator.name) + ": ";
  Request request;
  Entries entries;
  try {
    request = parse(calculator, arguments);
    if (request.help) {
      out += helpOf(calculator);
      return exitOk;
    }
    entries =
        request.named.empty() ? entriesInOrder(calculator, request.values) : entriesByName(calculator, request.named);
  } catch (const UsageError& error) {
    err += prefix + error.message + "\nTry 'pvns " + std::string(calculator.name) + " --help' for more information.\n";
    return exitUsage;
  } catch (const InputRefused& refused) {
    err += prefix + refused.refusal.field + " " + refused.refusal.reason + "\n";
    return exitRefused;
  }

  Outcome outcome;
  try {
    Adjustments notes;
    outcome = calculator.compute(entries, notes);
    outcome.notes = std::move(notes);
  } catch (const InputRefused& refused) {
    err += prefix + refused.refusal.field + " " + refused.refusal.reason + "\n";
    return exitRefused;
  } catch (const CalculationError&) {
    err += prefix + "no result: the calculation overflows or divides by zero\n";
    return exitRefused;
  }
  for (const Adjustment& note : outcome.notes) err += prefix + "note: " + note.field + " " + note.note + "\n";

  switch (request.format) {
    case Format::csv: out += csvOf(outcome); break;
    case Format::json: out += jsonOf(calculator.name, inputsAsRead(calculator, entries), outcome); break;
    case Format::text:
      if (calculator.screen == nullptr) {
        out += listedText(outcome);
        break;
      }
      try {
        const auto pages = playScreen(calculator.screen, keysFor(calculator, entries));
        if (pages.empty()) throw ScreenDisagrees("the screen left without a result");
        out += joined(listing(pages));
      } catch (const ScreenDisagrees& fault) {
        err += prefix + "internal error: " + fault.what() + "\n";
        return exitRefused;
      } catch (const CalculationError&) {
        err += prefix + "no result: the calculation overflows or divides by zero\n";
        return exitRefused;
      }
      break;
  }
  return exitOk;
}

}  // namespace

bool isCommandLine(std::span<const std::string_view> arguments) {
  return !arguments.empty() && (arguments[0] == "list" || findCalculator(arguments[0]) != nullptr);
}

int runCommandLine(std::span<const std::string_view> arguments, std::string& out, std::string& err) {
  if (arguments.empty()) return exitUsage;
  if (arguments[0] == "list") {
    if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
      out +=
          "Usage: pvns list\nNames every calculator, one a line, with what it works out; 'pvns NAME --help'\n"
          "tells how to use one.\n";
      return exitOk;
    }
    if (arguments.size() > 1) {
      err += "pvns: list: takes no arguments\nTry 'pvns list --help' for more information.\n";
      return exitUsage;
    }
    out += listOfCalculators();
    return exitOk;
  }
  const Calculator* calculator = findCalculator(arguments[0]);
  if (calculator == nullptr) {
    err += "pvns: unknown calculator '" + std::string(arguments[0]) + "'; 'pvns list' names them\n";
    return exitUsage;
  }
  return runCalculator(*calculator, arguments.subspan(1), out, err);
}

std::string_view commandLineUsage() { return usageLines; }

}  // namespace pvns::cli
