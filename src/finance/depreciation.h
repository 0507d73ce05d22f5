#pragma once

// Depreciation schedules of an asset: straight-line, double-declining balance
// and sum-of-the-years'-digits, one row a year.

#include <optional>
#include <vector>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct DepreciationInputs {
  Real cost;      // at least 10
  Real residual;  // at or above the cost counts as 0
  Real life;      // whole years, 1 to 20
  Real method;    // 2 declining balance, 3 sum of the years' digits, any other straight-line
};

struct DepreciationYear {
  Real year;
  Real accumulated;
  Real remaining;  // the value left at the end of the year
  Real charge;     // the year's depreciation
};

enum class DepreciationMethod { straightLine, decliningBalance, sumOfYearsDigits };

struct DepreciationResult {
  DepreciationInputs terms;  // after normalising the method and the residual
  DepreciationMethod method;
  std::vector<DepreciationYear> years;
  Real totalCharged;  // the last row's accumulated depreciation
};

std::optional<Refusal> refuseDepreciationCost(Real cost);  // below 10
std::optional<Refusal> refuseDepreciationLife(Real life);  // below 1 or above 20
// A method above 3 becomes 1 (straight-line).
Real normaliseDepreciationMethod(Real method, Adjustments* adjustments);
// A residual at or above the cost becomes 0.
Real normaliseDepreciationResidual(Real residual, Real cost, Adjustments* adjustments);

DepreciationResult computeDepreciation(DepreciationInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
