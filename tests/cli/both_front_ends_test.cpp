// Every calculator's worked examples through both front ends: the screen,
// typed on a scripted terminal, and the command line. Each value the command
// line gives as the screen's text must stand on the screen's row.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "screen_side.h"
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

namespace pvns::cli::both_front_ends_test {
namespace {

// Where the screen shows one value: its key in the command line's JSON and the
// screen row (of the given page, from 0) that holds the same text.
struct Shown {
  // Several entries may name the same key. The test pairs the first of them with the first text
  // the JSON gives under that key, the second with the second, and so on.
  std::string key;
  // The whole row is searched and no column is kept, so several values can share a row, as apr and
  // payment do on row 2 of the loan screen.
  int row;
  // Defaults to the first page, so entries for one-page screens leave it out, as in {"apr", 8}.
  int page = 0;
};

// One example, entered twice: as keystrokes and as arguments. Nothing derives one from the other,
// so a change to an input has to be made in both. The cases are filled by position, so the order
// of the fields matters.
struct Case {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // characters GoogleTest accepts there: letters, digits and underscores.
  std::string name;
  test::ScreenFunction screen;
  // An entry left empty is a lone \r. On screens with several calculators the first digit picks
  // one, and on the command line the command's name does that instead.
  std::string keys;  // from the calculator's own screen on, ScriptedTerminal notation
  // The command's name, then its inputs in the order they are typed. An empty string stands for an
  // entry left empty before later ones, as the rate in PvStreamEmptyRate. The output format is not
  // listed here because the test adds it.
  std::vector<std::string> arguments;
  // The order counts only among entries with the same key, which must follow the order of the
  // JSON.
  std::vector<Shown> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The screen's texts of every value named `key` in the JSON, in order: the
// results first, then the rows.
std::vector<std::string> textsOf(const std::string& json, const std::string& key) {
  std::vector<std::string> texts;
  // The quote in front and the one after the key make the match exact: "rate" finds neither
  // "rate_of_return" nor a longer key that ends in rate. The pattern also needs JSON written
  // without blanks and with value as the object's first member.
  const std::string opening = "\"" + key + "\":{\"value\":";
  for (std::size_t at = json.find(opening); at != std::string::npos; at = json.find(opening, at + 1)) {
    // 8 is the length of "text":" with its quotes, so the index lands on the first character of
    // the text. The search starts at the match and takes the next text it meets, so every matched
    // object must carry one.
    const std::size_t text = json.find("\"text\":\"", at) + 8;
    // The text ends at the next quote, so this holds for texts without quotes of their own.
    texts.push_back(json.substr(text, json.find('"', text) - text));
  }
  // Empty when the key never occurs, which the test reports as a missing value.
  return texts;
}

// Whether the row shows `text` as a whole: blanks (or the row's ends) around it.
bool shows(const std::string& row, const std::string& text) {
  // An unclear match does not end the search. Looking for 100 in "1100 100", the match at 1 has a
  // digit before it and is passed over, and the one at 5 counts.
  for (std::size_t at = row.find(text); at != std::string::npos; at = row.find(text, at + 1)) {
    // The test for 0 comes first so that row[at - 1] is never read before the start of the row.
    const bool startsClear = at == 0 || row[at - 1] == ' ';
    // Any character but a blank counts as part of the value, so a sign or a further digit beside
    // the text makes it a different one.
    const bool endsClear = at + text.size() == row.size() || row[at + text.size()] == ' ';
    if (startsClear && endsClear) return true;
  }
  return false;
}

// Holds no state of its own. It exists because TEST_P needs a fixture that carries the parameter
// type.
class BothFrontEnds : public testing::TestWithParam<Case> {};

// The command line runs once per case and its JSON is the reference. Each listed value is then
// looked up there and sought on the screen page that should show it.
TEST_P(BothFrontEnds, GiveTheSameTexts) {
  const Case& c = GetParam();
  // The views point into the strings of the case, which outlives the call, so nothing is copied.
  std::vector<std::string_view> arguments(c.arguments.begin(), c.arguments.end());
  arguments.push_back("--format");
  arguments.push_back("json");
  std::string out, err;
  // Stops the case here, since without a successful run there are no texts to compare.
  ASSERT_EQ(runCommandLine(arguments, out, err), exitOk) << err;

  // Each page is produced once and kept. LoanTermCut checks 206 values, 6 in the header and 5 in
  // each of 40 rows, but asks for only two screens.
  std::map<int, Screen> pages;
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    const Shown& s = c.shown[i];
    // Counts the earlier entries with this key, which gives the index among the JSON's texts. For
    // a loan, principal in the header is 0, in the first year's row 1 and in the second year's row
    // 2.
    std::size_t occurrence = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (c.shown[j].key == s.key) ++occurrence;
    const std::vector<std::string> texts = textsOf(out, s.key);
    // Has to be an ASSERT, because texts[occurrence] is read below. It also fails when the JSON
    // has fewer schedule rows than the case lists.
    ASSERT_LT(occurrence, texts.size()) << s.key << " missing from\n" << out;
    if (!pages.contains(s.page)) pages.emplace(s.page, test::screenAt(c.screen, c.keys, s.page));
    const Screen& screen = pages.at(s.page);
    // An EXPECT, so one run reports every value that differs, each with the screen it was sought
    // on.
    EXPECT_TRUE(shows(pvns::test::rowText(screen, s.row), texts[occurrence]))
        << s.key << " " << texts[occurrence] << " not on row " << s.row << "\n"
        << pvns::test::dump(screen);
  }
}

// Each year's row of a schedule: twenty years a page from screen row 5.
std::vector<Shown> scheduleRows(std::vector<Shown> header, const std::vector<std::string>& columns, int years) {
  // Year 20 gives row 24 of page 0, and year 21 starts again at row 5 of page 1. Going year by
  // year keeps the entries of each column in the order of the JSON's rows. The count is of rows
  // expected, not of years typed: LoanTermCut types 55 and expects 40.
  for (int year = 1; year <= years; ++year)
    for (const std::string& column : columns) header.push_back({column, 5 + (year - 1) % 20, (year - 1) / 20});
  // The header was taken by value, so the shared header tables stay unchanged for the other cases.
  return header;
}

// The key principal also stands in the loan header, so the header entries must come before the
// rows for the counting to match.
const std::vector<std::string> loanColumns = {"year", "annuity", "interest", "principal", "outstanding"};
const std::vector<Shown> loanHeader = {{"total_payments", 1}, {"apr", 2},  {"payment", 2},
                                       {"principal", 3},      {"rate", 3}, {"years", 3}};

// Shares no key with the columns below, so each of these is the first text under its key.
const std::vector<Shown> depreciationHeader = {{"method", 1}, {"cost", 3}, {"salvage", 3}, {"life", 3}};
const std::vector<std::string> depreciationColumns = {"year", "accumulated", "remaining", "depreciation"};
const std::vector<Shown> eoqShown = {
    {"ordering_cost", 3},  {"carrying_cost", 4},  {"lead_time", 5},          {"weeks", 7},
    {"order_quantity", 9}, {"reorder_point", 11}, {"average_inventory", 13}, {"orders_per_year", 15}};

// Must stay below the tables it uses, since globals in one file are initialised in the order they
// are defined. Some pairs differ on purpose. Trailing empty entries are left out of the arguments,
// as in FvSumNoCompounding. AptSmallSensitivities leaves its first entry untouched on the screen
// and passes 6.2 on the command line, and AptOwnPremiums deletes such opening texts before typing.
// DateOffsetCutForward and DaysBetweenTwoDigitYear give a date in one notation on the screen and
// another as an argument. Perpetuity is reached from two screens with the same arguments.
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
    {"FvSumHalfCompounding",
     futureValueScreen,
     "1\r1000\r10\r1\r.5\r",
     {"fv-sum", "1000", "10", "1", ".5"},
     {{"future_value", 11}}},
    {"FvAnnuityTenYears",
     futureValueScreen,
     "2\r100\r10\r10\r1\r",
     {"fv-annuity", "100", "10", "10", "1"},
     {{"future_value", 11}}},
    {"FvAnnuityOnePayment",
     futureValueScreen,
     "2\r100\r10\r1\r1\r",
     {"fv-annuity", "100", "10", "1", "1"},
     {{"future_value", 11}}},
    {"FvAnnuityNoInterest",
     futureValueScreen,
     "2\r100\r0\r1\r12\r",
     {"fv-annuity", "100", "0", "1", "12"},
     {{"future_value", 11}}},
    {"FvAccount",
     futureValueScreen,
     "3\r10000\r12\r8\r2000\r1\r10\r",
     {"fv-account", "10000", "12", "8", "2000", "1", "10"},
     {{"future_value", 12}}},
    {"PvSumYearly",
     presentValueScreen,
     "1\r1000\r10\r1\r1\r",
     {"pv-sum", "1000", "10", "1", "1"},
     {{"present_value", 11}}},
    {"PvSumContinuous",
     presentValueScreen,
     "1\r1000\r10\r1\r99\r",
     {"pv-sum", "1000", "10", "1", "99"},
     {{"present_value", 11}}},
    {"PvSumContinuousNoYears",
     presentValueScreen,
     "1\r1000\r10\r0\r99\r",
     {"pv-sum", "1000", "10", "0", "99"},
     {{"present_value", 11}}},
    {"PvAnnuityYearly",
     presentValueScreen,
     "2\r100\r10\r10\r1\r",
     {"pv-annuity", "100", "10", "10", "1"},
     {{"present_value", 11}}},
    {"PvAnnuityMonthly",
     presentValueScreen,
     "2\r100\r10\r1\r12\r",
     {"pv-annuity", "100", "10", "1", "12"},
     {{"present_value", 11}}},
    {"Perpetuity", presentValueScreen, "3\r100\r5\r", {"perpetuity", "100", "5"}, {{"present_value", 9}}},
    {"PerpetuityOfAPreferredStock",
     stockAnalysisScreen,
     "4\r100\r5\r",
     {"perpetuity", "100", "5"},
     {{"present_value", 9}}},
    {"PvStream",
     presentValueScreen,
     "4\r3\r10\r100\r200\r300\r\r",
     {"pv-stream", "3", "10", "100", "200", "300"},
     {{"present_value", 10}}},
    {"PvStreamEmptyRate",
     presentValueScreen,
     "4\r2\r\r100\r100\r\r",
     {"pv-stream", "2", "", "100", "100"},
     {{"present_value", 10}}},
    {"PvStreamNegativeAmount",
     presentValueScreen,
     "4\r2\r10\r-500\r700\r\r",
     {"pv-stream", "2", "10", "-500", "700"},
     {{"present_value", 10}}},
    {"SavingsPlanYearly",
     savingsPlanningScreen,
     "10000\r10\r5\r1\r",
     {"savings-plan", "10000", "10", "5", "1"},
     {{"payment", 10}}},
    {"SavingsPlanMonthly",
     savingsPlanningScreen,
     "10000\r8\r10\r12\r",
     {"savings-plan", "10000", "8", "10", "12"},
     {{"payment", 10}}},
    {"SavingsPlanOneYear",
     savingsPlanningScreen,
     "10000\r10\r1\r1\r",
     {"savings-plan", "10000", "10", "1", "1"},
     {{"payment", 10}}},
    {"BondYearly",
     bondValuationScreen,
     "1000\r8\r10\r10\r1\r",
     {"bond", "1000", "8", "10", "10", "1"},
     {{"bond_value", 11}}},
    {"BondHalfYearly",
     bondValuationScreen,
     "1000\r8\r10\r10\r2\r",
     {"bond", "1000", "8", "10", "10", "2"},
     {{"bond_value", 11}}},
    {"BondNoMarketRate",
     bondValuationScreen,
     "1000\r8\r0\r10\r1\r",
     {"bond", "1000", "8", "0", "10", "1"},
     {{"bond_value", 11}}},
    {"StockSingle", stockAnalysisScreen, "1\r110\r5\r10\r", {"stock-single", "110", "5", "10"}, {{"stock_value", 10}}},
    {"StockMulti", stockAnalysisScreen, "2\r5\r2\r10\r", {"stock-multi", "5", "2", "10"}, {{"stock_value", 10}}},
    {"StockMultiSpreadFloor",
     stockAnalysisScreen,
     "2\r5\r2\r5\r",
     {"stock-multi", "5", "2", "5"},
     {{"stock_value", 10}}},
    {"ExpectedReturnPreferred",
     stockAnalysisScreen,
     "3\r0\r50\r4\r",
     {"expected-return", "0", "50", "4"},
     {{"rate_of_return", 13}}},
    {"ExpectedReturnCommon",
     stockAnalysisScreen,
     "3\r1\r50\r2\r5\r",
     {"expected-return", "1", "50", "2", "5"},
     {{"rate_of_return", 13}}},
    {"ExpectedReturnAnyOtherDigit",
     stockAnalysisScreen,
     "3\r7\r50\r2\r5\r",
     {"expected-return", "7", "50", "2", "5"},
     {{"rate_of_return", 13}}},
    {"NpvRejected",
     capitalBudgetingScreen,
     "1\r1000\r3\r10\r400\r400\r400\r\r",
     {"npv", "1000", "3", "10", "400", "400", "400"},
     {{"net_present_value", 10}, {"profitability_index", 11}, {"accepted", 10}}},
    {"NpvAccepted",
     capitalBudgetingScreen,
     "1\r1000\r3\r10\r500\r400\r300\r\r",
     {"npv", "1000", "3", "10", "500", "400", "300"},
     {{"net_present_value", 10}, {"profitability_index", 11}, {"accepted", 10}}},
    {"NpvAllAmountsEmpty",
     capitalBudgetingScreen,
     "1\r1000\r3\r10\r\r\r\r\r",
     {"npv", "1000", "3", "10"},
     {{"net_present_value", 10}, {"profitability_index", 11}, {"accepted", 10}}},
    {"Arr",
     capitalBudgetingScreen,
     "2\r1000\r200\r4\r100\r150\r200\r150\r\r",
     {"arr", "1000", "200", "4", "100", "150", "200", "150"},
     {{"accounting_rate_of_return", 10}}},
    {"ArrNoResidual",
     capitalBudgetingScreen,
     "2\r1000\r0\r2\r100\r100\r\r",
     {"arr", "1000", "0", "2", "100", "100"},
     {{"accounting_rate_of_return", 10}}},
    {"CapmBeta", requiredReturnScreen, "1\r1.2\r5\r10\r", {"capm", "1.2", "5", "10"}, {{"required_return", 10}}},
    {"CapmNegativeBeta",
     requiredReturnScreen,
     "1\r-.5\r5\r10\r",
     {"capm", "-.5", "5", "10"},
     {{"required_return", 10}}},
    {"AptOpeningTexts",
     requiredReturnScreen,
     "2\r\r0\r0\r0\r0\r\r\r\r\r",
     {"apt", "", "0", "0", "0", "0"},
     {{"required_return", 15}}},
    {"AptSmallSensitivities",
     requiredReturnScreen,
     "2\r\r.01\r.01\r.01\r.01\r\r\r\r\r",
     {"apt", "6.2", ".01", ".01", ".01", ".01"},
     {{"required_return", 15}}},
    {"AptOwnPremiums",
     requiredReturnScreen,
     "2\r{Del}{Del}{Del}4\r1\r2\r-1\r.5\r{Del}{Del}{Del}{Del}{Del}{Del}3\r\r\r\r",
     {"apt", "4", "1", "2", "-1", ".5", "3"},
     {{"required_return", 15}}},
    {"DepreciationStraightLine",
     depreciationScreen,
     "1000\r100\r5\r1\r",
     {"depreciation", "1000", "100", "5", "1"},
     scheduleRows(depreciationHeader, depreciationColumns, 5)},
    {"DepreciationStraightLineLastYearTakesTheRest",
     depreciationScreen,
     "1000\r0\r3\r\r",
     {"depreciation", "1000", "0", "3"},
     scheduleRows(depreciationHeader, depreciationColumns, 3)},
    {"DepreciationDecliningToTheFloor",
     depreciationScreen,
     "1000\r100\r5\r2\r",
     {"depreciation", "1000", "100", "5", "2"},
     scheduleRows(depreciationHeader, depreciationColumns, 5)},
    {"DepreciationDecliningAboveTheResidual",
     depreciationScreen,
     "1000\r0\r5\r2\r",
     {"depreciation", "1000", "0", "5", "2"},
     scheduleRows(depreciationHeader, depreciationColumns, 5)},
    {"DepreciationDecliningInOneRow",
     depreciationScreen,
     "1000\r0\r2\r2\r",
     {"depreciation", "1000", "0", "2", "2"},
     scheduleRows(depreciationHeader, depreciationColumns, 1)},
    {"DepreciationDecliningOneYear",
     depreciationScreen,
     "1000\r100\r1\r2\r",
     {"depreciation", "1000", "100", "1", "2"},
     scheduleRows(depreciationHeader, depreciationColumns, 1)},
    {"DepreciationSumOfDigits",
     depreciationScreen,
     "1000\r100\r4\r3\r",
     {"depreciation", "1000", "100", "4", "3"},
     scheduleRows(depreciationHeader, depreciationColumns, 4)},
    {"DepreciationResidualAboveCost",
     depreciationScreen,
     "1000\r1500\r5\r7\r",
     {"depreciation", "1000", "1500", "5", "7"},
     scheduleRows(depreciationHeader, depreciationColumns, 5)},
    {"Eoq", inventoryEoqScreen, "1000\r2\r50\r52\r2\r10\r", {"eoq", "1000", "2", "50", "52", "2", "10"}, eoqShown},
    {"EoqOddWeeksAndNoDelivery",
     inventoryEoqScreen,
     "1000\r2\r50\r51\r0\r\r",
     {"eoq", "1000", "2", "50", "51", "0"},
     eoqShown},
    {"EoqSchoolYearLongDelivery",
     inventoryEoqScreen,
     "1000\r.01\r50\r50\r60\r5\r",
     {"eoq", "1000", ".01", "50", "50", "60", "5"},
     eoqShown},
    {"LoanYearly",
     loanAmortizationScreen,
     "1\r10000\r10\r10\r",
     {"loan", "1", "10000", "10", "10"},
     scheduleRows(loanHeader, loanColumns, 10)},
    {"LoanMonthly",
     loanAmortizationScreen,
     "5\r10000\r3\r12\r",
     {"loan", "5", "10000", "3", "12"},
     scheduleRows(loanHeader, loanColumns, 3)},
    {"LoanOnTwoPages",
     loanAmortizationScreen,
     "2\r200000\r30\r6\r",
     {"loan", "2", "200000", "30", "6"},
     scheduleRows(loanHeader, loanColumns, 30)},
    {"LoanTermCut",
     loanAmortizationScreen,
     "4\r5000\r55\r\r",
     {"loan", "4", "5000", "55", ""},
     scheduleRows(loanHeader, loanColumns, 40)},
    {"Apr", costOfCreditScreen, "1\r12\r12\r", {"apr", "12", "12"}, {{"apr", 8}}},
    {"AprCompoundsOnce", costOfCreditScreen, "1\r12\r\r", {"apr", "12"}, {{"apr", 8}}},
    {"CreditCost",
     costOfCreditScreen,
     "2\r1000\r50\r90\r",
     {"credit-cost", "1000", "50", "90"},
     {{"cost_360", 9}, {"cost_365", 11}}},
    {"CreditCostDaysCut",
     costOfCreditScreen,
     "2\r1000\r50\r400\r",
     {"credit-cost", "1000", "50", "400"},
     {{"cost_360", 9}, {"cost_365", 11}}},
    {"TradeDiscount",
     costOfCreditScreen,
     "3\r30\r10\r2\r",
     {"trade-discount", "30", "10", "2"},
     {{"effective_rate_360", 10}, {"effective_rate_365", 12}}},
    {"DateOffsetForward", calendarScreen, "2\r1/1/1992\r30\r", {"date-offset", "1/1/1992", "30"}, {{"date", 16}}},
    {"DateOffsetBack", calendarScreen, "2\r1/1/1992\r-1\r", {"date-offset", "1/1/1992", "-1"}, {{"date", 16}}},
    {"DateOffsetCutForward",
     calendarScreen,
     "2\r1/1/1992\r20000\r",
     {"date-offset", "1992-01-01", "20000"},
     {{"date", 16}}},
    {"DateOffsetCutBack",
     calendarScreen,
     "2\r1/1/1992\r-20000\r",
     {"date-offset", "1/1/1992", "-20000"},
     {{"date", 16}}},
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
    {"DaysBetweenTwoDigitYear",
     calendarScreen,
     "1\r1/1/92\r1/3/1992\r",
     {"days-between", "1/1/92", "1992-01-03"},
     {{"days", 16}}},
};

// The last argument names each test after its case instead of its index, so a filter or a failure
// reads Calculators/BothFrontEnds.GiveTheSameTexts/FvSumYearly.
INSTANTIATE_TEST_SUITE_P(Calculators, BothFrontEnds, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace pvns::cli::both_front_ends_test
