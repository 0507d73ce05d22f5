#pragma once

#include "finance/loan.h"
#include "widgets/ui.h"

namespace pvns {

// Yearly loan schedule over one or two pages (menu 7).
void loanAmortizationScreen(Ui& ui);

// Clears the screen and draws the header and one row a year. After year 20 of
// a longer term it waits for a key and starts the second page. Returns with
// the last page on screen.
void drawLoanSchedule(Ui& ui, const LoanSchedule& schedule);

}  // namespace pvns
