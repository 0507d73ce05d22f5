#pragma once

// One calculator, declared once: its inputs (name, meaning, kind, the screen
// field's width, the text it opens with, its place in the order the values are
// given), its results, the columns of its rows and its totals, and the
// calculation it calls, and what its classic screen shows and asks
// (screen_layout.h). The screens draw and ask from these declarations; the
// command line reads its names, help and output keys from them.
//
// Each input names the member of the calculation's inputs struct it fills
// (`&FvSumInputs::principal`), so the calculation gets its inputs typed, and a
// misspelt name does not compile.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "catalogue/screen_layout.h"
#include "catalogue/value.h"
#include "finance/refusal.h"
#include "numbers/decimal.h"
#include "numbers/real.h"

namespace pvns::catalogue {

// How an input's text is read.
enum class Kind {
  digits,     // a screen field that takes digits and a point only, read as the screen reads it
  text,       // a screen field that takes any printable character (a sign, a fraction), read as a number
  date,       // a date as the screens read it (1/15/2024), or ISO 8601 (2024-01-15)
  number,     // a binary64 number as a script writes one: a sign, digits, a point, an exponent
  flag,       // no value: given or not
  word,       // one of the input's words
  file,       // the name of a file to read, or - for standard input
  datedFlow,  // of a repeated input: a date, then an amount, then the next date...
};

// The arithmetic a calculator does.
enum class Precision { binary32, binary64 };

// A named value that stands for what the screen's field takes, e.g. the loan's
// `--per-year 12` for its menu choice 5.
struct Choice {
  std::string_view named;
  std::string_view typed;
};

struct Input {
  std::string_view name;  // the long option, kebab case: compounds-per-year
  std::string_view meaning;
  std::string_view limits = {};  // what the calculation does with values out of its range
  Kind kind = Kind::digits;
  int width = 0;  // the screen field's width (longer values cannot be typed); 0: no field
  // What the value is when it is left out, as a text read like a given one:
  // the text the screen's field opens with (an empty value keeps it), or a
  // binary64 input's default.
  std::string_view initialText = {};
  // Whether it may be left out when given by name, standing for nothing (an
  // unknown of tvm); `leftOut` says what that means, for --help.
  bool optional = false;
  std::string_view leftOut = {};
  // Its values may also be given in order, without the option's name: the
  // inputs that are take the values in the order of the declaration.
  bool inOrder = true;
  // Given once per value (a cash flow a period): as many as the calculation
  // asks for, or fewest to most when it asks for no count.
  bool repeated = false;
  std::size_t fewest = 0;
  std::size_t most = 0;
  std::span<const Choice> choices = {};
  // Besides its choices, any value its field takes (99 as well as continuous).
  bool otherValues = false;
  std::span<const std::string_view> words = {};
  // A number is taken as well as the words; the calculation checks it.
  bool numbersToo = false;
  // Earlier names, still read but left out of --help.
  std::span<const std::string_view> aliases = {};
  // Its line on the classic screen.
  FieldLayout screen = {};
};

// What an input's texts are read as, for the member it fills: a binary32 as
// the screen reads it, a binary64, a binary64 with its digits kept, or
// nothing (a text, a word, a date, a flag).
enum class Reads { text, binary32, binary64, decimal };

template <class T>
constexpr Reads readsOf() {
  if constexpr (std::is_same_v<T, Real> || std::is_same_v<T, std::optional<Real>> ||
                std::is_same_v<T, std::vector<Real>>) {
    return Reads::binary32;
  } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::optional<double>> ||
                       std::is_same_v<T, std::vector<double>>) {
    return Reads::binary64;
  } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, std::optional<Decimal>> ||
                       std::is_same_v<T, std::vector<Decimal>>) {
    return Reads::decimal;
  } else {
    return Reads::text;
  }
}

struct Given;
// An input as the calculation read it, for JSON: nothing, a number, a yes or
// no, words, or a list of numbers or of texts.
using InputDatum = std::variant<std::monostate, float, double, bool, std::string, std::vector<float>,
                                std::vector<double>, std::vector<std::string>>;
