#pragma once

// Solving the time-value-of-money equation for whichever of its five values
// is unknown, in binary64:
//
//   pv + pmt * (1 + i * begin) * (1 - (1 + i)^-n) / i + fv * (1 + i)^-n = 0
//
// with i the rate per payment period. Signs are a cash flow's: money received
// positive, money paid out negative.

#include <optional>
#include <string_view>

namespace pvns {

enum class TvmVariable { n, rate, pv, pmt, fv };

// The name the command line uses for the value ("pmt").
std::string_view tvmVariableName(TvmVariable variable);
std::optional<TvmVariable> tvmVariableNamed(std::string_view name);

// The five registers. rate is the nominal annual rate in percent.
struct TvmValues {
  double n = 0;
  double rate = 0;
  double pv = 0;
  double pmt = 0;
  double fv = 0;
};

struct TvmTerms {
  double perYear = 1;          // payments a year
  double compoundPerYear = 1;  // times the nominal rate compounds a year
  bool begin = false;          // payments at the start of each period
};

// The rate per payment period, as a fraction, of a nominal annual percent
// compounded compoundPerYear times.
double periodicRate(double nominalPercent, const TvmTerms& terms);
// The nominal annual percent, compounded compoundPerYear times, of a rate per
// payment period.
double nominalPercent(double periodicRate, const TvmTerms& terms);

// The known values with the unknown one solved; the unknown's own entry in
// known is ignored. Raises InputRefused for an input no solution can use (a
// negative n, a rate of -100 % a period or less, no payments a year) and
// NoSolution when the values cannot balance. Where a rate has more than one
// solution, the one nearest 0 is given.
TvmValues solveTvm(TvmVariable unknown, TvmValues known, const TvmTerms& terms);

}  // namespace pvns
