// Every calculator's worked examples through both front ends: the screen,
// typed on a scripted terminal, and the command line. Each value the command
// line gives as the screen's text must stand on the screen's row.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/calculator.h"
#include "cli/command_line.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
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
#include "support/screen_check.h"
#include "widgets/field_editor.h"

namespace pvns::cli {
namespace {

// Where the screen shows one value: its key in the command line's JSON and the
// screen row (of the given page, from 0) that holds the same text.
struct Shown {
  std::string key;
  int row;
  int page = 0;
};

struct Case {
  std::string name;
  ScreenFunction screen;
  std::string keys;  // from the calculator's own screen on, ScriptedTerminal notation
  std::vector<std::string> arguments;
  std::vector<Shown> shown;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The screen as it stands at its `page`th wait for a key.
Screen screenAt(const Case& c, int page) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  terminal.type(c.keys);
  for (int k = 0; k < page; ++k) terminal.type(" ");
  try {
    c.screen(ui);
    ADD_FAILURE() << "the screen ended without waiting for a key";
  } catch (const ScriptExhausted&) {
  } catch (const BackToMainMenu&) {
    ADD_FAILURE() << "the screen went back to the main menu";
  }
  return console.screen();
}

// The screen's texts of every value named `key` in the JSON, in order: the
// results first, then the rows.
std::vector<std::string> textsOf(const std::string& json, const std::string& key) {
  std::vector<std::string> texts;
  const std::string opening = "\"" + key + "\":{\"value\":";
  for (std::size_t at = json.find(opening); at != std::string::npos; at = json.find(opening, at + 1)) {
    const std::size_t text = json.find("\"text\":\"", at) + 8;
    texts.push_back(json.substr(text, json.find('"', text) - text));
  }
  return texts;
}

std::vector<std::string> tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string token; in >> token;) out.push_back(token);
  return out;
}

class BothFrontEnds : public testing::TestWithParam<Case> {};

TEST_P(BothFrontEnds, GiveTheSameTexts) {
  const Case& c = GetParam();
  std::vector<std::string_view> arguments(c.arguments.begin(), c.arguments.end());
  arguments.push_back("--format");
  arguments.push_back("json");
  std::string out, err;
  ASSERT_EQ(runCommandLine(arguments, out, err), exitOk) << err;

  std::vector<std::size_t> used(c.shown.size());
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    const Shown& s = c.shown[i];
    std::size_t occurrence = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (c.shown[j].key == s.key) ++occurrence;
    const std::vector<std::string> texts = textsOf(out, s.key);
    ASSERT_LT(occurrence, texts.size()) << s.key << " missing from\n" << out;
    const Screen screen = screenAt(c, s.page);
    const std::vector<std::string> onRow = tokens(test::rowText(screen, s.row));
    EXPECT_NE(std::find(onRow.begin(), onRow.end(), texts[occurrence]), onRow.end())
        << s.key << " " << texts[occurrence] << " not on row " << s.row << "\n"
        << test::dump(screen);
  }
}

const std::vector<Case> cases = {
    {"FvSumYearly",
     futureValueScreen,
     "1\r1000\r10\r1\r1\r",
     {"fv-sum", "1000", "10", "1", "1"},
     {{"future_value", 11}}},
    {"FvSumContinuous",
     futureValueScreen,
     "1\r1000\r10\r1\r99\r",
     {"fv-sum", "1000", "10", "1", "99"},
     {{"future_value", 11}}},
    {"FvSumMonthly",
     futureValueScreen,
     "1\r1000\r10\r1\r12\r",
     {"fv-sum", "1000", "10", "1", "12"},
     {{"future_value", 11}}},
    {"FvSumNoCompounding", futureValueScreen, "1\r1000\r10\r\r\r", {"fv-sum", "1000", "10"}, {{"future_value", 11}}},
    {"DaysBetween",
     calendarScreen,
     "1\r1/1/1992\r12/25/1992\r",
     {"days-between", "1/1/1992", "12/25/1992"},
     {{"days", 16}}},
    {"DaysBetweenSwapped",
     calendarScreen,
     "1\r12/25/1992\r1/1/1992\r",
     {"days-between", "12/25/1992", "1/1/1992"},
     {{"days", 16}}},
};

INSTANTIATE_TEST_SUITE_P(Calculators, BothFrontEnds, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace pvns::cli