template <class In>
struct Target;

namespace detail {
template <class In, class T>
void fillAs(In& in, const Target<In>& target, const Input& input, const Given& given);
template <class In, class T>
InputDatum datumAs(const In& in, const Target<In>& target, const Input& input);
}  // namespace detail

// The member of the inputs struct an input fills, and how it is filled and
// read back for its type (a Real, an optional Real, a double, an optional
// double, a bool, a string, a list of Reals, doubles or texts, and Decimals,
// the digits typed, for money rounded to cents and flows whose rates are
// proven on them): only the types a
// declaration uses are ever instantiated for its inputs struct.
template <class In>
struct Target {
  using Member = std::variant<Real In::*, std::optional<Real> In::*, double In::*, std::optional<double> In::*,
                              bool In::*, std::string In::*, std::vector<Real> In::*, std::vector<double> In::*,
                              std::vector<std::string> In::*, Decimal In::*, std::optional<Decimal> In::*,
                              std::vector<Decimal> In::*>;

  // Not explicit: a Field names its member as `&In::name`.
  template <class T>
  constexpr Target(T In::*to)  // NOLINT(google-explicit-constructor)
      : member(to), reads(readsOf<T>()), fill(&detail::fillAs<In, T>), datum(&detail::datumAs<In, T>) {}

  Member member;
  Reads reads;
  void (*fill)(In&, const Target&, const Input&, const Given&);
  InputDatum (*datum)(const In&, const Target&, const Input&);
};

template <class In>
struct Field : Input {
  Target<In> into;
  // Whether the screen asks for it, given the inputs before it; null: always.
  bool (*asked)(const In&) = nullptr;
  // For a repeated input: how many values the screen asks for, given the
  // inputs before it.
  int (*count)(const In&) = nullptr;
  // Run once this input's turn has passed, asked or not, on the inputs so
  // far: a refusal ends the screen at once, silently.
  std::optional<Refusal> (*checkAfter)(const In&) = nullptr;
};

// Inputs that are fine one by one but that together ask for no calculation
// (two unknowns at once): a mistake in the arguments, as a usage error is.
class InputsConflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text read as its input reads it (Reads), where the command line read it
// while checking it, so that the calculation takes the number without reading
// the text again. One that is no number is refused as the reading of the text
// would refuse it, when the calculation takes it.
struct ReadNumber {
  Reads reads = Reads::text;  // as what it was read; Reads::text: not read
  bool number = false;
  Decimal::Fault fault = Decimal::Fault::notANumber;  // when it is none; a binary32 has only tooLarge
  Real binary32;
  double binary64 = 0;
  std::optional<Decimal> decimal;  // for Reads::decimal only: most readings hold none
};

// An input's values as given: none (left out, or not asked), one, or one per
// repeated value. Texts are as the calculation reads them (a screen field's
// text, a date in the screen's form).
struct Given {
  bool present = false;
  std::vector<std::string> texts;
  // Each text as read already, when there are as many as texts (the command
  // line's); else the calculation reads the texts (a screen's).
  std::vector<ReadNumber> read;
};
using Givens = std::vector<Given>;  // one per input, in the declaration's order

template <class In>
struct Declaration {
  std::string_view name;
  std::string_view description;  // one line for `pvns list`
  Precision precision = Precision::binary32;
  std::vector<Field<In>> inputs;
  std::vector<std::string_view> results = {};
  // Those of the results that may be found more than once (every root of an
  // equation): reported once each, in order, and a list in JSON however many
  // there are.
  std::vector<std::string_view> listed = {};
  std::vector<std::string_view> columns = {};  // of each row
  std::vector<std::string_view> totals = {};
  // Raises InputRefused (or NoSolution) for what it cannot work with, notes
  // its adjustments, reports its values.
  void (*compute)(const In&, Adjustments&, Report&) = nullptr;
  std::vector<std::string_view> examples = {};  // the arguments after the name
  std::string_view about = {};                  // more lines for --help
  ScreenLayout screen = {};                     // a classic screen's title and result lines
};

