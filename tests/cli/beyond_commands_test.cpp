// The calculators the classic screens lack, as a script meets them: what they
// print in each format, their exit status and what they say on stderr.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "command_line_run.h"

namespace pvns::cli::beyond_commands_test {
namespace {

// A JSON syntax check, enough to tell that a reader takes the output.
class JsonReader {
 public:
  // The reader holds a view, not a copy, so the string given must outlive it. The tests pass a
  // named `Printed` member and finish with the reader within the same expression.
  explicit JsonReader(std::string_view text) : text_(text) {}
  // The comma operator skips trailing blanks before the end is compared, so `{} ` passes and `{}
  // x` fails. The position is not reset: a reader serves one call, and a second would start where
  // the first stopped.
  bool wholeValue() { return value() && (blanks(), at_ == text_.size()); }

 private:
  void blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Skips blanks, then moves past `c` if it is there. On a mismatch the character stays unread,
  // which lets `list` ask for the closing sign first and then read a member at the same place.
  bool take(char c) {
    blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  // A backslash steps over two characters, so an escaped quote does not end the string. If the
  // text ends right after a backslash, `at_` lands one past the end, which is why the bounds
  // checks use `<` and not `!=`.
  bool string() {
    if (!take('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
    // True if the loop stopped at a closing quote, which the increment then consumes. For an
    // unclosed `"a` the loop stops at 2, the size, and the answer is false; `at_` is then past the
    // end, but a false result ends the whole reading.
    return at_++ < text_.size();
  }
  // Reads a sign, digits, and an optional fraction and exponent. `inf`, `-inf` and `-nan` fail for
  // want of a digit, so a result that is no number cannot pass as JSON.
  bool number() {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    // Consumes a run of digits and tells whether there was at least one; the integer part, the
    // fraction and the exponent each need one.
    const auto digits = [&] {
      const std::size_t first = at_;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
      return at_ > first;
    };
    if (!digits()) return false;
    // The point is consumed before digits are demanded, so `1.` fails while `-1199.10` is read as
    // the sign, `1199`, the point and `10`.
    if (at_ < text_.size() && text_[at_] == '.' && (++at_, !digits())) return false;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return false;
    }
    return at_ > start;
  }
  // `substr` shortens to what is left, so a text ending in `tru` compares unequal instead of being
  // read past its end. `at_` must not be beyond the size, where `substr` throws; `value` has
  // checked that before it calls. Letters after the word, as in `truex`, fail in the caller, which
  // expects a comma, a closing sign or the end.
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  // Reads objects and arrays alike; `member` reads one element and leaves `at_` behind it. After a
  // comma another member is required, so `[1,]` fails: `value` meets the `]` and finds no digit
  // there.
  template <typename Member>
  bool list(char open, char close, Member member) {
    if (!take(open)) return false;
    // An empty list has to be accepted here, since the loop below demands at least one member.
    if (take(close)) return true;
    do {
      if (!member()) return false;
    } while (take(','));
    return take(close);
  }
  // Chooses by the first character that is not blank, and calls itself through `list` for what is
  // nested. The end check comes first because the switch reads `text_[at_]`.
  bool value() {
    blanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      // A member is a key, a colon and a value, joined by `&&` so that reading stops at the first
      // part that fails.
      case '{': return list('{', '}', [&] { return string() && take(':') && value(); });
      case '[': return list('[', ']', [&] { return value(); });
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      // A character that starts nothing else is left to `number`, which refuses it unless it is a
      // digit or a minus followed by one.
      default: return number();
    }
  }
  std::string_view text_;
  // The next character to read, and the one thing the reading methods share and change.
  std::size_t at_ = 0;
};

// One row of the table below. The views in `arguments` point at string literals, which live as
// long as the program; a view of a temporary string would dangle by the time the test runs.
struct Example {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters and
  // digits.
  std::string name;
  std::vector<std::string_view> arguments;
  std::string textLine;  // a line of the text format
  // Searched for as a substring. A fragment that stops within a number, as `-1199.1010503`, leaves
  // the digits after it open; one that goes on to `"text"` fixes the value exactly.
  std::string json;      // part of the JSON
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Example`. Without it a failure would show the bytes of the structure.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class Examples : public testing::TestWithParam<Example> {};

// Runs the same arguments once for each of three formats. The figure is compared in text and JSON;
// for CSV the status and the line ending are checked here, and the contents in tests of their own
// further down.
TEST_P(Examples, PrintTheirFigureAsTextAndAsJson) {
  const Example& e = GetParam();
  const Printed text = run(e.arguments);
  EXPECT_EQ(text.status, exitOk) << text.err;
  // A successful run must leave stderr empty, so a command that succeeds with a note, as the
  // savings below zero do, does not belong in this table.
  EXPECT_EQ(text.err, "");
  EXPECT_TRUE(hasLine(text.out, e.textLine)) << text.out;
  const Printed json = run(with(e.arguments, "json"));
  EXPECT_EQ(json.status, exitOk) << json.err;
  EXPECT_NE(json.out.find(e.json), std::string::npos) << json.out;
  // The fragment could be present in output broken elsewhere, hence the reading of the whole text
  // as one JSON value.
  EXPECT_TRUE(JsonReader(json.out).wholeValue()) << json.out;
  const Printed csv = run(with(e.arguments, "csv"));
  EXPECT_EQ(csv.status, exitOk) << csv.err;
  EXPECT_TRUE(csv.out.ends_with("\r\n")) << csv.out;
}

const std::vector<Example> examples = {
    {"TvmPayment",
     {"tvm", "--solve", "pmt", "--pv", "200000", "--rate", "6", "--n", "360", "--per-year", "12"},
     "pmt    : -1,199.10",
     R"("pmt":{"value":-1199.1010503)"},
    {"TvmNumberOfPayments",
     {"tvm", "--solve", "n", "--pv", "200000", "--rate", "6", "--pmt", "-1500", "--per-year", "12"},
     "n      : 220.2713",
     R"("n":{"value":220.2713)"},
    {"TvmRate",
     {"tvm", "--solve", "rate", "--pv", "10000", "--pmt", "-300", "--n", "36", "--per-year", "12"},
     "rate   : 5.0648 %",
     R"("rate":{"value":5.0648)"},
    {"TvmFutureValueAtTheStart",
     {"tvm", "--pmt", "-100", "--rate", "5", "--n", "10", "--pv", "0", "--begin"},
     "fv     : 1,320.68",
     R"("fv":{"value":1320.6787)"},
    {"TvmTheOneLeftOut",
     {"tvm", "--pv=200000", "--rate=6", "--n=360", "--per-year=12", "--fv=0"},
     "solved : pmt",
     R"("solved":{"value":"pmt","text":"pmt"})"},
    {"Irr", {"irr", "-10000", "3000", "4200", "6800"}, "irr : 16.3406 %", R"("irr":[{"value":16.3405)"},
    {"IrrWithTwoRates",
     {"irr", "-100", "230", "-132"},
     "irr : 20.0000 %",
     R"({"irr":[{"value":10,"text":"10.0000 %"},{"value":20,"text":"20.0000 %"}]})"},
    {"IrrAnnual",
     {"irr", "-10000", "3000", "4200", "6800", "--per-year", "4"},
     "annual rate : 65.3622 %",
     R"("annual_rate":[{"value":65.3622)"},
    {"Mirr",
     {"mirr", "-10000", "3000", "4200", "6800", "--finance-rate", "10", "--reinvest-rate", "12"},
     "mirr : 15.1471 %",
     R"("mirr":{"value":15.1471)"},
    {"BondYield",
     {"bond-yield", "--price", "950", "--coupon", "8", "--years", "10", "--per-year", "2"},
     "yield : 8.7608 %",
     R"("yield":{"value":8.7608)"},
    {"Days360", {"days-360", "1/15/2024", "7/15/2024"}, "days : 180", R"("days":{"value":180,)"},
    {"Days360ToTheLastOfAMonth", {"days-360", "2/28/2023", "3/31/2023"}, "days : 31", R"("days":{"value":31,)"},
    {"Days360FromTheLastOfAMonth",
     {"days-360", "2024-01-31", "2024-03-01"},
     "days : 31",
     R"("inputs": {"start": "2024-01-31", "end": "2024-03-01", "method": "us"})"},
    {"DecliningBalance",
     {"depreciation-db", "--cost", "10000", "--salvage", "0", "--life", "5", "--factor", "2"},
     "   4      1,080.00     8,920.00    1,080.00      straight line",
     R"({"year":{"value":5,"text":"5"},"depreciation":{"value":1080,"text":"1,080.00"},)"
     R"("accumulated":{"value":10000,"text":"10,000.00"},"book_value":{"value":0,"text":"0.00"},)"
     R"("method":{"value":"straight line","text":"straight line"}})"},
    {"AmortizeARange",
     {"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--from", "1", "--to", "12"},
     "total interest  : 11,933.19",
     R"("totals": {"payment":{"value":14389.2,"text":"14,389.20"},"extra":{"value":0,"text":"0.00"},)"
     R"("interest":{"value":11933.19,"text":"11,933.19"},)"
     R"("principal":{"value":2456.01,"text":"2,456.01"},"balance":{"value":197543.99,"text":"197,543.99"}})"},
    {"AmortizeExact",
     {"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--to", "1", "--exact"},
     "payment         : 1,199.101050",
     R"("payment":{"value":1199.1010503)"},
    // Half cents on the exact decimal value: 5,000 x 1.4635 % is 73.175.
    {"AmortizeAHalfCent",
     {"amortize", "--principal", "5000", "--rate", "2.927", "--years", "12", "--per-year", "2", "--to", "1"},
     "     1   248.56   0.00     73.18     175.38  4,824.62",
     R"("interest":{"value":73.18,"text":"73.18"},"principal":{"value":175.38,"text":"175.38"},)"
     R"("balance":{"value":4824.62,"text":"4,824.62"})"},
    {"AmortizeAHalfCentLater",
     {"amortize", "--principal", "300000", "--rate", "6.25", "--years", "20", "--from", "12", "--to", "12"},
     "    12  2,192.78   0.00  1,525.44     667.34  292,216.18",
     R"("interest":{"value":1525.44,"text":"1,525.44"})"},
    {"DecliningBalanceAHalfCent",
     {"depreciation-db", "--cost", "1000.01", "--salvage", "0", "--life", "4"},
     "   1        500.01       500.01      500.00  declining balance",
     R"("depreciation":{"value":500.01,"text":"500.01"})"},
    {"AmortizeAnExtraEveryMonth",
     {"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--extra", "200"},
     "interest saved   : 79,800.86",
     R"("payments":{"value":252,"text":"252"},"last_payment":{"value":702.08,"text":"702.08"},)"
     R"("interest":{"value":151876.18,"text":"151,876.18"},"payments_without":{"value":360,"text":"360"},)"
     R"("interest_without":{"value":231677.04,"text":"231,677.04"},"payments_saved":{"value":108,"text":"108"},)"
     R"("interest_saved":{"value":79800.86,"text":"79,800.86"})"},
    {"AmortizeALump",
     {"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--lump", "12:10000"},
     "last payment     : 517.98",
     R"("payments":{"value":318,"text":"318"},"last_payment":{"value":517.98,"text":"517.98"},)"
     R"("interest":{"value":190632.68,"text":"190,632.68"})"},
    {"AmortizeAnExtraFromLater",
     {"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--extra", "100", "--extra-from", "61"},
     "interest         : 200,094.62",
     R"("payments":{"value":313,"text":"313"},"last_payment":{"value":775.42,"text":"775.42"},)"
     R"("interest":{"value":200094.62,"text":"200,094.62"})"},
    {"AmortizeEqualPrincipal",
     {"amortize", "--principal", "8000000", "--rate", "10", "--years", "3", "--equal-principal", "--from", "2", "--to",
      "2"},
     "     2  287,037.03   0.00  64,814.81  222,222.22  7,555,555.56",
     R"("interest":{"value":64814.81,"text":"64,814.81"})"},
    {"AmortizeOnesOwnPayment",
     {"amortize", "--principal", "200000", "--rate", "6", "--payment", "1500"},
     "payments        : 221",
     R"("payment":{"value":1500,"text":"1,500.00"},"payments":{"value":221,"text":"221"}})"},
    {"IrrWhereTheNpvOnlyTouchesZero", {"irr", "-100", "200", "-100"}, "irr : 0.0000 %", R"("irr":[{"value":0,)"},
    {"IrrTwoRatesAThousandthOfAPointApart",
     {"irr", "-1000000", "2200010", "-1210011"},
     "irr : 10.0010 %",
     R"({"irr":[{"value":10,"text":"10.0000 %"},{"value":10.001,"text":"10.0010 %"}]})"},
};

// The lambda names each test after its row instead of its index, so a single row can be picked
// with a filter and keeps its name when rows are added before it.
INSTANTIATE_TEST_SUITE_P(Beyond, Examples, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<Example>& param) { return param.param.name; });

// Fixes what a search for one line cannot: the order of the lines, the aligned colons, and that
// `--fv`, not given here, is shown as the 0 it counted as.
TEST(BeyondCommands, TheWholeTextOfASolvedTvm) {
  const Printed r = run({"tvm", "--solve", "pmt", "--pv", "200000", "--rate", "6", "--n", "360", "--per-year", "12"});
  EXPECT_EQ(r.out,
            "n      : 360\n"
            "rate   : 6.0000 %\n"
            "pv     : 200,000.00\n"
            "pmt    : -1,199.10\n"
            "fv     : 0.00\n"
            "solved : pmt\n");
}

// The number of the result `key` in the JSON, as printed.
std::string jsonMember(const std::string& json, const std::string& key) {
  // The quotes around the key and the `{"value":` after it keep a short key such as `n` from
  // matching inside another name or an echoed input.
  const std::string opening = "\"" + key + "\":{\"value\":";
  const std::size_t at = json.find(opening);
  // An empty string stands for a key not found. Callers should check the status or the string
  // first, because `std::stod` throws on an empty one.
  if (at == std::string::npos) return "";
  const std::size_t start = at + opening.size();
  // The number ends at the comma before `"text"` or at the closing brace. Were neither found, the
  // count would be huge and `substr` would stop at the end of the text.
  return json.substr(start, json.find_first_of(",}", start) - start);
}

// JSON numbers carry every digit: a value solved, given back as an input,
// solves the next value to what it was.
TEST(BeyondCommands, TvmValuesFromJsonSolveBackToTheInputs) {
  struct Case {
    std::vector<std::string_view> known;  // all but pmt
    // The option's name without its dashes: it serves as the value of `--solve`, as the JSON key,
    // and with `--` put before it as the option to leave out.
    std::string_view solvedBack;
    std::string_view expected;
  };
  // The third case has a future value and payments at the start of the period, so the way back is
  // tried with a flag among the options too.
  const Case cases[] = {
      {{"--n", "360", "--rate", "6", "--pv", "200000", "--per-year", "12"}, "n", "360"},
      {{"--n", "360", "--rate", "6", "--pv", "200000", "--per-year", "12"}, "rate", "6"},
      {{"--n", "10", "--rate", "5", "--pv", "-1000", "--fv", "5000", "--begin"}, "n", "10"},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> first{"tvm", "--solve", "pmt", "--format", "json"};
    first.insert(first.end(), c.known.begin(), c.known.end());
    // Has to be a named string that lives until the second run, because `back` keeps a view of it.
    const std::string pmt = jsonMember(run(first).out, "pmt");
    ASSERT_FALSE(pmt.empty());
    std::vector<std::string_view> back{"tvm", "--solve", c.solvedBack, "--pmt", pmt, "--format", "json"};
    for (std::size_t k = 0; k < c.known.size(); ++k) {
      // Leaves out the value to be solved, as tvm refuses an option that is both given and named
      // by `--solve`. The extra increment skips its number: for `n`, `k` goes from `--n` to `360`,
      // and the loop moves on to `--rate`. A flag without a value, as `--begin`, is copied by the
      // other branch.
      if (c.known[k] == "--" + std::string(c.solvedBack)) {
        ++k;
      } else {
        back.push_back(c.known[k]);
      }
    }
    const Printed r = run(back);
    ASSERT_EQ(r.status, exitOk) << r.err;
    // The tolerance is far below what rounding to cents would cause: 1199.10 in place of
    // 1199.10105 moves `n` by almost a thousandth.
    EXPECT_NEAR(std::stod(jsonMember(r.out, std::string(c.solvedBack))), std::stod(std::string(c.expected)), 1e-8)
        << r.out;
  }
}

TEST(BeyondCommands, SchedulesAsCsvHaveAHeaderAndARecordARow) {
  // No `--factor` is given, and 4,000 of 10,000 in the first year is twice the straight-line
  // fifth, so the factor defaults to 2. Amounts carry no thousands separators, which would split a
  // field, and the total record leaves blank the columns that have no sum.
  const Printed db = run({"depreciation-db", "--cost", "10000", "--salvage", "0", "--life", "5", "--format", "csv"});
  EXPECT_EQ(db.out,
            "year,depreciation,accumulated,book_value,method\r\n"
            "1,4000.00,4000.00,6000.00,declining balance\r\n"
            "2,2400.00,6400.00,3600.00,declining balance\r\n"
            "3,1440.00,7840.00,2160.00,declining balance\r\n"
            "4,1080.00,8920.00,1080.00,straight line\r\n"
            "5,1080.00,10000.00,0.00,straight line\r\n"
            "total,10000.00,,,\r\n");
  const Printed loan = run({"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--format", "csv"});
  // A header, 360 payments and the total record make 362 lines.
  EXPECT_EQ(std::count(loan.out.begin(), loan.out.end(), '\n'), 362);
  // Half a percent of 200,000 is 1,000.00 of interest, which leaves 199.10 of the payment for the
  // principal.
  EXPECT_TRUE(loan.out.starts_with(
      "number,payment,extra,interest,principal,balance\r\n1,1199.10,0.00,1000.00,199.10,199800.90\r\n"));
  // The last record is the total, and its balance field holds what is still owed after the last
  // payment, here nothing.
  EXPECT_TRUE(loan.out.ends_with(",0.00\r\n")) << loan.out.substr(loan.out.size() - 80);
}

// One record whatever the number of rates: its field lists them all, as a
// batch's CSV does and as a repeated input is given.
TEST(BeyondCommands, TwoRatesListedInOneFieldSeparatedByABlank) {
  // The rates are in ascending order, and the list needs no quotes as it holds no comma.
  EXPECT_EQ(run({"irr", "-100", "230", "-132", "--format", "csv"}).out, "irr\r\n10.0000 20.0000\r\n");
  // With two periods a year each annual rate is twice the periodic one, listed in the same order:
  // 10 gives 20, and 20 gives 40.
  EXPECT_EQ(run({"irr", "-100", "230", "-132", "--per-year", "2", "--format", "csv"}).out,
            "irr,annual_rate\r\n10.0000 20.0000,20.0000 40.0000\r\n");
}

// The flows as typed, 17 digits each: their NPV is 0 at four rates, though
// their binary64 images give others.
TEST(BeyondCommands, TheRatesAreThoseOfTheDigitsTyped) {
  // `--format` has to come before the `--`, since what follows that is taken as flows, the
  // negative ones included.
  EXPECT_EQ(run({"irr",
                 "--format",
                 "csv",
                 "--",
                 "1",
                 "-41",
                 "795.14999999999998",
                 "-9698.5499999999993",
                 "83434.194600000003",
                 "-538097.52179999999",
                 "2699374.24663",
                 "-10785163.95827",
                 "34854716.831133813",
                 "-92003765.74056524",
                 "199435933.28963029",
                 "-355624348.71851778",
                 "520696775.77202535",
                 "-622573576.98480165",
                 "601897403.67520225",
                 "-463257462.460917",
                 "277182715.44160813",
                 "-124251095.85739744",
                 "39253368.569827907",
                 "-7792233.1273515923",
                 "730965.77329197282"})
                .out,
            "irr\r\n9.9999 20.0027 29.9754 39.9931\r\n");
}

// A schedule's CSV is its rows; its results, what paying early saves
// included, are csv-results, as text and JSON give them.
TEST(BeyondCommands, ASchedulesResultsAreOneCsvRecordApart) {
  // Shared by both runs, so that the CSV record and the text describe the same loan.
  const std::vector<std::string_view> amortize{"amortize", "--principal", "200000",  "--rate", "6",
                                               "--years",  "30",          "--extra", "200"};
  const Printed csv = run(with(amortize, "csv-results"));
  ASSERT_EQ(csv.status, exitOk) << csv.err;
  const auto records = lines(csv.out, "\r\n");
  ASSERT_EQ(records.size(), 2u) << csv.out;
  EXPECT_EQ(records[0],
            "payment,payments,last_payment,interest,payments_without,interest_without,payments_saved,interest_saved");
  const Printed text = run(amortize);
  // The comma added at the end closes the last field, as a line ending closes the last line of the
  // texts `lines` splits elsewhere.
  const auto header = lines(records[0] + ",", ",");
  const auto fields = lines(records[1] + ",", ",");
  // An assertion and not an expectation, because the loop indexes `fields` by the header's size.
  ASSERT_EQ(fields.size(), header.size());
  for (std::size_t k = 0; k < header.size(); ++k) {
    std::string shown = fields[k];
    // Turns `79800.86` into `79,800.86` by inserting before the last six characters, three digits
    // and the cents. Six characters or fewer, as `702.08` or the count `252`, stay as they are.
    // One comma is enough below a million, so a larger loan here would need more.
    if (shown.size() > 6) shown.insert(shown.size() - 6, ",");  // the text's thousands separator
    std::string label = header[k];
    // The CSV's `interest_saved` is `interest saved` in the text.
    std::replace(label.begin(), label.end(), '_', ' ');
    EXPECT_NE(text.out.find(label), std::string::npos) << label;
    // The colon before and the line end after make the figure match whole, so that `252` is not
    // found within a longer number.
    EXPECT_NE(text.out.find(" : " + shown + "\n"), std::string::npos) << label << " " << shown << "\n" << text.out;
  }
  // A classic command takes the same format. Its total, 11523.81, is a cent less than twice the
  // payment shown, 11523.82, so it is not the sum of rounded payments.
  const Printed loan = run({"loan", "1", "10000", "2", "10", "--format", "csv-results"});
  EXPECT_EQ(loan.out, "apr,payment,total_payments,principal,rate,years\r\n10.471,5761.91,11523.81,10000,10.000,2\r\n");
}

TEST(BeyondCommands, PayingEarlyAddsAnExtraColumnAndTheTotalRecordSumsIt) {
  const Printed r = run({"amortize", "--principal", "200000", "--rate", "6", "--years", "30", "--lump", "12:10000",
                         "--from", "11", "--to", "12", "--format", "csv"});
  // In row 12 the principal includes the lump: 1199.10 - 988.77 + 10000.00 = 10210.33. The total
  // record sums the rows shown, 11 and 12, and not the whole loan; its balance is that of the last
  // row, not a sum.
  EXPECT_EQ(r.out,
            "number,payment,extra,interest,principal,balance\r\n"
            "11,1199.10,0.00,989.82,209.28,197754.32\r\n"
            "12,1199.10,10000.00,988.77,10210.33,187543.99\r\n"
            "total,2398.20,10000.00,1978.59,10419.61,187543.99\r\n");
}

// 300 a month against the term's 443.21, with 5,000 at payment 23: 185.45 more
// interest than the term's schedule (worked out in gnumeric), said in a note.
TEST(BeyondCommands, SavingsBelowZeroComeWithANote) {
  // `--to 1` keeps the schedule to one row; the results still cover the loan to its last payment.
  const Printed r = run({"amortize", "--principal", "10000", "--rate", "6", "--years", "2", "--payment", "300",
                         "--lump", "23:5000", "--to", "1"});
  ASSERT_EQ(r.status, exitOk) << r.err;
  EXPECT_NE(r.out.find("interest saved   : -185.45\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("last payment     : 4,222.39\n"), std::string::npos) << r.out;
  // The note goes to stderr while the status stays `exitOk`, so a script reading stdout gets the
  // figures alone.
  EXPECT_EQ(r.err,
            "pvns: amortize: note: payment 300 pays less a period than the term's own payment: the saved figures "
            "below 0 are what it costs beyond the term's schedule\n");
}

TEST(BeyondCommands, ListShowsThemBesideTheOthers) {
  const Printed r = run({"list"});
  // The line break before and the blank after tie the name to the start of a line; otherwise `irr`
  // would be found inside `mirr`.
  for (const std::string name : {"tvm", "irr", "mirr", "bond-yield", "days-360", "depreciation-db", "amortize"})
    EXPECT_NE(r.out.find("\n" + name + " "), std::string::npos) << name << "\n" << r.out;
  EXPECT_NE(r.out.find("fv-sum "), std::string::npos);
}

TEST(BeyondCommands, HelpSaysTheyComputeInBinary64AndRoundMoneyToCents) {
  for (const std::string_view name : {"tvm", "irr", "mirr", "bond-yield", "days-360", "depreciation-db", "amortize"}) {
    const Printed r = run({name, "--help"});
    EXPECT_EQ(r.status, exitOk) << name;
    EXPECT_TRUE(r.out.starts_with("Usage: pvns " + std::string(name) + " ")) << r.out;
    // The help text is wrapped, so a phrase may run over a line end. Blanks in place of the line
    // breaks let it be found wherever it was broken.
    std::string prose = r.out;
    std::replace(prose.begin(), prose.end(), '\n', ' ');
    EXPECT_NE(prose.find("Computes in binary64"), std::string::npos) << name;
    EXPECT_NE(prose.find("rounds money to cents, ties away from zero"), std::string::npos) << name;
    const auto helpLines = lines(r.out);
    // Holds the help to 80 characters a line, counted in bytes, so it fits a terminal of the usual
    // width.
    const bool narrow =
        std::all_of(helpLines.begin(), helpLines.end(), [](const std::string& line) { return line.size() <= 80; });
    EXPECT_TRUE(narrow) << r.out;
    EXPECT_NE(r.out.find("Example"), std::string::npos) << name;
    EXPECT_EQ(run({name, "-h"}).out, r.out);
  }
  EXPECT_NE(run({"tvm", "--help"}).out.find("--begin"), std::string::npos);
}

class BeyondMistakes : public testing::TestWithParam<Mistake> {};

// Compares the first line of stderr in full. Stdout must stay empty, so a script never takes part
// of an output for a result.
TEST_P(BeyondMistakes, AreNamedOnStderrWithTheirStatus) {
  const Mistake& m = GetParam();
  const Printed r = run(m.arguments);
  EXPECT_EQ(r.status, m.status);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), m.err);
  EXPECT_EQ(r.out, "");
  // A usage error also points to the help; a refused calculation is not held to that here.
  if (m.status == exitUsage) {
    EXPECT_NE(r.err.find("--help' for more information"), std::string::npos);
  }
}

// `exitUsage` is mostly for a command line that cannot be understood, as `12a`, and `exitRefused`
// for one that is understood but has no answer, as `1e999`. Interest on 200,000 at 6 % is 1,000 in
// the first month, so a payment of 1,000 would never end the loan. The flows 1, 0, -4, 0, 4 make
// the square of 1 - 2/(1+r)^2, which touches 0 without crossing it where 1+r is the root of 2, an
// irrational number: hence the 41.421356 % in the message.
const std::vector<Mistake> mistakes = {
    {"TvmTwoUnknowns",
     {"tvm", "--pv", "200000", "--rate", "6", "--n", "360"},
     exitUsage,
     "pvns: tvm: 2 unknowns (--pmt, --fv): leave out only one, or name it with --solve and the others count as 0"},
    {"TvmNothingUnknown",
     {"tvm", "--n", "1", "--rate", "1", "--pv", "1", "--pmt", "1", "--fv", "1"},
     exitUsage,
     "pvns: tvm: nothing to solve: leave one of --n, --rate, --pv, --pmt and --fv out, or name it with --solve"},
    {"TvmSolveForAGivenValue",
     {"tvm", "--solve", "pmt", "--pmt", "5"},
     exitUsage,
     "pvns: tvm: --pmt is given, but --solve pmt makes it the unknown"},
    {"TvmSolveForNothingKnown",
     {"tvm", "--solve", "x"},
     exitUsage,
     "pvns: tvm: solve 'x' is not one of n, rate, pv, pmt, fv"},
    {"TvmNoSolution",
     {"tvm", "--solve", "n", "--pv", "1000", "--fv", "2000", "--rate", "5"},
     exitRefused,
     "pvns: tvm: no solution: pv and fv have the same sign and pmt is 0"},
    {"TvmRefusedRate",
     {"tvm", "--solve", "pmt", "--pv", "1000", "--rate", "-100", "--n", "2"},
     exitRefused,
     "pvns: tvm: rate -100 is -100 % or less a compounding period"},
    {"TvmValuesInOrder", {"tvm", "360"}, exitUsage, "pvns: tvm: unexpected value '360'; the inputs are given by name"},
    {"TvmNotANumber", {"tvm", "--solve", "pmt", "--pv", "12a"}, exitUsage, "pvns: tvm: pv '12a' is not a number"},
    {"TvmBeyondTheRange",
     {"tvm", "--solve", "pmt", "--pv", "1e999"},
     exitRefused,
     "pvns: tvm: pv '1e999' is beyond the range of numbers"},
    {"TvmFlagWithAValue", {"tvm", "--begin=yes"}, exitUsage, "pvns: tvm: option '--begin' takes no value"},
    {"TvmOptionWithoutValue", {"tvm", "--pv"}, exitUsage, "pvns: tvm: option '--pv' requires a value"},
    {"TvmRepeated", {"tvm", "--pv", "1", "--pv", "2"}, exitUsage, "pvns: tvm: --pv is given more than once"},
    {"TvmUnknownOption", {"tvm", "--pvv", "1"}, exitUsage, "pvns: tvm: unrecognized option '--pvv'"},
    {"IrrNoSignChange", {"irr", "100", "200"}, exitRefused, "pvns: irr: no solution: the cash flows never change sign"},
    {"IrrNoFlows", {"irr"}, exitUsage, "pvns: irr: needs at least 1 --flow; 0 given"},
    {"IrrFlowNotANumber", {"irr", "-100", "x"}, exitUsage, "pvns: irr: flow 'x' is not a number"},
    {"IrrNoPeriods", {"irr", "-100", "110", "--per-year", "0"}, exitRefused, "pvns: irr: per-year 0 is not above 0"},
    {"MirrWithoutARate",
     {"mirr", "-100", "110", "--finance-rate", "5"},
     exitUsage,
     "pvns: mirr: missing --reinvest-rate"},
    {"BondFreeOfCharge",
     {"bond-yield", "--price", "0", "--coupon", "8", "--years", "10", "--per-year", "2"},
     exitRefused,
     "pvns: bond-yield: price 0 is not above 0"},
    {"BondWithoutCoupons", {"bond-yield", "--price", "950"}, exitUsage, "pvns: bond-yield: missing --coupon"},
    {"Days360OneDate", {"days-360", "1/1/2024"}, exitUsage, "pvns: days-360: missing --end"},
    {"Days360ThreeDates",
     {"days-360", "1/1/2024", "1/2/2024", "1/3/2024"},
     exitUsage,
     "pvns: days-360: 3 values given; it takes 2"},
    {"Days360NoSuchDay",
     {"days-360", "2/30/2024", "3/1/2024"},
     exitUsage,
     "pvns: days-360: start '2/30/2024' is no such day"},
    {"Days360IsoDayBefore1900",
     {"days-360", "2024-01-01", "1899-12-31"},
     exitRefused,
     "pvns: days-360: end '1899-12-31' is outside the dates known, 1900-01-01 to 9999-12-31"},
    {"DepreciationBelowSalvage",
     {"depreciation-db", "--cost", "100", "--salvage", "200", "--life", "5"},
     exitRefused,
     "pvns: depreciation-db: salvage 200 is above the cost 100"},
    {"AmortizeBackwards",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--from", "5", "--to", "4"},
     exitRefused,
     "pvns: amortize: to 4 is before from, 5"},
    {"AmortizePastTheEnd",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--to", "13"},
     exitRefused,
     "pvns: amortize: to 13 is after the last payment, 12"},
    {"AmortizePartOfAPayment",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--from", "1.5"},
     exitRefused,
     "pvns: amortize: from 1.5 is not a whole number"},
    {"AmortizeEqualPrincipalPaidEarly",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--equal-principal", "--lump", "3:100"},
     exitUsage,
     "pvns: amortize: --equal-principal repays the same principal every period: no --extra, --lump or --payment"},
    {"AmortizePaymentOutlastsTheTerm",
     {"amortize", "--principal", "10000", "--rate", "6", "--years", "2", "--payment", "100"},
     exitRefused,
     "pvns: amortize: payment 100 does not repay the loan within the term's 24 payments (the term's own payment is "
     "443.21): --years and --payment conflict; leave --years out to pay until the balance is 0"},
    {"AmortizeNoRate",
     {"amortize", "--principal", "1000", "--years", "1"},
     exitUsage,
     "pvns: amortize: missing --rate"},
    {"AmortizeNoTerm",
     {"amortize", "--principal", "1000", "--rate", "6"},
     exitUsage,
     "pvns: amortize: missing --years (or --payment, a payment of one's own)"},
    {"AmortizeOnlyTheInterest",
     {"amortize", "--principal", "200000", "--rate", "6", "--payment", "1000"},
     exitRefused,
     "pvns: amortize: payment 1000 does not pay more than the first period's interest, 1000"},
    {"AmortizeALumpWithoutItsPayment",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--lump", "500"},
     exitRefused,
     "pvns: amortize: lump '500' is not N:AMOUNT, a payment's number and an amount"},
    {"AmortizeALumpAfterTheEnd",
     {"amortize", "--principal", "1000", "--rate", "6", "--years", "1", "--lump", "13:5"},
     exitRefused,
     "pvns: amortize: lump 13 is after the last payment, 12"},
    // Results that are no number are refused in words, never printed.
    {"AmortizeAPaymentBeyondBinary64",
     {"amortize", "--principal", "200000", "--rate", "1e308", "--years", "30", "--format", "json"},
     exitRefused,
     "pvns: amortize: no result: the payment overflows"},
    {"TvmARateBeyondBinary64",
     {"tvm", "--n", "1", "--pv", "-1", "--pmt", "0", "--fv", "100", "--compound-per-year", "0.001"},
     exitRefused,
     "pvns: tvm: no result: the rate overflows"},
    {"TvmAnAnnualRateBeyondBinary64",
     {"tvm", "--n", "10", "--pv", "-100", "--pmt", "0", "--fv", "200", "--per-year", "1e308", "--format", "json"},
     exitRefused,
     "pvns: tvm: no result: the rate overflows"},
    {"DepreciationOfTheLargestNumber",
     {"depreciation-db", "--cost", "1.7976931348623157e308", "--salvage", "0", "--life", "10"},
     exitRefused,
     "pvns: depreciation-db: cost 1.7976931348623157e+308 is above 10,000,000,000,000"},
    {"IrrWhereNoPrecisionDecides",
     {"irr", "1", "0", "-4", "0", "4"},
     exitRefused,
     "pvns: irr: no result: no precision decides whether the NPV reaches 0 near 41.421356 %"},
    // Numbers that are none.
    {"AmortizeTwoSigns",
     {"amortize", "--principal", "+-110", "--rate", "6", "--years", "1"},
     exitUsage,
     "pvns: amortize: principal '+-110' is not a number"},
    {"AmortizeAnUnderflow",
     {"amortize", "--principal", "1e-400", "--rate", "6", "--years", "1"},
     exitRefused,
     "pvns: amortize: principal '1e-400' is too small a number: not 0, but below 2.2250738585072014e-308"},
};

INSTANTIATE_TEST_SUITE_P(Beyond, BeyondMistakes, testing::ValuesIn(mistakes),
                         [](const testing::TestParamInfo<Mistake>& param) { return param.param.name; });

// Every command with options drawn from extremes (0, signs, the edges of
// binary64, unreadable text): each run ends with a result, a reason or a usage
// error, never anything else, and a result in JSON parses.
TEST(BeyondCommands, AnyArgumentsEndInAResultAReasonOrAUsageError) {
  // Each command with the options it may draw. The number of options matters below: a command with
  // fewer than three is taken for one that reads its flows in order.
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> commands = {
      {"tvm", {"--n", "--rate", "--pv", "--pmt", "--fv", "--per-year", "--compound-per-year", "--begin", "--solve"}},
      {"irr", {"--per-year"}},
      {"mirr", {"--finance-rate", "--reinvest-rate"}},
      {"bond-yield", {"--price", "--coupon", "--years", "--per-year", "--face"}},
      {"days-360", {}},
      {"depreciation-db", {"--cost", "--salvage", "--life", "--factor", "--no-switch", "--first-year-months"}},
      {"amortize",
       {"--principal", "--rate", "--years", "--per-year", "--from", "--to", "--exact", "--extra", "--extra-from",
        "--lump", "--payment"}},
  };
  const std::vector<std::string_view> numbers = {"0",    "1",     "-1",     "2",        "12",       "360",
                                                 "0.5",  "-100",  "1e308",  "-1e308",   "1e-300",   "4.9e-324",
                                                 "1000", "-1500", "200000", "99999999", "100000.5", "7"};
  // The order counts: `--solve` draws from positions 2 to 4, which must stay `pmt`, `rate` and
  // `n`. Dates for days-360 come from this list too.
  const std::vector<std::string_view> others = {"abc", "", "pmt", "rate", "n", "1/31/2024", "2078-12-31", "1e999"};
  // A fixed seed makes every run of the test try the same 4000 command lines. One more draw, or
  // one more entry in a list, changes those that follow.
  unsigned seed = 12345;
  const auto next = [&](std::size_t below) {
    // Unsigned arithmetic wraps by definition, so the sequence is the same wherever `unsigned` has
    // 32 bits. The low eight bits are dropped because in such a generator they repeat after short
    // cycles.
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 8) % below);
  };
  // Counts the runs by exit status, which serves as the index. `at` throws for a status outside 0
  // to 2, so a stray one fails the test instead of writing past the array.
  std::array<int, 3> statuses{};
  // One draw in eight comes from the texts, so that most command lines get past the reading of
  // numbers and into the calculation.
  const auto value = [&] { return next(8) == 0 ? others[next(others.size())] : numbers[next(numbers.size())]; };
  for (int attempt = 0; attempt < 4000; ++attempt) {
    const auto& [name, options] = commands[next(commands.size())];
    std::vector<std::string_view> arguments{name};
    // The flows and dates in order; other commands take none, but are given one now and then.
    const std::size_t inOrder =
        name == "days-360" ? 2 + next(4) / 3 - next(4) / 3 : (options.size() < 3 ? next(6) : next(8) / 7);
    // days-360 gets one to three values, mostly the two it takes; irr and mirr get none to five
    // flows; the rest get a single stray value one time in eight.
    for (std::size_t k = inOrder; k > 0; --k)
      arguments.push_back(name == "days-360" ? others[next(others.size())] : value());
    for (const std::string_view option : options) {
      // Each option is left out one time in six, which also tries missing inputs and, for tvm, the
      // choice of the unknown.
      if (next(6) == 0) continue;
      arguments.push_back(option);
      // These three are flags. A value after one would count as a value in order and end nearly
      // every such run as a usage error.
      if (option != "--begin" && option != "--no-switch" && option != "--exact")
        arguments.push_back(option == "--solve" ? others[2 + next(3)] : value());
    }
    arguments.push_back("--format");
    arguments.push_back("json");
    std::string shown;
    // The brackets make an empty argument visible in the trace, which is printed with a failure of
    // this attempt.
    for (const std::string_view a : arguments) shown += " [" + std::string(a) + "]";
    SCOPED_TRACE(shown);
    const Printed r = run(arguments);
    ++statuses.at(static_cast<std::size_t>(r.status));
    if (r.status == exitOk) {
      EXPECT_TRUE(JsonReader(r.out).wholeValue()) << r.out;
    } else {
      EXPECT_TRUE(r.status == exitRefused || r.status == exitUsage) << r.status;
      EXPECT_EQ(r.out, "");
      // Stops the sweep at the first message without the command's name, as the attempts after it
      // would likely repeat the failure.
      ASSERT_TRUE(r.err.starts_with("pvns: " + std::string(name) + ": ")) << r.err;
      if (r.status == exitRefused) {
        // A refusal is a single line, reason included; a usage error has its pointer to the help
        // as well and is not counted.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      }
    }
  }
  // The sweep reaches the calculations, not only the argument checks.
  EXPECT_GT(statuses[exitOk], 0);
  // Without refusals the extreme numbers would not have reached the checks on values, and the
  // sweep would prove little about them.
  EXPECT_GT(statuses[exitRefused], 0);
}

}  // namespace
}  // namespace pvns::cli::beyond_commands_test
