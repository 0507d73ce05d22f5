/*
 * Runs the generic worksheet screen, which builds its fields, help and results from a calculator's
 * declaration, and the submenus that lead to it. Catalogued calculators are looked up by name and
 * their keys derived from their declared inputs; small probe calculators supply what has to be
 * forced, such as an infinite result or a thrown exception. Scripts go through a harness that
 * either stops at a key wait, for reading rows and colours, or reports how the screen ended. Where
 * a test needs a later state, it replays the whole script in a new harness.
 */
#include "screens/worksheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/screen_harness.h"

namespace pvns::test::worksheet_test {
namespace {

using catalogue::Calculator;

// Throws on an unknown name, so a misspelt calculator fails with its name in the message instead
// of through a null reference.
const Calculator& named(std::string_view name) {
  const Calculator* calculator = catalogue::findCalculator(name);
  if (calculator == nullptr) throw std::invalid_argument(std::string(name) + " is no calculator");
  return *calculator;
}

std::function<void(Ui&)> worksheetOf(std::string_view name) {
  const Calculator& calculator = named(name);
  // The capture refers to the calculator that named() found, not to a copy, so that object has to
  // outlive the returned function.
  return [&calculator](Ui& ui) { worksheetScreen(ui, calculator); };
}

// Takes text rather than a single char because it also repeats box-drawing glyphs of several bytes
// and key names such as {Esc}. A count of zero gives an empty string.
std::string repeated(std::string_view text, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += text;
  return out;
}

// The five dated flows of xirr's example, as typed into the grid.
const std::string examplePairs =
    "2008-01-01\r-10000\r2008-03-01\r2750\r2008-10-30\r4250\r2009-02-15\r3250\r2009-04-01\r2750\r";

// Calculations of the test's own, for what no catalogued calculator does on demand.
struct Probe {
  double x = 0;
  std::string kind;
};
// Ties the declared input x to the member that receives the typed number; the probes' compute
// functions read it from there.
constexpr catalogue::Field<Probe> probeX{
    {.name = "x", .meaning = "what the probe reports", .kind = catalogue::Kind::number}, &Probe::x};

// Builds a calculator with one input, x, and one declared result, y, which is the key the probes
// report under. compute is a plain function pointer, so only lambdas without captures can be
// passed.
Calculator probe(std::string_view name, void (*compute)(const Probe&, Adjustments&, catalogue::Report&)) {
  return Calculator(catalogue::Declaration<Probe>{.name = name,
                                                  .description = "A probe",
                                                  .precision = catalogue::Precision::binary64,
                                                  .inputs = {probeX},
                                                  .results = {"y"},
                                                  .compute = compute});
}

// Keys that type `values` into the fields of the inputs they name, and Enter
// alone into every other field, so that an input added later changes nothing.
std::string keysFor(std::string_view name, const std::map<std::string, std::string>& values) {
  // Keys follow the order of the declared inputs, not that of the map. A name in `values` that
  // matches no input is silently ignored, so a misspelling there shows up only as an empty field.
  std::string keys;
  for (const catalogue::Input& input : named(name).inputs) {
    // File inputs get no keys at all, not even Enter; an extra Enter would shift every later value
    // by one field.
    if (input.kind == catalogue::Kind::file) continue;
    const auto value = values.find(std::string(input.name));
    // A value may hold several fields of its own. The irr value "4\r-10000\r3000\r4200\r6800\r"
    // types the count and four amounts, and the Enter added here then answers the question that
    // follows the grid.
    keys += (value == values.end() ? "" : value->second) + "\r";
  }
  return keys;
}

// The row that reads `text`; 0 when none does.
int rowReading(const ScreenHarness& h, std::string_view text) {
  // Compares whole rows, leading space included, and returns the topmost match. Rows count from 1,
  // which leaves 0 free to mean that none was found.
  for (int row = 1; row <= screenRows; ++row)
    if (h.row(row) == text) return row;
  return 0;
}

struct WorksheetCase {
  const char* name;
  const char* calculator;
  std::map<std::string, std::string> values;
  std::vector<std::string> rows;  // on screen once the result waits for its key
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const WorksheetCase& c, std::ostream* out) { *out << c.name; }

class Worksheets : public testing::TestWithParam<WorksheetCase> {};

TEST_P(Worksheets, ShowTheResultsOfTheInputsTyped) {
  const WorksheetCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(worksheetOf(c.calculator), keysFor(c.calculator, c.values));
  // Result rows are searched for rather than addressed, since their position depends on how many
  // inputs come before them. Their order is not checked.
  for (const std::string& text : c.rows) EXPECT_NE(rowReading(h, text), 0) << text << "\n" << h.dump();
  EXPECT_EQ(h.row(2), "  " + std::string(named(c.calculator).description));
  EXPECT_EQ(h.row(25), " Version: 2.00");
}

// Some rows can be checked by hand: the dirty price is 94.6344 + 1.4375 = 96.0719, the effective
// rate (1 + 0.0525 / 4)^4 - 1 = 5.3543 %, and the rule of 72 gives 72 / 8 = 9 against ln 2 / ln
// 1.08 = 9.0065. The flows -100, 230, -132 have two rates because 230 / 1.1 - 132 / 1.21 and 230 /
// 1.2 - 132 / 1.44 both come to 100.
INSTANTIATE_TEST_SUITE_P(
    Calculators, Worksheets,
    testing::Values(
        WorksheetCase{"BondPriceBetweenCoupons",
                      "bond-price",
                      {{"settlement", "2008-02-15"}, {"maturity", "2017-11-15"}, {"coupon", "5.75"}, {"yield", "6.5"}},
                      {" settlement        : 2008-02-15", " maturity          : 2017-11-15",
                       " clean price        : 94.6344", " accrued            : 1.4375", " dirty price        : 96.0719",
                       " previous coupon    : 2007-11-15", " days in period     : 180"}},
        WorksheetCase{"RateConvertedToEffective",
                      "rate-convert",
                      {{"nominal", "5.25"}, {"compounds-per-year", "4"}},
                      {" nominal            : 5.25            may be left empty", " compounds-per-year : 4",
                       " nominal   : 5.2500 %", " effective : 5.3543 %"}},
        // An unknown left empty, a default taken and a flag answered no.
        WorksheetCase{
            "TvmSolvesTheOneLeftEmpty",
            "tvm",
            {{"n", "360"}, {"rate", "6"}, {"pv", "200000"}, {"fv", "0"}, {"per-year", "12"}, {"begin", "n"}},
            {" begin              : N               [y/n]", " n      : 360", " pmt    : -1,199.10", " solved : pmt"}},
        WorksheetCase{"XirrOfDatedFlowsFromTheGrid",
                      "xirr",
                      {{"flow", "5\r" + examplePairs + "y"}},
                      {" flow              : 5               how many", " xirr : 37.3363 %"}},
        WorksheetCase{"IrrOfFlowsAPeriodApart",
                      "irr",
                      {{"flow", "4\r-10000\r3000\r4200\r6800\r"}},
                      {" flow              : 4               how many", " irr : 16.3406 %"}},
        // Declared, with no screen code: it shows here as every calculator does.
        WorksheetCase{"DoublingTimeByTheRuleOf72",
                      "doubling-time",
                      {{"rate", "8"}},
                      {" rate              : 8", " rule of 72 : 9.0000", " periods    : 9.0065"}},
        // Flows with two rates give both.
        WorksheetCase{"IrrWithTwoRatesListsBoth",
                      "irr",
                      {{"flow", "3\r-100\r230\r-132\r"}},
                      {" irr : 10.0000 %", " irr : 20.0000 %"}}),
    CaseName{});

TEST(Worksheet, DrawsItsResultsInTheClassicColours) {
  ScreenHarness h;
  h.runToKeyWait(
      worksheetOf("bond-price"),
      keysFor("bond-price",
              {{"settlement", "2008-02-15"}, {"maturity", "2017-11-15"}, {"coupon", "5.75"}, {"yield", "6.5"}}));
  EXPECT_EQ(foregrounds(h.screen(), 2, 2, 10), std::string(10, 'e'));
  EXPECT_EQ(backgrounds(h.screen(), 2, 2, 10), std::string(10, '1'));
  EXPECT_EQ(foregrounds(h.screen(), 4, 2, 20), std::string(20, 'e')) << "prompts in yellow";
  EXPECT_EQ(colourAt(h.screen(), 4, 23), "10/0") << "a field left shows its text in light green";
  const int result = rowReading(h, " clean price        : 94.6344");
  // Stops the test here, because row 0 would make the colour checks below meaningless.
  ASSERT_NE(result, 0) << h.dump();
  // Twenty-one cells from column 2 take in the label, its padding and the colon; the value starts
  // at column 23.
  EXPECT_EQ(foregrounds(h.screen(), result, 2, 21), std::string(21, 'f')) << "labels in white";
  EXPECT_EQ(foregrounds(h.screen(), result, 23, 7), std::string(7, 'b')) << "values in light cyan";
}

TEST(Worksheet, OffersTheWordsOfAWordInputItsMeaningDoesNotName) {
  static constexpr std::array<std::string_view, 2> words{"simple", "compound"};
  constexpr catalogue::Field<Probe> kind{{.name = "kind",
                                          .meaning = "how the interest adds up",
                                          .kind = catalogue::Kind::word,
                                          .optional = true,
                                          .leftOut = "compound",
                                          .words = words},
                                         &Probe::kind};
  // compute may be null because the script below gives no keys: the screen stops at the first
  // field and nothing is calculated.
  const Calculator worded(catalogue::Declaration<Probe>{.name = "worded",
                                                        .description = "A probe",
                                                        .precision = catalogue::Precision::binary64,
                                                        .inputs = {kind},
                                                        .compute = nullptr});
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, worded); }, "");
  // The help line joins the meaning, the list of words and what an empty field stands for. The
  // solve input of tvm, whose meaning already names its words, shows no such list.
  EXPECT_EQ(h.row(23), " how the interest adds up; one of: simple compound; left empty: compound") << h.dump();
}

