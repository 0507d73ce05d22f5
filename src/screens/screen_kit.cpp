/*
 * Draws the titles, submenus, input lines and results that the calculator screens share, and ends
 * screens by throwing. Output depends on the console's cursor and current colours, which carry
 * over from one call to the next, so the order of the calls matters. Input goes through the field
 * editor at the cursor and is parsed as a number where needed. runSubmenu catches ScreenLeft
 * alone; BackToMainMenu passes through it.
 */
#include "screens/screen_kit.h"

#include <vector>

#include "numbers/number_input.h"
#include "numbers/number_text.h"
#include "widgets/field_editor.h"

namespace pvns {

void drawTitleBar(Ui& ui, const TitleBar& bar, std::optional<int> nextForeground) {
  drawTitleBar(ui.console, bar, nextForeground);
}

void drawTitleBar(Console& c, const TitleBar& bar, std::optional<int> nextForeground) {
  c.clearScreen();
  c.moveCursor(2, 2);
  c.setColour(bar.foreground, bar.background);
  // With a tail, the first text is written without a line end so that the tail follows on the same
  // row.
  if (bar.tail.empty()) {
    c.writeLine(bar.text);
  } else {
    c.writeText(bar.text);
    c.setForeground(bar.tailForeground);
    c.writeLine(bar.tail);
  }
  // Without this, later text would keep the bar's background.
  c.setBackground(black);
  if (nextForeground) c.setForeground(*nextForeground);
}

void drawScreenTitle(Ui& ui, std::string_view title, std::optional<int> nextForeground) {
  drawTitleBar(ui, {.text = title}, nextForeground);
}

void drawBanner(Console& c, std::string_view text) {
  c.clearScreen();
  c.moveCursor(1, 1);
  c.setColour(blue, lightGrey);
  c.writeText(text);
  c.setColour(yellow, black);
}

namespace {

// One character is enough for the single-digit item numbers, and the drawn and the typed field
// share this width.
constexpr int selectionWidth = 1;

Real readSubmenu(Ui& ui, std::string_view title, std::span<const std::string_view> items, SubmenuColours colours) {
  drawSubmenu(ui.console, title, items, colours);
  const EditResult typed = ui.editor.run({.numericOnly = true, .upperCase = true, .width = selectionWidth});
  return parseNumber(typed.text);
}

}  // namespace

void drawSubmenu(Console& c, std::string_view title, std::span<const std::string_view> items, SubmenuColours colours) {
  drawTitleBar(c, {.text = title}, colours.text);
  int k = 0;
  for (std::string_view item : items) {
    ++k;
    // Yields a single digit character, so a submenu can number at most nine items.
    const std::string number(1, static_cast<char>('0' + k));
    writeColoured(c, 4 + k, 5, {{"[", colours.text}, {number, colours.number}, {item, colours.text}}, true);
  }
  // Leaves one blank row after the items: four items fill rows 5 to 8 and the prompt goes to row
  // 10. There is no line end, because the selection field starts at the cursor.
  writeColoured(c, 4 + k + 2, 5, {{"Your Selection [", colours.text}, {"#", colours.number}, {"] : ", colours.text}});
}

void drawSubmenuChosen(Console& c, std::string_view title, std::span<const std::string_view> items,
                       SubmenuColours colours, std::string_view choice) {
  drawSubmenu(c, title, items, colours);
  // Relies on drawSubmenu having left the cursor at the start of the selection field.
  drawEndedField(c, c.cursorRow(), c.cursorColumn(), selectionWidth, choice);
}

Real showSubmenu(Ui& ui, std::string_view title, std::initializer_list<std::string_view> items, int textColour,
                 int numberColour) {
  // The vector gives the span contiguous storage that lasts for the whole call.
  const std::vector<std::string_view> texts(items);
  return readSubmenu(ui, title, texts, {textColour, numberColour});
}

// Each pass redraws the list, reads a number and opens the match. The loop ends only by an
// exception, which is how the function keeps its promise not to return.
void runSubmenu(Ui& ui, std::string_view title, SubmenuColours colours, std::initializer_list<SubmenuItem> items,
                const SubmenuOptions& options) {
  std::vector<std::string_view> texts;
  for (const SubmenuItem& item : items) texts.push_back(item.text);
  for (;;) {
    const Real selection = readSubmenu(ui, title, texts, colours);
    const SubmenuItem* chosen = nullptr;
    Real number = 0;
    for (const SubmenuItem& item : items) {
      // Items are numbered from 1 in list order, so an empty field, read as 0, matches none of
      // them.
      number = number + 1;
      if (selection == number) chosen = &item;
    }
    // A screen that ends without a key (a refusal, or one that simply
    // returns) comes back here; the rest unwinds past the submenu.
    try {
      // The returnToMenu call in here is not caught below, because BackToMainMenu is the base of
      // ScreenLeft and not the other way round.
      if (chosen != nullptr) {
        chosen->open(ui);
      } else if (options.otherSelection) {
        options.otherSelection(ui, selection);
      } else {
        returnToMenu();
      }
    } catch (const ScreenLeft&) {
    }
    // Reached after a refusal and after a plain return alike. With showAgain the loop starts over
    // instead.
    if (options.afterRefusal == SubmenuEnd::mainMenu) returnToMenu();
  }
}

std::string termText(Real value) { return numberText(value) + " "; }

void drawPrompt(Console& c, int row, std::string_view prompt, const std::optional<Hint>& hint, int promptColumn) {
  // Written before the prompt, since the field opens wherever the last write leaves the cursor.
  if (hint) {
    c.moveCursor(row, hint->column);
    c.setForeground(hint->colour);
    c.writeLine(hint->text);
  }
  c.moveCursor(row, promptColumn);
  c.setForeground(yellow);
  c.writeText(prompt);
}

std::string askText(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint,
                    const InputField& field) {
  drawPrompt(ui.console, row, prompt, hint, field.promptColumn);
  std::string text = ui.editor
                         .run({.numericOnly = field.numericOnly,
                               .upperCase = field.upperCase,
                               .width = width,
                               .initialText = std::string(field.initialText)})
                         .text;
  // Throws before the text is returned, so askNumber never turns such an empty field into 0.
  if (field.leaveIfEmpty && text.empty()) leaveScreen();
  return text;
}

Real askNumber(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint, const InputField& field) {
  return parseNumber(askText(ui, row, prompt, width, hint, field));
}

void writeLabelled(Console& c, int row, int column, std::string_view label, int labelColour, std::string_view text,
                   int textColour) {
  writeColoured(c, row, column, {{label, labelColour}, {text, textColour}});
}

void writeColoured(Console& c, int row, int column, std::initializer_list<ColouredText> texts, bool lineEnd) {
  c.moveCursor(row, column);
  for (const ColouredText& piece : texts) {
    c.setForeground(piece.colour);
    c.writeText(piece.text);
  }
  // Optional, because a prompt needs the cursor to stay right after its last text.
  if (lineEnd) c.writeLine();
}

void showResult(Console& c, int row, std::string_view label, std::string_view picture, Real value, int valueColour) {
  writeLabelled(c, row, 2, label, white, formatUsing(picture, value), valueColour);
}

void showResultAndWait(Ui& ui, int row, std::string_view label, std::string_view picture, Real value, int valueColour) {
  showResult(ui.console, row, label, picture, value, valueColour);
  waitAndReturnToMenu(ui);
}

// A colour set for one column holds for the following ones until another is given, so the order of
// the list matters.
void drawColumns(Console& c, int row, std::initializer_list<ColumnValue> columns) {
  for (const ColumnValue& value : columns) {
    c.moveCursor(row, value.column);
    if (value.colour) c.setForeground(*value.colour);
    // An empty picture is consoleNumber, which leaves the formatting to the console.
    if (value.picture.empty()) {
      c.writeNumber(value.value);
    } else {
      c.writeText(formatUsing(value.picture, value.value));
    }
  }
}

void waitAndReturnToMenu(Ui& ui) {
  ui.console.waitKey();
  returnToMenu();
}

// ScreenLeft derives from BackToMainMenu, so a handler for the main menu also takes it when no
// submenu caught it first.
void leaveScreen() { throw ScreenLeft(); }

void returnToMenu() { throw BackToMainMenu(); }

}  // namespace pvns
