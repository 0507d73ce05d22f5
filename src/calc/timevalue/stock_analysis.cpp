/*
 * Supplies stockAnalysisScreen, which ignores its Ui and returns at once.
 */
#include "calc/timevalue/stock_analysis.h"

namespace pvns {

void stockAnalysisScreen(Ui&) {}

}  // namespace pvns
