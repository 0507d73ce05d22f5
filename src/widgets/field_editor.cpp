#include "widgets/field_editor.h"

#include "widgets/farewell.h"

namespace pvns {

namespace {

constexpr char fillCharacter = static_cast<char>(176);  // ░

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

class Field {
 public:
  Field(Console& console, const FieldOptions& options, bool& insertMode)
      : console_(console), options_(options), insertMode_(insertMode), text_(options.initialText) {
    row_ = options.row != 0 ? options.row : console.cursorRow();
    column_ = options.column != 0 ? options.column : console.cursorColumn();
    if (text_.size() > width()) text_.resize(width());
  }

  void open() {
    console_.setColour(blue, lightGrey);
    drawFromStart();
    placeCursor();
    console_.setCursorVisible(true);
  }

  // Acts on one key; true when the edit has ended.
  bool handle(const KeyString& key) {
    if (key.size() >= 2) return handleExtended(key[1]);
    const char c = key[0];
    if (c == keyCode::escape) farewellAndExit(console_);
    if (c == keyCode::enter) return finish("");
    if (c == keyCode::backspace) {
      if (position_ > 1) {
        text_.erase(position_ - 2, 1);
        --position_;
        drawFromStart();
      }
      return false;
    }
    typeCharacter(c);
    return false;
  }

  void placeCursor() { console_.moveCursor(row_, std::min(column_ + static_cast<int>(position_) - 1, screenColumns)); }

  EditResult result() const { return {text_, exit_}; }

 private:
  std::size_t width() const { return static_cast<std::size_t>(options_.width); }
  std::size_t length() const { return text_.size(); }

  bool handleExtended(char scan) {
    switch (scan) {
      case scanCode::f1: return finish("F");
      case scanCode::down: return finish("P");
      case scanCode::insert: insertMode_ = !insertMode_; return false;
      case scanCode::up:
      case scanCode::pageUp:
      case scanCode::pageDown: return false;
      case scanCode::home: position_ = 1; return false;
      case scanCode::end: position_ = length() + 1; return false;
      case scanCode::left:
        if (position_ > 1) --position_;
        return false;
      case scanCode::right:
        if (position_ <= length()) {
          if (position_ < width()) ++position_;
          else errorBeep(console_);
        }
        return false;
      case scanCode::del:
        if (position_ <= length()) {
          text_.erase(position_ - 1, 1);
          drawFromStart();
        }
        return false;
      default: errorBeep(console_); return false;
    }
  }

  void typeCharacter(char c) {
    if (insertMode_ && length() >= width()) return errorBeep(console_);
    if (position_ > width()) return errorBeep(console_);
    if (options_.numericOnly && !isDigitOrPoint(c)) return errorBeep(console_);
    if (position_ == length() + 1) insertMode_ = true;
    if (insertMode_) text_.insert(position_ - 1, 1, c);
    else text_[position_ - 1] = c;
    console_.moveCursor(row_, column_);
    console_.writeText(text_);
    ++position_;
  }

  void drawFromStart() {
    console_.moveCursor(row_, column_);
    console_.writeText(text_ + std::string(width() - length(), fillCharacter));
  }

  bool finish(EditExit exit) {
    console_.setColour(lightGreen, black);
    // The blank one past the text's last fill cell wipes whatever stood right
    // after the field.
    const std::size_t blanks = width() - length() + 1;
    const int after = column_ + static_cast<int>(length());
    if (after <= screenColumns) {
      console_.moveCursor(row_, after);
      console_.writeText(
          std::string(std::min<std::size_t>(blanks, static_cast<std::size_t>(screenColumns - after + 1)), ' '));
    }
    console_.moveCursor(row_, column_);
    console_.writeText(text_);
    if (options_.upperCase) {
      text_ = upperCaseLetters(text_);
      console_.moveCursor(row_, column_);
      console_.writeText(text_);
    }
    console_.setCursorVisible(true);
    exit_ = std::move(exit);
    return true;
  }

  Console& console_;
  const FieldOptions& options_;
  bool& insertMode_;
  std::string text_;
  EditExit exit_;
  int row_ = 1;
  int column_ = 1;
  std::size_t position_ = 1;
};

}  // namespace

EditResult FieldEditor::run(const FieldOptions& options) {
  Field field(console_, options, insertMode_);
  field.open();
  for (;;) {
    const KeyString key = console_.nextKey();
    if (key.empty()) continue;
    if (field.handle(key)) return field.result();
    field.placeCursor();
  }
}

void errorBeep(Console& console) {
  console.playTone(1000, 1);
  console.playTone(1500, 2);
  console.playTone(500, 1);
}

std::string upperCaseLetters(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

}  // namespace pvns