// More inputs than the rows above the help hold go on on a page of their own.
TEST(Worksheet, TakesManyInputsAPageAtATime) {
  // Inputs start at row 4 and eighteen fit a page, down to row 21, so the nineteenth, s, opens the
  // second page.
  static constexpr std::array<std::string_view, 20> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                                          "k", "l", "m", "n", "o", "p", "q", "r", "s", "t"};
  std::vector<catalogue::Field<Probe>> fields;
  for (const std::string_view name : names)
    fields.push_back({{.name = name, .meaning = "a value", .kind = catalogue::Kind::number}, &Probe::x});
  const Calculator many(
      catalogue::Declaration<Probe>{.name = "many",
                                    .description = "A probe",
                                    .precision = catalogue::Precision::binary64,
                                    .inputs = fields,
                                    .results = {"y"},
                                    .compute = [](const Probe& in, Adjustments&, catalogue::Report& report) {
                                      // The screen prints `shown`, not `datum`; giving them
                                      // different contents makes the difference visible.
                                      report.results({{.key = "y", .datum = in.x, .shown = "shown"}});
                                    }});
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, many); }, repeated("1\r", 18));
  EXPECT_EQ(h.row(4), " s                 : ░░░░░░░░░░░░░░") << h.dump();
  // The prompt for t is not drawn until s has been left.
  EXPECT_EQ(h.row(5), "");
  // Row 21 held the eighteenth input, so finding it blank shows that the first page was cleared.
  EXPECT_EQ(h.row(21), "");

  ScreenHarness done;
  done.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, many); }, repeated("1\r", 20));
  EXPECT_EQ(done.row(5), " t                 : 1") << done.dump();
  // Results follow the last input after one blank row, on the page where that input stands.
  EXPECT_EQ(done.row(7), " y : shown");
}

