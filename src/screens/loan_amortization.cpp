/*
 * Takes a loan from its payment type to a yearly schedule on screen. The choice in the submenu
 * becomes the first given, and perYearOf turns it back into payments a year wherever labels are
 * needed. loanInputScreen asks for the remaining inputs, computes, and hands the result record to
 * drawSchedule. drawLoanResult enters at that same point with givens and a result its caller
 * already has, so both paths draw identical pages. Only the pause between pages differs, which is
 * why it is passed in as a callback.
 */
#include "screens/loan_amortization.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/loan.h"
#include "console/screen.h"
#include "numbers/number_input.h"
#include "numbers/number_text.h"
#include "screens/column_headings.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

struct PaymentLabels {
  Real perYear;
  std::string_view compounding;
  std::string_view payment;
};

// The payment labels are padded to 21 characters, so from column 47 the amount starts at column
// 68. That is also where the total starts, after its 18 characters from column 50; a new label
// needs the same width to stay aligned.
constexpr PaymentLabels paymentLabels[] = {
    {1, " (Annual Compounding) ", "     Annual Payment: "},
    {2, " (Semiannual Compounding) ", " Semiannual Payment: "},
    {4, " (Quarterly Compounding) ", "  Quarterly Payment: "},
    {6, " (Bi-Monthly Compounding) ", " Bi-Monthly Payment: "},
    {12, " (Monthly Compounding) ", "    Monthly Payment: "},
};

// Compares exactly, so just the five listed values are accepted and anything else ends in a
// calculation error. The reference points into the constant table and stays valid after the call.
const PaymentLabels& labelsFor(Real perYear) {
  for (const PaymentLabels& labels : paymentLabels) {
    if (perYear == labels.perYear) return labels;
  }
  raiseCalculationError();
}

// The payments a year of the type menu's choice as given.
Real perYearOf(const catalogue::Givens& given) {
  // A missing first given or an empty text list is read as an empty text, so indexing never goes
  // past the end. A choice without a payments-a-year value then raises the error below.
  const std::optional<Real> perYear =
      loanPerYearOfChoice(parseNumber(given.empty() || given[0].texts.empty() ? "" : given[0].texts[0]));
  if (!perYear) raiseCalculationError();
  return *perYear;
}

// The banner has to come first because it clears the screen. Rows 1 and 2 are each written in two
// parts, the left before the right.
void drawHeader(Console& c, Real perYear, const ResultRecord& s) {
  using catalogue::loan::totalPicture;
  drawBanner(c, " Loan Amortization Schedule ");
  writeColoured(c, 2, 1,
                {{"  APR (compounded monthly)  : ", lightGrey}, {formatUsing(percentPicture, s.number("apr")), cyan}},
                true);
  writeColoured(c, 3, 1,
                {{"  Principle : ", yellow},
                 {termText(s.number("principal")), lightGreen},
                 {"    Interest Rate  : ", yellow},
                 {formatUsing(percentPicture, s.number("rate")), lightGreen},
                 {"   Life : ", yellow},
                 {termText(s.number("years")) + " Years", lightGreen}});
  writeColoured(c, 1, 50,
                {{"  Total Payments: ", lightGrey}, {formatUsing(totalPicture, s.number("total_payments")), green}},
                true);
  writeColoured(c, 2, 47,
                {{labelsFor(perYear).payment, lightGrey}, {formatUsing(totalPicture, s.number("payment")), green}},
                true);
  drawColumnHeadings(c, 4, {{1, "Years"}, {14, "Annuity"}, {30, "Interest"}, {46, "Principle"}, {61, "Outstanding"}});
  c.setColour(yellow, black);
}

// Page one stays up until nextPage returns. Just rows 5 to 25 are then blanked, so the header and
// column headings in rows 1 to 4 serve the second page too.
void startSecondPage(Console& c, const NextPage& nextPage) {
  nextPage();
  c.setColour(yellow, black);
  const std::string blanks(79, ' ');
  for (int row = 5; row <= 25; ++row) {
    c.moveCursor(row, 1);
    c.writeText(blanks);
  }
}

