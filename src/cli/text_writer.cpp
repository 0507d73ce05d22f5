// The text format: the screen itself for a calculator that has one, played
// off screen once the calculation is done; for the others labelled lines, the
// rows in right-aligned columns, and the totals.

#include <algorithm>
#include <ostream>

#include "cli/screen_replay.h"
#include "cli/writer.h"

namespace pvns::cli {

namespace {

using catalogue::Value;

// Rows held back to size the columns before the first is written; a longer
// schedule goes on in those widths.
constexpr std::size_t rowsMeasured = 1000;

std::string label(std::string_view key) {
  std::string text(key);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

class TextWriter : public Writer {
 public:
  explicit TextWriter(std::ostream& out) : out_(out) {}

  void begin(const catalogue::Calculator& calculator, const RunInputs& inputs, const Adjustments&) override {
    if (const ScreenOf* screen = screenOf(calculator)) {
      screen_ = screen;
      keys_ = keysFor(*screen, inputs.given);
    }
    for (const std::string_view key : calculator.totals) labelWidth_ = std::max(labelWidth_, key.size() + 6);
  }

  void results(const std::vector<Value>& values) override {
    if (screen_) return;
    for (const Value& value : values) labelWidth_ = std::max(labelWidth_, value.key.size());
    for (const Value& value : values) line(label(value.key), value.text);
  }

  void row(const std::vector<Value>& values) override {
    if (screen_) return;
    if (widths_.empty()) {
      held_.push_back(values);
      if (held_.size() == rowsMeasured) writeHeldRows();
      return;
    }
    cells(values, false);
  }

  void totals(const std::vector<Value>& values) override {
    if (screen_) return;
    writeHeldRows();
    for (const Value& value : values) line("total " + label(value.key), value.text);
  }

  void end() override {
    if (!screen_) {
      writeHeldRows();
      return;
    }
    const auto pages = playScreen(screen_->screen, keys_);
    if (pages.empty()) throw ScreenDisagrees("the screen left without a result");
    for (const std::string& text : listing(pages)) out_ << text << '\n';
  }

 private:
  void line(const std::string& name, const std::string& text) {
    out_ << name << std::string(labelWidth_ > name.size() ? labelWidth_ - name.size() : 0, ' ') << " : " << text
         << '\n';
  }

  void writeHeldRows() {
    if (held_.empty()) return;
    for (const Value& value : held_.front()) widths_.push_back(value.key.size());
    for (const auto& row : held_)
      for (std::size_t c = 0; c < row.size() && c < widths_.size(); ++c)
        widths_[c] = std::max(widths_[c], row[c].text.size());
    cells(held_.front(), true);
    for (const auto& row : held_) cells(row, false);
    held_.clear();
  }

  void cells(const std::vector<Value>& row, bool heading) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string cell = heading ? label(row[c].key) : row[c].text;
      const std::size_t width = c < widths_.size() ? widths_[c] : 0;
      out_ << (c ? "  " : "") << std::string(width > cell.size() ? width - cell.size() : 0, ' ') << cell;
    }
    out_ << '\n';
  }

  std::ostream& out_;
  const ScreenOf* screen_ = nullptr;
  std::vector<KeyString> keys_;
  std::size_t labelWidth_ = 0;
  std::vector<std::vector<Value>> held_;
  std::vector<std::size_t> widths_;
};

}  // namespace

std::unique_ptr<Writer> textWriter(std::ostream& out) { return std::make_unique<TextWriter>(out); }

std::unique_ptr<Writer> writerFor(Format format, std::ostream& out) {
  switch (format) {
    case Format::csv: return csvWriter(out);
    case Format::json: return jsonWriter(out);
    case Format::text: break;
  }
  return textWriter(out);
}

std::string snakeCase(std::string_view name) {
  std::string key(name);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

}  // namespace pvns::cli