TEST(Worksheet, ExplainsTheFieldBeingEditedBelow) {
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("tvm"), "");
  // With no keys typed, the first field is open and row 23 describes it.
  EXPECT_EQ(h.row(4), " solve              : ░░░░░░░░░░      may be left empty");
  EXPECT_EQ(h.row(23), " the unknown: n, rate, pv, pmt or fv; left empty: the one of the five not given");
  EXPECT_EQ(foregrounds(h.screen(), 23, 2, 10), std::string(10, '7'));
}

// 252 payments: the results, then twenty rows a page under the columns' names,
// then the totals.
TEST(Worksheet, PagesALongScheduleAKeyAPage) {
  const std::string keys =
      keysFor("amortize", {{"principal", "200000"}, {"rate", "6"}, {"years", "30"}, {"extra", "200"}});
  const std::string heading = " number   payment   extra  interest  principal     balance";
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("amortize"), keys);
  EXPECT_NE(rowReading(h, " payment          : 1,199.10"), 0) << h.dump();
  EXPECT_NE(rowReading(h, " payments         : 252"), 0);
  EXPECT_NE(rowReading(h, " last payment     : 702.08"), 0);

  // The first page of rows; Escape here is a key like any other.
  int keysToRows = 1;
  // Finds how many keys lead from the results to the first page of rows, so that the test does not
  // depend on how many pages the results fill. Each try replays the script from the start with one
  // more key, and the assertion ends the search after three.
  for (;; ++keysToRows) {
    ASSERT_LE(keysToRows, 3) << "no page of rows";
    ScreenHarness paged;
    paged.runToKeyWait(worksheetOf("amortize"), keys + repeated("{Esc}", keysToRows));
    if (paged.row(4) != heading) continue;
    EXPECT_EQ(backgrounds(paged.screen(), 4), std::string(80, '3'));
    // Interest is 200,000 * 0.06 / 12 = 1,000.00; the principal is 1,199.10 - 1,000.00 + 200.00 =
    // 399.10, so the extra payment counts towards it.
    EXPECT_EQ(paged.row(5), "      1  1,199.10  200.00  1,000.00     399.10  199,600.90");
    EXPECT_EQ(paged.row(24), "     20  1,199.10  200.00    960.33     438.77  191,627.24");
    EXPECT_EQ(foregrounds(paged.screen(), 5, 2, 7), std::string(7, 'e'));
    break;
  }

  ScreenHarness last;
  // Twelve full pages hold rows 1 to 240, so twelve keys after the first page the last one shows
  // rows 241 to 252 on screen rows 5 to 16.
  const int lastPage = keysToRows + 12;
  last.runToKeyWait(worksheetOf("amortize"), keys + repeated("x", lastPage));
  EXPECT_EQ(last.row(4), heading) << last.dump();
  EXPECT_EQ(last.row(5), "    241  1,199.10  200.00     78.00   1,321.10   14,278.41");
  // The last payment is only what is still owed, 698.59 + 3.49 = 702.08, with no extra.
  EXPECT_EQ(last.row(16), "    252    702.08    0.00      3.49     698.59        0.00");
  EXPECT_EQ(last.row(17), "");
  // The payment total leaves the extras out: 251 * 1,199.10 + 702.08 = 301,676.18.
  EXPECT_EQ(last.row(18), " total payment    : 301,676.18");
  EXPECT_EQ(last.row(22), " total balance    : 0.00");

  ScreenHarness done;
  // One key more than the last page needs leaves the screen, so no further page follows the
  // totals.
  EXPECT_EQ(done.run(worksheetOf("amortize"), keys + repeated("x", lastPage + 1)), Ending::mainMenu);
}

