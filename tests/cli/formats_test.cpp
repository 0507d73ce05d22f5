// The three output formats: the text is the screen at its wait, CSV is what a
// CSV reader takes, JSON parses and gives every value twice.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/writer.h"
#include "screen_side.h"
#include "screens/calendar.h"
#include "screens/capital_budgeting.h"
#include "screens/future_value.h"
#include "screens/loan_amortization.h"

namespace pvns::cli::formats_test {
namespace {

// Runs the command line in this process and returns what it wrote to standard output. A wrong
// status is a non-fatal failure that shows the error text, so the caller's own comparisons still
// run on whatever was printed.
std::string printed(std::vector<std::string_view> arguments, int expectedStatus = exitOk) {
  std::string out, err;
  EXPECT_EQ(runCommandLine(arguments, out, err), expectedStatus) << err;
  return out;
}

// Takes text whose every line ends with a line feed, the last one too: "a\n\nb\n" gives "a", ""
// and "b", with no empty entry after the last line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The first list is taken by value, so it can be extended and returned while the caller's own
// stays as it was.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TextFormat, IsTheScreenAtItsWaitFromItsFirstRowThatHoldsAnything) {
  EXPECT_EQ(linesOf(printed({"fv-sum", "1000", "10", "1", "1"})),
            test::rowsOf(test::screenAt(futureValueScreen, "1\r1000\r10\r1\r1\r"), 2, 11));
  // The start is given as 1992-01-01 here and typed as 1/1/1992 on the screen: either spelling of
  // a date must give the same text.
  EXPECT_EQ(linesOf(printed({"days-between", "1992-01-01", "12/25/1992"})),
            test::rowsOf(test::screenAt(calendarScreen, "1\r1/1/1992\r12/25/1992\r"), 2, 16));
}

TEST(TextFormat, KeepsTheCashFlowGridBelowTheResult) {
  // The screen gets one more return after its last flow than there are flows; the command needs
  // nothing in its place.
  EXPECT_EQ(linesOf(printed({"npv", "1000", "3", "10", "500", "400", "300"})),
            test::rowsOf(test::screenAt(capitalBudgetingScreen, "1\r1000\r3\r10\r500\r400\r300\r\r"), 2, 22));
}

// Page one is four rows of heading and 20 years, 24 rows in all. Page two repeats the heading, so
// only its rows 5 to 9 are taken, years 21 to 25.
TEST(TextFormat, ListsBothPagesOfASchedulesYearsUnderOneHeading) {
  const std::string keys = "1\r10000\r25\r10\r";
  const auto firstPage = test::rowsOf(test::screenAt(loanAmortizationScreen, keys, 0), 1, 24);
  const auto secondPage = test::rowsOf(test::screenAt(loanAmortizationScreen, keys, 1), 5, 9);
  const auto lines = linesOf(printed({"loan", "1", "10000", "25", "10"}));
  EXPECT_EQ(lines, joined(firstPage, secondPage));
  // Fatal, because the next check indexes the last line: four of heading and 25 years make 29, and
  // year 25 is at index 28.
  ASSERT_EQ(lines.size(), 4u + 25u);
  EXPECT_EQ(lines[4 + 24].substr(0, 4), "  25");
}

// The edge of the page break: four rows of heading and 20 years fill the 24 rows exactly, so
// nothing may follow from a second page.
TEST(TextFormat, OneLongScheduleIsOnePage) {
  const auto lines = linesOf(printed({"loan", "1", "10000", "20", "10"}));
  EXPECT_EQ(lines, test::rowsOf(test::screenAt(loanAmortizationScreen, "1\r10000\r20\r10\r"), 1, 24));
}

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line
// breaks; every record ends with CR LF.
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
  // Starts with one record of one empty field, so there is always a field to append to.
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Looked for before the closing quote, since both begin alike: inside quotes, two in a row
      // stand for one character, and the second is stepped over.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        records.back().back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        records.back().back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r') {
      // at() throws if the carriage return is the last character, so output cut there fails the
      // test.
      EXPECT_EQ(text.at(i + 1), '\n') << "a record ends with CR LF";
      ++i;
      // Opens the next record with one empty field. After the final line end this one stays empty,
      // which is what the checks below expect before they drop it.
      records.emplace_back(1);
    } else {
      EXPECT_NE(c, '\n') << "a bare line feed";
      records.back().back().push_back(c);
    }
  }
  // An unclosed quote would have swallowed every separator after it into one field.
  EXPECT_FALSE(quoted);
  EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "the last record ends with CR LF";
  records.pop_back();
  return records;
}

