/*
 * Builds the npv and arr calculators, each once, on the first call of its calculator function. A
 * declaration brings together the input fields, the result names, a compute function and the
 * screen layout. The compute lambdas leave the arithmetic to computeNpv and computeArr and only
 * report the outcome under names. The layout tables pick values up by those same names, so a
 * renamed result has to change in the table, the results list and the report together.
 */
#include "catalogue/budgeting.h"

#include <cmath>

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

// The whole years the grid asks for once the life has passed its rules.
int yearsOfLife(Real life) {
  // A refused life asks for no amounts. Otherwise the life is limited first and then rounded down:
  // 3.7 gives 3 amounts, and 25 is taken as 20.
  if (refuseBudgetLife(life)) return 0;
  return static_cast<int>(std::floor(clampBudgetLife(life, nullptr).value()));
}

constexpr Piece npvShown[] = {{"Net Present Value :", white},
                              {"net_present_value", lightCyan, Shows::picture, moneyPicture}};
constexpr Piece indexShown[] = {{"Profitability Idx.:      ", lightGrey},
                                {"profitability_index", cyan, Shows::picture, indexPicture}};
constexpr Piece verdictShown[] = {{"accepted", lightRed, Shows::words}};
// Each line opens with its row and column; the verdict stands on row 10 beside the net present
// value, at column 40.
constexpr ScreenLine npvLines[] = {{10, 2, npvShown}, {11, 2, indexShown, true}, {10, 40, verdictShown, true}};
constexpr Piece arrShown[] = {{"AROR              :", white},
                              {"accounting_rate_of_return", lightCyan, Shows::picture, percentPicture}};
constexpr ScreenLine arrLines[] = {{10, 2, arrShown}};

}  // namespace

int npv::amountsAsked(const NpvInputs& in) { return yearsOfLife(in.life); }
int arr::amountsAsked(const ArrInputs& in) { return yearsOfLife(in.life); }

const Calculator& npv::calculator() {
  static const Calculator built{Declaration<npv::In>{
      .name = "npv",
      .description = "Net present value and profitability index of yearly amounts",
      .inputs = {npv::outlay, npv::life, npv::rate, npv::amount},
      .results = {"net_present_value", "profitability_index", "accepted"},
      .compute =
          [](const NpvInputs& in, Adjustments& notes, Report& report) {
            const NpvResult r = computeNpv(in, &notes);
            // The verdict carries both the yes-or-no value and its wording; verdictShown asks for
            // the words.
            report.results({pictured("net_present_value", r.netPresentValue, moneyPicture),
                            pictured("profitability_index", r.profitabilityIndex, indexPicture),
                            verdict("accepted", r.accepted, r.accepted ? "(Accept Proposal)" : "(Reject Proposal)")});
          },
      .examples = {"1000 3 10 500 400 300"},
      .about = "The amounts follow the other values, one a year, as many as the life.",
      .screen = {.title = {.text = " Net Present Value and Profitability Index"}, .results = npvLines},
  }};
  return built;
}

// Inputs are listed in the order they are typed, with the repeated amount last. In the example
// 1000 is the outlay, 200 the salvage value and 4 the life, so four incomes follow.
const Calculator& arr::calculator() {
  static const Calculator built{Declaration<arr::In>{
      .name = "arr",
      .description = "Accounting rate of return of yearly incomes",
      .inputs = {arr::outlay, arr::salvage, arr::life, arr::amount},
      .results = {"accounting_rate_of_return"},
      .compute =
          [](const ArrInputs& in, Adjustments& notes, Report& report) {
            report.results(
                {pictured("accounting_rate_of_return", computeArr(in, &notes).rateOfReturnPercent, percentPicture)});
          },
      .examples = {"1000 200 4 100 150 200 150"},
      .about = "The yearly incomes follow the other values, one a year, as many as the life.",
      .screen = {.title = {.text = " Accounting Rate of Return "}, .results = arrLines},
  }};
  return built;
}

}  // namespace pvns::catalogue