TEST(Worksheet, TheGridTakesDatedFlowsTwentyAPage) {
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("xirr"), "5\r2008-01-01\r-10000\r");
  // The heading's 32 cells and the 48 repeated glyphs fill the 80 columns.
  EXPECT_EQ(h.row(12), "═══[Input flow: date and amount]" + repeated("═", 48)) << h.dump();
  EXPECT_EQ(h.row(13), "    1 : 2008-01-01 -10000");
  EXPECT_EQ(h.row(14), "    2 : ░░░░░░░░░░");
  // The open field belongs to the second entry. The entries after it show only their numbers, and
  // the grid ends at the count typed, five.
  EXPECT_EQ(h.row(17), "    5 :");
  EXPECT_EQ(h.row(18), "");
  // Columns 3 to 5 hold the entry number, in white; the cells on either side, with the colon, are
  // light cyan.
  EXPECT_EQ(foregrounds(h.screen(), 13, 2, 6), "bfffbb");

  // Another pass types every entry afresh beside what the last one took.
  ScreenHarness again;
  // Answering n starts the second pass at entry 1: its date is an empty field again, while the old
  // amount stays beside it and entry 2 still shows both old values.
  again.runToKeyWait(worksheetOf("xirr"), "5\r" + examplePairs + "n\r");
  EXPECT_EQ(again.row(10), "   Are you satisfied with your entries [y/n] : N") << again.dump();
  EXPECT_EQ(again.row(13), "    1 : ░░░░░░░░░░ -10000");
  EXPECT_EQ(again.row(14), "    2 : 2008-03-01 2750");
  EXPECT_EQ(colourAt(again.screen(), 14, 10), "7/0");

  ScreenHarness many;
  // Twenty of the 25 amounts are typed, so entry 21 opens a new page at row 13. Row 18 must be
  // blank, or entries of the first page were left standing.
  many.runToKeyWait(worksheetOf("irr"), "25\r" + repeated("1\r", 20));
  EXPECT_EQ(many.row(13), "   21 : ░░░░░░░░░░░░░░") << many.dump();
  EXPECT_EQ(many.row(17), "   25 :");
  EXPECT_EQ(many.row(18), "");
}

