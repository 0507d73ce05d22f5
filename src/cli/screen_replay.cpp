/*
 * Produces a calculator's text output by playing its interactive screen with prepared keys.
 * screenOf finds the screen, keysFor turns the given inputs into keystrokes, playScreen feeds them
 * to an OffscreenTerminal and collects a page at each later wait for a key, and listing joins the
 * pages without repeating what they share. The keys must match the fields the screen asks for, in
 * order; when they run short, the screen keeps waiting and the run ends with ScreenDisagrees.
 */
#include "cli/screen_replay.h"

#include <algorithm>
#include <array>
#include <deque>

#include "catalogue/budgeting.h"
#include "catalogue/business.h"
#include "catalogue/calendar.h"
#include "catalogue/credit.h"
#include "catalogue/depreciation.h"
#include "catalogue/loan.h"
#include "catalogue/time_value.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screens/bond_valuation.h"
#include "screens/calendar.h"
#include "screens/capital_budgeting.h"
#include "screens/cost_of_credit.h"
#include "screens/depreciation.h"
#include "screens/future_value.h"
#include "screens/inventory_eoq.h"
#include "screens/loan_amortization.h"
#include "screens/present_value.h"
#include "screens/required_return.h"
#include "screens/savings_planning.h"
#include "screens/screen_kit.h"
#include "screens/stock_analysis.h"
#include "widgets/farewell.h"
#include "widgets/field_editor.h"

namespace pvns::cli {

namespace {

namespace c = catalogue;

// A calculator with a screen is one line here.
const auto screens = std::to_array<ScreenOf>({
    {&c::fvSum::calculator, futureValueScreen, "1"},
    {&c::fvAnnuity::calculator, futureValueScreen, "2"},
    {&c::fvAccount::calculator, futureValueScreen, "3"},
    {&c::pvSum::calculator, presentValueScreen, "1"},
    {&c::pvAnnuity::calculator, presentValueScreen, "2"},
    {&c::perpetuity::calculator, presentValueScreen, "3"},
    {&c::pvStream::calculator, presentValueScreen, "4"},
    {&c::stockSingle::calculator, stockAnalysisScreen, "1"},
    {&c::stockMulti::calculator, stockAnalysisScreen, "2"},
    {&c::expectedReturn::calculator, stockAnalysisScreen, "3"},
    {&c::bond::calculator, bondValuationScreen, ""},
    {&c::npv::calculator, capitalBudgetingScreen, "1"},
    {&c::arr::calculator, capitalBudgetingScreen, "2"},
    {&c::capm::calculator, requiredReturnScreen, "1"},
    {&c::apt::calculator, requiredReturnScreen, "2"},
    {&c::loan::calculator, loanAmortizationScreen, ""},
    {&c::depreciation::calculator, depreciationScreen, ""},
    {&c::eoq::calculator, inventoryEoqScreen, ""},
    {&c::savingsPlan::calculator, savingsPlanningScreen, ""},
    {&c::apr::calculator, costOfCreditScreen, "1"},
    {&c::creditCost::calculator, costOfCreditScreen, "2"},
    {&c::tradeDiscount::calculator, costOfCreditScreen, "3"},
    {&c::daysBetween::calculator, calendarScreen, "1"},
    {&c::dateOffset::calculator, calendarScreen, "2"},
});

// One KeyString for each character, as if every one were typed separately.
void addKeys(std::vector<KeyString>& keys, std::string_view text) {
  for (const char ch : text) keys.emplace_back(1, ch);
}

// A schedule has two pages at most; more waits mean the keys did not fit the
// screen, and the run stops instead of typing blanks into a field for ever.
constexpr std::size_t mostPages = 4;

// Stands in for the keyboard and display. Reads are served from the queue until it is empty; after
// that each real wait records a page and is answered with a blank.
class OffscreenTerminal : public Terminal {
 public:
  explicit OffscreenTerminal(const std::vector<KeyString>& keys) : keys_(keys.begin(), keys.end()) {}

