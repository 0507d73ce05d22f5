#include "cli/arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "cli/built_in_options.h"
#include "finance/input_rules.h"
#include "numbers/decimal.h"
#include "numbers/number_input.h"
#include "numbers/quoted_text.h"

namespace pvns::cli {

namespace {

using catalogue::Calculator;
using catalogue::Given;
using catalogue::Givens;
using catalogue::Input;
using catalogue::Kind;

std::string option(std::string_view name) { return quotedText("--" + std::string(name)); }

std::string subject(const Input& input, std::string_view value) {
  return std::string(input.name) + " " + quotedText(value);
}

// What a long option's name stands for: a built-in option or an input.
struct Target {
  const BuiltInOption* builtIn = nullptr;
  std::size_t input = 0;
};

std::string_view nameOf(const Calculator& calculator, const Target& target) {
  return target.builtIn != nullptr ? target.builtIn->name : calculator.inputs[target.input].name;
}

// A name in full, an earlier name in full, or the start of only one of the
// names --help shows: an earlier name is no name to abbreviate, so that it
// never makes a shown name's start ambiguous.
Target resolve(const Calculator& calculator, std::string_view name) {
  std::vector<Target> shown;
  for (const BuiltInOption& builtIn : builtInOptions)
    if (builtIn.place == BuiltInPlace::calculator) shown.push_back({&builtIn, 0});
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k) shown.push_back({nullptr, k});
  for (const Target& target : shown)
    if (nameOf(calculator, target) == name) return target;
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k)
    for (const std::string_view alias : calculator.inputs[k].aliases)
      if (alias == name) return {nullptr, k};
  std::vector<Target> starting;
  for (const Target& target : shown)
    if (!name.empty() && nameOf(calculator, target).starts_with(name)) starting.push_back(target);
  if (starting.empty()) throw UsageError{"unrecognized option " + option(name)};
  if (starting.size() > 1) {
    std::string names;
    for (const Target& target : starting) names += " " + option(nameOf(calculator, target));
    throw UsageError{"option " + option(name) + " is ambiguous; possibilities:" + names};
  }
  return starting.front();
}

using catalogue::ReadNumber;
using catalogue::Reads;

// The text the screen's field would be given for `value`, or a usage error
// for what the field cannot take. A number read as binary32 is read into
// `read` as it is checked.
std::string fieldText(const Input& input, std::string_view value, Reads reads, ReadNumber* read) {
  for (const char c : value) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f)
      throw UsageError{subject(input, value) + ": a control character cannot be typed into a field"};
    if (code >= 0x80) throw UsageError{subject(input, value) + ": only ASCII characters can be typed into a field"};
    if (input.kind == Kind::digits && !((c >= '0' && c <= '9') || c == '.'))
      throw UsageError{subject(input, value) + ": the field takes only digits and a point"};
  }
  std::string text(value);
  if (input.kind == Kind::date)
    if (auto screenForm = catalogue::screenDateOf(value)) text = *screenForm;
  if (static_cast<int>(text.size()) > input.width)
    throw UsageError{subject(input, value) + ": longer than the field's " + std::to_string(input.width) +
                     " characters"};
  // An empty value accepts what the field opens with, as Enter does.
  if (text.empty()) text = input.initialText;
  // The screen reads a number up to its first character that is none; the
  // command line takes all of it or nothing.
  if (input.kind != Kind::digits && input.kind != Kind::text) return text;
  const WholeReading whole = readWhole(text);
  if (!whole.whole) {
    std::string reading;
    try {
      reading = " (the screen would read " + plainNumber(parseNumber(text)) + ")";
    } catch (const CalculationError&) {
    }
    throw UsageError{subject(input, value) + " is not a number" + reading};
  }
  if (reads == Reads::binary32 && read != nullptr) {
    read->reads = Reads::binary32;
    read->number = whole.value.has_value();
    read->fault = Decimal::Fault::tooLarge;
    if (whole.value) read->binary32 = *whole.value;
  }
  return text;
}

