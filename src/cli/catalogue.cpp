#include "cli/catalogue.h"

#include <array>

namespace pvns::cli {

namespace {

// A new calculator is one line here, its entry in its group's file, and the
// function that computes it.
const auto all = std::to_array<const Calculator*>({
    &fvSumCommand,      &fvAnnuityCommand,      &fvAccountCommand,     &pvSumCommand,       &pvAnnuityCommand,
    &perpetuityCommand, &pvStreamCommand,       &savingsPlanCommand,   &bondCommand,        &stockSingleCommand,
    &stockMultiCommand, &expectedReturnCommand, &npvCommand,           &arrCommand,         &loanCommand,
    &aprCommand,        &creditCostCommand,     &tradeDiscountCommand, &daysBetweenCommand, &tvmCommand,
    &irrCommand,        &mirrCommand,           &bondYieldCommand,     &days360Command,     &decliningBalanceCommand,
    &amortizeCommand,
});

}  // namespace

std::span<const Calculator* const> calculators() { return all; }

const Calculator* findCalculator(std::string_view name) {
  for (const Calculator* calculator : all)
    if (calculator->name == name) return calculator;
  return nullptr;
}

}  // namespace pvns::cli
