/*
 * Supplies loanAmortizationScreen, which ignores its Ui and returns at once.
 */
#include "calc/schedules/loan_amortization.h"

namespace pvns {

void loanAmortizationScreen(Ui&) {}

}  // namespace pvns