// An optional minus, at least one digit, and if there is a point at least one digit after it.
// "-12.50" passes; "", "-", ".5", "1.", "1,000" and "1e3" do not.
bool isPlainNumber(const std::string& text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const std::size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == digits) return false;
  if (at < text.size() && text[at] == '.') {
    // Steps over the point first, so this marks where the decimals must begin.
    const std::size_t decimals = ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == decimals) return false;
  }
  return at == text.size();
}

TEST(CsvFormat, AThirtyYearLoanIsAHeaderThirtyYearlyRecordsAndTheTotal) {
  const auto records = csvRecords(printed({"loan", "2", "200000", "30", "6", "--format", "csv"}));
  // One header, 30 years and the total; fatal because the checks below index up to record 31.
  ASSERT_EQ(records.size(), 32u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"year", "annuity", "interest", "principal", "outstanding"}));
  for (std::size_t y = 1; y <= 30; ++y) {
    ASSERT_EQ(records[y].size(), 5u);
    EXPECT_EQ(records[y][0], std::to_string(y));
    for (const std::string& field : records[y]) EXPECT_TRUE(isPlainNumber(field)) << field;
  }
  EXPECT_EQ(records[1][1], "14453.173");  // the screen's 14,453.173, without its separator
  EXPECT_EQ(records[30][4], "0.000");
  // The totals under their columns; the balance has none.
  ASSERT_EQ(records[31].size(), 5u);
  EXPECT_EQ(records[31][0], "total");
  for (std::size_t c = 1; c <= 3; ++c) EXPECT_TRUE(isPlainNumber(records[31][c])) << records[31][c];
  // The field is empty but still there, so the total has as many fields as the header.
  EXPECT_EQ(records[31][4], "");
}

// Well past the size at which the writer hands its records on: no row lost,
// doubled or cut, and the total last.
TEST(CsvFormat, AWeeklyFortyYearLoanIsEveryPaymentInOrder) {
  const auto records = csvRecords(printed(
      {"amortize", "--principal", "200000", "--rate", "6", "--years", "40", "--per-year", "52", "--format", "csv"}));
  // 40 years of 52 payments are 2080 records, with the header before them and the total after.
  ASSERT_EQ(records.size(), 2082u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"number", "payment", "extra", "interest", "principal", "balance"}));
  for (std::size_t k = 1; k <= 2080; ++k) {
    ASSERT_EQ(records[k].size(), 6u) << k;
    EXPECT_EQ(records[k][0], std::to_string(k));
    for (const std::string& field : records[k]) EXPECT_TRUE(isPlainNumber(field)) << k << ": " << field;
  }
  EXPECT_EQ(records[2080][5], "0.00");
  EXPECT_EQ(records[2081].at(0), "total");
}

TEST(CsvFormat, ASingleResultIsOneRecordRoundedAsTheScreenRounds) {
  // The second figure is the first times 365/360: 20 becomes 20.2777..., which rounds to 20.278.
  EXPECT_EQ(csvRecords(printed({"credit-cost", "1000", "50", "90", "--format", "csv"})),
            (std::vector<std::vector<std::string>>{{"cost_360", "cost_365"}, {"20.000", "20.278"}}));
  // Ties away from zero, as on the screen: 12.6825018... shows 12.683.
  EXPECT_EQ(csvRecords(printed({"apr", "12", "12", "--format", "csv"})).at(1).at(0), "12.683");
}

