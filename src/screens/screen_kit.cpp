#include "screens/screen_kit.h"

#include "numbers/number_input.h"
#include "numbers/number_text.h"

namespace pvns {

void drawScreenTitle(Ui& ui, std::string_view title, std::optional<int> nextForeground) {
  Console& c = ui.console;
  c.clearScreen();
  c.moveCursor(2, 2);
  c.setColour(yellow, blue);
  c.writeLine(title);
  c.setBackground(black);
  if (nextForeground) c.setForeground(*nextForeground);
}

Real showSubmenu(Ui& ui, std::string_view title, std::initializer_list<std::string_view> items, int textColour,
                 int numberColour) {
  Console& c = ui.console;
  drawScreenTitle(ui, title);
  c.setColour(textColour, black);
  int k = 0;
  for (std::string_view item : items) {
    ++k;
    c.moveCursor(4 + k, 5);
    c.setForeground(textColour);
    c.writeText("[");
    c.setForeground(numberColour);
    c.writeText(std::string(1, static_cast<char>('0' + k)));
    c.setForeground(textColour);
    c.writeLine(item);
  }
  c.moveCursor(4 + k + 2, 5);
  c.setForeground(textColour);
  c.writeText("Your Selection [");
  c.setForeground(numberColour);
  c.writeText("#");
  c.setForeground(textColour);
  c.writeText("] : ");
  const EditResult typed = ui.editor.run({.numericOnly = true, .upperCase = true, .width = 1});
  return parseNumber(typed.text);
}

Real askNumber(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint, NumberField field) {
  Console& c = ui.console;
  if (hint) {
    c.moveCursor(row, hint->column);
    c.setForeground(hint->colour);
    c.writeLine(hint->text);
  }
  c.moveCursor(row, 2);
  c.setForeground(yellow);
  c.writeText(prompt);
  const EditResult typed = ui.editor.run({.numericOnly = field.numericOnly,
                                          .upperCase = field.upperCase,
                                          .width = width,
                                          .initialText = std::string(field.initialText)});
  return parseNumber(typed.text);
}

void showResultAndWait(Ui& ui, int row, std::string_view label, std::string_view picture, Real value, int valueColour) {
  Console& c = ui.console;
  c.moveCursor(row, 2);
  c.setForeground(white);
  c.writeText(label);
  c.setForeground(valueColour);
  c.writeText(formatUsing(picture, value));
  waitAndReturnToMenu(ui);
}

void waitAndReturnToMenu(Ui& ui) {
  ui.console.waitKey();
  returnToMenu();
}

void returnToMenu() { throw BackToMainMenu(); }

}  // namespace pvns
