#pragma once

// Net present value with profitability index, and the accounting rate of
// return, of an outlay and a stream of up to twenty yearly amounts.

#include <optional>
#include <vector>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct NpvInputs {
  Real outlay;                  // at least 10
  Real life;                    // years, at least 1; above 20 counts as 20
  Real ratePercent;             // not above 0 counts as 1
  std::vector<Real> cashFlows;  // year 1 first; missing years count as 0
};

struct NpvResult {
  Real presentValueSum;
  Real netPresentValue;
  Real profitabilityIndex;
  bool accepted;
};

struct ArrInputs {
  Real outlay;  // at least 10
  Real residual;
  Real life;                    // years, at least 1; above 20 counts as 20
  std::vector<Real> cashFlows;  // the yearly incomes, year 1 first
};

struct ArrResult {
  Real averageIncome;
  Real averageInvestment;
  Real rateOfReturnPercent;
};

// Shared by both calculators.
std::optional<Refusal> refuseBudgetOutlay(Real outlay);           // below 10
std::optional<Refusal> refuseBudgetLife(Real life);               // below 1
Real clampBudgetLife(Real life, Adjustments* adjustments);        // above 20: 20
Real defaultNpvRate(Real ratePercent, Adjustments* adjustments);  // not above 0: 1

NpvResult computeNpv(NpvInputs in, Adjustments* adjustments = nullptr);
ArrResult computeArr(ArrInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