// A number as a script writes one: one sign at most, digits with at most one
// point, an exponent. One beyond binary64's range is a number still, refused
// by the calculation's reading.
bool isNumber(std::string_view text) { return Decimal::hasNumberForm(text); }

std::string joinedWords(std::span<const std::string_view> words) {
  std::string known;
  for (const std::string_view word : words) known += (known.empty() ? "" : ", ") + std::string(word);
  return known;
}

// The value's text as the calculation reads it; a usage error for what the
// input cannot take. Where checking a screen's field reads it as `reads`
// reads it, the reading goes to `read`, so that it is read once.
std::string checked(const Input& input, std::string_view value, bool byName, Reads reads = Reads::text,
                    ReadNumber* read = nullptr) {
  if (!input.choices.empty()) {
    // By name a choice is called by its name; in order it is typed as the
    // screen's field takes it; a name that no typed value is (continuous)
    // reads either way.
    std::vector<std::string_view> names;
    for (const catalogue::Choice& choice : input.choices) {
      if (choice.named == value && (byName || input.otherValues)) return std::string(choice.typed);
      if (!byName && choice.typed == value) return fieldText(input, value, reads, read);
      names.push_back(byName ? choice.named : choice.typed);
    }
    if (!input.otherValues) throw UsageError{subject(input, value) + " is not one of " + joinedWords(names)};
  }
  if (input.width > 0) return fieldText(input, value, reads, read);
  switch (input.kind) {
    case Kind::number:
      if (!isNumber(value)) throw UsageError{subject(input, value) + " is not a number"};
      break;
    case Kind::word:
      if (std::find(input.words.begin(), input.words.end(), value) == input.words.end() &&
          !(input.numbersToo && isNumber(value)))
        throw UsageError{subject(input, value) + (!input.numbersToo ? " is not one of " + joinedWords(input.words)
                                                  : input.words.size() == 1
                                                      ? " is neither a number nor " + std::string(input.words.front())
                                                      : " is neither a number nor one of " + joinedWords(input.words))};
      break;
    case Kind::date:
    case Kind::digits:
    case Kind::text:
    case Kind::file:
    case Kind::datedFlow:
    case Kind::flag: break;
  }
  return std::string(value);
}

using Named = InputValue;

bool isFlag(const Input& input) { return input.kind == Kind::flag; }

std::size_t countNamed(std::span<const Named> named, std::size_t k) {
  return static_cast<std::size_t>(
      std::count_if(named.begin(), named.end(), [k](const Named& n) { return n.input == k; }));
}

// A text of input k as it stands (a default, a flag's), and its reading for
// the calculation.
void give(const Calculator& calculator, std::size_t k, Given& given, std::string_view text) {
  catalogue::readNumber(calculator.reads(k), text, given.read.emplace_back());
  given.texts.emplace_back(text);
}

// A value of input k as checked, and its reading for the calculation.
void giveChecked(const Calculator& calculator, std::size_t k, Given& given, std::string_view value, bool byName) {
  const Reads reads = calculator.reads(k);
  const Input& input = calculator.inputs[k];
  // A repeated value whose digits are kept (a cash flow) is read by the
  // calculation from its text: a reading beside it would hold each flow's
  // digits twice, 6 MB for 100,000 flows.
  if (reads == Reads::decimal && input.repeated) {
    given.texts.emplace_back(checked(input, value, byName));
    return;
  }
  ReadNumber& read = given.read.emplace_back();
  // A number that is no screen's field nor a choice, read as binary64: its
  // reading is its check.
  if (reads == Reads::binary64 && input.kind == Kind::number && input.choices.empty() && input.width == 0) {
    catalogue::readNumber(reads, value, read);
    if (!read.number && read.fault == Decimal::Fault::notANumber)
      throw UsageError{subject(input, value) + " is not a number"};
    given.texts.emplace_back(value);
    return;
  }
  const std::string& text = given.texts.emplace_back(checked(input, value, byName, reads, &read));
  if (read.reads != reads) catalogue::readNumber(reads, text, read);
}