struct RefusalCase {
  const char* name;
  const char* calculator;
  std::map<std::string, std::string> values;
  const char* words;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

// Checks that the reason stands on a row with a blank one above and below, in light red, and that
// the screen waits there. A second run with one more key then shows where that key leads.
TEST_P(Refusals, AreSaidInWordsAndAKeyGoesBackToTheMainMenu) {
  const RefusalCase& c = GetParam();
  const std::string keys = keysFor(c.calculator, c.values);
  ScreenHarness h;
  h.runToKeyWait(worksheetOf(c.calculator), keys);
  const int row = rowReading(h, std::string(" ") + c.words);
  ASSERT_NE(row, 0) << h.dump();
  EXPECT_EQ(h.row(row - 1), "") << "a row of its own";
  EXPECT_EQ(h.row(row + 1), "");
  EXPECT_EQ(colourAt(h.screen(), row, 2), "12/0");

  ScreenHarness left;
  EXPECT_EQ(left.run(worksheetOf(c.calculator), keys + "x"), Ending::mainMenu);
}

const std::map<std::string, std::string> exampleBond = {
    {"settlement", "2008-02-15"}, {"maturity", "2017-11-15"}, {"coupon", "5.75"}, {"yield", "6.5"}};

// Returns a changed copy, so the shared example stays as it is. An empty value has the same effect
// as leaving the name out, since keysFor then types Enter alone.
std::map<std::string, std::string> exampleBondWith(const std::string& name, const std::string& value) {
  std::map<std::string, std::string> values = exampleBond;
  values[name] = value;
  return values;
}

// The bond cases each change one value of an example that otherwise prices, so the refusal can
// come only from that value.
INSTANTIATE_TEST_SUITE_P(
    Calculators, Refusals,
    testing::Values(
        RefusalCase{"SettlementAfterMaturity", "bond-price", exampleBondWith("settlement", "2018-02-15"),
                    "settlement 2018-02-15 is not before the maturity, 2017-11-15"},
        RefusalCase{
            "NoRateGiven", "rate-convert", {{"compounds-per-year", "4"}}, "give one of --nominal and --effective"},
        RefusalCase{"NotANumber", "bond-price", exampleBondWith("coupon", "5,75"), "coupon '5,75' is not a number"},
        RefusalCase{"ARequiredValueLeftEmpty", "bond-price", exampleBondWith("coupon", ""), "missing coupon"},
        RefusalCase{"NoFlows", "irr", {{"flow", "0"}}, "needs at least 1 flow; 0 given"}),
    CaseName{});

TEST(Worksheet, AResultThatIsNoNumberIsARefusal) {
  // An input of 2 gives infinity here. The refusal comes from the datum, since `shown` holds text
  // that could be printed.
  const Calculator infinite = probe("infinite", [](const Probe& in, Adjustments&, catalogue::Report& report) {
    report.results({{.key = "y", .datum = in.x * std::numeric_limits<double>::infinity(), .shown = "inf"}});
  });
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, infinite); }, "2\r");
  // The single input is on row 4, so the message lands on row 6 after a blank row.
  EXPECT_EQ(h.row(6), " no result: y is too large or not a number") << h.dump();
}

