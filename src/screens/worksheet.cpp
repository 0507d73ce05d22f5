/*
 * Lets the user pick a calculator from numbered lists and runs it from its declaration alone.
 * Worksheet walks the declared inputs in order and keeps each answer twice: in given_ for the
 * calculation, and in asked_ for repainting the fields. It then looks for missing or unknown
 * entries, has compute fill a Collected report and prints that report a page at a time. The order
 * matters, since the answers already in given_ can decide whether a later input is asked and how
 * many entries it takes. Refused input ends in refuse, which shows the reason and goes back to the
 * main menu.
 */
#include "screens/worksheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "finance/binary64.h"
#include "finance/refusal.h"
#include "numbers/number_input.h"
#include "numbers/quoted_text.h"
#include "screens/screen_kit.h"
#include "widgets/cash_flow_grid.h"

namespace pvns {

namespace {

using catalogue::Calculator;
using catalogue::Given;
using catalogue::Givens;
using catalogue::Input;
using catalogue::Kind;
using catalogue::Value;

constexpr int firstInputRow = 4;
constexpr int lastRow = textRegionRows;
// The rows that say what the field being edited means.
constexpr int helpRow = lastRow - 1;
constexpr int helpRows = 2;
// Keeps one row free between the last field and the help text. If lastRow were 24, help would take
// rows 23 and 24 and the fields would stop at 21.
constexpr int lastInputRow = helpRow - 2;
// The largest number that fits the three-character count field; counts worked out from other
// answers are held to it as well.
constexpr int mostCount = 999;

// At most what fits from `column` to the end of the row, so that no text
// wraps onto the next.
std::string fitted(std::string_view text, int column) {
  // The 1 counts the starting column itself: on 80 columns, text at column 79 has room for 2
  // characters. A column beyond the edge gives 0, where a negative number would turn into a huge
  // size_t and cut nothing.
  const auto room = static_cast<std::size_t>(std::max(screenColumns + 1 - column, 0));
  return std::string(text.substr(0, std::min(text.size(), room)));
}

void put(Console& c, int row, int column, std::string_view text, int foreground, int background = black) {
  c.moveCursor(row, column);
  c.setColour(foreground, background);
  c.writeText(fitted(text, column));
}

void blankRow(Console& c, int row) { put(c, row, 1, std::string(screenColumns, ' '), lightGrey); }

// Words to lines of at most `width` characters, broken at blanks.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string_view::npos) to = text.size();
    const std::string_view word = text.substr(from, to - from);
    // The 1 is the joining blank. At width 10, "one two three" becomes "one two" and "three",
    // because 7 + 1 + 5 is 13. A word longer than the width stays whole on a line of its own, and
    // put cuts it at the screen's edge.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    from = to + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// ---- The submenus -------------------------------------------------------

// A numbered list in the submenus' look, numbers of two digits once there
// are more than nine; yields the item typed, if any.
std::optional<std::size_t> chooseItem(Ui& ui, std::string_view title, const std::vector<std::string_view>& items) {
  Console& c = ui.console;
  drawScreenTitle(ui, title, white);
  const bool twoDigits = items.size() > 9;
  for (std::size_t k = 1; k <= items.size(); ++k) {
    const int row = 4 + static_cast<int>(k);
    // Pads single digits so that the brackets line up, "[ 9]" above "[10]".
    const std::string opening = twoDigits && k <= 9 ? "[ " : "[";
    writeColoured(c, row, 5, {{opening, white}, {std::to_string(k), yellow}, {"]  ", white}});
    put(c, row, c.cursorColumn(), items[k - 1], white);
  }
  writeColoured(c, 4 + static_cast<int>(items.size()) + 2, 5,
                {{"Your Selection [", white}, {"#", yellow}, {"] : ", white}});
  const EditResult typed = ui.editor.run({.numericOnly = true, .upperCase = true, .width = twoDigits ? 2 : 1});
  const Real selection = parseNumber(typed.text);
  // Counts along in Real and compares with the typed value, instead of turning that value into an
  // index. A fraction or a number outside the list therefore matches no item and ends in nullopt.
  Real number = 0;
  for (std::size_t k = 1; k <= items.size(); ++k) {
    number = number + 1;
    if (selection == number) return k - 1;
  }
  return std::nullopt;
}

[[noreturn]] void chooseCalculator(Ui& ui, std::string_view title, std::span<const Calculator* const> calculators) {
  std::vector<std::string_view> items;
  for (const Calculator* calculator : calculators) items.push_back(calculator->description);
  const auto chosen = chooseItem(ui, title, items);
  if (!chosen) returnToMenu();
  // The items were built one for one from the calculators, so the chosen index fits both.
  worksheetScreen(ui, *calculators[*chosen]);
}

std::string barText(std::string_view title) { return " " + std::string(title) + " "; }

// ---- Asking -------------------------------------------------------------

bool isCount(const Input& input) { return input.repeated; }

// A repeated input shows its count in the field, not its entries, so that case comes before any
// declared width. A word field fits its longest word or initial text, held between 10 and 20:
// words of 4 and 12 characters give 12.
int fieldWidth(const Input& input) {
  if (isCount(input)) return 3;
  if (input.width > 0) return input.width;
  switch (input.kind) {
    case Kind::date: return 10;
    case Kind::flag: return 1;
    case Kind::word: {
      std::size_t widest = std::max<std::size_t>(input.initialText.size(), 10);
      for (const std::string_view word : input.words) widest = std::max(widest, word.size());
      return static_cast<int>(std::min<std::size_t>(widest, 20));
    }
    default: return 14;
  }
}

// There is room for one hint and the first match wins, so an optional input that also has an
// initial text says only that it may be left empty.
std::string hintOf(const Input& input) {
  if (input.kind == Kind::flag) return "[y/n]";
  if (isCount(input)) return "how many";
  if (input.optional) return "may be left empty";
  if (!input.initialText.empty()) return "left empty: " + std::string(input.initialText);
  return {};
}

// The rows of the inputs the worksheet asks for, in order.
struct Layout {
  int promptWidth = 18;
  int fieldColumn = 0;
  int hintColumn = 0;
};

// One layout serves all pages, so the columns stay put when the fields run over. Prompts start in
// column 2 and end in ": ", which is where the two 2s of fieldColumn come from. Names of up to 17
// characters and a widest field of 14 give a prompt width of 18, fields at column 22 and hints at
// column 38.
Layout layoutOf(const Calculator& calculator) {
  Layout layout;
  int widest = 1;
  for (const Input& input : calculator.inputs) {
    layout.promptWidth = std::max(layout.promptWidth, static_cast<int>(input.name.size()) + 1);
    widest = std::max(widest, fieldWidth(input));
  }
  layout.promptWidth = std::min(layout.promptWidth, 30);
  layout.fieldColumn = 2 + layout.promptWidth + 2;
  layout.hintColumn = layout.fieldColumn + widest + 2;
  return layout;
}

// What the worksheet read for one input, to draw it again.
struct Asked {
  // Index into the calculator's inputs and equally into given_, which run in parallel.
  std::size_t input;
  int row;
  std::string shown;  // as the field showed it when it was left
};

// One pass through one calculator. given_ has a slot for each declared input from the start, so a
// skipped input leaves its slot absent and shifts no other; asked_ grows only with the inputs that
// were reached. The calculator and the Ui are held by reference and must outlive the object.
class Worksheet {
 public:
  Worksheet(Ui& ui, const Calculator& calculator)
      : ui_(ui), calculator_(calculator), layout_(layoutOf(calculator)), given_(calculator.inputs.size()) {}

