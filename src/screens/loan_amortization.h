#pragma once

#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

// What the input screen collects, as typed after its checks.
struct LoanTerms {
  Real paymentsPerYear;  // 1, 2, 4, 6 or 12
  Real principal;        // at least 10
  Real years;            // 1 to 40
  Real ratePercent;      // above 0
};

// Yearly loan schedule over one or two pages (menu 7).
void loanAmortizationScreen(Ui& ui);

// Computes the payment, clears the screen and draws the header and one row a
// year, each row computed as it is printed. After year 20 of a longer term it
// waits for a key and starts the second page. Returns with the last page on
// screen.
void drawLoanSchedule(Ui& ui, const LoanTerms& terms);

}  // namespace pvns
