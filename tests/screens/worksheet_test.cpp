#include "screens/worksheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/screen_harness.h"

namespace pvns::test::worksheet_test {
namespace {

using catalogue::Calculator;

const Calculator& named(std::string_view name) {
  const Calculator* calculator = catalogue::findCalculator(name);
  if (calculator == nullptr) throw std::invalid_argument(std::string(name) + " is no calculator");
  return *calculator;
}

std::function<void(Ui&)> worksheetOf(std::string_view name) {
  const Calculator& calculator = named(name);
  return [&calculator](Ui& ui) { worksheetScreen(ui, calculator); };
}

std::string repeated(std::string_view text, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += text;
  return out;
}

// The five dated flows of xirr's example, as typed into the grid.
const std::string examplePairs =
    "2008-01-01\r-10000\r2008-03-01\r2750\r2008-10-30\r4250\r2009-02-15\r3250\r2009-04-01\r2750\r";

struct WorksheetCase {
  const char* name;
  const char* calculator;
  std::string keys;
  std::vector<std::pair<int, std::string>> rows;  // as shown once the result waits for its key
};

void PrintTo(const WorksheetCase& c, std::ostream* out) { *out << c.name; }

class Worksheets : public testing::TestWithParam<WorksheetCase> {};

TEST_P(Worksheets, ShowTheResultsOfTheInputsTyped) {
  const WorksheetCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(worksheetOf(c.calculator), c.keys);
  for (const auto& [row, text] : c.rows) EXPECT_EQ(h.row(row), text) << "row " << row << "\n" << h.dump();
  EXPECT_EQ(h.row(25), " Version: 2.00");
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, Worksheets,
    testing::Values(
        WorksheetCase{"BondPriceBetweenCoupons",
                      "bond-price",
                      "2008-02-15\r2017-11-15\r5.75\r6.5\r\r\r\r",
                      {{2, "  A bond's price, accrued interest and durations between coupons"},
                       {4, " settlement        : 2008-02-15"},
                       {5, " maturity          : 2017-11-15"},
                       {8, " redemption        :                  left empty: 100"},
                       {12, " clean price        : 94.6344"},
                       {13, " accrued            : 1.4375"},
                       {14, " dirty price        : 96.0719"},
                       {17, " previous coupon    : 2007-11-15"},
                       {21, " days in period     : 180"},
                       {23, ""},
                       {24, ""}}},
        WorksheetCase{"RateConvertedToEffective",
                      "rate-convert",
                      "5.25\r\r4\r",
                      {{4, " nominal            : 5.25            may be left empty"},
                       {6, " compounds-per-year : 4"},
                       {8, " nominal   : 5.2500 %"},
                       {9, " effective : 5.3543 %"}}},
        // An unknown left empty, a default taken and a flag answered no.
        WorksheetCase{"TvmSolvesTheOneLeftEmpty",
                      "tvm",
                      "\r360\r6\r200000\r\r0\r12\r\rn\r",
                      {{12, " begin              : N               [y/n]"},
                       {14, " n      : 360"},
                       {17, " pmt    : -1,199.10"},
                       {19, " solved : pmt"}}},
        WorksheetCase{"XirrOfDatedFlowsFromTheGrid",
                      "xirr",
                      "5\r" + examplePairs + "y\r",
                      {{4, " flow              : 5               how many"}, {6, " xirr : 37.3363 %"}, {7, ""}, {12, ""}}},
        WorksheetCase{"IrrOfFlowsAPeriodApart",
                      "irr",
                      "4\r-10000\r3000\r4200\r6800\r\r\r",
                      {{4, " flow              : 4               how many"}, {7, " irr : 16.3406 %"}}},
        // Flows with two rates give a row each.
        WorksheetCase{"IrrWithTwoRatesListsBoth",
                      "irr",
                      "3\r-100\r230\r-132\r\r\r",
                      {{7, "       irr"}, {8, " 10.0000 %"}, {9, " 20.0000 %"}}}),
    CaseName{});

TEST(Worksheet, DrawsItsResultsInTheClassicColours) {
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("bond-price"), "2008-02-15\r2017-11-15\r5.75\r6.5\r\r\r\r");
  EXPECT_EQ(foregrounds(h.screen(), 2, 2, 10), std::string(10, 'e'));
  EXPECT_EQ(backgrounds(h.screen(), 2, 2, 10), std::string(10, '1'));
  EXPECT_EQ(foregrounds(h.screen(), 4, 2, 20), std::string(20, 'e')) << "prompts in yellow";
  EXPECT_EQ(colourAt(h.screen(), 4, 22), "10/0") << "a field left shows its text in light green";
  EXPECT_EQ(foregrounds(h.screen(), 12, 2, 21), std::string(21, 'f')) << "labels in white";
  EXPECT_EQ(foregrounds(h.screen(), 12, 23, 7), std::string(7, 'b')) << "values in light cyan";
}

TEST(Worksheet, ExplainsTheFieldBeingEditedBelow) {
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("tvm"), "");
  EXPECT_EQ(h.row(4), " solve              : ░░░░░░░░░░      may be left empty");
  EXPECT_EQ(h.row(23), " the unknown: n, rate, pv, pmt or fv; left empty: the one of the five not given");
  EXPECT_EQ(foregrounds(h.screen(), 23, 2, 10), std::string(10, '7'));
}

