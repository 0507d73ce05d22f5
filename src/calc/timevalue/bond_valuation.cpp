/*
 * Supplies bondValuationScreen, which ignores its Ui and returns at once.
 */
#include "calc/timevalue/bond_valuation.h"

namespace pvns {

void bondValuationScreen(Ui&) {}

}  // namespace pvns