// A std::logic_error is not let through: its text is shown after "internal error:" and the screen
// waits as for any refusal.
TEST(Worksheet, AnUnforeseenFailureIsSaidInWordsToo) {
  const Calculator broken = probe(
      "broken", [](const Probe&, Adjustments&, catalogue::Report&) { throw std::logic_error("a broken promise"); });
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, broken); }, "2\r");
  EXPECT_EQ(h.row(6), " internal error: a broken promise") << h.dump();
}

// Unlike the refusals, this ends the screen without a message or a key wait: the script stops
// after the input, and the ending is calculationError, not mainMenu.
TEST(Worksheet, ACalculationErrorGoesStraightBackToTheMainMenu) {
  const Calculator failing =
      probe("failing", [](const Probe&, Adjustments&, catalogue::Report&) { raiseCalculationError(); });
  ScreenHarness h;
  EXPECT_EQ(h.run([&](Ui& ui) { worksheetScreen(ui, failing); }, "2\r"), Ending::calculationError);
}

// A submenu's items from row 5, numbered in two digits once there are more
// than nine, and its selection field two rows below them.
void expectList(const ScreenHarness& h, const std::string& title, const std::vector<std::string_view>& items) {
  EXPECT_EQ(h.row(2), title) << h.dump();
  const bool twoDigits = items.size() > 9;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    // With ten items or more the single digits are padded, as in [ 1], so that the brackets line
    // up with those of [10].
    EXPECT_EQ(h.row(5 + static_cast<int>(k)), "    [" + std::string(twoDigits && number.size() == 1 ? " " : "") +
                                                  number + "]  " + std::string(items[k]))
        << h.dump();
  }
  // The last item stands on row 4 + size. Two items end on row 6 and put the selection on row 8;
  // eighteen end on row 22 and put it on row 24.
  EXPECT_EQ(h.row(4 + static_cast<int>(items.size()) + 2),
            std::string("    Your Selection [#] : ") + (twoDigits ? "░░" : "░"));
  // Brackets and padding are white (f), digits yellow (e). The three cells read "[ 1" in a
  // two-digit list and "[1]" in a one-digit list.
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 3), twoDigits ? "ffe" : "fef");
}

// The views point into the calculators' own descriptions, which must outlive the returned vector.
std::vector<std::string_view> descriptions(std::span<const Calculator* const> calculators) {
  std::vector<std::string_view> texts;
  for (const Calculator* calculator : calculators) texts.push_back(calculator->description);
  return texts;
}

// Every calculator without a classic screen opens from menu 13: on one
// submenu, or on the submenu of its group.
TEST(MoreCalculators, ListsEveryCalculatorWithoutAScreen) {
  const auto groups = catalogue::groupsWithoutScreens();
  std::vector<const Calculator*> every;
  for (const catalogue::Group& group : groups)
    every.insert(every.end(), group.calculators.begin(), group.calculators.end());
  // An empty catalogue would let the loops below pass without checking anything.
  ASSERT_FALSE(every.empty());

  ScreenHarness h;
  h.runToKeyWait(moreCalculatorsScreen, "");
  // The same limit that decides between one list and a list of groups picks the branch here, so
  // the test still holds as the catalogue grows.
  if (every.size() <= mostSubmenuItems) {
    expectList(h, "  More Calculators", descriptions(every));
    for (std::size_t k = 0; k < every.size(); ++k) {
      ScreenHarness chosen;
      chosen.runToKeyWait(moreCalculatorsScreen, std::to_string(k + 1) + "\r");
      EXPECT_EQ(chosen.row(2), "  " + std::string(every[k]->description)) << every[k]->name;
    }
  } else {
    std::vector<std::string_view> titles;
    for (const catalogue::Group& group : groups) titles.push_back(group.title);
    expectList(h, "  More Calculators", titles);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      // Groups are the last level of menus, so each has to fit one submenu by itself.
      ASSERT_LE(groups[g].calculators.size(), mostSubmenuItems) << groups[g].title;
      const std::string group = std::to_string(g + 1) + "\r";
      ScreenHarness list;
      list.runToKeyWait(moreCalculatorsScreen, group);
      expectList(list, "  " + std::string(groups[g].title), descriptions(groups[g].calculators));
      for (std::size_t k = 0; k < groups[g].calculators.size(); ++k) {
        ScreenHarness chosen;
        // The keys choose the group first and the calculator second; the description on row 2
        // shows which worksheet opened.
        chosen.runToKeyWait(moreCalculatorsScreen, group + std::to_string(k + 1) + "\r");
        EXPECT_EQ(chosen.row(2), "  " + std::string(groups[g].calculators[k]->description))
            << groups[g].calculators[k]->name;
      }
    }
  }
  for (const char* other : {"0\r", "\r", "99\r"}) {
    ScreenHarness left;
    EXPECT_EQ(left.run(moreCalculatorsScreen, other), Ending::mainMenu) << other;
  }
}

