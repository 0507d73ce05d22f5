#include "screens/loan_amortization.h"

#include <string>
#include <string_view>

#include "screens/column_headings.h"
#include "finance/core_routines.h"
#include "numbers/number_text.h"
#include "console/screen.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

struct PaymentPlan {
  Real selection;
  Real paymentsPerYear;
  std::string_view compoundingLabel;
  std::string_view paymentLabel;
};

constexpr PaymentPlan paymentPlans[] = {
    {1, 1, " (Annual Compounding) ", "     Annual Payment: "},
    {2, 2, " (Semiannual Compounding) ", " Semiannual Payment: "},
    {3, 4, " (Quarterly Compounding) ", "  Quarterly Payment: "},
    {4, 6, " (Bi-Monthly Compounding) ", " Bi-Monthly Payment: "},
    {5, 12, " (Monthly Compounding) ", "    Monthly Payment: "},
};

constexpr std::string_view totalPicture = "#,###,###.##";

const PaymentPlan* planForSelection(Real selection) {
  for (const PaymentPlan& plan : paymentPlans) {
    if (selection == plan.selection) return &plan;
  }
  return nullptr;
}

const PaymentPlan& planForPaymentsPerYear(Real m) {
  for (const PaymentPlan& plan : paymentPlans) {
    if (m == plan.paymentsPerYear) return plan;
  }
  raiseCalculationError();
}

// Present value of the K payments of p still to come at i a period. Each step
// is rounded, the base of the power included.
Real valueOfRemainingPayments(Real p, Real i, Real K) {
  Real c = i + 1;
  Real f = powReal(c, -K);
  Real g = 1 - f;
  Real h = g / i;
  return p * h;
}

void drawHeader(Console& c, Real P, Real n, Real displayedRate, Real effectiveRate, Real total, Real payment,
                std::string_view paymentLabel) {
  c.moveCursor(1, 1);
  c.setColour(blue, lightGrey);
  c.writeText(" Loan Amortization Schedule ");
  c.setColour(yellow, black);

  c.moveCursor(2, 1);
  c.setForeground(lightGrey);
  c.writeText("  APR (compounded monthly)  : ");
  c.setForeground(cyan);
  c.writeLine(formatUsing(percentPicture, effectiveRate));

  c.moveCursor(3, 1);
  c.setForeground(yellow);
  c.writeText("  Principle : ");
  c.setForeground(lightGreen);
  c.writeNumber(P);
  c.setForeground(yellow);
  c.writeText("    Interest Rate  : ");
  c.setForeground(lightGreen);
  c.writeText(formatUsing(percentPicture, displayedRate));
  c.setForeground(yellow);
  c.writeText("   Life : ");
  c.setForeground(lightGreen);
  c.writeNumber(n);
  c.writeText(" Years");

  c.moveCursor(1, 50);
  c.setForeground(lightGrey);
  c.writeText("  Total Payments: ");
  c.setForeground(green);
  c.writeLine(formatUsing(totalPicture, total));

  c.moveCursor(2, 47);
  c.setForeground(lightGrey);
  c.writeText(paymentLabel);
  c.setForeground(green);
  c.writeLine(formatUsing(totalPicture, payment));

  drawColumnHeadings(c, 4, {{1, "Years"}, {14, "Annuity"}, {30, "Interest"}, {46, "Principle"}, {61, "Outstanding"}});
  c.setColour(yellow, black);
}

void drawYear(Console& c, int row, Real year, Real annuity, Real interest, Real principal, Real balance) {
  c.moveCursor(row, 2);
  c.setForeground(lightGreen);
  c.writeNumber(year);
  c.setForeground(yellow);
  c.moveCursor(row, 7);
  c.writeText(formatUsing(moneyPicture, annuity));
  c.moveCursor(row, 24);
  c.writeText(formatUsing(moneyPicture, interest));
  c.moveCursor(row, 41);
  c.writeText(formatUsing(moneyPicture, principal));
  c.moveCursor(row, 58);
  c.writeText(formatUsing(moneyPicture, balance));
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

void drawLoanSchedule(Ui& ui, const LoanTerms& terms) {
  Console& c = ui.console;
  const PaymentPlan& plan = planForPaymentsPerYear(terms.paymentsPerYear);
  Real m = terms.paymentsPerYear;
  Real P = terms.principal;
  Real n = terms.years;
  // pvOfAnnuity leaves the rate as a fraction here; everything below uses it.
  Real rate = terms.ratePercent;
  Real one = 1;
  Real F;
  pvOfAnnuity(one, rate, m, n, F);
  Real p0 = P / F;
  Real A = m * p0;

  c.clearScreen();
  c.setForeground(yellow);
  Real displayedRate = rate * 100;
  // The effective yearly rate, always of monthly compounding, as one chain.
  Real E = powUnrounded(displayedRate * percentFactor / 12 + 1, 12) - 1;
  E = E * 100;
  Real p = A / m;
  Real total = A * n;
  drawHeader(c, P, n, displayedRate, E, total, p, plan.paymentLabel);

  Real i = rate / m;
  Real B = P;
  Real K = n * m;
  const Real lastYear = n;
  for (Real Y = 1; Y <= lastYear; Y = Y + 1) {
    Real Vs = valueOfRemainingPayments(p, i, K);
    K = K - m;
    Real Ve = valueOfRemainingPayments(p, i, K);
    Real T = m * p;
    Real Pr = Vs - Ve;
    Real In = T - Pr;
    B = B - Pr;
    // What the subtractions leave in the last year is rounding, not debt.
    const Real shownBalance = Y == lastYear ? Real(0) : B;
    const int row = Y <= 20 ? roundToInt(Y + 4) : roundToInt(Y - 16);
    drawYear(c, row, Y, A, In, Pr, shownBalance);
    if (Y == 20 && lastYear > 20) startSecondPage(c);
  }
}

void loanAmortizationScreen(Ui& ui) {
  Console& c = ui.console;
  const Real selection = showSubmenu(ui, " Loan Amortization Type ",
                                     {
                                         "]  1  Loan Payment  Per Year  (Annually)",
                                         "]  2  Loan Payments Per Year  (SemiAnnually)",
                                         "]  4  Loan Payments Per Year  (Quarterly)",
                                         "]  6  Loan Payments Per Year  (Bi-Monthly)",
                                         "]  12 Loan Payments Per Year  (Monthly)",
                                     },
                                     white, lightBlue);
  const PaymentPlan* plan = planForSelection(selection);
  if (plan == nullptr) returnToMenu();

  c.clearScreen();
  c.moveCursor(2, 2);
  c.setColour(yellow, blue);
  c.writeText(" Loan Amortization Schedule  ");
  c.setColour(lightGreen, blue);
  c.writeLine(plan->compoundingLabel);
  c.setColour(yellow, black);

  LoanTerms terms{.paymentsPerYear = plan->paymentsPerYear};
  terms.principal = askNumber(ui, 5, "Principle         : ", 6);
  if (terms.principal < 10) returnToMenu();
  terms.years = askNumber(ui, 6, "Term              : ", 2, Hint{"in Years  [40 Maximum]", lightCyan});
  if (terms.years < 1) returnToMenu();
  if (terms.years > 40) terms.years = 40;
  terms.ratePercent = askNumber(ui, 7, "Interest Rate (%) : ", 5);
  if (terms.ratePercent <= 0) terms.ratePercent = 1;

  c.moveCursor(10, 2);
  c.setForeground(lightRed);
  c.writeText("Please be patient while the schedule is being constructed.");
  // Shown now, not at the next key wait: the computing comes first.
  c.present();

  drawLoanSchedule(ui, terms);
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
