#pragma once

// French fixed-asset depreciation as spreadsheets' AMORLINC and AMORDEGRC
// reckon it, in binary64: a first period from the purchase to the end of the
// first accounting period, counted on a day-count basis, then whole years.

#include <vector>

#include "finance/day_count.h"

namespace pvns {

enum class FrenchMethod {
  linear,      // AMORLINC: cost x rate a year, the first period its fraction
  degressive,  // AMORDEGRC: the rate times a coefficient of the life, on the book value, in whole units
};

struct FrenchTerms {
  double cost = 0;
  double salvage = 0;
  double ratePercent = 0;  // a year
  int purchased = 0;       // day numbers, see date_value.h
  int firstPeriodEnd = 0;
  DayBasis basis = DayBasis::us30360;
  FrenchMethod method = FrenchMethod::linear;
};

struct FrenchRow {
  int period;  // 0 for the first, part of a year
  double depreciation;
  double accumulated;
  double bookValue;
};

struct FrenchSchedule {
  double coefficient = 1;  // the degressive rate's multiple of the rate: 1, 1.5, 2 or 2.5 by the life 1 / rate
  std::vector<FrenchRow> rows;
};

// Every period from 0 to the last that depreciates anything. Linear: period 0
// is cost x rate x the year fraction from the purchase to the end of the first
// period, each later one cost x rate, until the last takes what is left above
// salvage. Degressive: the rate times 1.5 for a life 1 / rate of 3 to 5 years,
// 2 for 5 to 6, 2.5 above 6 (1 below 3), on the book value, each charge
// rounded to a whole unit, ties away from zero; in the period where a charge
// would take the book value below salvage, half the book value, and nothing
// after. Raises InputRefused for a cost not above 0 (or above
// 10,000,000,000,000), a salvage below 0 or above the cost, a rate not above
// 0, and a purchase after the end of the first period.
FrenchSchedule frenchSchedule(const FrenchTerms& terms);

}  // namespace pvns
