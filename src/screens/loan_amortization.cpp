#include "screens/loan_amortization.h"

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/loan.h"
#include "console/screen.h"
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

constexpr PaymentLabels paymentLabels[] = {
    {1, " (Annual Compounding) ", "     Annual Payment: "},
    {2, " (Semiannual Compounding) ", " Semiannual Payment: "},
    {4, " (Quarterly Compounding) ", "  Quarterly Payment: "},
    {6, " (Bi-Monthly Compounding) ", " Bi-Monthly Payment: "},
    {12, " (Monthly Compounding) ", "    Monthly Payment: "},
};

constexpr std::string_view totalPicture = "#,###,###.##";

const PaymentLabels& labelsFor(Real perYear) {
  for (const PaymentLabels& labels : paymentLabels) {
    if (perYear == labels.perYear) return labels;
  }
  raiseCalculationError();
}

void drawHeader(Console& c, const LoanSchedule& s) {
  drawBanner(c, " Loan Amortization Schedule ");
  writeColoured(
      c, 2, 1,
      {{"  APR (compounded monthly)  : ", lightGrey}, {formatUsing(percentPicture, s.effectiveRatePercent), cyan}},
      true);
  writeColoured(c, 3, 1,
                {{"  Principle : ", yellow},
                 {termText(s.terms.principal), lightGreen},
                 {"    Interest Rate  : ", yellow},
                 {formatUsing(percentPicture, s.ratePercent), lightGreen},
                 {"   Life : ", yellow},
                 {termText(s.terms.years) + " Years", lightGreen}});
  writeColoured(c, 1, 50, {{"  Total Payments: ", lightGrey}, {formatUsing(totalPicture, s.totalPayments), green}},
                true);
  writeColoured(c, 2, 47,
                {{labelsFor(s.terms.perYear).payment, lightGrey}, {formatUsing(totalPicture, s.payment), green}}, true);
  drawColumnHeadings(c, 4, {{1, "Years"}, {14, "Annuity"}, {30, "Interest"}, {46, "Principle"}, {61, "Outstanding"}});
  c.setColour(yellow, black);
}

void startSecondPage(Console& c) {
  c.waitKey();
  c.setColour(yellow, black);
  const std::string blanks(79, ' ');
  for (int row = 5; row <= 25; ++row) {
    c.moveCursor(row, 1);
    c.writeText(blanks);
  }
}

}  // namespace

void drawLoanSchedule(Ui& ui, const LoanSchedule& schedule) {
  Console& c = ui.console;
  drawHeader(c, schedule);
  const bool twoPages = schedule.terms.years > 20;
  for (const LoanYear& y : schedule.years) {
    const int row = y.year <= 20 ? roundToInt(y.year + 4) : roundToInt(y.year - 16);
    drawColumns(c, row,
                {{2, consoleNumber, y.year, lightGreen},
                 {7, moneyPicture, y.annuity, yellow},
                 {24, moneyPicture, y.interest},
                 {41, moneyPicture, y.principal},
                 {58, moneyPicture, y.balance}});
    if (y.year == 20 && twoPages) startSecondPage(c);
  }
}

namespace {

void loanInputScreen(Ui& ui, Real perYear) {
  Console& c = ui.console;
  drawTitleBar(ui, {.text = " Loan Amortization Schedule  ", .tail = labelsFor(perYear).compounding}, yellow);
  LoanInputs in{.perYear = perYear};
  in.principal = askNumber(ui, 5, "Principle         : ", catalogue::loan::principal.width);
  leaveIf(refuseLoanPrincipal(in.principal));
  in.years =
      askNumber(ui, 6, "Term              : ", catalogue::loan::years.width, Hint{"in Years  [40 Maximum]", lightCyan});
  leaveIf(refuseLoanYears(in.years));
  in.ratePercent = askNumber(ui, 7, "Interest Rate (%) : ", catalogue::loan::rate.width);

  writeColoured(c, 10, 2, {{"Please be patient while the schedule is being constructed.", lightRed}});
  // Shown now, not at the next key wait: the computing comes first.
  c.present();

  drawLoanSchedule(ui, computeLoan(in));
  waitAndReturnToMenu(ui);
}

// The type menu's item `choice` opens the input screen for its payments a year.
std::function<void(Ui&)> paymentsOfChoice(Real choice) {
  return [choice](Ui& ui) { loanInputScreen(ui, *loanPerYearOfChoice(choice)); };
}

}  // namespace

void loanAmortizationScreen(Ui& ui) {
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
