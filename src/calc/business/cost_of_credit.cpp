/*
 * Supplies costOfCreditScreen, which ignores its Ui and returns at once.
 */
#include "calc/business/cost_of_credit.h"

namespace pvns {

void costOfCreditScreen(Ui&) {}

}  // namespace pvns