// 252 payments: the results, then twenty rows a page under the columns' names,
// then the totals.
TEST(Worksheet, PagesALongScheduleAKeyAPage) {
  const std::string keys = "200000\r6\r30\r\r\r\r\r200\r\r\r\r";
  const std::string heading = " number   payment   extra  interest  principal     balance";
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("amortize"), keys);
  EXPECT_EQ(h.row(16), " payment          : 1,199.10") << h.dump();
  EXPECT_EQ(h.row(17), " payments         : 252");
  EXPECT_EQ(h.row(18), " last payment     : 702.08");
  EXPECT_EQ(h.row(24), "");

  // Escape here is a key like any other: the next page, not the farewell.
  ScreenHarness paged;
  paged.runToKeyWait(worksheetOf("amortize"), keys + "{Esc}");
  EXPECT_EQ(paged.row(4), heading) << paged.dump();
  EXPECT_EQ(backgrounds(paged.screen(), 4), std::string(80, '3'));
  EXPECT_EQ(paged.row(5), "      1  1,199.10  200.00  1,000.00     399.10  199,600.90");
  EXPECT_EQ(paged.row(24), "     20  1,199.10  200.00    960.33     438.77  191,627.24");
  EXPECT_EQ(foregrounds(paged.screen(), 5, 2, 7), std::string(7, 'e'));

  ScreenHarness last;
  last.runToKeyWait(worksheetOf("amortize"), keys + repeated("x", 13));
  EXPECT_EQ(last.row(4), heading) << last.dump();
  EXPECT_EQ(last.row(5), "    241  1,199.10  200.00     78.00   1,321.10   14,278.41");
  EXPECT_EQ(last.row(16), "    252    702.08    0.00      3.49     698.59        0.00");
  EXPECT_EQ(last.row(17), "");
  EXPECT_EQ(last.row(18), " total payment    : 301,676.18");
  EXPECT_EQ(last.row(22), " total balance    : 0.00");

  ScreenHarness done;
  EXPECT_EQ(done.run(worksheetOf("amortize"), keys + repeated("x", 14)), Ending::mainMenu);
}

