/*
 * Keeps the tables that map a calculator's name to the function that builds it, and answers
 * lookups and listings from them. The tables hold just names and function addresses, so they cost
 * nothing at start-up and a lookup by name builds a single calculator. Listing builds them all,
 * once, and keeps the pointers in static storage. Since each accessor returns the same object on
 * every call, the full list, the groups and a lookup share the same calculators.
 */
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

// A calculator by its name, built on the first call of `calculator`: a run
// builds only the calculators it uses.
struct Listed {
  // Repeats the name given in the calculator's own declaration, so that a search can compare names
  // without building anything. The two must be kept equal.
  std::string_view name;
  const Calculator& (*calculator)();
};

// A new calculator is its declaration, in the file of its group, and one line here.
// clang-format off
// The classic screens, in the order of the main menu.
constexpr auto withScreens = std::to_array<Listed>({
    {"fv-sum", &fvSum::calculator},
    {"fv-annuity", &fvAnnuity::calculator},
    {"fv-account", &fvAccount::calculator},
    {"pv-sum", &pvSum::calculator},
    {"pv-annuity", &pvAnnuity::calculator},
    {"perpetuity", &perpetuity::calculator},
    {"pv-stream", &pvStream::calculator},
    {"stock-single", &stockSingle::calculator},
    {"stock-multi", &stockMulti::calculator},
    {"expected-return", &expectedReturn::calculator},
    {"bond", &bond::calculator},
    {"npv", &npv::calculator},
    {"arr", &arr::calculator},
    {"capm", &capm::calculator},
    {"apt", &apt::calculator},
    {"loan", &loan::calculator},
    {"depreciation", &depreciation::calculator},
    {"eoq", &eoq::calculator},
    {"savings-plan", &savingsPlan::calculator},
    {"apr", &apr::calculator},
    {"credit-cost", &creditCost::calculator},
    {"trade-discount", &tradeDiscount::calculator},
    {"days-between", &daysBetween::calculator},
    {"date-offset", &dateOffset::calculator},
});
// Beyond the classic screens, in binary64, by group.
constexpr auto timeValue = std::to_array<Listed>({
    {"tvm", &tvm::calculator},
    {"irr", &irr::calculator},
    {"mirr", &mirr::calculator},
    {"fv-schedule", &fvSchedule::calculator},
    {"doubling-time", &doublingTime::calculator},
});
// The order within a table is the order shown to the user, as is the order of the tables in
// listedGroups.
constexpr auto bondsAndDates = std::to_array<Listed>({
    {"bond-yield", &bondYield::calculator},
    {"days-360", &days360::calculator},
    {"day-count", &dayCount::calculator},
    {"xnpv", &xnpv::calculator},
    {"xirr", &xirr::calculator},
    {"bond-price", &bondPrice::calculator},
    {"rate-convert", &rateConvert::calculator},
});
constexpr auto schedules = std::to_array<Listed>({
    {"depreciation-db", &decliningBalance::calculator},
    {"depreciation-fixed", &fixedDeclining::calculator},
    {"depreciation-french", &frenchDepreciation::calculator},
    {"amortize", &amortize::calculator},
});
constexpr auto papers = std::to_array<Listed>({
    {"discount-price", &discountPrice::calculator},
    {"discount-yield", &discountYield::calculator},
    {"discount-rate", &discountRate::calculator},
    {"interest-rate", &interestRate::calculator},
    {"received", &received::calculator},
    {"tbill", &tbill::calculator},
    {"maturity-price", &maturityPrice::calculator},
    {"maturity-yield", &maturityYield::calculator},
    {"accrued", &accrued::calculator},
    {"accrued-at-maturity", &accruedAtMaturity::calculator},
    {"fractional-price", &fractionalPrice::calculator},
});
// clang-format on

struct ListedGroup {
  std::string_view title;
  // A view of one of the tables above, which are static and so outlive it.
  std::span<const Listed> calculators;
};

// A new table has to be added here as well. Without an entry, its calculators would be neither
// listed nor found by name.
constexpr auto listedGroups = std::to_array<ListedGroup>({
    {"Time Value and Rates of Return", timeValue},
    {"Bonds, Dates and Rates", bondsAndDates},
    {"Schedules", schedules},
    {"Papers of the Money Market", papers},
});

// Calls each accessor, which builds the calculator if this is its first use. The stored pointers
// own nothing; they stay valid because the accessors return references to static objects.
std::vector<const Calculator*> built(std::span<const Listed> listed) {
  std::vector<const Calculator*> calculators;
  calculators.reserve(listed.size());
  for (const Listed& entry : listed) calculators.push_back(&entry.calculator());
  return calculators;
}

// Joins the tables on the first call: the 24 screen calculators first, then the groups of 5, 7, 4
// and 11, 51 in all. The money market papers thus start at index 40.
const std::vector<const Calculator*>& all() {
  static const std::vector<const Calculator*> every = [] {
    std::vector<const Calculator*> list = built(withScreens);
    for (const ListedGroup& group : listedGroups) {
      const std::vector<const Calculator*> more = built(group.calculators);
      list.insert(list.end(), more.begin(), more.end());
    }
    return list;
  }();
  return every;
}

}  // namespace

std::span<const Calculator* const> calculators() { return all(); }

// Needs two statics, in this order: members owns the pointer lists, and groups holds spans into
// them. Both live to the end of the program, and members is not changed after it is filled, which
// keeps the spans valid.
std::span<const Group> groupsWithoutScreens() {
  static const std::array<std::vector<const Calculator*>, listedGroups.size()> members = [] {
    std::array<std::vector<const Calculator*>, listedGroups.size()> each;
    for (std::size_t k = 0; k < listedGroups.size(); ++k) each[k] = built(listedGroups[k].calculators);
    return each;
  }();
  static const std::array<Group, listedGroups.size()> groups = [] {
    std::array<Group, listedGroups.size()> each;
    // Pairs title and list by the index k, so both arrays must follow the order of listedGroups.
    for (std::size_t k = 0; k < listedGroups.size(); ++k) each[k] = {listedGroups[k].title, members[k]};
    return each;
  }();
  return groups;
}

// Compares names exactly, including case, and stops at the first match, so a name listed twice
// would always give the earlier entry. "days-360", for example, passes the 24 screen entries and
// the 5 of the first group, then matches the second entry of the next, and only that one is built.
const Calculator* findCalculator(std::string_view name) {
  for (const Listed& entry : withScreens)
    if (entry.name == name) return &entry.calculator();
  for (const ListedGroup& group : listedGroups)
    for (const Listed& entry : group.calculators)
      if (entry.name == name) return &entry.calculator();
  return nullptr;
}

}  // namespace pvns::catalogue