// What assign asks of a calculator's inputs whatever their values.
struct InputsShape {
  bool anyInOrder = false;  // some take values in order
  bool screen = false;      // some are a screen's fields
};

InputsShape shapeOf(const Calculator& calculator) {
  const auto& inputs = calculator.inputs;
  return {std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.inOrder; }),
          std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.width > 0; })};
}

// The inputs from values in order (for the inputs that take them) and values
// by name (for the others, or for all when none are given in order), into
// `given`; the storage of `given` and of `times` (how many values name each
// input) is used again. `defaults`, when given, holds each input's text it
// opens with as read already.
void assign(const Calculator& calculator, const InputsShape& shape, std::span<const std::string_view> values,
            std::span<const Named> named, bool byName, Givens& given, std::vector<std::size_t>& times,
            std::span<const ReadNumber> defaults = {}) {
  const auto& inputs = calculator.inputs;
  const bool anyInOrder = shape.anyInOrder;
  if (!values.empty() && !anyInOrder)
    throw UsageError{"unexpected value " + quotedText(values.front()) + "; the inputs are given by name"};
  const bool namedInOrderInput =
      std::any_of(named.begin(), named.end(), [&](const Named& n) { return inputs[n.input].inOrder; });
  if (!values.empty() && namedInOrderInput) throw UsageError{"give the values either in order or by name, not both"};
  const bool inOrder = !byName && !namedInOrderInput;

  times.assign(inputs.size(), 0);
  bool twice = false;
  for (const Named& n : named) twice |= ++times[n.input] > 1;
  for (std::size_t k = 0; twice && k < inputs.size(); ++k)
    if (!inputs[k].repeated && times[k] > 1)
      throw UsageError{"--" + std::string(inputs[k].name) + " is given more than once"};

  given.resize(inputs.size());
  std::size_t next = 0;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    // Each input is cleared at its turn: what decides whether it is asked,
    // and how many values it takes, are the inputs before it.
    Given& g = given[k];
    g.present = false;
    g.texts.clear();
    g.read.clear();
    const Input& input = inputs[k];
    const std::size_t timesNamed = times[k];
    if (!calculator.asks(k, given)) {
      if (timesNamed > 0)
        throw UsageError{"--" + std::string(input.name) + ": the screen does not ask for it with these values"};
      continue;
    }
    const std::optional<int> count = input.repeated ? calculator.countOf(k, given) : std::nullopt;
    if (inOrder && input.inOrder) {
      if (input.repeated) {
        const std::size_t most = count ? static_cast<std::size_t>(std::max(*count, 0)) : input.most;
        const std::size_t expected = std::min(values.size() - std::min(next, values.size()), most);
        g.texts.reserve(expected);
        g.read.reserve(expected);
        for (; next < values.size() && g.texts.size() < most; ++next)
          giveChecked(calculator, k, g, values[next], false);
        g.present = true;
      } else if (next < values.size()) {
        giveChecked(calculator, k, g, values[next++], false);
        g.present = true;
      } else if (input.width > 0) {
        // Left out at the end: an empty field, as "" is.
        giveChecked(calculator, k, g, "", false);
        g.present = true;
      }
    } else {
      for (const Named& n : named) {
        if (timesNamed == 0) break;
        if (n.input != k) continue;
        if (isFlag(input)) {
          give(calculator, k, g, {});
        } else {
          giveChecked(calculator, k, g, n.value, true);
        }
      }
      g.present = timesNamed > 0;
      if (!g.present && !input.initialText.empty()) {
        if (defaults.empty()) {
          give(calculator, k, g, input.initialText);
        } else {
          g.read.push_back(defaults[k]);
          g.texts.emplace_back(input.initialText);
        }
        g.present = true;
      }
      if (input.repeated && count && g.texts.size() != static_cast<std::size_t>(std::max(*count, 0))) {
        const std::string years = std::to_string(std::max(*count, 0));
        std::string message = years;
        message += " years need " + years + " --";
        message += std::string(input.name) + " options; " + std::to_string(g.texts.size()) + " given";
        throw UsageError{message};
      }
    }
    if (input.repeated && !count && g.texts.size() < input.fewest)
      throw UsageError{"needs at least " + std::to_string(input.fewest) + " --" + std::string(input.name) + "; " +
                       std::to_string(g.texts.size()) + " given"};
    if (!g.present && !input.optional && !input.repeated) throw UsageError{"missing --" + std::string(input.name)};
  }
  if (next < values.size())
    throw UsageError{std::to_string(values.size()) + " values given; " +
                     (shape.screen ? "with these the screen reads " : "it takes ") + std::to_string(next)};
}