TEST(Worksheet, TheGridTakesDatedFlowsTwentyAPage) {
  ScreenHarness h;
  h.runToKeyWait(worksheetOf("xirr"), "5\r2008-01-01\r-10000\r");
  EXPECT_EQ(h.row(12), "═══[Input flow: date and amount]" + repeated("═", 48)) << h.dump();
  EXPECT_EQ(h.row(13), "    1 : 2008-01-01 -10000");
  EXPECT_EQ(h.row(14), "    2 : ░░░░░░░░░░");
  EXPECT_EQ(h.row(17), "    5 :");
  EXPECT_EQ(h.row(18), "");
  EXPECT_EQ(foregrounds(h.screen(), 13, 2, 6), "bfffbb");

  // Another pass types every entry afresh beside what the last one took.
  ScreenHarness again;
  again.runToKeyWait(worksheetOf("xirr"), "5\r" + examplePairs + "n\r");
  EXPECT_EQ(again.row(10), "   Are you satisfied with your entries [y/n] : N") << again.dump();
  EXPECT_EQ(again.row(13), "    1 : ░░░░░░░░░░ -10000");
  EXPECT_EQ(again.row(14), "    2 : 2008-03-01 2750");
  EXPECT_EQ(colourAt(again.screen(), 14, 10), "7/0");

  ScreenHarness many;
  many.runToKeyWait(worksheetOf("irr"), "25\r" + repeated("1\r", 20));
  EXPECT_EQ(many.row(13), "   21 : ░░░░░░░░░░░░░░") << many.dump();
  EXPECT_EQ(many.row(17), "   25 :");
  EXPECT_EQ(many.row(18), "");
}

struct RefusalCase {
  const char* name;
  const char* calculator;
  const char* keys;
  int row;
  const char* words;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, AreSaidInWordsAndAKeyGoesBackToTheMainMenu) {
  const RefusalCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(worksheetOf(c.calculator), c.keys);
  EXPECT_EQ(h.row(c.row), std::string(" ") + c.words) << h.dump();
  EXPECT_EQ(colourAt(h.screen(), c.row, 2), "12/0");
  EXPECT_EQ(h.row(c.row + 1), "");

  ScreenHarness left;
  EXPECT_EQ(left.run(worksheetOf(c.calculator), std::string(c.keys) + "x"), Ending::mainMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, Refusals,
    testing::Values(RefusalCase{"SettlementAfterMaturity", "bond-price", "2018-02-15\r2017-11-15\r5.75\r6.5\r\r\r\r",
                                12, "settlement 2018-02-15 is not before the maturity, 2017-11-15"},
                    RefusalCase{"NoRateGiven", "rate-convert", "\r\r4\r", 8, "give one of --nominal and --effective"},
                    RefusalCase{"NotANumber", "bond-price", "2008-02-15\r2017-11-15\r5,75\r6.5\r\r\r\r", 12,
                                "coupon '5,75' is not a number"},
                    RefusalCase{"ARequiredValueLeftEmpty", "bond-price", "2008-02-15\r2017-11-15\r\r6.5\r\r\r\r", 12,
                                "missing coupon"},
                    RefusalCase{"NoFlows", "irr", "0\r\r", 7, "needs at least 1 flow; 0 given"}),
    CaseName{});

// Calculations of the test's own, for what no catalogued calculator does on demand.
struct Probe {
  double x = 0;
};
constexpr catalogue::Field<Probe> probeX{{.name = "x", .meaning = "what the probe reports", .kind = catalogue::Kind::number},
                                         &Probe::x};

Calculator probe(std::string_view name, void (*compute)(const Probe&, Adjustments&, catalogue::Report&)) {
  return Calculator(catalogue::Declaration<Probe>{.name = name,
                                                  .description = "A probe",
                                                  .precision = catalogue::Precision::binary64,
                                                  .inputs = {probeX},
                                                  .results = {"y"},
                                                  .compute = compute});
}

TEST(Worksheet, AResultThatIsNoNumberIsARefusal) {
  const Calculator infinite = probe("infinite", [](const Probe& in, Adjustments&, catalogue::Report& report) {
    report.results({{"y", in.x * std::numeric_limits<double>::infinity(), "inf", "inf"}});
  });
  ScreenHarness h;
  h.runToKeyWait([&](Ui& ui) { worksheetScreen(ui, infinite); }, "2\r");
  EXPECT_EQ(h.row(6), " no result: y is too large or not a number") << h.dump();
}

TEST(Worksheet, ACalculationErrorGoesStraightBackToTheMainMenu) {
  const Calculator failing =
      probe("failing", [](const Probe&, Adjustments&, catalogue::Report&) { raiseCalculationError(); });
  ScreenHarness h;
  EXPECT_EQ(h.run([&](Ui& ui) { worksheetScreen(ui, failing); }, "2\r"), Ending::calculationError);
}

TEST(MoreCalculators, ListsEveryCalculatorWithoutAScreenOnOneSubmenu) {
  std::vector<const Calculator*> listed;
  for (const catalogue::Group& group : catalogue::groupsWithoutScreens())
    listed.insert(listed.end(), group.calculators.begin(), group.calculators.end());
  ASSERT_LE(listed.size(), mostSubmenuItems);
  ScreenHarness h;
  h.runToKeyWait(moreCalculatorsScreen, "");
  EXPECT_EQ(h.row(2), "  More Calculators");
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    EXPECT_EQ(h.row(5 + static_cast<int>(k)),
              "    [" + std::string(number.size() == 1 ? " " : "") + number + "]  " + std::string(listed[k]->description))
        << h.dump();
  }
  const int selectionRow = 4 + static_cast<int>(listed.size()) + 2;
  EXPECT_EQ(h.row(selectionRow), "    Your Selection [#] : ░░");
  EXPECT_EQ(foregrounds(h.screen(), 5, 5, 6), "ffefff");

  for (std::size_t k = 0; k < listed.size(); ++k) {
    ScreenHarness chosen;
    chosen.runToKeyWait(moreCalculatorsScreen, std::to_string(k + 1) + "\r");
    EXPECT_EQ(chosen.row(2), "  " + std::string(listed[k]->description)) << listed[k]->name;
  }
  for (const char* other : {"0\r", "\r", "99\r"}) {
    ScreenHarness h2;
    EXPECT_EQ(h2.run(moreCalculatorsScreen, other), Ending::mainMenu) << other;
  }
}

