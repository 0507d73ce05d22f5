/*
 * Assembles a calculator's help text from its declaration, in one pass through helpOf: usage
 * lines, description, inputs, built-in options, notes and examples. The small functions above it
 * turn one input or example into words, and `wrapped` or `wrappedCommand` then breaks them into
 * lines. Parts that must stay on one line are joined by hardBlank, a marker byte that those two
 * turn into a space, so text holding it has to pass through one of them before it is returned.
 */
#include "cli/help.h"

#include <algorithm>

#include "cli/batch_catalogue.h"
#include "cli/built_in_options.h"
#include "cli/command_outline.h"
#include "screens/classic_menus.h"

namespace pvns::cli {

// "below 10: refused" -> "Below 10: refused."
std::string sentence(std::string_view words) {
  std::string text(words);
  // Only a first letter from a to z is raised; a digit or sign stays as it is. Empty words stay
  // empty and get no full stop.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

namespace {

using catalogue::Calculator;
using catalogue::Input;
using catalogue::Kind;

constexpr std::string_view binary64Note =
    "Computes in binary64 (double precision), not in the binary32 of the classic screens, and rounds "
    "money to cents, ties away from zero, where a lender would; its figures need not agree with the "
    "screens' to the last digit. Rates are found to within 1e-10 a period. Text and CSV show money in "
    "cents and rates to four decimals; --format json gives every number unrounded.";

// Keeps an option beside its value, and a bracketed option whole.
constexpr char hardBlank = '\x01';

// The text broken at blanks into lines of at most 80 columns, each line after
// the first indented by `indent`.
std::string wrapped(std::string_view text, std::size_t indent) {
  // Columns are counted in bytes. A word too long for a line is not cut but runs past the limit.
  constexpr std::size_t columns = 80;
  std::string out;
  std::size_t lineStart = 0;
  std::size_t lastBlank = std::string::npos;
  for (const char c : text) {
    out.push_back(c == hardBlank ? ' ' : c);
    if (c == '\n') {
      lineStart = out.size();
      lastBlank = std::string::npos;
    }
    // A blank counts as a place to break only past the indent. Otherwise a line of help could
    // break within the padding between an option's name and its description.
    if (c == ' ' && out.size() - lineStart > indent + 1) lastBlank = out.size() - 1;
    // The test comes after the blank is noted, so a blank in column 81 is itself the break and a
    // line of exactly 80 stays whole. The replaced blank becomes the line feed, and the new line
    // starts right after it, its indent counted in its length.
    if (out.size() - lineStart > columns && lastBlank != std::string::npos) {
      out.replace(lastBlank, 1, "\n" + std::string(indent, ' '));
      lineStart = lastBlank + 1;
      lastBlank = std::string::npos;
    }
  }
  return out + "\n";
}

// A command line broken as `wrapped` breaks text, each line but the last
// ended by " \\" so that the lines paste into a shell as one command.
std::string wrappedCommand(std::string_view text, std::size_t indent) {
  constexpr std::size_t room = 78;  // 80 columns, less the " \\"
  std::string out;
  // The command's leading blanks are kept. For text of nothing but blanks find_first_not_of yields
  // npos, which min turns into the size.
  const std::size_t lead = std::min(text.find_first_not_of(' '), text.size());
  std::string line(lead, ' ');
  std::string_view rest = text.substr(lead);
  while (!rest.empty()) {
    std::size_t end = std::min(rest.find(' '), rest.size());
    // An option stays beside its value.
    if (rest.starts_with("--") && end < rest.size() && !rest.substr(end + 1).starts_with("--"))
      end = std::min(rest.find(' ', end + 1), rest.size());
    std::string word(rest.substr(0, end));
    // Done only after the piece's end is found, as the marker is what kept it from ending there.
    std::replace(word.begin(), word.end(), hardBlank, ' ');
    rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
    // With 70 columns filled, a piece of 7 makes 78 and stays, leaving room for the ending " \\";
    // a piece of 8 makes 79 and goes to the next line. A line that holds no more than its indent
    // is not broken, so an overlong piece gives a long line and not an empty one.
    if (!line.empty() && line.size() + 1 + word.size() > room && line.size() > indent) {
      out += line + " \\\n";
      line = std::string(indent, ' ');
    } else if (line.size() > lead && !line.ends_with(' ')) {
      line += ' ';
    }
    line += word;
  }
  return out + line + "\n";
}

// Changes ASCII letters only, so a hyphen stays: `pay-rate` becomes `PAY-RATE`.
std::string upperCase(std::string_view name) {
  std::string text(name);
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
  return text;
}

// Decides the brackets in byName. inOrder has a narrower rule: an initial text alone does not
// bracket a value there.
bool mayBeLeftOut(const Input& input) { return input.optional || !input.initialText.empty() || input.width > 0; }

// An input named rate with placeholder RATE reads `--rate RATE`, or `[--rate RATE]` if it may be
// left out. A flag has no placeholder, and a repeated input ends in `...` and gets no brackets
// even when it may be left out.
std::string byName(const Input& input) {
  std::string text = "--" + std::string(input.name);
  if (input.kind != Kind::flag) text += hardBlank + placeholderOf(input);
  if (input.repeated) text += "...";
  return mayBeLeftOut(input) && !input.repeated ? "[" + text + "]" : text;
}

// An optional `term` reads `[TERM]`, and a repeated one `[TERM...]`.
std::string inOrder(const Input& input) {
  std::string text = upperCase(input.name) + (input.repeated ? "..." : "");
  return input.width > 0 || input.optional ? "[" + text + "]" : text;
}

// One input's entry: its name, then its meaning from column 25 on, with the remarks that its
// declaration calls for run on as sentences.
std::string describe(const Input& input) {
  std::string line = "  --" + std::string(input.name);
  // Pads to 24 columns: `  --rate` has 8 and gets 16 blanks. A name that fills the column still
  // gets one, so it never touches its meaning.
  line += std::string(line.size() < 24 ? 24 - line.size() : 1, ' ') + sentence(input.meaning);
  if (!input.limits.empty()) line += " " + sentence(input.limits);
  // At most one of these remarks is written. For an input with a width, its initial text goes
  // before the leftOut words; without a width, the leftOut words go first.
  if (input.width > 0 && !input.initialText.empty()) {
    line += " Empty or left out: " + std::string(input.initialText) + ".";
  } else if (!input.leftOut.empty()) {
    line += " Left out: " + std::string(input.leftOut) + ".";
  } else if (!input.initialText.empty()) {
    line += " Left out: " + std::string(input.initialText) + ".";
  }
  // Words beside numbers the meaning names.
  if (!input.words.empty() && !input.numbersToo) {
    std::string words;
    for (const std::string_view word : input.words) words += (words.empty() ? "" : ", ") + std::string(word);
    line += " One of " + words + ".";
  }
  if (input.otherValues)
    for (const catalogue::Choice& choice : input.choices)
      line += " " + sentence(std::string(choice.named) + " stands for " + std::string(choice.typed));
  if (input.repeated) line += input.inOrder ? " One value each, in order or each by name." : " Given once a value.";
  if (input.width > 0) {
    // A date with a width gets its formats here, which is why the branch below names them only for
    // a date without one.
    const std::string takes = input.kind == Kind::digits ? "digits and a point"
                              : input.kind == Kind::date ? "a date, M/D/YYYY or YYYY-MM-DD"
                                                         : "any characters, a sign among them";
    line += " Takes " + takes + ", at most " + std::to_string(input.width) +
            (input.width == 1 ? " character." : " characters.");
  } else if (input.kind == Kind::date) {
    line += " M/D/YYYY or YYYY-MM-DD.";
  }
  return wrapped(line, 24);
}

// Splits at single blanks into views of `text`, which must outlive them. Two blanks in a row give
// an empty word, a blank at the end gives none, and quotes have no meaning here.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    words.push_back(rest.substr(0, end));
    rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
  }
  return words;
}

// The example's values in order, given by name.
std::string namedExample(const Calculator& calculator, std::string_view example) {
  // Each word counts as a value, so the example must list only values, in the order of the inputs.
  // Words left over after the last input are dropped.
  const std::vector<std::string_view> values = wordsOf(example);
  std::string out;
  std::size_t next = 0;
  for (const Input& input : calculator.inputs) {
    if (!input.inOrder) continue;
    // A repeated input takes all the values that remain: of five values, with one taken before it,
    // it gets four, and an input after it gets none.
    const std::size_t times = input.repeated ? values.size() - std::min(next, values.size()) : 1;
    for (std::size_t k = 0; k < times && next < values.size(); ++k) {
      std::string_view value = values[next++];
      // An example given in order uses the typed form of a choice; by name it is shown with the
      // choice's name.
      for (const catalogue::Choice& choice : input.choices)
        if (choice.typed == value) value = choice.named;
      out += " --" + std::string(input.name) + hardBlank + std::string(value);
    }
  }
  return out;
}

}  // namespace

