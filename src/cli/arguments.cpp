#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <optional>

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

constexpr std::size_t formatOption = std::size_t(-1);
constexpr std::size_t helpOption = std::size_t(-2);

std::string option(std::string_view name) { return quotedText("--" + std::string(name)); }

std::string subject(const Input& input, std::string_view value) {
  return std::string(input.name) + " " + quotedText(value);
}

// The input (or --format, --help) a long option's name stands for: its name,
// an earlier name, or the start of only one of them.
std::size_t resolve(const Calculator& calculator, std::string_view name) {
  // A name in full, as a batch gives every one, needs no list of spellings.
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k)
    if (calculator.inputs[k].name == name) return k;
  struct Spelling {
    std::string_view text;
    std::size_t target;
  };
  std::vector<Spelling> spellings{{"format", formatOption}, {"help", helpOption}};
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k) {
    spellings.push_back({calculator.inputs[k].name, k});
    for (const std::string_view alias : calculator.inputs[k].aliases) spellings.push_back({alias, k});
  }
  for (const Spelling& spelling : spellings)
    if (spelling.text == name) return spelling.target;
  std::vector<std::size_t> targets;
  for (const Spelling& spelling : spellings)
    if (!name.empty() && spelling.text.starts_with(name) &&
        std::find(targets.begin(), targets.end(), spelling.target) == targets.end())
      targets.push_back(spelling.target);
  if (targets.empty()) throw UsageError{"unrecognized option " + option(name)};
  if (targets.size() > 1) {
    std::string names;
    for (const std::size_t target : targets) {
      const std::string_view canonical = target == formatOption ? "format"
                                         : target == helpOption ? "help"
                                                                : calculator.inputs[target].name;
      names += " '--" + std::string(canonical) + "'";
    }
    throw UsageError{"option " + option(name) + " is ambiguous; possibilities:" + names};
  }
  return targets.front();
}

Format formatNamed(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "csv") return Format::csv;
  if (name == "csv-results") return Format::csvResults;
  if (name == "json") return Format::json;
  throw UsageError{"unknown format " + quotedText(name) + " (text, csv, csv-results or json)"};
}

// The text the screen's field would be given for `value`, or a usage error
// for what the field cannot take.
std::string fieldText(const Input& input, std::string_view value) {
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
  if ((input.kind == Kind::digits || input.kind == Kind::text) && !readsWhole(text)) {
    std::string reading;
    try {
      reading = " (the screen would read " + plainNumber(parseNumber(text)) + ")";
    } catch (const CalculationError&) {
    }
    throw UsageError{subject(input, value) + " is not a number" + reading};
  }
  return text;
}

// A number as a script writes one: one sign at most, digits with at most one
// point, an exponent. One beyond binary64's range is a number still, refused
// by the calculation's reading.
bool isNumber(std::string_view text) {
  const Decimal::Reading read = Decimal::read(text);
  return read.number || read.fault != Decimal::Fault::notANumber;
}

