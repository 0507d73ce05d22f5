/*
 * Runs a calculator's screen entirely from its declaration, in two ways. With a user,
 * `runClassicScreen` draws the title, `askInputs` fills the givens one by one, `computeOnScreen`
 * gathers the calculation's report into a `ResultRecord`, and `drawResult` shows it. Without keys,
 * `drawTypedInputs` redraws the input lines from finished givens and `drawResult` follows. Both
 * ways share `drawLines`, which takes each piece's text from the declaration, the inputs or the
 * result. Givens run parallel to the calculator's inputs, so the same index must mean the same
 * input in both.
 */
#include "screens/classic_screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/number_input.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"
#include "widgets/cash_flow_grid.h"
#include "widgets/field_editor.h"

namespace pvns {

namespace {

using catalogue::Calculator;
using catalogue::FieldLayout;
using catalogue::Givens;
using catalogue::Input;
using catalogue::Kind;
using catalogue::Piece;
using catalogue::ScreenLine;
using catalogue::Shows;

// Gives an input's first text, or an empty one if it has none, as when it was not asked. The
// static string exists so that a reference can be returned in that case too.
const std::string& textOf(const catalogue::Given& given) {
  static const std::string none;
  return given.texts.empty() ? none : given.texts.front();
}

// Looks an input up by name through its index. The loop stops at the shorter of the two lists, so
// a name whose given does not exist yet throws just like an unknown name.
const std::string& inputText(const Calculator& calculator, const Givens& given, std::string_view name) {
  for (std::size_t k = 0; k < calculator.inputs.size() && k < given.size(); ++k)
    if (calculator.inputs[k].name == name) return textOf(given[k]);
  throw std::out_of_range("no input " + std::string(name));
}

// Turns one piece into the text to write. Fixed text and input pictures are settled first because
// they need no result; every other kind reads `result`, so a null one there means a declaration
// placed a result piece on an input line.
std::string pieceText(const Piece& piece, const Calculator& calculator, const Givens& given,
                      const ResultRecord* result) {
  if (piece.shows == Shows::text) return std::string(piece.text);
  if (piece.shows == Shows::inputPicture)
    return formatUsing(piece.picture, parseNumber(inputText(calculator, given, piece.text)));
  if (result == nullptr) throw std::logic_error("a result piece before the result");
  switch (piece.shows) {
    case Shows::picture: return formatUsing(piece.picture, result->number(piece.text));
    case Shows::number: return numberText(result->number(piece.text));
    case Shows::words: return result->result(piece.text).text();
    default: break;
  }
  return std::string(piece.text);
}

FieldOptions fieldOptions(const Input& input) {
  return {.numericOnly = input.kind == Kind::digits,
          .upperCase = input.screen.upperCase,
          .width = input.width,
          .initialText = std::string(input.initialText)};
}

std::optional<Hint> hintOf(const FieldLayout& line) {
  if (line.hint.empty()) return std::nullopt;
  return Hint{line.hint, line.hintColour, line.hintColumn};
}

// Everything of an input's line but its field, which goes at the cursor.
void drawLineBeforeField(Console& c, const Calculator& calculator, const Givens& given, const Input& input) {
  const FieldLayout& line = input.screen;
  drawLines(c, line.before, calculator, given, nullptr);
  const std::optional<Hint> hint = hintOf(line);
  if (line.promptPieces.empty()) return drawPrompt(c, line.row, line.prompt, hint, line.promptColumn);
  // A prompt in several colours, after its hint.
  drawPrompt(c, line.row, {}, hint, line.promptColumn);
  // Written last so that the cursor ends right after the coloured prompt, which is where the
  // callers put the field.
  drawLines(c, std::span<const ScreenLine>({{line.row, line.promptColumn, line.promptPieces}}), calculator, given,
            nullptr);
}

// The input's line and its field, as askText asks; a prompt in several
// colours has its field right after it.
std::string askLine(Ui& ui, const Calculator& calculator, const Givens& given, const Input& input) {
  const FieldLayout& line = input.screen;
  // Coloured prompts cannot go through `askText`, which takes a single prompt text, so the field
  // editor is run directly at the cursor.
  if (!line.promptPieces.empty()) {
    drawLineBeforeField(ui.console, calculator, given, input);
    return ui.editor.run(fieldOptions(input)).text;
  }
  drawLines(ui.console, line.before, calculator, given, nullptr);
  return askText(ui, line.row, line.prompt, input.width, hintOf(line),
                 {.numericOnly = input.kind == Kind::digits,
                  .upperCase = line.upperCase,
                  .initialText = input.initialText,
                  .promptColumn = line.promptColumn});
}

// True only if a repeated input is really asked with these givens; declaring one is not enough.
bool asksOnGrid(const Calculator& calculator, const Givens& given) {
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k)
    if (calculator.inputs[k].repeated && calculator.asks(k, given)) return true;
  return false;
}

// A missing or negative count becomes 0, so -3 asks for no amounts. `drawTypedInputs` relies on
// this when it converts the count to an unsigned size.
int amountsAsked(const Calculator& calculator, std::size_t k, const Givens& given) {
  return std::max(calculator.countOf(k, given).value_or(0), 0);
}

void drawTitle(Console& c, const catalogue::ScreenTitle& title) {
  if (title.text.empty()) return;
  drawTitleBar(c, {.text = title.text, .foreground = title.foreground}, title.next);
}

}  // namespace

