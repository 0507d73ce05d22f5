// The text format: for a calculator with a classic screen, that screen at its
// result, drawn from the result by the screen's own drawing; for the others
// labelled lines, the rows in right-aligned columns, and the totals.

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "cli/writer.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screens/classic_menus.h"

namespace pvns::cli {

namespace {

using catalogue::Value;

// Where the screen is drawn: a terminal nobody sees, which never waits.
class NoTerminal : public Terminal {
 public:
  void present(const Screen&) override {}
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds>) override {
    throw std::logic_error("the text output waits for no key");
  }
  void playTone(int, double) override {}
  std::tm localTime() override { return {}; }
};

// A page as text: 25 rows (UTF-8, trailing blanks removed).
std::vector<std::string> rowsOf(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screenRows; ++row) {
    std::string text = cp437ToUtf8(screen.rowText(row));
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(std::move(text));
  }
  return rows;
}

// The pages as one listing: the first page from its first row that holds
// anything, each later page from its first row that changed, up to each
// page's last row that holds anything.
std::vector<std::string> listing(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::string> lines;
  const std::vector<std::string>* previous = nullptr;
  for (const auto& page : pages) {
    std::size_t first = 0;
    while (first < page.size() && (previous ? page[first] == (*previous)[first] : page[first].empty())) ++first;
    std::size_t end = page.size();
    while (end > first && page[end - 1].empty()) --end;
    lines.insert(lines.end(), page.begin() + static_cast<std::ptrdiff_t>(first),
                 page.begin() + static_cast<std::ptrdiff_t>(end));
    previous = &page;
  }
  return lines;
}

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
    screen_ = nullptr;
    shown_ = {};
    if (hasClassicScreen(calculator)) {
      screen_ = &calculator;
      given_ = inputs.given;
    }
    for (const std::string_view key : calculator.totals) labelWidth_ = std::max(labelWidth_, key.size() + 6);
  }

  void results(std::span<const Value> values) override {
    if (screen_) return shown_.results(values);
    for (const Value& value : values) labelWidth_ = std::max(labelWidth_, value.key.size());
    for (const Value& value : values) line(label(value.key), value.text());
  }

  void row(std::span<const Value> values) override {
    if (screen_) return shown_.row(values);
    if (widths_.empty()) {
      held_.emplace_back(values.begin(), values.end());
      if (held_.size() == rowsMeasured) writeHeldRows();
      return;
    }
    cells(values, false);
  }

  void totals(std::span<const Value> values) override {
    if (screen_) return shown_.totals(values);
    writeHeldRows();
    for (const Value& value : values) line("total " + label(value.key), value.text());
  }

  void end() override {
    if (!screen_) {
      writeHeldRows();
      out_.release();
      return;
    }
    NoTerminal terminal;
    Console console(terminal);
    std::vector<std::vector<std::string>> pages;
    drawClassicResult(console, *screen_, given_, shown_, [&] { pages.push_back(rowsOf(console.screen())); });
    pages.push_back(rowsOf(console.screen()));
    for (const std::string& text : listing(pages)) {
      out_.text() += text;
      out_.text() += '\n';
    }
    out_.release();
  }

 private:
  void line(const std::string& name, const std::string& text) {
    std::string& out = out_.text();
    out += name;
    out.append(labelWidth_ > name.size() ? labelWidth_ - name.size() : 0, ' ');
    out += " : ";
    out += text;
    out += '\n';
  }

  void writeHeldRows() {
    if (held_.empty()) return;
    for (const Value& value : held_.front()) widths_.push_back(value.key.size());
    for (const auto& row : held_)
      for (std::size_t c = 0; c < row.size() && c < widths_.size(); ++c)
        widths_[c] = std::max(widths_[c], row[c].text().size());
    cells(held_.front(), true);
    for (const auto& row : held_) cells(row, false);
    held_.clear();
  }

  void cells(std::span<const Value> row, bool heading) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string cell = heading ? label(row[c].key) : row[c].text();
      const std::size_t width = c < widths_.size() ? widths_[c] : 0;
      std::string& out = out_.text();
      if (c > 0) out += "  ";
      out.append(width > cell.size() ? width - cell.size() : 0, ' ');
      out += cell;
    }
    out_.text() += '\n';
    out_.releaseIfLong();
  }

  HeldOutput out_;
  const catalogue::Calculator* screen_ = nullptr;
  catalogue::Givens given_;
  ResultRecord shown_;
  std::size_t labelWidth_ = 0;
  std::vector<std::vector<Value>> held_;
  std::vector<std::size_t> widths_;
};

}  // namespace

std::unique_ptr<Writer> textWriter(std::ostream& out) { return std::make_unique<TextWriter>(out); }

std::unique_ptr<Writer> writerFor(Format format, std::ostream& out) {
  switch (format) {
    case Format::csv: return csvWriter(out);
    case Format::csvResults: return csvResultsWriter(out);
    case Format::json: return jsonWriter(out);
    case Format::text: break;
  }
  return textWriter(out);
}

void HeldOutput::release() {
  out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
  held_.clear();
}

std::string snakeCase(std::string_view name) {
  std::string key(name);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

}  // namespace pvns::cli
