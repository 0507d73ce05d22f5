#include "cli/screen_run.h"

#include <deque>

#include "console/console.h"
#include "console/cp437.h"
#include "screens/screen_kit.h"
#include "widgets/farewell.h"
#include "widgets/field_editor.h"

namespace pvns::cli {

namespace {

// A schedule has two pages at most; more waits mean the keys did not fit the
// screen, and the run stops instead of typing blanks into a field for ever.
constexpr std::size_t mostPages = 4;

class OffscreenTerminal : public Terminal {
 public:
  explicit OffscreenTerminal(const std::vector<KeyString>& keys) : keys_(keys.begin(), keys.end()) {}

  void present(const Screen& screen) override { shown_ = &screen; }

  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (!keys_.empty()) {
      KeyString key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    if (timeout && timeout->count() == 0) return std::nullopt;
    // Typed ahead and used up: this is a wait for a key, and what it shows is
    // a page.
    if (shown_ == nullptr || pages_.size() == mostPages) throw ScreenDisagrees("the screen waits for more keys");
    pages_.push_back(rowsOf(*shown_));
    return KeyString(" ");
  }

  void playTone(int, double) override {}
  std::tm localTime() override { return {}; }

  std::vector<std::vector<std::string>> pages() && { return std::move(pages_); }

 private:
  static std::vector<std::string> rowsOf(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= screenRows; ++row) {
      std::string text = cp437ToUtf8(screen.rowText(row));
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(std::move(text));
    }
    return rows;
  }

  std::deque<KeyString> keys_;
  const Screen* shown_ = nullptr;
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace

std::vector<std::vector<std::string>> playScreen(ScreenFunction screen, const std::vector<KeyString>& keys) {
  OffscreenTerminal terminal(keys);
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  try {
    screen(ui);
  } catch (const BackToMainMenu&) {
  } catch (const ProgramEnd&) {
    throw ScreenDisagrees("the screen ended the program");
  }
  return std::move(terminal).pages();
}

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

}  // namespace pvns::cli
