// A worksheet refuses in the command line's own words: the same inputs typed
// on the full screen and given as arguments give the same reason.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/command_line_run.h"
#include "console/scripted_terminal.h"
#include "screens/screen_kit.h"
#include "screens/worksheet.h"
#include "support/screen_cases.h"
#include "support/screen_check.h"
#include "widgets/field_editor.h"

namespace pvns::cli::test {
namespace {

// The arguments by name, or in order where the inputs take them so; on the
// worksheet each value goes into its input's field and Enter alone into the
// others.
struct SameWordsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  std::map<std::string, std::string> typed;  // the same inputs, by name, as the worksheet takes them
};

std::string keysFor(const catalogue::Calculator& calculator, const std::map<std::string, std::string>& typed) {
  std::string keys;
  for (const catalogue::Input& input : calculator.inputs) {
    if (input.kind == catalogue::Kind::file) continue;
    const auto value = typed.find(std::string(input.name));
    keys += (value == typed.end() ? "" : value->second) + "\r";
  }
  return keys;
}

void PrintTo(const SameWordsCase& c, std::ostream* out) { *out << c.name; }

// The reason on the worksheet: its light red rows, joined again.
std::string worksheetReason(const catalogue::Calculator& calculator, std::string_view keys) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  terminal.type(keys);
  try {
    worksheetScreen(ui, calculator);
  } catch (const ScriptExhausted&) {
  }
  std::string reason;
  for (int row = 1; row <= textRegionRows; ++row)
    if (pvns::test::colourAt(console.screen(), row, 2) == "12/0" && !pvns::test::rowText(console.screen(), row).empty())
      reason += (reason.empty() ? "" : " ") + pvns::test::rowText(console.screen(), row).substr(1);
  return reason;
}

class SameWords : public testing::TestWithParam<SameWordsCase> {};

TEST_P(SameWords, OnTheWorksheetAsOnTheCommandLine) {
  const SameWordsCase& c = GetParam();
  const Printed printed = run(c.arguments);
  // Refused (1), or no value at all (2, with the pointer to --help on a line of its own).
  ASSERT_NE(printed.status, 0) << printed.err;
  const std::string name(c.arguments.front());
  const std::string prefix = "pvns: " + name + ": ";
  ASSERT_EQ(printed.err.substr(0, prefix.size()), prefix);
  const std::string words = printed.err.substr(prefix.size(), printed.err.find('\n') - prefix.size());
  const catalogue::Calculator& calculator = *catalogue::findCalculator(name);
  EXPECT_EQ(worksheetReason(calculator, keysFor(calculator, c.typed)), words);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SameWords,
    testing::Values(
        SameWordsCase{"SettlementAfterMaturity",
                      {"bond-price", "--settlement", "2018-02-15", "--maturity", "2017-11-15", "--coupon", "5.75",
                       "--yield", "6.5"},
                      {{"settlement", "2018-02-15"}, {"maturity", "2017-11-15"}, {"coupon", "5.75"}, {"yield", "6.5"}}},
        SameWordsCase{"CouponsThreeTimesAYear",
                      {"bond-price", "--settlement", "2008-02-15", "--maturity", "2017-11-15", "--coupon", "5.75",
                       "--yield", "6.5", "--per-year", "3"},
                      {{"settlement", "2008-02-15"},
                       {"maturity", "2017-11-15"},
                       {"coupon", "5.75"},
                       {"yield", "6.5"},
                       {"per-year", "3"}}},
        SameWordsCase{
            "NoSuchDay", {"day-count", "2024-02-30", "2024-03-01"}, {{"start", "2024-02-30"}, {"end", "2024-03-01"}}},
        // Longer than a row: it goes on on the next.
        SameWordsCase{"AnUnknownBasis",
                      {"day-count", "2024-01-31", "2024-03-01", "--basis", "bogus"},
                      {{"start", "2024-01-31"}, {"end", "2024-03-01"}, {"basis", "bogus"}}},
        SameWordsCase{"CompoundedNever",
                      {"rate-convert", "--nominal", "5", "--compounds-per-year", "0"},
                      {{"nominal", "5"}, {"compounds-per-year", "0"}}},
        // A word the input does not know, before any calculation reads it.
        SameWordsCase{"AnUnknownUnknown", {"tvm", "--solve", "xyz", "--n", "360"}, {{"solve", "xyz"}, {"n", "360"}}},
        SameWordsCase{"AnUnknownMonthEnd",
                      {"days-360", "2024-01-31", "2024-03-01", "--method", "xyz"},
                      {{"start", "2024-01-31"}, {"end", "2024-03-01"}, {"method", "xyz"}}},
        SameWordsCase{"CompoundedSometimes",
                      {"rate-convert", "--nominal", "5", "--compounds-per-year", "often"},
                      {{"nominal", "5"}, {"compounds-per-year", "often"}}},
        SameWordsCase{"FlowsThatNeverChangeSign",
                      {"xirr", "2008-01-01", "100", "2008-03-01", "50"},
                      {{"flow", "2\r2008-01-01\r100\r2008-03-01\r50\ry"}}}),
    pvns::test::CaseName{});

}  // namespace
}  // namespace pvns::cli::test
