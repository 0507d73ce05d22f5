/*
 * Holds the shared yearly amounts and sets all 21 to zero on each run.
 */
#include "calc/schedules/cash_flow_grid.h"

namespace pvns {

std::array<Real, 21> cashFlows{};

void CashFlowGrid::run(const Real&) { cashFlows.fill(0); }

}  // namespace pvns
