// Capital budgeting: net present value with profitability index, and the
// accounting rate of return, of an outlay and up to twenty yearly amounts.

#include <cmath>

#include "cli/catalogue.h"
#include "finance/capital_budgeting.h"
#include "screens/capital_budgeting.h"
#include "screens/screen_kit.h"

namespace pvns::cli {

namespace {

// The whole years the grid asks for once the life has passed its rules.
int gridYearsOfLife(const Entries& e) {
  // This runs before the calculation, on the life as it was typed. Entries::number still refuses a
  // life beyond the number range here, by its field name.
  const Real life = e.number("life");
  // The refusal has to come before the clamp and the cast. A refused life gives 0, which means no
  // grid, so no amounts are asked for.
  if (refuseBudgetLife(life)) return 0;
  // The null pointer stands where the calculations pass their notes, as this step only needs the
  // count. The floor drops a part year: a life of 3.7 asks for 3 amounts.
  return static_cast<int>(std::floor(clampBudgetLife(life, nullptr).value()));
}

// The typed amounts as numbers, year 1 at index 0. One beyond the number range throws InputRefused
// here, before any calculation starts.
std::vector<Real> amountsOf(const Entries& e) {
  std::vector<Real> amounts;
  for (std::size_t k = 0; k < e.amounts().size(); ++k) amounts.push_back(e.amount(k));
  return amounts;
}

// The braces fill the inputs by position, so outlay, life, rate and amounts must keep the order of
// the struct's members.
Outcome netPresentValue(const Entries& e, Adjustments& notes) {
  const NpvResult r = computeNpv({e.number("outlay"), e.number("life"), e.number("rate"), amountsOf(e)}, &notes);
  // These keys are the names CSV and JSON readers see. The verdict is true or false in JSON and
  // the bracketed words elsewhere.
  return {.results = {pictured("net_present_value", r.netPresentValue, moneyPicture),
                      pictured("profitability_index", r.profitabilityIndex, " ##.####"),
                      verdict("accepted", r.accepted, r.accepted ? "(Accept Proposal)" : "(Reject Proposal)")}};
}

Outcome accountingRateOfReturn(const Entries& e, Adjustments& notes) {
  const ArrResult r = computeArr({e.number("outlay"), e.number("residual"), e.number("life"), amountsOf(e)}, &notes);
  return {.results = {pictured("accounting_rate_of_return", r.rateOfReturnPercent, percentPicture)}};
}

// Both commands share this grid, so a change to its width or its count of years reaches npv and
// arr alike.
const Grid yearlyAmounts{"amount", "the amount of one year, year 1 first; a sign may be typed", 6, gridYearsOfLife};

}  // namespace

// In the example the life is 3, so gridYearsOfLife asks for three amounts: 500, 400 and 300.
const Calculator npvCommand{
    .name = "npv",
    .description = "Net present value and profitability index of yearly amounts",
    .fields = {{"outlay", "the initial outlay", "below 10: refused", 6},
               {"life", "the estimated life in years", "below 1: refused; above 20: taken as 20", 2},
               {"rate", "the discount rate in percent", "0: taken as 1", 5}},
    .grid = yearlyAmounts,
    .compute = netPresentValue,
    .screen = capitalBudgetingScreen,
    .submenu = "1",
    .example = "1000 3 10 500 400 300",
    .about = "The amounts follow the other values, one a year, as many as the life.",
};

// The residual value comes before the life here, so the example reads as outlay 1000, residual
// 200, life 4 and then four incomes.
const Calculator arrCommand{
    .name = "arr",
    .description = "Accounting rate of return of yearly incomes",
    .fields = {{"outlay", "the initial outlay", "below 10: refused", 6},
               {"residual", "the residual value", "", 6},
               {"life", "the estimated life in years", "below 1: refused; above 20: taken as 20", 2}},
    .grid = yearlyAmounts,
    .compute = accountingRateOfReturn,
    .screen = capitalBudgetingScreen,
    .submenu = "2",
    .example = "1000 200 4 100 150 200 150",
    .about = "The yearly incomes follow the other values, one a year, as many as the life.",
};

}  // namespace pvns::cli
