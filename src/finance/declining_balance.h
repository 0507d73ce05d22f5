#pragma once

// Declining-balance depreciation that switches to straight line, in binary64
// with every amount in cents.

#include <vector>

#include "numbers/decimal.h"

namespace pvns {

// Amounts and the factor are the decimals typed (a double given stands for its
// shortest decimal).
struct DecliningBalanceTerms {
  Decimal cost;
  Decimal salvage;
  double life = 0;  // whole years
  Decimal factor = 2;
  bool switchToStraightLine = true;
  double firstYearMonths = 12;  // 1-12: a first year of M months takes M/12 of a year's charge
};

struct DepreciationRow {
  int year;
  double depreciation;
  double accumulated;
  double bookValue;
  bool straightLine;  // charged on the straight line
};

// One row a year: the book value times factor / life (times M / 12 in a short
// first year), or, from the first year where it gives more, the book value
// above salvage spread evenly over the life remaining; never below salvage.
// A short first year leaves the rest of its last year to a last row. Each
// charge is the exact decimal result on the cost, factor and salvage as typed
// and the book value in cents before it, rounded once to cents, ties away from
// zero; the book value and accumulated depreciation follow from the rounded
// charges. Raises InputRefused for inputs outside their limits (a cost above
// 0 and up to 10,000,000,000,000, a life of 1 to 1,000 whole years, a salvage
// of 0 up to the cost, a factor above 0 and up to 1,000, 1 to 12 months).
std::vector<DepreciationRow> decliningBalanceSchedule(const DecliningBalanceTerms& terms);

}  // namespace pvns