TEST(CsvFormat, GivesTheDigitsOfAValueTooWideForItsPicture) {
  // The screen marks it with "%" and JSON keeps that text; CSV gives the number.
  EXPECT_EQ(csvRecords(printed({"fv-sum", "999999", "99", "10", "1", "--format", "csv"})).at(1).at(0), "973935872.000");
  EXPECT_NE(printed({"fv-sum", "999999", "99", "10", "1", "--format", "json"})
                .find(R"("future_value":{"value":973935872,"text":"%973,935,872.000"})"),
            std::string::npos);
}

// Blanks and parentheses alone call for no quotes; a comma, a quote or a line break does, and a
// quote inside is doubled.
TEST(CsvFormat, QuotesOnlyFieldsThatNeedIt) {
  EXPECT_EQ(csvField("12.5"), "12.5");
  EXPECT_EQ(csvField("(Accept Proposal)"), "(Accept Proposal)");
  EXPECT_EQ(csvField("1,000"), "\"1,000\"");
  EXPECT_EQ(csvField("say \"no\""), "\"say \"\"no\"\"\"");
  EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
}

// A strict reader of JSON's grammar (RFC 8259) that only says whether the
// whole text is one value.
class JsonReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit JsonReader(std::string_view text) : text_(text) {}
  bool wholeValue() {
    skipBlanks();
    if (!value()) return false;
    skipBlanks();
    // Anything left over refuses the text, which is how "[1] 2" fails after a good first value.
    return at_ == text_.size();
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
  }
  // Skips blanks before looking, so callers may have blanks around brackets, commas and colons.
  // When the character differs only those blanks are consumed.
  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ > start;
  }
  // A leading zero is taken alone: in "01" the 1 stays unread, and the caller then finds text
  // where the value should have ended.
  bool number() {
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return false;
    }
    // Steps over a point only when there is one, and then demands a digit, so "1." is refused.
    if (at_ < text_.size() && text_[at_] == '.' && (++at_, !digits())) return false;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return false;
    }
    return true;
  }
  bool string() {
    if (!take('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') {
      // The cast matters where char is signed: the bytes of a letter such as é would be negative
      // and be refused as control characters.
      if (static_cast<unsigned char>(text_[at_]) < 0x20) return false;
      // Steps over the character after a backslash as well, so an escaped quote does not end the
      // string.
      if (text_[at_] == '\\') ++at_;
      ++at_;
    }
    return take('"');
  }
  // The first character decides the kind. Whatever starts none of the others is tried as a number,
  // which refuses it if it is not one.
  bool value() {
    skipBlanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return members('}', true);
    if (c == '[') return members(']', false);
    if (c == '"') return string();
    if (c == 't') return literal("true");
    if (c == 'f') return literal("false");
    if (c == 'n') return literal("null");
    return number();
  }
  // Reads objects and arrays alike, from their opening bracket; named asks for a string and a
  // colon before each value. The loop wants a value after every comma, so "[1,]" fails while "[]"
  // returns early.
  bool members(char close, bool named) {
    ++at_;
    if (take(close)) return true;
    do {
      if (named && !(string() && take(':'))) return false;
      if (!value()) return false;
    } while (take(','));
    return take(close);
  }

  std::string_view text_;
  // The first character not yet read; it only moves forward, as no choice here needs a second try.
  std::size_t at_ = 0;
};

struct JsonCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::vector<std::string_view> arguments;
  std::vector<std::string> holds;  // texts the JSON must hold
};

// GoogleTest finds this by its name and argument, and shows the case's name in messages instead of
// its raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class JsonFormat : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonFormat, ParsesAndGivesEachValueAsANumberAndAsTheScreensText) {
  std::vector<std::string_view> arguments = GetParam().arguments;
  arguments.push_back("--format=json");
  const std::string json = printed(arguments);
  // The grammar is checked apart from the texts below, since a plain search would find them in
  // broken JSON too.
  EXPECT_TRUE(JsonReader(json).wholeValue()) << json;
  for (const std::string& text : GetParam().holds)
    EXPECT_NE(json.find(text), std::string::npos) << text << "\n" << json;
}