std::string helpOf(const Calculator& calculator) {
  const std::string name(calculator.name);
  const bool screen = hasClassicScreen(calculator);
  const bool anyInOrder =
      std::any_of(calculator.inputs.begin(), calculator.inputs.end(), [](const Input& input) { return input.inOrder; });
  // `usage` shows values given in order as bare names, `alternative` shows each input by name.
  // With no input in order the two are equal, so the second is printed only when there is one.
  std::string usage;
  std::string alternative;
  for (const Input& input : calculator.inputs) {
    usage += " " + (input.inOrder ? inOrder(input) : byName(input));
    alternative += " " + byName(input);
  }
  const std::string format = std::string(" [--format") + hardBlank + "FORMAT]";
  std::string out = wrapped("Usage: pvns " + name + usage + format, 12);
  if (anyInOrder) out += wrapped("  or:  pvns " + name + alternative + format, 12);
  std::string batchUsage = "  or:  pvns " + name;
  for (const BuiltInOption& option : builtInOptions) {
    if (option.place != BuiltInPlace::calculator || option.what == BuiltIn::help) continue;
    // The batch option is what makes this form of the command, so it stands unbracketed and only
    // its value is shown as optional.
    if (option.what == BuiltIn::batch) {
      batchUsage += " --" + std::string(option.name) + hardBlank + "[" + std::string(option.placeholder) + "]";
      continue;
    }
    std::string value;
    // Values the option accepts in a batch are joined by bars, so a and b read `a|b`. Without such
    // values its placeholder is shown.
    for (const std::string_view word : option.batchValues) value += (value.empty() ? "" : "|") + std::string(word);
    if (value.empty()) value = option.placeholder;
    batchUsage += " [--" + std::string(option.name) + hardBlank + value + (option.repeated ? "..." : "") + "]";
  }
  out += wrapped(batchUsage + " [--OPTION" + hardBlank + "VALUE...]", 12);
  out += wrapped(sentence(calculator.description), 0);
  if (!calculator.about.empty()) {
    // One paragraph, wrapped here.
    std::string about(calculator.about);
    // `wrapped` keeps line feeds as line ends, so those in the declaration are made blanks first
    // to let the paragraph fill its lines.
    std::replace(about.begin(), about.end(), '\n', ' ');
    out += wrapped(about, 0);
  }
  if (calculator.precision == catalogue::Precision::binary64) out += "\n" + wrapped(binary64Note, 0);
  out += screen ? "\nInputs, in the order the screen asks for them:\n" : "\nInputs:\n";
  for (const Input& input : calculator.inputs) out += describe(input);
  // The built-in options by their names in the table, --format first with
  // words of this calculator's own.
  const auto builtInLine = [](const BuiltInOption& option, const std::string& help) {
    std::string line =
        "  --" + std::string(option.name) + " " +
        (option.valueOptional ? "[" + std::string(option.placeholder) + "]" : std::string(option.placeholder));
    // Pads to 24 columns but by at least one blank: a length of 17 becomes 24, and 30 becomes 31.
    // The new length exceeds the old one, so resize cuts nothing off.
    line.resize(std::max<std::size_t>(line.size() + 1, 24), ' ');
    return wrapped(line + help, 24);
  };
  out += builtInLine(builtIn(BuiltIn::format),
                     std::string("text (") + (screen ? "the screen's rows" : "labelled lines and columns") +
                         ", the default), csv, csv-results or json." +
                         (calculator.columns.empty() ? "" : " csv-results: a header and one record of every result."));
  // An entry of the table with no help words gets no line here.
  for (const BuiltInOption& option : builtInOptions)
    if (option.place == BuiltInPlace::calculator && !option.help.empty())
      out += builtInLine(option, std::string(option.help));
  if (screen) {
    // Changes only how the sentence ends: the exception is mentioned just where some input has an
    // initial text.
    const bool someOpenWithText = std::any_of(calculator.inputs.begin(), calculator.inputs.end(),
                                              [](const Input& input) { return !input.initialText.empty(); });
    out += "\n" + wrapped(std::string("In order, a value left out at the end counts as an empty field, as \"\" does; "
                                      "by name, every input the screen asks for must be given") +
                              (someOpenWithText ? ", but those that open with a value." : "."),
                          0);
  } else if (anyInOrder) {
    out += "\n" + wrapped("The values without a name are given in order, or each by its name; not both.", 0);
  }
  out += "\n" + wrapped(batchHelpOf(calculator), 0);
  if (!calculator.examples.empty()) {
    // With a screen even a single example is printed twice, in order and by name, so the heading
    // is plural.
    out += calculator.examples.size() > 1 || screen ? "\nExamples:\n" : "\nExample:\n";
    for (const std::string_view example : calculator.examples) {
      out += wrappedCommand("  pvns " + name + " " + std::string(example), 4);
      if (screen) out += wrappedCommand("  pvns " + name + namedExample(calculator, example), 4);
    }
  }
  return out;
}

}  // namespace pvns::cli