// A declaration without its inputs' type: what the command line, its help,
// completion and the manual page read.
class Calculator {
 public:
  template <class In>
  explicit Calculator(Declaration<In> declaration);

  std::string_view name;
  std::string_view description;
  Precision precision;
  std::vector<Input> inputs;
  std::vector<std::string_view> results;
  std::vector<std::string_view> listed;
  std::vector<std::string_view> columns;
  std::vector<std::string_view> totals;
  std::vector<std::string_view> examples;
  std::string_view about;
  ScreenLayout screen;

  // Whether the screen asks for input k, given the inputs before it.
  bool asks(std::size_t k, const Givens& given) const {
    return (k < asksAlways_.size() && asksAlways_[k] != 0) || typed_->asks(k, given);
  }
  // Whether every run needs input k given: asked whatever the others are,
  // with no default, not one that may be left out, not a flag.
  bool required(std::size_t k) const { return required_.at(k); }
  // What input k's texts are read as.
  Reads reads(std::size_t k) const { return reads_.at(k); }
  // How many values repeated input k takes, given the inputs before it; none
  // when it takes any number from fewest to most.
  std::optional<int> countOf(std::size_t k, const Givens& given) const { return typed_->countOf(k, given); }
  // The refusal of the check after input k, given the inputs up to it.
  std::optional<Refusal> refusalAfter(std::size_t k, const Givens& given) const {
    return typed_->refusalAfter(k, given);
  }
  // Each input as the calculation reads it, for the record of a run.
  std::vector<InputDatum> asRead(const Givens& given) const { return typed_->asRead(given); }
  // Runs the calculation on the inputs given. Raises InputRefused for a value
  // beyond the range of numbers, and whatever the calculation raises.
  void compute(const Givens& given, Adjustments& notes, Report& report) const { typed_->compute(given, notes, report); }

 private:
  template <class In>
  static std::vector<bool> requiredOf(const std::vector<Field<In>>& fields) {
    std::vector<bool> required;
    for (const Field<In>& f : fields)
      required.push_back(f.asked == nullptr && f.count == nullptr && !f.optional && f.initialText.empty() &&
                         f.kind != Kind::flag && (!f.repeated || f.fewest > 0));
    return required;
  }
  template <class In>
  static std::vector<Reads> readsOfFields(const std::vector<Field<In>>& fields) {
    std::vector<Reads> reads;
    reads.reserve(fields.size());
    for (const Field<In>& f : fields) reads.push_back(f.into.reads);
    return reads;
  }
  template <class In>
  static std::vector<unsigned char> asksAlwaysOf(const std::vector<Field<In>>& fields) {
    std::vector<unsigned char> always;
    for (const Field<In>& f : fields) always.push_back(f.asked == nullptr ? 1 : 0);
    return always;
  }
  std::vector<bool> required_;
  std::vector<Reads> reads_;
  std::vector<unsigned char> asksAlways_;  // whatever the inputs before it: a byte an input, read each record
  // The fields with their inputs struct's type, kept once: a calculator is
  // built on its first use, in one allocation and no copies.
  struct Typed {
    virtual ~Typed() = default;
    virtual bool asks(std::size_t k, const Givens& given) const = 0;
    virtual std::optional<int> countOf(std::size_t k, const Givens& given) const = 0;
    virtual std::optional<Refusal> refusalAfter(std::size_t k, const Givens& given) const = 0;
    virtual std::vector<InputDatum> asRead(const Givens& given) const = 0;
    virtual void compute(const Givens& given, Adjustments& notes, Report& report) const = 0;
  };
  template <class In>
  struct TypedAs;
  std::unique_ptr<const Typed> typed_;
};