// The texts are matched character for character, blanks included: inputs have one after the colon,
// values and their texts have none. The verdict's raw string needs its own delimiter because it
// contains a parenthesis followed by a quote. The 359 days run from day 1 to day 360 of a leap
// year.
const std::vector<JsonCase> jsonCases = {
    {"FvSum",
     {"fv-sum", "1000", "10", "1", "1"},
     {R"("command": "fv-sum")", R"("inputs": {"principal": 1000, "rate": 10, "years": 1, "compounds_per_year": 1})",
      R"("future_value":{"value":1100,"text":"1,100.000"})"}},
    {"LoanWithTotals",
     {"loan", "2", "200000", "30", "6"},
     {R"("inputs": {"per_year": 2, "principal": 200000, "years": 30, "rate": 6})", R"("rows": [)",
      R"("totals": {"annuity":)", R"("payment":{"value":7226.5864,"text":"7,226.59"})"}},
    {"LoanNamedMonthly",
     {"loan", "--per-year", "12", "--principal", "150000", "--years", "15", "--rate", "6.5"},
     {R"("per_year": 12)", R"("text":"1,306.66")"}},
    {"NotesOfAdjustments",
     {"loan", "1", "10000", "55", "0"},
     {R"({"field": "years", "note": "55 taken as 40"})", R"({"field": "rate", "note": "0 taken as 1"})"}},
    {"AVerdict",
     {"npv", "1000", "3", "10", "400", "400", "400"},
     {R"x("accepted":{"value":false,"text":"(Reject Proposal)"})x", R"("flow": [400, 400, 400])"}},
    {"DepreciationWithItsTotal",
     {"depreciation", "1000", "100", "5", "2"},
     {R"("method":{"value":"Declining-Balance","text":"Declining-Balance"})",
      R"("totals": {"depreciation":{"value":900,"text":"900.00"}})"}},
    {"ADate", {"date-offset", "1/1/1992", "30"}, {R"("date":{"value":"1992-01-31","text":"1/31/1992"})"}},
    {"DatesAsIso8601",
     {"days-between", "1/1/1992", "12/25/1992"},
     {R"("start": "1992-01-01")", R"("end": "1992-12-25")", R"("days":{"value":359,"text":"359"})"}},
};

INSTANTIATE_TEST_SUITE_P(Calculators, JsonFormat, testing::ValuesIn(jsonCases),
                         [](const testing::TestParamInfo<JsonCase>& param) { return param.param.name; });

// Tests the reader itself, as one that took everything would make the check of each case above
// mean nothing.
TEST(JsonFormat, TheReaderRefusesWhatIsNotJson) {
  for (std::string_view bad : {"{", "{\"a\":}", "[1,]", "{\"a\":1,}", "01", "1.", "{a:1}", "\"x", "[1] 2"})
    EXPECT_FALSE(JsonReader(bad).wholeValue()) << bad;
  EXPECT_TRUE(JsonReader(R"({"a": [1, -2.5e3, true, null, "x\"y"], "b": {}})").wholeValue());
}

TEST(JsonFormat, EscapesQuotesBackslashesAndControlCharacters) {
  // The quote and the backslash get a backslash before them, a control character its four hex
  // digits.
  EXPECT_EQ(jsonString("a\"b\\c\x01"), R"("a\"b\\c\u0001")");
  // One set of escapes serves every writer, a batch's records among them.
  EXPECT_EQ(jsonString("\x1b[2J\x7f\t\xc3\xa9"), R"("\u001b[2J\u007f\u0009é")");
  // Both functions append to what is there and add no separator, so the brace, the JSON string and
  // the CSV field stand side by side.
  std::string record = "{";
  appendJsonString(record, "x\ny");
  appendCsvField(record, "1,5");
  EXPECT_EQ(record, R"({"x\u000ay""1,5")");
}

}  // namespace
}  // namespace pvns::cli::formats_test
