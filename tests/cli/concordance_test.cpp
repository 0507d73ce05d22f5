// The README's table of the spreadsheets' financial functions: it names every
// one of the OpenDocument formula standard, and each row's command gives the
// value the row shows, to the digits shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_run.h"

namespace pvns::cli::concordance_test {
namespace {

// The financial functions of OpenFormula (OpenDocument 1.2, part 2).
const std::set<std::string> standardFunctions{
    "ACCRINT",    "ACCRINTM",  "AMORDEGRC", "AMORLINC", "COUPDAYBS",  "COUPDAYS",  "COUPDAYSNC", "COUPNCD",
    "COUPNUM",    "COUPPCD",   "CUMIPMT",   "CUMPRINC", "DB",         "DDB",       "DISC",       "DOLLARDE",
    "DOLLARFR",   "DURATION",  "EFFECT",    "FV",       "FVSCHEDULE", "INTRATE",   "IPMT",       "IRR",
    "ISPMT",      "MDURATION", "MIRR",      "NOMINAL",  "NPER",       "NPV",       "ODDFPRICE",  "ODDFYIELD",
    "ODDLPRICE",  "ODDLYIELD", "PDURATION", "PMT",      "PPMT",       "PRICE",     "PRICEDISC",  "PRICEMAT",
    "PV",         "RATE",      "RECEIVED",  "RRI",      "SLN",        "SYD",       "TBILLEQ",    "TBILLPRICE",
    "TBILLYIELD", "VDB",       "XIRR",      "XNPV",     "YIELD",      "YIELDDISC", "YIELDMAT"};

// One row of the README's table, its four cells in the order function, command, gives, note. The
// command and the gives cell are filled together or both empty, which the first test below checks.
struct Row {
  std::string function;
  std::string command;  // after "pvns ", empty where no command computes it
  std::string gives;    // "key value", "row N key value" or "total key value"
  // The fourth cell, as plain text; it must say something where the command is empty.
  std::string note;
};

// Takes blanks off both ends and leaves those inside; a cell of nothing but blanks becomes empty.
std::string trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The text between backticks, or nothing.
std::string codeSpan(const std::string& cell) {
  // The size check comes first because front() and back() need a character, and because a lone
  // backtick is both the first and the last one, for which size() - 2 would wrap round.
  if (cell.size() < 2 || cell.front() != '`' || cell.back() != '`') return {};
  return cell.substr(1, cell.size() - 2);
}

// Reads the rows between two HTML comments of the README, so that its other tables stay out. A
// malformed row is reported without stopping the reading, so one run names them together.
std::vector<Row> tableRows() {
  std::ifstream in(PVNS_SOURCE_DIR "/README.md");
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  const auto start = text.find("<!-- The spreadsheet functions:");
  const auto end = text.find("<!-- End of the spreadsheet functions. -->");
  std::vector<Row> rows;
  // Without both markers no rows come back, and the test of the names then fails, as it compares
  // them with the whole standard.
  if (start == std::string::npos || end == std::string::npos) return rows;
  for (const std::string& line : lines(text.substr(start, end - start))) {
    if (!line.starts_with("| ") || line.starts_with("| Function") || line.starts_with("|---")) continue;
    std::vector<std::string> cells;
    // Starts after the leading bar and cuts a cell at each further one, so "| A | b | c | d |"
    // gives four. A bar inside a cell would split it and make five.
    for (std::size_t at = 1; at < line.size();) {
      const std::size_t bar = line.find('|', at);
      if (bar == std::string::npos) break;
      cells.push_back(trimmed(line.substr(at, bar - at)));
      at = bar + 1;
    }
    if (cells.size() != 4) {
      ADD_FAILURE() << "not four cells: " << line;
      continue;
    }
    std::string command = codeSpan(cells[1]);
    if (!command.empty() && !command.starts_with("pvns ")) ADD_FAILURE() << "no pvns command: " << line;
    // Drops the five characters of "pvns ", since run() takes the arguments without the program's
    // name.
    if (command.starts_with("pvns ")) command.erase(0, 5);
    rows.push_back({cells[0], command, codeSpan(cells[2]), cells[3]});
  }
  return rows;
}

// Splits at white space and knows no quotes, so a command in the table cannot hold an argument
// with a blank in it.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The half of a unit in the last digit of a number as shown: 0.0005 for
// "5.768 %".
double halfLastDigit(const std::string& shown) {
  const auto point = shown.find('.');
  if (point == std::string::npos) return 0.5;
  const auto digits = shown.find_first_not_of("0123456789", point + 1);
  // For "5.768 %" the point is at 1 and the first character after the digits at 5, so 5 - 1 - 1 =
  // 3 places; for "2,086.65" the digits run to the end, 8 - 5 - 1 = 2 places.
  const auto places = static_cast<int>((digits == std::string::npos ? shown.size() : digits) - point - 1);
  return 0.5 * std::pow(10.0, -places);
}

double numberShown(std::string shown) {
  // std::stod stops at a comma and would read "2,086.65" as 2.
  std::erase(shown, ',');
  return std::stod(shown);
}

TEST(Concordance, NamesEveryFinancialFunctionOfTheStandardOnce) {
  const std::vector<Row> rows = tableRows();
  std::multiset<std::string> listed;
  for (const Row& row : rows) listed.insert(row.function);
  // As sets, the names show one that is missing or unknown but hide a repeated one; the multiset's
  // size shows that, 56 against 55 for a single repeat.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), standardFunctions);
  EXPECT_EQ(listed.size(), standardFunctions.size()) << "a function listed twice";
  for (const Row& row : rows) {
    if (row.command.empty()) {
      EXPECT_NE(row.note, "") << row.function << ": no command, and no word why";
    }
    EXPECT_EQ(row.command.empty(), row.gives.empty()) << row.function << ": a command and what it gives, or neither";
  }
}

TEST(Concordance, EveryRowGivesItsValue) {
  for (const Row& row : tableRows()) {
    if (row.command.empty()) continue;
    SCOPED_TRACE(row.function + ": pvns " + row.command);
    std::vector<std::string> arguments = words(row.command);
    arguments.emplace_back("--format");
    arguments.emplace_back("json");
    const Printed printed = run(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    // A fatal check: the first command that fails ends the test, its row named by the trace.
    ASSERT_EQ(printed.status, exitOk) << printed.err;
    const auto json = nlohmann::ordered_json::parse(printed.out);
    std::vector<std::string> gives = words(row.gives);
    ASSERT_GE(gives.size(), 2u);
    // Stays null if no row has the number asked for, and the check for an object below then fails.
    nlohmann::ordered_json found;
    // Each form is cut down to the value shown: "row 3 interest 5.00" loses three words, "total
    // interest 5.00" two and "interest 5.00" one. The ordered JSON keeps the columns as printed,
    // which finding a row by its first column needs.
    if (gives[0] == "row" && gives.size() >= 4) {
      // The row whose first column, its number, is N.
      for (const auto& r : json["rows"])
        if (r.begin().value()["value"] == std::stod(gives[1])) found = r[gives[2]];
      gives.erase(gives.begin(), gives.begin() + 3);
    } else if (gives[0] == "total") {
      found = json["totals"][gives[1]];
      gives.erase(gives.begin(), gives.begin() + 2);
    } else {
      found = json["results"][gives[0]];
      gives.erase(gives.begin());
    }
    // A result that may have several values is a list, and the table shows its first.
    if (found.is_array() && !found.empty()) found = found.front();
    ASSERT_TRUE(found.is_object()) << row.gives << " is not in\n" << printed.out;
    const std::string shown = gives[0];
    // A string, such as a date, has no rounding and must match exactly.
    if (found["value"].is_string()) {
      EXPECT_EQ(found["value"].get<std::string>(), shown);
      continue;
    }
    const double value = found["value"].get<double>();
    // A value shown as 2,086.65 may lie 0.005 to either side; the tiny relative part lets through
    // one that sits on the edge of rounding.
    EXPECT_NEAR(value, numberShown(shown), halfLastDigit(shown) + 1e-12 * std::fabs(value)) << found.dump();
  }
}

}  // namespace
}  // namespace pvns::cli::concordance_test