  [[noreturn]] void run();

 private:
  void drawTitle() { drawScreenTitle(ui_, barText(calculator_.description)); }
  void drawPrompt(const Input& input, int row);
  void showHelp(const Input& input);
  void ask(std::size_t k, int row);
  void askRepeated(std::size_t k, int row);
  void redraw();
  [[noreturn]] void refuse(const std::string& reason, int row);
  std::optional<std::string> missing() const;

  Ui& ui_;
  const Calculator& calculator_;
  Layout layout_;
  Givens given_;
  std::vector<Asked> asked_;
  std::size_t shownFrom_ = 0;  // the first of asked_ on the page of fields shown
};

void Worksheet::drawPrompt(const Input& input, int row) {
  Console& c = ui_.console;
  const std::string hint = hintOf(input);
  if (!hint.empty()) put(c, row, layout_.hintColumn, hint, lightCyan);
  std::string prompt(input.name);
  // Pads a short name and cuts one longer than the prompt width, so that the colon and the field
  // stay in their columns.
  prompt.resize(static_cast<std::size_t>(layout_.promptWidth), ' ');
  put(c, row, 2, prompt + ": ", yellow);
}

void Worksheet::showHelp(const Input& input) {
  Console& c = ui_.console;
  std::string text(input.meaning);
  // A word input offers its words, where its meaning names none of them.
  const auto named = [&](std::string_view word) { return input.meaning.find(word) != std::string_view::npos; };
  if (!input.words.empty() && std::none_of(input.words.begin(), input.words.end(), named)) {
    text += "; one of:";
    for (const std::string_view word : input.words) text += " " + std::string(word);
  }
  if (input.optional && !input.leftOut.empty()) text += "; left empty: " + std::string(input.leftOut);
  const std::vector<std::string> lines = wrapped(text, screenColumns - 2);
  for (int k = 0; k < helpRows; ++k) {
    // Blanked even when there is no line to put there, or the second row would keep the previous
    // field's help. Text beyond two lines is dropped.
    blankRow(c, helpRow + k);
    if (static_cast<std::size_t>(k) < lines.size())
      put(c, helpRow + k, 2, lines[static_cast<std::size_t>(k)], lightGrey);
  }
}

void Worksheet::ask(std::size_t k, int row) {
  const Input& input = calculator_.inputs[k];
  showHelp(input);
  drawPrompt(input, row);
  const bool flag = input.kind == Kind::flag;
  const std::string text = ui_.editor
                               .run({.numericOnly = input.kind == Kind::digits,
                                     .upperCase = flag,
                                     .width = fieldWidth(input),
                                     .row = row,
                                     .column = layout_.fieldColumn})
                               .text;
  // Keeps what was typed, not the initial text that may stand in for it below, because redraw
  // repeats what the field showed.
  asked_.push_back({k, row, text});
  Given& given = given_[k];
  if (flag) {
    // The editor was told to use upper case, so a typed y arrives as Y. Anything else, an empty
    // field included, means no.
    given.present = text == "Y";
    if (given.present) given.texts = {std::string()};
  } else if (!text.empty() || input.width > 0) {
    // An input with a declared width counts as answered even when left empty, so its initialText
    // is not consulted. Other inputs left empty take their initialText or stay absent, and missing
    // reports the absent ones unless they are optional.
    given = {true, {text}};
  } else if (!input.initialText.empty()) {
    given = {true, {std::string(input.initialText)}};
  }
}

void Worksheet::askRepeated(std::size_t k, int row) {
  const Input& input = calculator_.inputs[k];
  const bool dated = input.kind == Kind::datedFlow;
  int count = 0;
  if (const std::optional<int> known = calculator_.countOf(k, given_)) {
    // Earlier answers settle this count, so no field is edited. Clamping keeps a negative or
    // oversized result from reaching the grid.
    count = std::clamp(*known, 0, mostCount);
  } else {
    showHelp(input);
    drawPrompt(input, row);
    const std::string text =
        ui_.editor.run({.numericOnly = true, .upperCase = true, .width = 3, .row = row, .column = layout_.fieldColumn})
            .text;
    // Limited while still a Real, so that the conversion to int never sees more than 999.
    count = roundToInt(std::min(parseNumber(text), Real(mostCount)));
  }
  asked_.push_back({k, row, std::to_string(count)});
  Given& given = given_[k];
  // An optional list with no entries is left out altogether. A required one is marked present with
  // no texts, and missing then holds it against the fewest it needs.
  given.present = count > 0 || !input.optional;
  if (count <= 0) return;

  drawTitle();
  const std::string caption = "Input " + std::string(input.name) + (dated ? ": date and amount" : "");
  given.texts = EntryGrid(ui_).run(caption, count, dated);
  redraw();
}

// The worksheet as it stood before the grid took the screen.
void Worksheet::redraw() {
  Console& c = ui_.console;
  drawTitle();
  // Rows are used again on each page of fields, so starting before shownFrom_ would paint earlier
  // answers over the current ones.
  for (std::size_t k = shownFrom_; k < asked_.size(); ++k) {
    const Asked& a = asked_[k];
    drawPrompt(calculator_.inputs[a.input], a.row);
    put(c, a.row, layout_.fieldColumn, a.shown, lightGreen);
  }
}

// A word the input does not know, refused as the command line refuses it,
// before the calculation reads it.
std::optional<std::string> unknownWord(const Input& input, const Given& given) {
  if (input.kind != Kind::word || input.words.empty() || !given.present || given.texts.empty()) return std::nullopt;
  const std::string& text = given.texts.front();
  // An empty text passes, since a field with a declared width may be left empty and still be
  // marked present.
  if (text.empty() || std::find(input.words.begin(), input.words.end(), text) != input.words.end()) return std::nullopt;
  if (input.numbersToo && catalogue::numberAmongWords(input, text)) return std::nullopt;
  std::string known;
  for (const std::string_view word : input.words) known += (known.empty() ? "" : ", ") + std::string(word);
  const std::string subject = std::string(input.name) + " " + quotedText(text);
  if (!input.numbersToo) return subject + " is not one of " + known;
  return subject + (input.words.size() == 1 ? " is neither a number nor " : " is neither a number nor one of ") + known;
}

// Goes through asked_ and not the declaration, so an input that was skipped is never reported. The
// first problem in asking order is the one shown. A flag cannot be missing, because absence is how
// it says no.
std::optional<std::string> Worksheet::missing() const {
  for (const Asked& a : asked_) {
    const Input& input = calculator_.inputs[a.input];
    if (input.repeated && !input.optional && given_[a.input].texts.size() < input.fewest)
      return "needs at least " + std::to_string(input.fewest) + " " + std::string(input.name) + "; " +
             std::to_string(given_[a.input].texts.size() / (input.kind == Kind::datedFlow ? 2 : 1)) + " given";
    if (!input.repeated && !input.optional && input.kind != Kind::flag && !given_[a.input].present)
      return "missing " + std::string(input.name);
    if (const auto why = unknownWord(input, given_[a.input])) return why;
  }
  return std::nullopt;
}

void Worksheet::refuse(const std::string& reason, int row) {
  Console& c = ui_.console;
  // When the fields fill the page the message starts on the first help row, so the help text has
  // to go first or its remains would show behind the reason.
  for (int k = 0; k < helpRows; ++k) blankRow(c, helpRow + k);
  for (const std::string& line : wrapped(reason, screenColumns - 2)) {
    // A reason with more lines than rows left loses its end instead of running past the last row.
    if (row > lastRow) break;
    put(c, row++, 2, line, lightRed);
  }
  waitAndReturnToMenu(ui_);
}

// ---- Showing ------------------------------------------------------------

struct ColouredPiece {
  std::string text;
  int foreground;
  int background = black;
};
// A line without pieces is the blank row between two sections; run drops it where it would open a
// new page.
struct ShownLine {
  std::vector<ColouredPiece> pieces;
  bool heading = false;  // the columns' names, repeated atop each page of rows
};

// What the calculation reports, kept to be shown a page at a time.
class Collected : public catalogue::Report {
 public:
  void results(std::span<const Value> values) override { take(results_, values); }
  void row(std::span<const Value> values) override {
    requireFinite(values);
    // Copied because a span owns nothing and the lines are built only after compute has returned.
    rows_.emplace_back(values.begin(), values.end());
  }
  void totals(std::span<const Value> values) override { take(totals_, values); }

