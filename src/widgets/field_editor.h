#pragma once

// The single-line field through which every value and menu choice is typed.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"

namespace pvns {

struct FieldOptions {
  bool numericOnly = true;  // digits and "." only
  bool upperCase = true;    // a-z become A-Z when the edit ends
  int width = 1;            // 1-80 cells
  int row = 0;              // 0: the cursor's row
  int column = 0;           // 0: the cursor's column
  std::string initialText;  // CP437, at most `width` characters
  // "±" ends the edit as F1 does: xterm, as it comes, sends Alt+1 as that
  // character (the eighth bit set on "1") rather than Escape and "1".
  bool plusMinusIsF1 = false;
};

// How the edit ended: "" Enter, "F" F1, "P" Down arrow.
using EditExit = std::string;

struct EditResult {
  std::string text;
  EditExit exit;
};

// What one key did to the field, so that whoever draws it knows what to redraw.
enum class KeyEffect {
  none,      // nothing to show (Up, Insert, a Backspace at the start)
  changed,   // the text changed: draw it again
  moved,     // only the cursor moved
  refused,   // the error beep
  ended,     // Enter, F1 or Down: the edit is over, see exit()
  farewell,  // Escape: the program ends
};

// The field's key table, apart from any drawing: its text, its cursor and how
// the edit ended, as keys change them.
class FieldKeyHandler {
 public:
  // `insertMode` is the editor's, carried from field to field.
  FieldKeyHandler(const FieldOptions& options, bool& insertMode);

  KeyEffect handle(const KeyString& key);

  // Once ended, upper-cased if the field asks for it.
  const std::string& text() const { return text_; }
  // The cursor, 1 on the first cell; one past the text at most.
  std::size_t position() const { return position_; }
  const EditExit& exit() const { return exit_; }

 private:
  KeyEffect handleExtended(char scan);
  KeyEffect typeCharacter(char c);
  KeyEffect end(EditExit exit);
  std::size_t width() const { return static_cast<std::size_t>(width_); }

  int width_;
  bool numericOnly_;
  bool upperCase_;
  bool plusMinusIsF1_;
  bool& insertMode_;
  std::string text_;
  EditExit exit_;
  std::size_t position_ = 1;
};

class FieldEditor {
 public:
  explicit FieldEditor(Console& console) : console_(console) {}

  // Edits until Enter, F1 or Down arrow. Escape runs the farewell and does not
  // return.
  EditResult run(const FieldOptions& options);

  // Insert mode belongs to the editor and survives from one edit to the next.
  bool insertMode() const { return insertMode_; }

 private:
  Console& console_;
  bool insertMode_ = true;
};

// The field at (row, column) as an edit that ended with `text` leaves it: the
// text in light green on black, blanks after it to one past the field's width.
void drawEndedField(Console& console, int row, int column, int width, std::string_view text);

// Three tones for a refused key.
void errorBeep(Console& console);

// Letters a-z to A-Z; everything else, codes above 127 included, stays.
std::string upperCaseLetters(std::string text);

}  // namespace pvns