// Each worksheet, every field left empty (no repeated values), ends where
// it waits for its key: with a result, or with its reason in light red.
TEST(MoreCalculators, EveryWorksheetTakesEmptyFieldsAndSaysWhatFollows) {
  for (const catalogue::Group& group : catalogue::groupsWithoutScreens()) {
    for (const Calculator* calculator : group.calculators) {
      ScreenHarness h;
      // The ending must be a key wait, so a worksheet that drops back to the menu or ends in a
      // calculation error on empty fields fails here.
      EXPECT_EQ(h.run([&](Ui& ui) { worksheetScreen(ui, *calculator); }, keysFor(calculator->name, {})),
                Ending::waitingForKey)
          << calculator->name << "\n"
          << h.dump();
      // The wording differs between calculators, so these rows are only required to hold
      // something.
      EXPECT_NE(h.row(4), "") << calculator->name;
      EXPECT_NE(h.row(25), "") << calculator->name;
    }
  }
}

TEST(MoreCalculators, ListsGroupsOnceTheyNoLongerFitOneSubmenu) {
  std::vector<Calculator> probes;
  probes.reserve(mostSubmenuItems + 1);
  for (std::size_t k = 0; k <= mostSubmenuItems; ++k)
    probes.push_back(probe("probe", [](const Probe&, Adjustments&, catalogue::Report&) {}));
  std::vector<const Calculator*> first;
  std::vector<const Calculator*> second;
  // Pointers are taken only after the vector is full, since growing it could move the probes. The
  // first three go to one group and the remaining sixteen to the other.
  for (std::size_t k = 0; k < probes.size(); ++k) (k < 3 ? first : second).push_back(&probes[k]);
  const std::vector<catalogue::Group> groups{{"First Kind", first}, {"Second Kind", second}};
  // The submenu takes its groups as an argument, which lets the test go one item past the limit
  // whatever the catalogue holds.
  const auto screen = [&](Ui& ui) { moreCalculatorsSubmenu(ui, groups); };

  ScreenHarness h;
  h.runToKeyWait(screen, "");
  EXPECT_EQ(h.row(5), "    [1]  First Kind") << h.dump();
  EXPECT_EQ(h.row(6), "    [2]  Second Kind");
  EXPECT_EQ(h.row(8), "    Your Selection [#] : ░");

  ScreenHarness group;
  // The second group has sixteen items and so is numbered in two digits, although the list of
  // groups above it used one.
  group.runToKeyWait(screen, "2\r");
  EXPECT_EQ(group.row(2), "  Second Kind") << group.dump();
  EXPECT_EQ(group.row(5), "    [ 1]  A probe");
  EXPECT_EQ(group.row(20), "    [16]  A probe");

  // One fewer fits one submenu, numbered in two digits.
  const std::vector<catalogue::Group> fitting{{"First Kind", first},
                                              {"Second Kind", std::span(second).first(second.size() - 1)}};
  ScreenHarness one;
  one.runToKeyWait([&](Ui& ui) { moreCalculatorsSubmenu(ui, fitting); }, "");
  // Three and fifteen calculators make eighteen, exactly the limit, so they are listed directly
  // and no group titles appear.
  EXPECT_EQ(one.row(5), "    [ 1]  A probe") << one.dump();
  EXPECT_EQ(one.row(22), "    [18]  A probe");
  EXPECT_EQ(one.row(24), "    Your Selection [#] : ░░");

  ScreenHarness opened;
  // Item 3 is the last of the first group; its worksheet opens with the probe's one field waiting.
  opened.runToKeyWait(screen, "1\r3\r");
  EXPECT_EQ(opened.row(4), " x                 : ░░░░░░░░░░░░░░") << opened.dump();
}

}  // namespace
}  // namespace pvns::test::worksheet_test
