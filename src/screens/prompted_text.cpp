/*
 * Draws an optional hint and a prompt at a chosen column, then returns what the field editor
 * yields as text.
 */
#include "screens/prompted_text.h"

#include <utility>

namespace pvns {

std::string askText(Ui& ui, int row, int column, std::string_view prompt, int width, std::optional<Hint> hint,
                    NumberField field) {
  Console& c = ui.console;
  // The hint goes first because its line end moves the cursor; the prompt must leave it where the
  // field begins.
  if (hint) {
    c.moveCursor(row, hint->column);
    c.setForeground(hint->colour);
    c.writeLine(hint->text);
  }
  c.moveCursor(row, column);
  c.setForeground(yellow);
  c.writeText(prompt);
  return ui.editor
      .run({.numericOnly = field.numericOnly,
            .upperCase = field.upperCase,
            .width = width,
            .initialText = std::string(field.initialText)})
      .text;
}

std::string requireText(std::string text) {
  if (text.empty()) returnToMenu();
  return text;
}

}  // namespace pvns