bool flagSet(std::string_view value) { return !(value.empty() || value == "0" || value == "false" || value == "no"); }

// The built-in options as given, before it is known whether they ask for a
// batch.
struct BuiltInsGiven {
  std::optional<std::string_view> format;
  std::optional<std::string_view> input;
  std::vector<std::string_view> keep;
  bool batch = false;
  std::optional<std::string_view> file;
};

void setOnce(std::optional<std::string_view>& slot, std::string_view name, std::string_view value) {
  if (slot) throw UsageError{"--" + std::string(name) + " is given more than once"};
  slot = value;
}

// `value` as its place among the built-in's values.
std::size_t valueOf(const BuiltInOption& builtIn, std::string_view value, bool batch) {
  const auto values = batch ? builtIn.batchValues : builtIn.values;
  std::string known;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (values[k] == value) return k;
    known += std::string(k == 0 ? "" : k + 1 == values.size() ? " or " : ", ") + std::string(values[k]);
  }
  const bool format = builtIn.what == BuiltIn::format;
  throw UsageError{std::string(format ? "unknown format " : "unknown input format ") + quotedText(value) + " (" +
                   (format && batch ? "a batch writes " : "") + known + ")"};
}

}  // namespace

CommandRequest parseCommand(const Calculator& calculator, std::span<const std::string_view> arguments) {
  CommandRequest request;
  BuiltInsGiven builtIns;
  std::vector<std::string_view> values;
  std::vector<Named> named;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A value that starts with a single "-" (a negative amount) is a value;
    // after "--", so is any argument but an option's name, which no value can
    // be (irr -- -100 230 -132 --format json).
    const bool optionName =
        argument.starts_with("--") && argument.size() > 2 && std::isalpha(static_cast<unsigned char>(argument[2])) != 0;
    if ((optionsEnded && !optionName) || !argument.starts_with("--")) {
      if (!optionsEnded && argument == "-h") {
        request.help = true;
      } else {
        values.push_back(argument);
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const LongOption longOption = longOptionOf(argument);
    std::optional<std::string_view> value = longOption.value;
    const Target target = resolve(calculator, longOption.name);
    const std::string_view canonical = nameOf(calculator, target);
    if (target.builtIn != nullptr && target.builtIn->what == BuiltIn::batch) {
      if (builtIns.batch) throw UsageError{"--batch is given more than once"};
      builtIns.batch = true;
      if (value) setOnce(builtIns.file, "batch", *value);
      continue;
    }
    const bool takesNoValue =
        target.builtIn != nullptr ? target.builtIn->placeholder.empty() : isFlag(calculator.inputs[target.input]);
    if (takesNoValue && value) throw UsageError{"option " + option(canonical) + " takes no value"};
    if (!takesNoValue && !value) {
      if (i + 1 == arguments.size()) throw UsageError{"option " + option(canonical) + " requires a value"};
      value = arguments[++i];
    }
    if (target.builtIn == nullptr) {
      named.push_back({target.input, value.value_or(std::string_view{})});
    } else if (target.builtIn->what == BuiltIn::help) {
      request.help = true;
    } else if (target.builtIn->what == BuiltIn::keep) {
      if (std::find(builtIns.keep.begin(), builtIns.keep.end(), *value) != builtIns.keep.end())
        throw UsageError{"--keep " + quotedText(*value) + " is given more than once"};
      builtIns.keep.push_back(*value);
    } else {
      setOnce(target.builtIn->what == BuiltIn::format ? builtIns.format : builtIns.input, canonical, *value);
    }
  }
  if (request.help) return request;
  request.batch = builtIns.batch;
  if (!request.batch) {
    if (builtIns.input) throw UsageError{"--input works only with --batch"};
    if (!builtIns.keep.empty()) throw UsageError{"--keep works only with --batch"};
    const BuiltInOption& format = builtIn(BuiltIn::format);
    if (builtIns.format) request.single.format = static_cast<Format>(valueOf(format, *builtIns.format, false));
    std::vector<std::size_t> times;
    assign(calculator, shapeOf(calculator), values, named, false, request.single.given, times);
    return request;
  }
  BatchRequest& batch = request.records;
  // The values without a name are the file, as --batch=FILE is.
  for (const std::string_view file : values) {
    if (builtIns.file) throw UsageError{"a batch reads one file; " + quotedText(file) + " is a second"};
    builtIns.file = file;
  }
  if (builtIns.file && *builtIns.file != "-") batch.file = builtIns.file;
  if (builtIns.input)
    batch.input = static_cast<BatchInputFormat>(valueOf(builtIn(BuiltIn::input), *builtIns.input, true));
  if (builtIns.format)
    batch.format = static_cast<BatchFormat>(valueOf(builtIn(BuiltIn::format), *builtIns.format, true));
  for (const std::string_view column : builtIns.keep) {
    const auto names = [&](const Input& input) {
      return input.name == column ||
             std::find(input.aliases.begin(), input.aliases.end(), column) != input.aliases.end();
    };
    if (std::any_of(calculator.inputs.begin(), calculator.inputs.end(), names))
      throw UsageError{"--keep " + quotedText(column) + ": that is an input of " + std::string(calculator.name) +
                       ", and its column is echoed as read already"};
  }
  batch.keep = builtIns.keep;
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k)
    if (!calculator.inputs[k].repeated && countNamed(named, k) > 1)
      throw UsageError{"--" + std::string(calculator.inputs[k].name) + " is given more than once"};
  for (const Named& n : named) {
    const Input& input = calculator.inputs[n.input];
    if (isFlag(input)) {
      batch.options.emplace_back(n.input, "true");
    } else {
      checked(input, n.value, true);
      batch.options.emplace_back(n.input, n.value);
    }
  }
  return request;
}