  // Keeps a pointer, not a copy, so the Screen must stay alive until the last read that follows.
  void present(const Screen& screen) override { shown_ = &screen; }

  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    // Queued keys are handed out whatever the timeout, so even a poll takes one.
    if (!keys_.empty()) {
      KeyString key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    // A zero timeout only asks whether a key is there: it gets "none" and records no page.
    if (timeout && timeout->count() == 0) return std::nullopt;
    // Typed ahead and used up: this is a wait for a key, and what it shows is
    // a page.
    if (shown_ == nullptr || pages_.size() == mostPages) throw ScreenDisagrees("the screen waits for more keys");
    // Copied as text now, because the screen may redraw as soon as it gets the blank.
    pages_.push_back(rowsOf(*shown_));
    return KeyString(" ");
  }

  void playTone(int, double) override {}
  // A fixed, zeroed time keeps the pages independent of the clock.
  std::tm localTime() override { return {}; }

  // Moves the pages out, so it can be called only on a terminal that is being given up.
  std::vector<std::vector<std::string>> pages() && { return std::move(pages_); }

 private:
  static std::vector<std::string> rowsOf(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= screenRows; ++row) {
      std::string text = cp437ToUtf8(screen.rowText(row));
      // On a blank row the search gives npos, and npos + 1 wraps to 0, which erases the whole row.
      // "ab" with two trailing blanks keeps 1 + 1 = 2 characters.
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

const ScreenOf* screenOf(const catalogue::Calculator& calculator) {
  // Compared by address: a copy of a calculator is not found. The result points into the static
  // table and is not the caller's to free.
  for (const ScreenOf& screen : screens)
    if (screen.calculator == &calculator) return &screen;
  return nullptr;
}

std::vector<KeyString> keysFor(const ScreenOf& screen, const catalogue::Givens& given) {
  std::vector<KeyString> keys;
  const KeyString enter(1, keyCode::enter);
  if (!screen.submenu.empty()) {
    addKeys(keys, screen.submenu);
    keys.push_back(enter);
  }
  const auto& inputs = screen.calculator->inputs;
  for (std::size_t k = 0; k < inputs.size() && k < given.size(); ++k) {
    const catalogue::Input& input = inputs[k];
    // Keys for a field that is not asked would land in the next one.
    if (!screen.calculator->asks(k, given)) continue;
    if (input.repeated) {
      // A missing or negative count becomes 0 before the cast, which would otherwise turn -1 into
      // a huge number of years.
      const auto years = static_cast<std::size_t>(std::max(screen.calculator->countOf(k, given).value_or(0), 0));
      for (std::size_t year = 0; year < years; ++year) {
        // A year without an amount gets Enter alone: a count of 3 with two amounts types two
        // amounts and three Enters.
        if (year < given[k].texts.size()) addKeys(keys, given[k].texts[year]);
        keys.push_back(enter);
      }
      // Answers the question after the grid; with no years neither is typed.
      if (years > 0) keys.push_back(enter);
      continue;
    }
    const std::string text = given[k].texts.empty() ? std::string{} : given[k].texts.front();
    // A field that already shows the value needs only Enter. Otherwise one Del goes out for each
    // initial character: "12" changed to "4" is typed as Del, Del, 4, Enter.
    if (text != input.initialText) {
      for (std::size_t i = 0; i < input.initialText.size(); ++i) keys.push_back(KeyString{'\0', scanCode::del});
      addKeys(keys, text);
    }
    keys.push_back(enter);
  }
  return keys;
}

std::vector<std::vector<std::string>> playScreen(ScreenFunction screen, const std::vector<KeyString>& keys) {
  // The console works on the terminal and the editor on the console, so they are built in this
  // order and destroyed in reverse.
  OffscreenTerminal terminal(keys);
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  try {
    // Returning and BackToMainMenu both count as a normal end. A ScreenDisagrees thrown by readKey
    // passes through to the caller.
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
    // Comparing by index needs pages of equal height, which rowsOf gives. After a page "A", "B", a
    // page "A", "C" adds only "C".
    std::size_t first = 0;
    while (first < page.size() && (previous ? page[first] == (*previous)[first] : page[first].empty())) ++first;
    // Stopping at `first` lets a page that changed nothing add no lines.
    std::size_t end = page.size();
    while (end > first && page[end - 1].empty()) --end;
    lines.insert(lines.end(), page.begin() + static_cast<std::ptrdiff_t>(first),
                 page.begin() + static_cast<std::ptrdiff_t>(end));
    // The whole page is remembered, not the part listed, so row numbers still match for the next
    // comparison.
    previous = &page;
  }
  return lines;
}

}  // namespace pvns::cli