// The value's text as the calculation reads it; a usage error for what the
// input cannot take.
std::string checked(const Input& input, std::string_view value, bool byName) {
  if (byName && !input.choices.empty()) {
    for (const catalogue::Choice& choice : input.choices)
      if (choice.named == value) return std::string(choice.typed);
    std::string known;
    for (const catalogue::Choice& choice : input.choices)
      known += (known.empty() ? "" : ", ") + std::string(choice.named);
    throw UsageError{subject(input, value) + ": one of " + known};
  }
  if (input.width > 0) return fieldText(input, value);
  switch (input.kind) {
    case Kind::number:
      if (!isNumber(value)) throw UsageError{subject(input, value) + " is not a number"};
      break;
    case Kind::word:
      if (!input.otherWordsRefused && std::find(input.words.begin(), input.words.end(), value) == input.words.end()) {
        std::string known;
        for (const std::string_view word : input.words) known += (known.empty() ? "" : ", ") + std::string(word);
        throw UsageError{subject(input, value) + " is not one of " + known};
      }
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

struct Named {
  std::size_t input;
  std::string_view value;
};

bool isFlag(const Input& input) { return input.kind == Kind::flag; }

std::size_t countNamed(const std::vector<Named>& named, std::size_t k) {
  return static_cast<std::size_t>(
      std::count_if(named.begin(), named.end(), [k](const Named& n) { return n.input == k; }));
}

// The inputs from values in order (for the inputs that take them) and values
// by name (for the others, or for all when none are given in order).
Givens assign(const Calculator& calculator, const std::vector<std::string_view>& values,
              const std::vector<Named>& named, bool byName) {
  const auto& inputs = calculator.inputs;
  const bool anyInOrder = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.inOrder; });
  if (!values.empty() && !anyInOrder)
    throw UsageError{"unexpected value " + quotedText(values.front()) + "; the inputs are given by name"};
  const bool namedInOrderInput =
      std::any_of(named.begin(), named.end(), [&](const Named& n) { return inputs[n.input].inOrder; });
  if (!values.empty() && namedInOrderInput) throw UsageError{"give the values either in order or by name, not both"};
  const bool inOrder = !byName && !namedInOrderInput;
  const bool screen = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.width > 0; });

  for (std::size_t k = 0; k < inputs.size(); ++k)
    if (!inputs[k].repeated && countNamed(named, k) > 1)
      throw UsageError{"--" + std::string(inputs[k].name) + " is given more than once"};

  Givens given(inputs.size());
  std::size_t next = 0;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const Input& input = inputs[k];
    const std::size_t times = countNamed(named, k);
    if (!calculator.asks(k, given)) {
      if (times > 0)
        throw UsageError{"--" + std::string(input.name) + ": the screen does not ask for it with these values"};
      continue;
    }
    Given& g = given[k];
    const std::optional<int> count = input.repeated ? calculator.countOf(k, given) : std::nullopt;
    if (inOrder && input.inOrder) {
      if (input.repeated) {
        const std::size_t most = count ? static_cast<std::size_t>(std::max(*count, 0)) : input.most;
        g.texts.reserve(std::min(values.size() - std::min(next, values.size()), most));
        for (; next < values.size() && g.texts.size() < most; ++next)
          g.texts.push_back(checked(input, values[next], false));
        g.present = true;
      } else if (next < values.size()) {
        g.texts.push_back(checked(input, values[next++], false));
        g.present = true;
      } else if (input.width > 0) {
        // Left out at the end: an empty field, as "" is.
        g.texts.push_back(checked(input, "", false));
        g.present = true;
      }
    } else {
      for (const Named& n : named)
        if (n.input == k) g.texts.push_back(isFlag(input) ? std::string{} : checked(input, n.value, true));
      g.present = times > 0;
      if (!g.present && !input.initialText.empty()) {
        g.texts.push_back(std::string(input.initialText));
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
                     (screen ? "with these the screen reads " : "it takes ") + std::to_string(next)};
  return given;
}

bool flagSet(std::string_view value) { return !(value.empty() || value == "0" || value == "false" || value == "no"); }

}  // namespace

Request parseArguments(const Calculator& calculator, std::span<const std::string_view> arguments) {
  Request request;
  std::vector<std::string_view> values;
  std::vector<Named> named;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A value that starts with a single "-" (a negative amount) is a value.
    if (optionsEnded || !argument.starts_with("--")) {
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
    std::string_view name = longOption.name;
    std::optional<std::string_view> value = longOption.value;
    const std::size_t target = resolve(calculator, name);
    const bool takesNoValue = target == helpOption || (target != formatOption && isFlag(calculator.inputs[target]));
    const std::string canonical = target == helpOption     ? "help"
                                  : target == formatOption ? "format"
                                                           : std::string(calculator.inputs[target].name);
    if (takesNoValue && value) throw UsageError{"option " + option(canonical) + " takes no value"};
    if (!takesNoValue && !value) {
      if (i + 1 == arguments.size()) throw UsageError{"option " + option(canonical) + " requires a value"};
      value = arguments[++i];
    }
    if (target == helpOption) {
      request.help = true;
    } else if (target == formatOption) {
      request.format = formatNamed(*value);
    } else {
      named.push_back({target, value.value_or(std::string_view{})});
    }
  }
  if (request.help) return request;
  request.given = assign(calculator, values, named, false);
  return request;
}

Givens readNamedInputs(const Calculator& calculator,
                       std::span<const std::pair<std::string_view, std::string_view>> pairs) {
  std::vector<Named> named;
  for (const auto& [name, value] : pairs) {
    const std::size_t target = resolve(calculator, name);
    if (target == helpOption || target == formatOption) throw UsageError{"unrecognized input " + option(name)};
    if (isFlag(calculator.inputs[target]) && !flagSet(value)) continue;
    named.push_back({target, value});
  }
  return assign(calculator, {}, named, true);
}

}  // namespace pvns::cli
