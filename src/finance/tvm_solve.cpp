/*
 * Solves pv + pmt * timing factor * annuity factor + fv * discount factor = 0 for whichever of n,
 * rate, pv, pmt and fv is unknown. The entry point checks the terms and the four known values,
 * turns the nominal rate into a rate i per payment period, and fills the unknown into a copy. The
 * amounts and n come from rearranging the equation; the rate comes from a root search over i and
 * is then turned back into a nominal percent.
 */
#include "finance/tvm_solve.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "finance/binary64.h"
#include "finance/exact_money.h"
#include "finance/rate_roots.h"
#include "finance/rate_search.h"

namespace pvns {

namespace {

constexpr std::array<std::pair<TvmVariable, std::string_view>, 5> variableNames{{
    {TvmVariable::n, "n"},
    {TvmVariable::rate, "rate"},
    {TvmVariable::pv, "pv"},
    {TvmVariable::pmt, "pmt"},
    {TvmVariable::fv, "fv"},
}};

// (1 - (1 + i)^-n) / i, the present value of 1 a period, without losing digits
// near i = 0.
double annuityFactor(double i, double n) {
  // The formula is 0 / 0 here; its limit is n, as n payments of 1 are worth n undiscounted.
  if (i == 0) return n;
  return -std::expm1(-n * std::log1p(i)) / i;
}

double discountFactor(double i, double n) { return std::exp(-n * std::log1p(i)); }

// A payment at the start of a period is discounted one period less, so it is worth 1 + i times as
// much.
double timingFactor(double i, const TvmTerms& terms) { return terms.begin ? 1 + i : 1; }

// The left side of the equation, or that times (1 + i)^n below a rate of 0, so
// that rates near -100 % cannot overflow; the sign is the same either way.
double balanceAt(double i, const TvmValues& v, const TvmTerms& terms) {
  const double a = timingFactor(i, terms);
  // A rate of 0 must take this branch, because the form below divides by i.
  if (i >= 0) return v.pv + v.pmt * a * annuityFactor(i, v.n) + v.fv * discountFactor(i, v.n);
  const double growth = std::exp(v.n * std::log1p(i));
  return v.pv * growth + v.pmt * a * std::expm1(v.n * std::log1p(i)) / i + v.fv;
}

// The amounts can only balance if some are received and some paid.
void requireOppositeSigns(const TvmValues& v) {
  const int signs[] = {signOf(v.pv), signOf(v.pmt), signOf(v.fv)};
  bool positive = false;
  bool negative = false;
  for (const int s : signs) {
    positive = positive || s > 0;
    negative = negative || s < 0;
  }
  if (positive && negative) return;
  if (!positive && !negative) throw NoSolution("pv, pmt and fv are all 0");
  if (v.pmt == 0) {
    if (v.pv == 0 || v.fv == 0) throw NoSolution("pmt is 0 and only one of pv and fv is not");
    throw NoSolution("pv and fv have the same sign and pmt is 0");
  }
  throw NoSolution("pv, pmt and fv all have the same sign");
}

double finite(std::string_view what, double value) { return finiteResult(std::string(what), value); }

// With q = (1 + i)^n and paid = pmt * timing factor, the equation rearranges to q = (paid - fv *
// i) / (paid + pv * i), and n is log q / log(1 + i). For pv -100, pmt 0, fv 121 and i 0.1 the
// ratio is -12.1 / -10 = 1.21, so n is 2.
double solveN(const TvmValues& v, const TvmTerms& terms, double i) {
  requireOppositeSigns(v);
  double n = 0;
  if (i == 0) {
    // Without interest or payments n drops out of the equation, so there is nothing to solve for.
    if (v.pmt == 0) throw NoSolution("at a rate of 0 with pmt 0, pv and fv balance at every n or none");
    n = -(v.pv + v.fv) / v.pmt;
  } else {
    const double paid = v.pmt * timingFactor(i, terms);
    const double remaining = paid + v.pv * i;
    // For example, pv -1000 at i 0.1 with pmt 100 at the period's end gives 100 - 100 = 0: what is
    // owed never shrinks.
    if (remaining == 0) throw NoSolution("pmt only pays the interest on pv, so no n balances them");
    const double ratio = (paid - v.fv * i) / remaining;
    // Written as a negation so that a NaN ratio is refused too.
    if (!(ratio > 0) || !std::isfinite(ratio)) throw NoSolution("no number of periods balances pv, pmt and fv");
    n = std::log(ratio) / std::log1p(i);
  }
  if (!std::isfinite(n)) throw NoSolution("no number of periods balances pv, pmt and fv");
  if (n < 0) throw NoSolution("pv, pmt and fv balance only at a negative n (" + numberWords(n) + ")");
  return n;
}

// The rates a period at which whole periods' flows balance, each proven
// (rate_roots.h): pv (and a payment at the start) now, a payment each period,
// fv with the last.
std::vector<double> provenBalancingRates(const TvmValues& v, const TvmTerms& terms) {
  // The caller must have made sure that n is whole and at least 1; with n 0 the first and last
  // flow would be the same element and the second assignment would overwrite the first.
  const auto count = static_cast<std::size_t>(v.n);
  const mpq_class pmt = exactOf(Decimal(v.pmt));
  std::vector<mpq_class> flows(count + 1, pmt);
  // For n = 3 the flows are pv + pmt, pmt, pmt, fv with payments at the start, and pv, pmt, pmt,
  // pmt + fv with payments at the end.
  flows[0] = exactOf(Decimal(v.pv)) + (terms.begin ? pmt : mpq_class(0));
  flows[count] = (terms.begin ? mpq_class(0) : pmt) + exactOf(Decimal(v.fv));
  return provenRates(periodicRateRoots(flows), "the balance");
}

// The proven search builds one exact rational per period, so this also bounds its memory; longer
// terms go to the grid.
constexpr double mostProvenPeriods = 100000;

double solveRate(const TvmValues& v, const TvmTerms& terms) {
  if (v.n == 0) throw NoSolution("n is 0, so no rate changes the balance");
  requireOppositeSigns(v);
  // A whole number of periods makes the balance a sum of flows a period apart,
  // whose rates are proven; a fraction of a period is searched on a grid.
  const bool whole = v.n == std::floor(v.n) && v.n <= mostProvenPeriods;
  const auto rates =
      whole ? provenBalancingRates(v, terms) : ratesWhereZero([&](double i) { return balanceAt(i, v, terms); });
  if (rates.empty()) throw NoSolution("no rate between -99.99 % and 10,000 % a period balances pv, pmt and fv");
  // Several rates can balance the same flows; the one closest to 0 is reported, so -0.5 and 0.1
  // give 0.1. On a tie the strict comparison keeps the one listed first.
  double nearest = rates.front();
  for (const double r : rates) {
    if (std::fabs(r) < std::fabs(nearest)) nearest = r;
  }
  return finite("rate", nominalPercent(nearest, terms));
}

double solvePmt(const TvmValues& v, const TvmTerms& terms, double i) {
  const double perPayment = timingFactor(i, terms) * annuityFactor(i, v.n);
  // Both branches of the annuity factor give 0 when n is 0.
  if (perPayment == 0) throw NoSolution("n is 0, so no payment is made");
  return -(v.pv + v.fv * discountFactor(i, v.n)) / perPayment;
}

void checkTerms(const TvmTerms& terms) {
  requireFinite("per-year", terms.perYear);
  if (terms.perYear <= 0) refuseInput("per-year", terms.perYear, "is not above 0");
  requireFinite("compound-per-year", terms.compoundPerYear);
  if (terms.compoundPerYear <= 0) refuseInput("compound-per-year", terms.compoundPerYear, "is not above 0");
}

void checkKnown(TvmVariable unknown, const TvmValues& v, const TvmTerms& terms) {
  const std::pair<TvmVariable, double> values[] = {{TvmVariable::n, v.n},
                                                   {TvmVariable::rate, v.rate},
                                                   {TvmVariable::pv, v.pv},
                                                   {TvmVariable::pmt, v.pmt},
                                                   {TvmVariable::fv, v.fv}};
  for (const auto& [variable, value] : values) {
    // The unknown's own entry is not examined, so a caller may leave anything in it.
    if (variable != unknown) requireFinite(std::string(tvmVariableName(variable)), value);
  }
  if (unknown != TvmVariable::n && v.n < 0) refuseInput("n", v.n, "is below 0");
  // At this bound the rate per compounding is -1 or lower, where log1p has no finite value: with
  // 12 compoundings a year, -1200 is the first rate refused.
  if (unknown != TvmVariable::rate && v.rate <= -100 * terms.compoundPerYear) {
    refuseInput("rate", v.rate, "is -100 % or less a compounding period");
  }
}

}  // namespace

std::string_view tvmVariableName(TvmVariable variable) {
  for (const auto& [v, name] : variableNames) {
    if (v == variable) return name;
  }
  return "?";
}

std::optional<TvmVariable> tvmVariableNamed(std::string_view name) {
  for (const auto& [v, n] : variableNames) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// A nominal 12 compounded 12 times a year with 4 payments is 0.01 a compounding, and 1.01^3 - 1 =
// 0.030301 a payment period. Equal frequencies skip the exp and log and their rounding.
double periodicRate(double nominal, const TvmTerms& terms) {
  const double perCompounding = nominal / 100 / terms.compoundPerYear;
  if (terms.compoundPerYear == terms.perYear) return perCompounding;
  return std::expm1(terms.compoundPerYear / terms.perYear * std::log1p(perCompounding));
}

// The inverse of periodicRate: 0.030301 with the same terms gives back 12.
double nominalPercent(double i, const TvmTerms& terms) {
  if (terms.compoundPerYear == terms.perYear) return i * 100 * terms.perYear;
  return std::expm1(terms.perYear / terms.compoundPerYear * std::log1p(i)) * terms.compoundPerYear * 100;
}

TvmValues solveTvm(TvmVariable unknown, TvmValues known, const TvmTerms& terms) {
  // Must come first: the rate check and periodicRate both rely on compoundPerYear being above 0.
  checkTerms(terms);
  checkKnown(unknown, known, terms);
  TvmValues v = known;
  // The 0 is only a placeholder when the rate is unknown, as solveRate takes no i.
  const double i = unknown == TvmVariable::rate ? 0 : periodicRate(v.rate, terms);
  if (!std::isfinite(i)) refuseInput("rate", v.rate, "is too large a rate for a period this short");
  switch (unknown) {
    case TvmVariable::n: v.n = finite("n", solveN(v, terms, i)); break;
    case TvmVariable::rate: v.rate = solveRate(v, terms); break;
    case TvmVariable::pv:
      v.pv = finite("pv", -(v.pmt * timingFactor(i, terms) * annuityFactor(i, v.n) + v.fv * discountFactor(i, v.n)));
      break;
    case TvmVariable::pmt: v.pmt = finite("pmt", solvePmt(v, terms, i)); break;
    case TvmVariable::fv: {
      // This is the equation multiplied by (1 + i)^n, which leaves fv alone: pv -100 at i 0.1 over
      // 2 periods without payments gives 121.
      const double growth = std::exp(v.n * std::log1p(i));
      const double accumulated = i == 0 ? v.n : std::expm1(v.n * std::log1p(i)) / i;
      v.fv = finite("fv", -(v.pv * growth + v.pmt * timingFactor(i, terms) * accumulated));
      break;
    }
  }
  return v;
}

}  // namespace pvns