// The text of a value as the calculation reads it into each kind of member.
Real binary32Of(const Input& input, const std::string& text);
double binary64Of(const Input& input, const std::string& text);
// The digits typed, beside their binary64; refused as binary64Of refuses: one
// beyond binary64 as beyond the range of numbers, an underflow (1e-400) as too
// small, and two signs (+-110) as no number.
Decimal decimalOf(const Input& input, const std::string& text);
// A text read as `reads` reads it, for the calculation to take (Given::read).
void readNumber(Reads reads, std::string_view text, ReadNumber& read);
// Text k of a given input as the calculation reads it into each kind of
// member: as read already where it was, else read now.
Real binary32Of(const Input& input, const Given& given, std::size_t k);
double binary64Of(const Input& input, const Given& given, std::size_t k);
Decimal decimalOf(const Input& input, const Given& given, std::size_t k);
// The value of a word input given as a number rather than one of its words
// (`--compounds-per-year 4` beside `continuous`), so that it is echoed as one.
std::optional<double> numberAmongWords(const Input& input, std::string_view text);
// A date of the screens' form as ISO 8601, or the text itself when it is no date.
std::string isoDateOf(std::string_view text);
// ISO 8601 (2024-01-15) in the form the screens read (1/15/2024); none for
// another text.
std::optional<std::string> screenDateOf(std::string_view text);

namespace detail {

inline const std::string& firstText(const Given& given) {
  static const std::string none;
  return given.texts.empty() ? none : given.texts.front();
}

template <class In, class T>
void fillAs(In& in, const Target<In>& to, const Input& input, const Given& given) {
  T& target = in.*std::get<T In::*>(to.member);
  const std::size_t count = given.texts.size();
  if constexpr (std::is_same_v<T, Real>) {
    target = binary32Of(input, given, 0);
  } else if constexpr (std::is_same_v<T, std::optional<Real>>) {
    if (firstText(given).empty()) {
      target.reset();
    } else {
      target = binary32Of(input, given, 0);
    }
  } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::optional<double>>) {
    target = binary64Of(input, given, 0);
  } else if constexpr (std::is_same_v<T, bool>) {
    target = true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = firstText(given);
  } else if constexpr (std::is_same_v<T, std::vector<Real>>) {
    target.clear();
    target.reserve(count);
    for (std::size_t k = 0; k < count; ++k) target.push_back(binary32Of(input, given, k));
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    target = given.texts;
  } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, std::optional<Decimal>>) {
    target = decimalOf(input, given, 0);
  } else if constexpr (std::is_same_v<T, std::vector<Decimal>>) {
    target.clear();
    target.reserve(count);
    for (std::size_t k = 0; k < count; ++k) target.push_back(decimalOf(input, given, k));
  } else {
    target.clear();
    target.reserve(count);
    for (std::size_t k = 0; k < count; ++k) target.push_back(binary64Of(input, given, k));
  }
}

template <class In, class T>
InputDatum datumAs(const In& in, const Target<In>& to, const Input& input) {
  const T& value = in.*std::get<T In::*>(to.member);
  if constexpr (std::is_same_v<T, Real> || std::is_same_v<T, Decimal>) {
    return value.value();
  } else if constexpr (std::is_same_v<T, std::optional<Real>> || std::is_same_v<T, std::optional<Decimal>>) {
    if (!value) return std::monostate{};
    return value->value();
  } else if constexpr (std::is_same_v<T, std::optional<double>>) {
    if (!value) return std::monostate{};
    return *value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (input.kind == Kind::date) return isoDateOf(value);
    if (const auto number = numberAmongWords(input, value)) return *number;
    return value;
  } else if constexpr (std::is_same_v<T, std::vector<Real>>) {
    std::vector<float> values;
    values.reserve(value.size());
    for (const Real v : value) values.push_back(v.value());
    return values;
  } else if constexpr (std::is_same_v<T, std::vector<Decimal>>) {
    std::vector<double> values;
    values.reserve(value.size());
    for (const Decimal& v : value) values.push_back(v.value());
    return values;
  } else {
    return value;  // a double, a bool, or a list of doubles or of texts
  }
}