const catalogue::Value& ResultRecord::result(std::string_view key) const {
  for (const catalogue::Value& value : results_)
    if (value.key == key) return value;
  throw std::out_of_range("no result " + std::string(key));
}

Real ResultRecord::number(std::string_view key) const { return numberOf(result(key)); }

Real numberIn(const std::vector<catalogue::Value>& values, std::string_view key) {
  for (const catalogue::Value& value : values)
    if (value.key == key) return numberOf(value);
  throw std::out_of_range("no value " + std::string(key));
}

// Only a datum held as `float` passes; any other kind of value throws rather than being converted.
Real numberOf(const catalogue::Value& value) {
  if (const float* number = std::get_if<float>(&value.datum)) return Real::fromFloat(*number);
  throw std::logic_error(std::string(value.key) + " is no binary32 number");
}

void drawLines(Console& c, std::span<const ScreenLine> lines, const Calculator& calculator, const Givens& given,
               const ResultRecord* result) {
  for (const ScreenLine& line : lines) {
    c.moveCursor(line.row, line.column);
    for (const Piece& piece : line.pieces) {
      c.setColour(piece.colour, piece.background);
      c.writeText(pieceText(piece, calculator, given, result));
    }
    if (line.lineEnd) c.writeLine();
  }
}

void askInputs(Ui& ui, const Calculator& calculator, Givens& given, std::size_t from) {
  // Gives every input its entry before the first question, so checks and lookups can index the
  // givens while later ones are still empty. Entries already filled before `from` are kept.
  given.resize(calculator.inputs.size());
  for (std::size_t k = from; k < calculator.inputs.size(); ++k) {
    const Input& input = calculator.inputs[k];
    // Decided afresh at each input, since the answers so far can settle whether the next question
    // applies.
    if (calculator.asks(k, given)) {
      if (input.repeated) {
        CashFlowGrid grid(ui);
        CashFlows flows{};
        grid.run(amountsAsked(calculator, k, given), flows);
        // Only the typed texts are kept; the numbers in `flows` are dropped, and the calculation
        // works from the givens.
        given[k] = {true, grid.typed()};
      } else {
        std::string text = askLine(ui, calculator, given, input);
        // Read at once, as the field is read: a number beyond binary32 is a
        // calculation error here, before the next field.
        if (input.kind == Kind::digits || input.kind == Kind::text) static_cast<void>(parseNumber(text));
        given[k] = {true, {std::move(text)}};
      }
    }
    // Runs even when the input was not asked, so a check attached to a skipped input still takes
    // effect.
    if (calculator.refusalAfter(k, given)) {
      if (input.screen.refusalToMainMenu) returnToMenu();
      leaveScreen();
    }
  }
}

ResultRecord computeOnScreen(const Calculator& calculator, const Givens& given) {
  ResultRecord result;
  // The notes are needed for the call but go no further: this screen does not show them.
  Adjustments notes;
  try {
    // Only `InputRefused` is turned into leaving the screen; any other exception passes on to the
    // caller.
    calculator.compute(given, notes, result);
  } catch (const InputRefused&) {
    leaveScreen();
  }
  return result;
}

void drawTypedInputs(Console& c, const Calculator& calculator, const Givens& given) {
  drawTitle(c, calculator.screen.title);
  for (std::size_t k = 0; k < calculator.inputs.size() && k < given.size(); ++k) {
    const Input& input = calculator.inputs[k];
    // Row 0 marks an input without a line of its own here. Inputs the screen would not have asked
    // are skipped as well.
    if (input.screen.row == 0 || !calculator.asks(k, given)) continue;
    if (input.repeated) {
      // An amount left out at the end was an empty field: the grid edited its
      // year all the same and shows the 0 beside it.
      std::vector<std::string> texts(static_cast<std::size_t>(amountsAsked(calculator, k, given)));
      const auto& typed = given[k].texts;
      // Copies no more than both lists hold: with 3 amounts asked and 2 typed, the third text
      // stays empty and is still drawn.
      std::copy_n(typed.begin(), std::min(texts.size(), typed.size()), texts.begin());
      drawEnteredCashFlows(c, texts);
      continue;
    }
    drawLineBeforeField(c, calculator, given, input);
    const std::string& text = textOf(given[k]);
    // The field starts where the line before it left the cursor. Upper case is applied here
    // because no editor ran to do it.
    drawEndedField(c, c.cursorRow(), c.cursorColumn(), input.width,
                   input.screen.upperCase ? upperCaseLetters(text) : text);
  }
}

void drawResult(Console& c, const Calculator& calculator, const Givens& given, const ResultRecord& result) {
  // The confirmation line belongs to the grid, so it is erased only when a grid was part of the
  // inputs.
  if (asksOnGrid(calculator, given)) eraseConfirmationLine(c);
  if (!calculator.screen.banner.empty()) drawBanner(c, calculator.screen.banner);
  drawLines(c, calculator.screen.results, calculator, given, &result);
}

void runClassicScreen(Ui& ui, const Calculator& calculator) {
  drawTitle(ui.console, calculator.screen.title);
  Givens given;
  askInputs(ui, calculator, given);
  const ResultRecord result = computeOnScreen(calculator, given);
  drawResult(ui.console, calculator, given, result);
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
