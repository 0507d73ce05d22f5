#pragma once

#include "catalogue/declaration.h"
#include "screens/classic_screen.h"
#include "widgets/ui.h"

namespace pvns {

// Yearly loan schedule over one or two pages (menu 7).
void loanAmortizationScreen(Ui& ui);

// The schedule of a computed loan: the header and one row a year, a page of
// twenty years; after year 20 of a longer term `nextPage`, then the second
// page. Ends with the last page on screen.
void drawLoanResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                    const ResultRecord& result, const NextPage& nextPage);

}  // namespace pvns
