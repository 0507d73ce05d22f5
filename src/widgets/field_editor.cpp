/*
 * Turns keys into an edited line of text and shows it on the console. FieldEditor::run takes a key
 * from the console and gives it to Field, which passes it to FieldKeyHandler; the handler changes
 * text and cursor and answers with a KeyEffect, and Field draws, beeps or leaves accordingly. The
 * insert flag is shared by reference, so a change made in one edit is still there in the next.
 * Cursor positions count from 1 and string indexes from 0, hence the shifts by one.
 */
#include "widgets/field_editor.h"

#include "console/tunes.h"
#include "widgets/farewell.h"

namespace pvns {

namespace {

constexpr char fillCharacter = static_cast<char>(176);  // ░
constexpr char plusMinus = static_cast<char>(241);      // ±

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The field on screen: draws what its keys did.
class Field {
 public:
  Field(Console& console, const FieldOptions& options, bool& insertMode)
      : console_(console), keys_(options, insertMode), width_(static_cast<std::size_t>(options.width)) {
    row_ = options.row != 0 ? options.row : console.cursorRow();
    column_ = options.column != 0 ? options.column : console.cursorColumn();
  }

  void open() {
    console_.setColour(blue, lightGrey);
    drawFromStart();
    placeCursor();
    console_.setCursorVisible(true);
  }

  // Acts on one key; true when the edit has ended.
  bool handle(const KeyString& key) {
    switch (keys_.handle(key)) {
      case KeyEffect::none:
      case KeyEffect::moved: return false;
      case KeyEffect::changed: drawFromStart(); return false;
      case KeyEffect::refused: errorBeep(console_); return false;
      case KeyEffect::ended: finish(); return true;
      case KeyEffect::farewell: farewellAndExit(console_);
    }
    return false;
  }

  void placeCursor() {
    // After a full field's last character the position is width + 1. In a field that reaches the
    // screen's edge that lies outside the screen, so the column is held at the last one.
    console_.moveCursor(row_, std::min(column_ + static_cast<int>(keys_.position()) - 1, screenColumns));
  }

  EditResult result() const { return {keys_.text(), keys_.exit()}; }

 private:
  void drawFromStart() {
    const std::string& text = keys_.text();
    console_.moveCursor(row_, column_);
    // The handler keeps the text within the width, so this unsigned subtraction cannot wrap.
    console_.writeText(text + std::string(width_ - text.size(), fillCharacter));
  }

  void finish() {
    drawEndedField(console_, row_, column_, static_cast<int>(width_), keys_.text());
    console_.setCursorVisible(true);
  }

  Console& console_;
  FieldKeyHandler keys_;
  std::size_t width_;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace

FieldKeyHandler::FieldKeyHandler(const FieldOptions& options, bool& insertMode)
    : width_(options.width),
      numericOnly_(options.numericOnly),
      upperCase_(options.upperCase),
      plusMinusIsF1_(options.plusMinusIsF1),
      insertMode_(insertMode),
      text_(options.initialText) {
  if (text_.size() > width()) text_.resize(width());
}

KeyEffect FieldKeyHandler::handle(const KeyString& key) {
  if (key.empty()) return KeyEffect::none;
  // Keys of two or more characters carry their scan code in the second one.
  if (key.size() >= 2) return handleExtended(key[1]);
  const char c = key[0];
  if (c == keyCode::escape) return KeyEffect::farewell;
  if (c == keyCode::enter) return end("");
  if (c == plusMinus && plusMinusIsF1_) return end("F");
  if (c == keyCode::backspace) {
    if (position_ <= 1) return KeyEffect::none;
    // The character before the cursor has index position - 2: with "abc" and position 3 this
    // erases "b" and leaves position 2.
    text_.erase(position_ - 2, 1);
    --position_;
    return KeyEffect::changed;
  }
  return typeCharacter(c);
}

KeyEffect FieldKeyHandler::handleExtended(char scan) {
  switch (scan) {
    case scanCode::f1: return end("F");
    case scanCode::down: return end("P");
    case scanCode::insert: insertMode_ = !insertMode_; return KeyEffect::none;
    case scanCode::up:
    case scanCode::pageUp:
    case scanCode::pageDown: return KeyEffect::none;
    case scanCode::home: position_ = 1; return KeyEffect::moved;
    case scanCode::end: position_ = text_.size() + 1; return KeyEffect::moved;
    case scanCode::left:
      if (position_ <= 1) return KeyEffect::none;
      --position_;
      return KeyEffect::moved;
    case scanCode::right:
      if (position_ > text_.size()) return KeyEffect::none;
      // Right stops on the last cell, while End can go one past it: in a full field of width 2,
      // Right beeps at position 2 and End goes to 3.
      if (position_ >= width()) return KeyEffect::refused;
      ++position_;
      return KeyEffect::moved;
    case scanCode::del:
      if (position_ > text_.size()) return KeyEffect::none;
      text_.erase(position_ - 1, 1);
      return KeyEffect::changed;
    default: return KeyEffect::refused;
  }
}

// The checks come before any change, so a refused key leaves text, cursor and insert mode as they
// were. A full field refuses typing in insert mode but lets overwrite mode replace a character.
KeyEffect FieldKeyHandler::typeCharacter(char c) {
  if (insertMode_ && text_.size() >= width()) return KeyEffect::refused;
  if (position_ > width()) return KeyEffect::refused;
  if (numericOnly_ && !isDigitOrPoint(c)) return KeyEffect::refused;
  // Past the last character there is nothing to overwrite, so insert mode comes on and stays on
  // for later fields.
  if (position_ == text_.size() + 1) insertMode_ = true;
  if (insertMode_) {
    text_.insert(position_ - 1, 1, c);
  } else {
    text_[position_ - 1] = c;
  }
  ++position_;
  return KeyEffect::changed;
}

KeyEffect FieldKeyHandler::end(EditExit exit) {
  // Done before the effect is returned, so that the final drawing and the result both have the
  // capitals.
  if (upperCase_) text_ = upperCaseLetters(text_);
  exit_ = std::move(exit);
  return KeyEffect::ended;
}

EditResult FieldEditor::run(const FieldOptions& options) {
  Field field(console_, options, insertMode_);
  field.open();
  for (;;) {
    const KeyString key = console_.nextKey();
    if (key.empty()) continue;
    if (field.handle(key)) return field.result();
    // Drawing moves the cursor to write the cells, so it is put back after each key that does not
    // end the edit.
    field.placeCursor();
  }
}

void drawEndedField(Console& console, int row, int column, int width, std::string_view text) {
  console.setColour(lightGreen, black);
  // The blank one past the text's last fill cell wipes whatever stood right
  // after the field.
  const auto cells = static_cast<std::size_t>(width);
  // Width 5 with "12" gives 3 + 1 = 4 blanks. Text as long as the width or longer gets one, which
  // also avoids a wrapped subtraction.
  const std::size_t blanks = text.size() < cells ? cells - text.size() + 1 : 1;
  const int after = column + static_cast<int>(text.size());
  if (after <= screenColumns) {
    console.moveCursor(row, after);
    console.writeText(
        std::string(std::min<std::size_t>(blanks, static_cast<std::size_t>(screenColumns - after + 1)), ' '));
  }
  console.moveCursor(row, column);
  console.writeText(text);
}

void errorBeep(Console& console) {
  for (const Tone& tone : errorBeepTune) console.playTone(tone.hertz, tone.ticks);
}

std::string upperCaseLetters(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

}  // namespace pvns
