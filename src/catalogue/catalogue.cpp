#include "catalogue/catalogue.h"

#include <array>

#include "catalogue/budgeting.h"
#include "catalogue/business.h"
#include "catalogue/calendar.h"
#include "catalogue/credit.h"
#include "catalogue/dated.h"
#include "catalogue/depreciation.h"
#include "catalogue/loan.h"
#include "catalogue/papers.h"
#include "catalogue/solvers.h"
#include "catalogue/time_value.h"

namespace pvns::catalogue {

namespace {

// A new calculator is its declaration, in the file of its group, and one line here.
// clang-format off
const auto all = std::to_array<const Calculator*>({
    // The classic screens, in the order of the main menu.
    &fvSum::calculator,
    &fvAnnuity::calculator,
    &fvAccount::calculator,
    &pvSum::calculator,
    &pvAnnuity::calculator,
    &perpetuity::calculator,
    &pvStream::calculator,
    &stockSingle::calculator,
    &stockMulti::calculator,
    &expectedReturn::calculator,
    &bond::calculator,
    &npv::calculator,
    &arr::calculator,
    &capm::calculator,
    &apt::calculator,
    &loan::calculator,
    &depreciation::calculator,
    &eoq::calculator,
    &savingsPlan::calculator,
    &apr::calculator,
    &creditCost::calculator,
    &tradeDiscount::calculator,
    &daysBetween::calculator,
    &dateOffset::calculator,
    // Beyond the classic screens, in binary64.
    &tvm::calculator,
    &irr::calculator,
    &mirr::calculator,
    &bondYield::calculator,
    &days360::calculator,
    &dayCount::calculator,
    &xnpv::calculator,
    &xirr::calculator,
    &bondPrice::calculator,
    &rateConvert::calculator,
    &decliningBalance::calculator,
    &amortize::calculator,
    &discountPrice::calculator,
    &discountYield::calculator,
    &discountRate::calculator,
    &interestRate::calculator,
    &received::calculator,
    &tbill::calculator,
    &maturityPrice::calculator,
    &maturityYield::calculator,
    &accrued::calculator,
    &accruedAtMaturity::calculator,
    &fvSchedule::calculator,
    &fractionalPrice::calculator,
});
// clang-format on

}  // namespace

std::span<const Calculator* const> calculators() { return all; }

const Calculator* findCalculator(std::string_view name) {
  for (const Calculator* calculator : all)
    if (calculator->name == name) return calculator;
  return nullptr;
}

}  // namespace pvns::catalogue
