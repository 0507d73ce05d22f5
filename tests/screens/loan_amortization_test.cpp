/*
 * Takes the loan screen from its type menu through the three input fields to the printed schedule,
 * and compares header, yearly rows and colours. A page holds twenty years in rows 5 to 24, so
 * longer loans are checked page by page, each page in a fresh harness that replays the keys from
 * the start and adds one to turn the page. Input limits, the replacement rate and overflow are
 * checked by how the run ends or by the header. One test builds its own terminal, because it must
 * see a screen that is shown only briefly before the schedule.
 */
#include "screens/loan_amortization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted_terminal.h"
#include "support/screen_harness.h"
#include "widgets/field_editor.h"

namespace pvns::test::loan_amortization_test {
namespace {

// One printed year as the user reads it.
struct YearRow {
  // The annuity is the sum of the year's payments and splits into interest and principal, for
  // example 1,627.454 = 1,000.001 + 627.453.
  std::string year, annuity, interest, principal, outstanding;
};

// The year from column 2 with its blank before it; each amount right-aligned
// in a 14-cell picture from columns 7, 24, 41 and 58.
std::string laidOut(const YearRow& r) {
  std::string line(80, ' ');
  // Offset 1 is column 2, which takes the blank, so the digits start in column 3.
  line.replace(1, r.year.size() + 1, " " + r.year);
  // With lastColumn counted from 1, "1,627.454" and 20 give offset 11, columns 12 to 20. The text
  // has to be shorter than lastColumn for the unsigned subtraction to hold.
  auto rightAligned = [&line](const std::string& text, int lastColumn) {
    line.replace(static_cast<size_t>(lastColumn) - text.size(), text.size(), text);
  };
  rightAligned(r.annuity, 20);
  rightAligned(r.interest, 37);
  rightAligned(r.principal, 54);
  rightAligned(r.outstanding, 71);
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The four amount titles end in columns 20, 37, 54 and 71, the same columns in which laidOut ends
// the amounts. Both pages of a long schedule are compared with it.
const std::string columnTitles = "Years        Annuity         Interest        Principle      Outstanding";

// The header needs three strings, since the test reads entries 0 to 2 without checking the size.
struct LoanCase {
  const char* name;
  const char* keys;                 // from the type menu on
  std::vector<std::string> header;  // rows 1 to 3
  std::vector<YearRow> years;
};

// The suite below passes no naming function, so its tests are numbered and the case's name reaches
// the output through this overload.
void PrintTo(const LoanCase& c, std::ostream* out) { *out << c.name; }

class LoanExamples : public testing::TestWithParam<LoanCase> {};

TEST_P(LoanExamples, PrintTheHeaderAndEveryYear) {
  const LoanCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(loanAmortizationScreen, c.keys);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(h.row(row), c.header[static_cast<size_t>(row - 1)]) << h.dump();
  }
  EXPECT_EQ(h.row(4), columnTitles);
  int row = 5;
  for (const YearRow& year : c.years) {
    EXPECT_EQ(h.row(row), laidOut(year)) << "year " << year.year << "\n" << h.dump();
    ++row;
  }
  // Suits cases of fewer than twenty years. At twenty, row would be 25, where the first page keeps
  // the version line.
  EXPECT_EQ(h.row(row), "") << h.dump();
}

// The keys are type, amount, term and rate. The header's APR is (1 + 0.10 / 12)^12 - 1 = 10.471 %
// for a rate of 10 %. In the monthly case 36 payments of 332.14 are due at 1 % a month, and a
// printed year sums twelve of them to 3,985.717. In the annual case the second year's interest is
// 10 % of the 9,372.547 left after the first, about 937.25.
INSTANTIATE_TEST_SUITE_P(
    Schedules, LoanExamples,
    testing::Values(LoanCase{"AnnualTenYears",
                             "1\r10000\r10\r10\r",
                             {" Loan Amortization Schedule                        Total Payments:    16,274.54",
                              "  APR (compounded monthly)  :   10.471%            Annual Payment:     1,627.45",
                              "  Principle :  10000     Interest Rate  :   10.000%   Life :  10  Years"},
                             {{"1", "1,627.454", "1,000.001", "627.453", "9,372.547"},
                              {"2", "1,627.454", "937.254", "690.200", "8,682.347"},
                              {"3", "1,627.454", "868.235", "759.219", "7,923.128"},
                              {"4", "1,627.454", "792.313", "835.142", "7,087.986"},
                              {"5", "1,627.454", "708.798", "918.656", "6,169.331"},
                              {"6", "1,627.454", "616.933", "1,010.521", "5,158.810"},
                              {"7", "1,627.454", "515.880", "1,111.574", "4,047.236"},
                              {"8", "1,627.454", "404.724", "1,222.730", "2,824.505"},
                              {"9", "1,627.454", "282.450", "1,345.004", "1,479.502"},
                              // The subtractions leave -0.003; the last balance shows as 0.
                              {"10", "1,627.454", "147.950", "1,479.505", "0.000"}}},
                    // The base i + 1 is rounded before each power: with it unrounded the
                    // first year's principal would be 2,944.155.
                    LoanCase{"MonthlyThreeYears",
                             "5\r10000\r3\r12\r",
                             {" Loan Amortization Schedule                        Total Payments:    11,957.15",
                              "  APR (compounded monthly)  :   12.683%           Monthly Payment:       332.14",
                              "  Principle :  10000     Interest Rate  :   12.000%   Life :  3  Years"},
                             {{"1", "3,985.717", "1,041.563", "2,944.153", "7,055.847"},
                              {"2", "3,985.717", "668.172", "3,317.545", "3,738.302"},
                              {"3", "3,985.717", "247.424", "3,738.293", "0.000"}}},
                    // The header's rate is compounded monthly whatever the payments are.
                    LoanCase{"QuarterlyOneYear",
                             "3\r1000\r1\r8\r",
                             {" Loan Amortization Schedule                        Total Payments:     1,050.49",
                              "  APR (compounded monthly)  :    8.300%         Quarterly Payment:       262.62",
                              "  Principle :  1000     Interest Rate  :    8.000%   Life :  1  Years"},
                             {{"1", "1,050.495", "50.496", "999.999", "0.000"}}}));

TEST(LoanSchedule, HeaderColours) {
  ScreenHarness h;
  h.runToKeyWait(loanAmortizationScreen, "1\r10000\r10\r10\r");
  EXPECT_EQ(h.colour(1, 1), "1/7");
  EXPECT_EQ(h.colour(1, 28), "1/7");
  EXPECT_EQ(h.colour(1, 50), "7/0");
  EXPECT_EQ(h.colour(1, 79), "2/0");
  // The label and the rate differ in colour: 30 cells in 7, then the 9-cell percentage in 3.
  EXPECT_EQ(foregrounds(h.screen(), 2, 1, 39), std::string(30, '7') + std::string(9, '3'));
  EXPECT_EQ(foregrounds(h.screen(), 2, 47, 33), std::string(21, '7') + std::string(12, '2'));
  // "  Principle : ", " 10000 ", "    Interest Rate  : ", "  10.000%", "   Life : ", " 10  Years"
  EXPECT_EQ(foregrounds(h.screen(), 3, 1, 71), std::string(14, 'e') + std::string(7, 'a') + std::string(21, 'e') +
                                                   std::string(9, 'a') + std::string(10, 'e') + std::string(10, 'a'));
  EXPECT_EQ(backgrounds(h.screen(), 4), std::string(80, '3'));
  EXPECT_EQ(foregrounds(h.screen(), 4), std::string(80, '1'));
  // Starting at column 2, the year has 3 cells in colour 10 and each amount 14 cells in 14. The
  // gaps between them look blank but carry colour 12, so they are compared by colour here.
  EXPECT_EQ(foregrounds(h.screen(), 5, 2, 70), std::string(3, 'a') + std::string(2, 'c') + std::string(14, 'e') +
                                                   "ccc" + std::string(14, 'e') + "ccc" + std::string(14, 'e') + "ccc" +
                                                   std::string(14, 'e'));
  EXPECT_EQ(h.colour(5, 58), "14/0");
}

TEST(LoanSchedule, TypeMenuLayout) {
  ScreenHarness h;
  h.runToKeyWait(loanAmortizationScreen, "");
  EXPECT_EQ(h.row(2), "  Loan Amortization Type");
  EXPECT_EQ(h.colour(2, 2), "14/1");
  EXPECT_EQ(h.row(5), "    [1]  1  Loan Payment  Per Year  (Annually)");
  EXPECT_EQ(h.row(6), "    [2]  2  Loan Payments Per Year  (SemiAnnually)");
  EXPECT_EQ(h.row(7), "    [3]  4  Loan Payments Per Year  (Quarterly)");
  EXPECT_EQ(h.row(8), "    [4]  6  Loan Payments Per Year  (Bi-Monthly)");
  EXPECT_EQ(h.row(9), "    [5]  12 Loan Payments Per Year  (Monthly)");
  EXPECT_EQ(h.row(11), "    Your Selection [#] : ░");
  EXPECT_EQ(foregrounds(h.screen(), 9, 5, 6), "f9ffff");
  // In "Your Selection [#] :" the "#" is the 17th cell from column 5 and the only one in colour 9.
  EXPECT_EQ(foregrounds(h.screen(), 11, 5, 20), std::string(16, 'f') + "9fff");
}

// 6 is the first number past the five types; 0 and an empty field lie below them.
TEST(LoanSchedule, OtherTypeSelectionsGoStraightBackToTheMainMenu) {
  for (const char* selection : {"6\r", "0\r", "\r", "9\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(loanAmortizationScreen, selection), Ending::mainMenu) << "[" << selection << "]\n" << h.dump();
  }
}

struct InputScreenCase {
  const char* selection;
  const char* title;
};

// The same fields follow whichever type is chosen, and the title alone tells them apart. The keys
// stop before the rate, so its field still shows its five empty cells.
TEST(LoanSchedule, InputScreenNamesTheCompoundingAndAsksThreeFields) {
  for (const InputScreenCase& c : {InputScreenCase{"1", "  Loan Amortization Schedule   (Annual Compounding)"},
                                   InputScreenCase{"2", "  Loan Amortization Schedule   (Semiannual Compounding)"},
                                   InputScreenCase{"3", "  Loan Amortization Schedule   (Quarterly Compounding)"},
                                   InputScreenCase{"4", "  Loan Amortization Schedule   (Bi-Monthly Compounding)"},
                                   InputScreenCase{"5", "  Loan Amortization Schedule   (Monthly Compounding)"}}) {
    ScreenHarness h;
    h.runToKeyWait(loanAmortizationScreen, std::string(c.selection) + "\r10000\r10\r");
    EXPECT_EQ(h.row(2), c.title) << h.dump();
    EXPECT_EQ(h.colour(2, 2), "14/1");
    // Column 32 is the opening bracket of the label, the same place for all five types because the
    // text before it doesn't change.
    EXPECT_EQ(h.colour(2, 32), "10/1") << "the compounding label";
    EXPECT_EQ(h.row(5), " Principle         : 10000");
    EXPECT_EQ(h.row(6), " Term              : 10           in Years  [40 Maximum]");
    EXPECT_EQ(h.row(7), " Interest Rate (%) : ░░░░░");
    EXPECT_EQ(h.colour(5, 2), "14/0");
    EXPECT_EQ(h.colour(6, 35), "11/0");
  }
}

// Records row 10 and the colour of its column 2 each time the screen reached
// the terminal.
class PresentRecorder : public ScriptedTerminal {
 public:
  void present(const Screen& screen) override {
    // Row text and colour are joined into one string, so a single comparison covers both. The call
    // is then passed on to the base class, which still has to do its own part.
    noticeRows.push_back(rowText(screen, 10) + " " + colourAt(screen, 10, 2));
    ScriptedTerminal::present(screen);
  }
  // One entry for each call of present, oldest first.
  std::vector<std::string> noticeRows;
};

// The harness shows just the final screen, so the parts are put together by hand around the
// recording terminal: console on terminal, editor on console, then both in the Ui.
TEST(LoanSchedule, PatienceNoticeIsShownBeforeTheScheduleIsComputed) {
  PresentRecorder terminal;
  Console console{terminal};
  FieldEditor editor{console};
  Ui ui{console, editor};
  terminal.type("5\r10000\r40\r10\r");
  // Forty years need a second page, and no key is left to turn to it. Running out of keys is
  // therefore the expected end, with the first page on the screen.
  EXPECT_THROW(loanAmortizationScreen(ui), ScriptExhausted);
  const std::string notice = " Please be patient while the schedule is being constructed. 12/0";
  // Without two entries the index size() - 2 below would wrap around, so the test has to stop
  // here.
  ASSERT_GE(terminal.noticeRows.size(), 2u);
  // The last entry is the schedule page and the one before it must be the notice, which shows that
  // nothing else was presented in between.
  EXPECT_EQ(terminal.noticeRows[terminal.noticeRows.size() - 2], notice);
  EXPECT_NE(terminal.noticeRows.back(), notice) << "the schedule replaces it";
}

// The first two scripts fail on the amount, empty or just under 10, the other three on a term that
// is empty, 0 or below 1. None of them holds a key for the rate.
TEST(LoanSchedule, InputChecksReturnToTheMainMenu) {
  for (const char* keys : {"1\r\r", "1\r9.99\r", "1\r10000\r\r", "1\r10000\r0\r", "1\r10000\r.5\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(loanAmortizationScreen, keys), Ending::mainMenu) << "[" << keys << "]\n" << h.dump();
  }
}

// The header must show the replacement rate and the schedule must use it: 10000 for one year at 1
// % makes a single payment of 10,100.
TEST(LoanSchedule, AnEmptyOrZeroRateComputesWithOnePercent) {
  for (const char* rate : {"\r", "0\r"}) {
    ScreenHarness h;
    h.runToKeyWait(loanAmortizationScreen, std::string("1\r10000\r1\r") + rate);
    EXPECT_EQ(h.row(3), "  Principle :  10000     Interest Rate  :    1.000%   Life :  1  Years") << h.dump();
    EXPECT_EQ(h.row(5), laidOut({"1", "10,100.000", "100.003", "9,999.997", "0.000"})) << h.dump();
  }
}

TEST(LoanSchedule, TwentyYearsFitOnePageAndOneKeyReturns) {
  ScreenHarness h;
  h.runToKeyWait(loanAmortizationScreen, "1\r10000\r20\r10\r");
  EXPECT_EQ(h.text(24, 1, 5), "  20 ") << h.dump();
  EXPECT_EQ(h.text(24, 58, 14), "         0.000");
  // A second harness starts over, since the first one stopped at the key wait. The single "x" must
  // end the run without a second page.
  ScreenHarness after;
  EXPECT_EQ(after.run(loanAmortizationScreen, "1\r10000\r20\r10\rx"), Ending::mainMenu) << after.dump();
}

// Fifty half-yearly payments of 213.17 are due, two to a printed year, which makes 426.337. The
// balance has to carry across the page break: year 20 leaves 1,772.840, and 307.527 of principal
// in year 21 brings it to 1,465.313.
TEST(LoanSchedule, TwentyFiveYearsRunOntoASecondPage) {
  const std::string keys = "2\r5000\r25\r7\r";
  ScreenHarness first;
  first.runToKeyWait(loanAmortizationScreen, keys);
  EXPECT_EQ(first.row(5), laidOut({"1", "426.337", "348.664", "77.673", "4,922.327"})) << first.dump();
  EXPECT_EQ(first.row(24), laidOut({"20", "426.337", "139.257", "287.080", "1,772.840"})) << first.dump();
  EXPECT_EQ(first.row(25), " Version: 2.00") << "the first page keeps the version line";

  ScreenHarness second;
  second.runToKeyWait(loanAmortizationScreen, keys + "x");
  EXPECT_EQ(second.row(2), "  APR (compounded monthly)  :    7.229%        Semiannual Payment:       213.17");
  EXPECT_EQ(second.row(4), columnTitles);
  EXPECT_EQ(second.row(5), laidOut({"21", "426.337", "118.810", "307.527", "1,465.313"})) << second.dump();
  EXPECT_EQ(second.row(6), laidOut({"22", "426.337", "96.906", "329.431", "1,135.882"}));
  EXPECT_EQ(second.row(7), laidOut({"23", "426.337", "73.443", "352.894", "782.988"}));
  EXPECT_EQ(second.row(8), laidOut({"24", "426.337", "48.307", "378.030", "404.958"}));
  EXPECT_EQ(second.row(9), laidOut({"25", "426.337", "21.383", "404.954", "0.000"}));
  // The second page has five years, so rows 10 to 24 must have lost the first page's years and row
  // 25 its version line.
  for (int row = 10; row <= 25; ++row) EXPECT_EQ(second.row(row), "") << "row " << row << "\n" << second.dump();
  EXPECT_EQ(second.colour(25, 1), "14/0") << "blanked in yellow on black";
  // h.row drops trailing blanks, so the last cell of the screen is read on its own.
  EXPECT_EQ(second.text(25, 80, 1), " ");

  ScreenHarness done;
  // The first key turns the page and the second leaves the schedule, so two pages take exactly two
  // keys.
  EXPECT_EQ(done.run(loanAmortizationScreen, keys + "x{Down}"), Ending::mainMenu) << done.dump();
}

// The blank at the end of the keys turns to the second page, where years 21 to 40 fill rows 5 to
// 24. Year 40 in row 24 with nothing outstanding shows that the payment was computed for 40 years
// as well.
TEST(LoanSchedule, ATermAboveFortyIsCutToForty) {
  ScreenHarness h;
  h.runToKeyWait(loanAmortizationScreen, "1\r10000\r55\r10\r ");
  EXPECT_EQ(h.row(3), "  Principle :  10000     Interest Rate  :   10.000%   Life :  40  Years") << h.dump();
  EXPECT_EQ(h.text(24, 1, 5), "  40 ") << h.dump();
  EXPECT_EQ(h.text(24, 58, 14), "         0.000");
}

// With yearly payments the base is about 1001 raised to the power 40, near 10^120; with monthly
// ones it is about 84.3 to the power 480. The run must end as a calculation error, which the
// harness tells apart from a plain return to the main menu.
TEST(LoanSchedule, AHugeRateReturnsToTheMainMenu) {
  // 99999 % takes the payment's powers beyond the Real range.
  for (const char* keys : {"5\r10000\r40\r99999\r", "1\r10000\r40\r99999\r"}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(loanAmortizationScreen, keys), Ending::calculationError) << keys << "\n" << h.dump();
  }
}

}  // namespace
}  // namespace pvns::test::loan_amortization_test
