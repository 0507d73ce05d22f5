#include "catalogue/catalogue.h"

#include <array>
#include <vector>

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
// The classic screens, in the order of the main menu.
const auto withScreens = std::to_array<const Calculator*>({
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
});
// Beyond the classic screens, in binary64, by group.
const auto timeValue = std::to_array<const Calculator*>({
    &tvm::calculator,
    &irr::calculator,
    &mirr::calculator,
    &fvSchedule::calculator,
    &doublingTime::calculator,
});
const auto bondsAndDates = std::to_array<const Calculator*>({
    &bondYield::calculator,
    &days360::calculator,
    &dayCount::calculator,
    &xnpv::calculator,
    &xirr::calculator,
    &bondPrice::calculator,
    &rateConvert::calculator,
});
const auto schedules = std::to_array<const Calculator*>({
    &decliningBalance::calculator,
    &fixedDeclining::calculator,
    &frenchDepreciation::calculator,
    &amortize::calculator,
});
const auto papers = std::to_array<const Calculator*>({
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
    &fractionalPrice::calculator,
});
// clang-format on

const auto groups = std::to_array<Group>({
    {"Time Value and Rates of Return", timeValue},
    {"Bonds, Dates and Rates", bondsAndDates},
    {"Schedules", schedules},
    {"Papers of the Money Market", papers},
});

const std::vector<const Calculator*>& all() {
  static const std::vector<const Calculator*> every = [] {
    std::vector<const Calculator*> list(withScreens.begin(), withScreens.end());
    for (const Group& group : groups) list.insert(list.end(), group.calculators.begin(), group.calculators.end());
    return list;
  }();
  return every;
}

}  // namespace

std::span<const Calculator* const> calculators() { return all(); }

std::span<const Group> groupsWithoutScreens() { return groups; }

const Calculator* findCalculator(std::string_view name) {
  for (const Calculator* calculator : all())
    if (calculator->name == name) return calculator;
  return nullptr;
}

}  // namespace pvns::catalogue
