#pragma once

// The single-line field through which every value and menu choice is typed.

#include <string>

#include "console/console.h"

namespace pvns {

struct FieldOptions {
  bool numericOnly = true;  // digits and "." only
  bool upperCase = true;    // a-z become A-Z when the edit ends
  int width = 1;            // 1-80 cells
  int row = 0;              // 0: the cursor's row
  int column = 0;           // 0: the cursor's column
  std::string initialText;  // CP437, at most `width` characters
};

// How the edit ended: "" Enter, "F" F1, "P" Down arrow.
using EditExit = std::string;

struct EditResult {
  std::string text;
  EditExit exit;
};

// What one key did to the field, apart from drawing it.
enum class KeyEffect { none, changed, moved, refused, ended, farewell };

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

// Three tones for a refused key.
void errorBeep(Console& console);

// Letters a-z to A-Z; everything else, codes above 127 included, stays.
std::string upperCaseLetters(std::string text);

}  // namespace pvns