Request parseArguments(const Calculator& calculator, std::span<const std::string_view> arguments) {
  CommandRequest request = parseCommand(calculator, arguments);
  if (request.batch) throw UsageError{"--batch is read by the batch, not here"};
  request.single.help = request.help;
  return std::move(request.single);
}

Givens readNamedInputs(const Calculator& calculator,
                       std::span<const std::pair<std::string_view, std::string_view>> pairs) {
  std::vector<Named> named;
  for (const auto& [name, value] : pairs) {
    const Target target = resolve(calculator, name);
    if (target.builtIn != nullptr) throw UsageError{"unrecognized input " + option(name)};
    named.push_back({target.input, value});
  }
  InputsReader reader(calculator);
  return std::move(reader.read(named));
}

InputsReader::InputsReader(const Calculator& calculator)
    : calculator_(calculator),
      anyInOrder_(shapeOf(calculator).anyInOrder),
      screen_(shapeOf(calculator).screen),
      defaults_(calculator.inputs.size()) {
  for (std::size_t k = 0; k < defaults_.size(); ++k)
    catalogue::readNumber(calculator.reads(k), calculator.inputs[k].initialText, defaults_[k]);
}

Givens& InputsReader::read(std::span<const InputValue> values) {
  named_.clear();
  for (const InputValue& value : values)
    if (!isFlag(calculator_.inputs.at(value.input)) || flagSet(value.value)) named_.push_back(value);
  assign(calculator_, {anyInOrder_, screen_}, {}, named_, true, given_, times_, defaults_);
  return given_;
}

}  // namespace pvns::cli