void drawSchedule(Console& c, Real perYear, const ResultRecord& result, const NextPage& nextPage) {
  drawHeader(c, perYear, result);
  // A term of exactly 20 years fits on one page and gets no pause.
  const bool twoPages = result.number("years") > 20;
  for (const std::vector<catalogue::Value>& y : result.rows()) {
    const Real year = numberIn(y, "year");
    // Both pages start at row 5: year 1 gives 1 + 4 = 5 and year 20 gives 24, then year 21 gives
    // 21 - 16 = 5 again.
    const int row = year <= 20 ? roundToInt(year + 4) : roundToInt(year - 16);
    // The last three columns name no colour and keep the annuity's yellow; the year sets green
    // afresh on each row.
    drawColumns(c, row,
                {{2, consoleNumber, year, lightGreen},
                 {7, moneyPicture, numberIn(y, "annuity"), yellow},
                 {24, moneyPicture, numberIn(y, "interest")},
                 {41, moneyPicture, numberIn(y, "principal")},
                 {58, moneyPicture, numberIn(y, "outstanding")}});
    // Checked after year 20 is drawn, so the first page is complete before the pause and cleared
    // before year 21 lands on row 5.
    if (year == 20 && twoPages) startSecondPage(c, nextPage);
  }
}

void loanInputScreen(Ui& ui, int choice) {
  Console& c = ui.console;
  const catalogue::Calculator& loan = catalogue::loan::calculator();
  catalogue::Givens given(loan.inputs.size());
  // The choice is stored as text, like a typed field, because perYearOf parses it: item 3 becomes
  // "3". Asking then starts at index 1, past this slot.
  given[0] = {true, {std::to_string(choice)}};
  const Real perYear = perYearOf(given);
  const catalogue::ScreenTitle& title = loan.screen.title;
  drawTitleBar(ui, {.text = title.text, .tail = labelsFor(perYear).compounding}, title.next);
  askInputs(ui, loan, given, 1);

  writeColoured(c, 10, 2, {{"Please be patient while the schedule is being constructed.", lightRed}});
  // Shown now, not at the next key wait: the computing comes first.
  c.present();

  // The arguments are evaluated before drawSchedule runs, so the patience message stays up during
  // the computing and is cleared by the banner.
  drawSchedule(c, perYear, computeOnScreen(loan, given), [&c] { c.waitKey(); });
  waitAndReturnToMenu(ui);
}

// The type menu's item `choice` opens the input screen for its payments a year.
std::function<void(Ui&)> paymentsOfChoice(int choice) {
  // Captures the choice by value, since the returned function outlives this call.
  return [choice](Ui& ui) { loanInputScreen(ui, choice); };
}

}  // namespace

void drawLoanResult(Console& console, const catalogue::Calculator&, const catalogue::Givens& given,
                    const ResultRecord& result, const NextPage& nextPage) {
  drawSchedule(console, perYearOf(given), result, nextPage);
}

void loanAmortizationScreen(Ui& ui) {
  // The argument is the item's position, not its payments a year: item 5 stands for 12 payments.
  runSubmenu(ui, " Loan Amortization Type ", {white, lightBlue},
             {
                 {"]  1  Loan Payment  Per Year  (Annually)", paymentsOfChoice(1)},
                 {"]  2  Loan Payments Per Year  (SemiAnnually)", paymentsOfChoice(2)},
                 {"]  4  Loan Payments Per Year  (Quarterly)", paymentsOfChoice(3)},
                 {"]  6  Loan Payments Per Year  (Bi-Monthly)", paymentsOfChoice(4)},
                 {"]  12 Loan Payments Per Year  (Monthly)", paymentsOfChoice(5)},
             });
}

}  // namespace pvns
