#include "cli/catalogue.h"

#include <array>

namespace pvns::cli {

namespace {

// A new calculator is one line here, its entry in its group's file, and the
// function that computes it.
// clang-format off
const auto all = std::to_array<const Calculator*>({
    // The classic screens, in the order of the main menu.
    &fvSumCommand,
    &fvAnnuityCommand,
    &fvAccountCommand,
    &pvSumCommand,
    &pvAnnuityCommand,
    &perpetuityCommand,
    &pvStreamCommand,
    &stockSingleCommand,
    &stockMultiCommand,
    &expectedReturnCommand,
    &bondCommand,
    &npvCommand,
    &arrCommand,
    &capmCommand,
    &aptCommand,
    &loanCommand,
    &depreciationCommand,
    &eoqCommand,
    &savingsPlanCommand,
    &aprCommand,
    &creditCostCommand,
    &tradeDiscountCommand,
    &daysBetweenCommand,
    &dateOffsetCommand,
    // Beyond the classic screens.
    &tvmCommand,
    &irrCommand,
    &mirrCommand,
    &bondYieldCommand,
    &days360Command,
    &decliningBalanceCommand,
    &amortizeCommand,
});
// clang-format on

}  // namespace

std::span<const Calculator* const> calculators() { return all; }

const Calculator* findCalculator(std::string_view name) {
  for (const Calculator* calculator : all)
    if (calculator->name == name) return calculator;
  return nullptr;
}

}  // namespace pvns::cli
