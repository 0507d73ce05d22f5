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
  bool exact = false;           // keep every charge unrounded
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
// charges; with exact, nothing is rounded. Raises InputRefused for inputs
// outside their limits (a cost above 0 and up to 10,000,000,000,000, a life of
// 1 to 1,000 whole years, a salvage of 0 up to the cost, a factor above 0 and
// up to 1,000, 1 to 12 months).
std::vector<DepreciationRow> decliningBalanceSchedule(const DecliningBalanceTerms& terms);

// The depreciation between two points of the schedule's period count (0 its
// start, row k ending at k): each row's charge spread evenly over its period,
// so that from 0 to 0.875 is seven eighths of the first row's. Raises
// InputRefused ("from", "to") for points that are not numbers from 0 to the
// number of rows, or a `to` before `from`.
double depreciationBetween(const std::vector<DepreciationRow>& rows, double from, double to);

// Fixed-declining-balance depreciation as a spreadsheet's DB reckons it: the
// rate 1 - (salvage / cost)^(1 / life), rounded to three decimals, on the book
// value each year; a first year of M months takes M / 12 of its charge and a
// last row, after the life, the rest of the last year's. Unrounded. Raises
// InputRefused for a cost not above 0 (or above 10,000,000,000,000), a
// salvage below 0 or above the cost, a life that is not 1 to 1,000 whole
// years, and months that are not a whole number from 1 to 12.
struct FixedDecliningTerms {
  double cost = 0;
  double salvage = 0;
  double life = 0;
  double months = 12;
};
struct FixedDecliningSchedule {
  double rate;  // the fraction a year, three decimals
  std::vector<DepreciationRow> rows;
};
FixedDecliningSchedule fixedDecliningSchedule(const FixedDecliningTerms& terms);

}  // namespace pvns