template <class In>
void fill(In& in, const Field<In>& field, const Given& given) {
  if (given.present) field.into.fill(in, field.into, field, given);
}

// The typed inputs from the first `count` inputs given.
template <class In>
In inputsOf(const std::vector<Field<In>>& fields, const Givens& given, std::size_t count) {
  In in{};
  for (std::size_t k = 0; k < count && k < fields.size() && k < given.size(); ++k) fill(in, fields[k], given[k]);
  return in;
}

template <class In>
InputDatum datumOf(const In& in, const Field<In>& field, const Given& given) {
  if (!given.present) return field.kind == Kind::flag ? InputDatum{false} : InputDatum{};
  for (const Choice& choice : field.otherValues ? std::span<const Choice>{} : field.choices)
    if (!given.texts.empty() && given.texts.front() == choice.typed)
      return binary32Of(field, std::string(choice.named)).value();
  return field.into.datum(in, field.into, field);
}

}  // namespace detail

template <class In>
struct Calculator::TypedAs final : Calculator::Typed {
  TypedAs(std::vector<Field<In>> declared, void (*calculate)(const In&, Adjustments&, Report&))
      : fields(std::move(declared)), calculation(calculate) {}

  bool asks(std::size_t k, const Givens& given) const override {
    return fields.at(k).asked == nullptr || fields[k].asked(detail::inputsOf(fields, given, k));
  }
  std::optional<int> countOf(std::size_t k, const Givens& given) const override {
    if (fields.at(k).count == nullptr) return std::nullopt;
    return fields[k].count(detail::inputsOf(fields, given, k));
  }
  std::optional<Refusal> refusalAfter(std::size_t k, const Givens& given) const override {
    if (fields.at(k).checkAfter == nullptr) return std::nullopt;
    return fields[k].checkAfter(detail::inputsOf(fields, given, k + 1));
  }
  std::vector<InputDatum> asRead(const Givens& given) const override {
    // Asked while those very inputs are computed (for the record beside the
    // results), the values read for the calculation serve: a long list of
    // flows is read once, and held once.
    if (computing_ != nullptr && computingGiven_ == &given) return asRead(*computing_, given);
    return asRead(detail::inputsOf(fields, given, fields.size()), given);
  }
  void compute(const Givens& given, Adjustments& notes, Report& report) const override {
    const In in = detail::inputsOf(fields, given, fields.size());
    struct Computing {
      const TypedAs& of;
      ~Computing() { of.computing_ = nullptr; }
    } computing{*this};
    computing_ = &in;
    computingGiven_ = &given;
    calculation(in, notes, report);
  }

  std::vector<Field<In>> fields;
  void (*calculation)(const In&, Adjustments&, Report&);

 private:
  std::vector<InputDatum> asRead(const In& in, const Givens& given) const {
    std::vector<InputDatum> data;
    data.reserve(fields.size());
    for (std::size_t k = 0; k < fields.size(); ++k)
      data.push_back(k < given.size() ? detail::datumOf(in, fields[k], given[k]) : InputDatum{});
    return data;
  }

  // The inputs of the calculation running now, if any (one at a time: the
  // program computes on one thread).
  mutable const In* computing_ = nullptr;
  mutable const Givens* computingGiven_ = nullptr;
};

template <class In>
Calculator::Calculator(Declaration<In> d)
    : name(d.name),
      description(d.description),
      precision(d.precision),
      inputs(d.inputs.begin(), d.inputs.end()),
      results(std::move(d.results)),
      listed(std::move(d.listed)),
      columns(std::move(d.columns)),
      totals(std::move(d.totals)),
      examples(std::move(d.examples)),
      about(d.about),
      screen(d.screen),
      required_(requiredOf(d.inputs)),
      reads_(readsOfFields(d.inputs)),
      asksAlways_(asksAlwaysOf(d.inputs)),
      typed_(std::make_unique<const TypedAs<In>>(std::move(d.inputs), d.compute)) {}

}  // namespace pvns::catalogue