  std::vector<ShownLine> lines(const Adjustments& notes) const;

 private:
  static void requireFinite(std::span<const Value> values) {
    for (const Value& value : values) {
      // Only floating-point values can be infinite or NaN. The choice is made at compile time, so
      // isfinite is never instantiated for the variant's other types, where the call might not
      // compile.
      const bool finite = std::visit(
          [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
              return std::isfinite(v);
            } else {
              return true;
            }
          },
          value.datum);
      if (!finite) throw NoResult(std::string(value.key) + " is too large or not a number");
    }
  }
  static void take(std::vector<Value>& into, std::span<const Value> values) {
    requireFinite(values);
    into.insert(into.end(), values.begin(), values.end());
  }

  std::vector<Value> results_;
  std::vector<std::vector<Value>> rows_;
  std::vector<Value> totals_;
};

std::string labelOf(std::string_view key) {
  std::string text(key);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

std::string padded(std::string text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text : text + fill;
}

std::vector<ShownLine> Collected::lines(const Adjustments& notes) const {
  std::vector<ShownLine> out;
  // One width for results and totals, so their colons stand in one column. The 6 added for totals
  // is the length of "total ".
  std::size_t labelWidth = 0;
  for (const Value& v : results_) labelWidth = std::max(labelWidth, labelOf(v.key).size());
  for (const Value& v : totals_) labelWidth = std::max(labelWidth, labelOf(v.key).size() + 6);
  const auto labelled = [&](const std::string& label, const std::string& text) {
    return ShownLine{{{padded(label, labelWidth, false) + " : ", white}, {text, lightCyan}}};
  };
  for (const Value& v : results_) out.push_back(labelled(labelOf(v.key), v.text()));
  for (const Adjustment& note : notes) out.push_back({{{"note: " + note.field + " " + note.note, lightGrey}}});

  if (!rows_.empty()) {
    // The first row decides how many columns there are; surplus cells of later rows are dropped.
    // Each column takes the wider of its name and its longest text: a name of 6 and texts of up to
    // 9 characters make it 9.
    std::vector<std::size_t> widths;
    for (const Value& v : rows_.front()) widths.push_back(labelOf(v.key).size());
    for (const auto& row : rows_)
      for (std::size_t k = 0; k < row.size() && k < widths.size(); ++k)
        widths[k] = std::max(widths[k], row[k].text().size());
    const auto cells = [&](const std::vector<Value>& row, bool heading) {
      std::string text;
      for (std::size_t k = 0; k < row.size() && k < widths.size(); ++k)
        text += (k ? "  " : "") + padded(heading ? labelOf(row[k].key) : row[k].text(), widths[k], true);
      return text;
    };
    if (!out.empty()) out.push_back({});
    // The leading blank makes up for the heading being drawn from column 1 and the rows from
    // column 2, so names stand above their figures. Padding to the full width carries the coloured
    // bar across the screen.
    out.push_back({{{padded(" " + cells(rows_.front(), true), screenColumns, false), blue, cyan}}, true});
    for (const auto& row : rows_) out.push_back({{{cells(row, false), yellow}}});
  }
  if (!totals_.empty()) {
    if (!out.empty()) out.push_back({});
    for (const Value& v : totals_) out.push_back(labelled("total " + labelOf(v.key), v.text()));
  }
  return out;
}

// The reason a calculation gives for having no result, in the command line's words.
std::string fieldName(const Calculator& calculator, const std::string& field) {
  // A refusal may name its field by an alias, while the user saw the input's name on the prompt. A
  // field that matches no alias is shown as it came.
  for (const Input& input : calculator.inputs)
    for (const std::string_view alias : input.aliases)
      if (alias == field) return std::string(input.name);
  return field;
}

void Worksheet::run() {
  Console& c = ui_.console;
  drawTitle();
  int row = firstInputRow;
  for (std::size_t k = 0; k < calculator_.inputs.size(); ++k) {
    const Input& input = calculator_.inputs[k];
    // A file is the command line's to read; the worksheet takes the values themselves.
    if (input.kind == Kind::file || !calculator_.asks(k, given_)) continue;
    if (row > lastInputRow) {
      // More inputs than rows: the next ones on a page of their own.
      drawTitle();
      row = firstInputRow;
      // Moves on with the page, so that a redraw after a grid repaints only the fields of this
      // page.
      shownFrom_ = asked_.size();
    }
    if (input.repeated) {
      askRepeated(k, row);
    } else {
      ask(k, row);
    }
    ++row;
  }
  const int messageRow = row + 1;
  if (const auto why = missing()) refuse(*why, messageRow);

  Collected collected;
  Adjustments notes;
  std::string reason;
  // Handlers are tried from the top, so those that give the user a reason stand first.
  // CalculationError must stay above std::exception, or an error derived from both would be shown
  // as an internal error instead of passing on.
  try {
    calculator_.compute(given_, notes, collected);
  } catch (const InputRefused& refused) {
    reason = fieldName(calculator_, refused.refusal.field) + " " + refused.refusal.reason;
  } catch (const catalogue::InputsConflict& conflict) {
    reason = conflict.what();
  } catch (const NoSolution& unsolved) {
    reason = unsolved.what();
  } catch (const NoConvergence& unsettled) {
    reason = unsettled.what();
  } catch (const CalculationError&) {
    throw;  // the program-wide rule: straight back to the main menu
  } catch (const std::exception& fault) {
    reason = std::string("internal error: ") + fault.what();
  }
  if (!reason.empty()) refuse(reason, messageRow);

  // The results may run down to the last row, so the last field's help must be gone before they
  // are printed.
  for (int k = 0; k < helpRows; ++k) blankRow(c, helpRow + k);
  const std::vector<ShownLine> lines = collected.lines(notes);
  // Points into lines, which does not change from here on, so the pointer stays valid across
  // pages.
  const ShownLine* heading = nullptr;
  row = messageRow;
  for (const ShownLine& line : lines) {
    if (line.heading) heading = &line;
    if (row > lastRow) {
      // A full page: the next after a key, under the title (and the columns' names).
      c.waitKey();
      drawTitle();
      row = firstInputRow;
      // A heading that itself opens the page is left to the drawing code below, or it would appear
      // twice.
      if (heading != nullptr && !line.heading) {
        for (const ColouredPiece& piece : heading->pieces)
          put(c, row, 1, piece.text, piece.foreground, piece.background);
        ++row;
      }
      if (line.pieces.empty()) continue;
    }
    int column = line.heading ? 1 : 2;
    for (const ColouredPiece& piece : line.pieces) {
      put(c, row, column, piece.text, piece.foreground, piece.background);
      column += static_cast<int>(piece.text.size());
    }
    ++row;
  }
  waitAndReturnToMenu(ui_);
}

}  // namespace

void moreCalculatorsSubmenu(Ui& ui, std::span<const catalogue::Group> groups) {
  constexpr std::string_view title = " More Calculators ";
  std::size_t total = 0;
  for (const catalogue::Group& group : groups) total += group.calculators.size();
  // Eighteen calculators still share one list; a nineteenth turns it into a list of groups.
  // chooseCalculator does not return, so the code after this block runs only in the second case.
  if (total <= mostSubmenuItems) {
    std::vector<const Calculator*> every;
    for (const catalogue::Group& group : groups)
      every.insert(every.end(), group.calculators.begin(), group.calculators.end());
    chooseCalculator(ui, title, every);
  }
  std::vector<std::string_view> titles;
  for (const catalogue::Group& group : groups) titles.push_back(group.title);
  const auto chosen = chooseItem(ui, title, titles);
  if (!chosen) returnToMenu();
  chooseCalculator(ui, barText(groups[*chosen].title), groups[*chosen].calculators);
}

void moreCalculatorsScreen(Ui& ui) { moreCalculatorsSubmenu(ui, catalogue::groupsWithoutScreens()); }

void worksheetScreen(Ui& ui, const catalogue::Calculator& calculator) { Worksheet(ui, calculator).run(); }

}  // namespace pvns
