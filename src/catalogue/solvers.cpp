/*
 * Turns parsed inputs into calls of the finance solvers and reports what comes back under fixed
 * result keys. Each calculator function builds one constant declaration on its first call, and
 * that declaration carries the compute function along with the fields it reads. The time-value
 * path first settles which register is unknown, then fills the gaps with 0, then solves, so
 * contradictory inputs end in an InputsConflict before the solver runs. The other calculators hand
 * their flows or rate to one finance call each and report its result.
 */
#include "catalogue/solvers.h"

#include <cmath>

#include "catalogue/values.h"
#include "finance/binary64.h"
#include "finance/doubling_time.h"
#include "finance/irr.h"
#include "finance/tvm_solve.h"

namespace pvns::catalogue {

namespace {

// The conflict message lists the missing options in this order.
constexpr std::array tvmVariables{TvmVariable::n, TvmVariable::rate, TvmVariable::pv, TvmVariable::pmt,
                                  TvmVariable::fv};

// The reference points into `in`, so it must not outlive it. The fv case leaves the switch for the
// shared return, which gives every path a register to return.
const std::optional<double>& registerOf(const tvm::In& in, TvmVariable v) {
  switch (v) {
    case TvmVariable::n: return in.n;
    case TvmVariable::rate: return in.rate;
    case TvmVariable::pv: return in.pv;
    case TvmVariable::pmt: return in.pmt;
    case TvmVariable::fv: break;
  }
  return in.fv;
}

// Picks the register to solve for: the one --solve names, or else the single one left out. With
// --pv 200000 --rate 6 --pmt -1500 --fv 0 just n is empty, so n is returned.
TvmVariable tvmUnknown(const tvm::In& in) {
  if (!in.solve.empty()) {
    // The dereference needs a word that tvmVariableNamed knows, so the solve field's word list and
    // the variable names have to stay in step.
    const TvmVariable unknown = *tvmVariableNamed(in.solve);
    const std::string name(tvmVariableName(unknown));
    if (registerOf(in, unknown))
      throw InputsConflict("--" + name + " is given, but --solve " + name + " makes it the unknown");
    return unknown;
  }
  std::vector<TvmVariable> leftOut;
  std::string names;
  for (const TvmVariable v : tvmVariables) {
    // Presence is tested, not the value: --fv 0 counts as given, while leaving --fv out makes it a
    // candidate.
    if (registerOf(in, v)) continue;
    leftOut.push_back(v);
    names += (names.empty() ? "--" : ", --") + std::string(tvmVariableName(v));
  }
  if (leftOut.empty())
    throw InputsConflict(
        "nothing to solve: leave one of --n, --rate, --pv, --pmt and --fv out, or name it with --solve");
  // With just --pv and --rate given, the message counts 3 unknowns and names --n, --pmt and --fv.
  if (leftOut.size() > 1)
    throw InputsConflict(std::to_string(leftOut.size()) + " unknowns (" + names +
                         "): leave out only one, or name it with --solve and the others count as 0");
  return leftOut.front();
}

void solveTimeValue(const tvm::In& in, Adjustments&, Report& report) {
  const TvmVariable unknown = tvmUnknown(in);
  // The unknown goes in as 0 too. Further gaps can occur only with --solve, because without it
  // tvmUnknown throws unless exactly one register is missing.
  const TvmValues known{in.n.value_or(0), in.rate.value_or(0), in.pv.value_or(0), in.pmt.value_or(0),
                        in.fv.value_or(0)};
  const TvmTerms terms{
      .perYear = in.perYear, .compoundPerYear = in.compoundsPerYear.value_or(in.perYear), .begin = in.begin};
  const TvmValues v = solveTvm(unknown, known, terms);
  report.results({count("n", v.n), percent("rate", v.rate), money("pv", v.pv), money("pmt", v.pmt), money("fv", v.fv),
                  words("solved", tvmVariableName(unknown))});
}

// Reports the rates in the order irrPercents returns them, each followed by its annual rate when
// --per-year is given. For the flows -100 230 -132 the rates are 10 and 20, so 12 periods a year
// give 10, 120, 20, 240.
void internalRate(const irr::In& in, Adjustments& notes, Report& report) {
  // Written as a negated comparison so that a NaN is refused along with 0 and negative numbers.
  if (in.perYear && !(*in.perYear > 0)) refuseInput("per-year", *in.perYear, "is not above 0");
  const std::vector<double> rates = irrPercents(in.flows, &notes);
  std::vector<Value> found;
  for (const double rate : rates) {
    found.push_back(percent("irr", rate));
    if (in.perYear) {
      const double annual = rate * *in.perYear;
      // Two finite factors can still overflow to infinity when multiplied, so the product is
      // checked before it is reported.
      if (!std::isfinite(annual)) refuseInput("per-year", *in.perYear, "makes the annual rate too large for a number");
      found.push_back(percent("annual_rate", annual));
    }
  }
  report.results(std::move(found));
}

}  // namespace

const Calculator& tvm::calculator() {
  static const Calculator built{Declaration<tvm::In>{
      .name = "tvm",
      .description = "Time value of money: solves for n, rate, pv, pmt or fv",
      .precision = Precision::binary64,
      .inputs = {tvm::solve, tvm::n, tvm::rate, tvm::pv, tvm::pmt, tvm::fv, tvm::perYear, tvm::compoundsPerYear,
                 tvm::begin},
      .results = {"n", "rate", "pv", "pmt", "fv", "solved"},
      .compute = solveTimeValue,
      .examples = {"--solve pmt --pv 200000 --rate 6 --n 360 --per-year 12",
                   "--pv 200000 --rate 6 --pmt -1500 --per-year 12 --fv 0",
                   "--pmt -100 --rate 5 --n 10 --pv 0 --begin"},
      .about = "With --solve, the others of the five not given count as 0, as on a calculator whose\n"
               "registers start at 0. Signs are a cash flow's: money received positive, money paid out\n"
               "negative. Values that cannot balance, such as a pv and fv of one sign with no payment, have\n"
               "no solution. Where a rate has more than one solution, the one nearest 0 is given.",
  }};
  return built;
}

const Calculator& irr::calculator() {
  static const Calculator built{Declaration<irr::In>{
      .name = "irr",
      .description = "Internal rate of return of cash flows a period apart",
      .precision = Precision::binary64,
      .inputs = {irr::flow, irr::perYear},
      .results = {"irr", "annual_rate"},
      .listed = {"irr", "annual_rate"},
      .compute = internalRate,
      .examples = {"-10000 3000 4200 6800", "-100 230 -132"},
      .about = "The rate per period at which the flows' NPV is 0. Flows that change sign more than once\n"
               "can have more than one such rate: all of them above -100 %, however large, are listed,\n"
               "lowest first, each one proven; where the NPV may only touch 0 at a rate no precision can\n"
               "settle, a note names the stretch left undecided.",
  }};
  return built;
}

// In the example the inflows grow at 12 % to 3763.20 + 4704 + 6800 = 15267.20; the cube root of
// 15267.20 / 10000 gives about 15.147 % a period. The finance rate has no effect there, as the one
// outflow is already at time 0.
const Calculator& mirr::calculator() {
  static const Calculator built{Declaration<mirr::In>{
      .name = "mirr",
      .description = "Modified internal rate of return of flows a period apart",
      .precision = Precision::binary64,
      .inputs = {mirr::flow, mirr::financeRate, mirr::reinvestRate},
      .results = {"mirr"},
      .compute =
          [](const mirr::In& in, Adjustments&, Report& report) {
            report.results({percent("mirr", mirrPercent(in.flows, in.financeRate, in.reinvestRate))});
          },
      .examples = {"-10000 3000 4200 6800 --finance-rate 10 --reinvest-rate 12"},
  }};
  return built;
}

// At 8 % the rule gives 72 / 8 = 9 periods and the exact count is about 9.0065; at 0.5 % they are
// 144 and about 138.9757.
const Calculator& doublingTime::calculator() {
  static const Calculator built{Declaration<doublingTime::In>{
      .name = "doubling-time",
      .description = "Periods for a sum to double: the rule of 72 and exactly",
      .precision = Precision::binary64,
      .inputs = {doublingTime::rate},
      .results = {"rule_of_72", "periods"},
      .compute =
          [](const doublingTime::In& in, Adjustments&, Report& report) {
            // The pvns:: prefix is needed: inside this namespace a plain doublingTime finds the
            // calculator's own namespace first, not the function.
            const DoublingTime time = pvns::doublingTime(in.ratePercent);
            report.results({decimals("rule_of_72", time.byRuleOf72, 4), decimals("periods", time.periods, 4)});
          },
      .examples = {"8", "--rate 0.5"},
      .about = "The rule of 72 divides 72 by the rate in percent; the exact count is ln 2 / ln(1 + rate). The "
               "rule runs long below 8 % and short above it.",
  }};
  return built;
}

}  // namespace pvns::catalogue