TEST(MoreCalculators, ListsGroupsOnceTheyNoLongerFitOneSubmenu) {
  std::vector<Calculator> probes;
  probes.reserve(mostSubmenuItems + 1);
  for (std::size_t k = 0; k <= mostSubmenuItems; ++k)
    probes.push_back(probe("probe", [](const Probe&, Adjustments&, catalogue::Report&) {}));
  std::vector<const Calculator*> first;
  std::vector<const Calculator*> second;
  for (std::size_t k = 0; k < probes.size(); ++k) (k < 3 ? first : second).push_back(&probes[k]);
  const std::vector<catalogue::Group> groups{{"First Kind", first}, {"Second Kind", second}};
  const auto screen = [&](Ui& ui) { moreCalculatorsSubmenu(ui, groups); };

  ScreenHarness h;
  h.runToKeyWait(screen, "");
  EXPECT_EQ(h.row(5), "    [1]  First Kind") << h.dump();
  EXPECT_EQ(h.row(6), "    [2]  Second Kind");
  EXPECT_EQ(h.row(8), "    Your Selection [#] : ░");

  ScreenHarness group;
  group.runToKeyWait(screen, "2\r");
  EXPECT_EQ(group.row(2), "  Second Kind") << group.dump();
  EXPECT_EQ(group.row(5), "    [ 1]  A probe");
  EXPECT_EQ(group.row(20), "    [16]  A probe");

  ScreenHarness opened;
  opened.runToKeyWait(screen, "1\r3\r");
  EXPECT_EQ(opened.row(4), " x                 : ░░░░░░░░░░░░░░") << opened.dump();
}

}  // namespace
}  // namespace pvns::test::worksheet_test
