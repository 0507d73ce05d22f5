#pragma once

// Every calculator of the command line, in the order `pvns list` shows them.

#include <span>
#include <string_view>

#include "cli/calculator.h"

namespace pvns::cli {

std::span<const Calculator* const> calculators();
// nullptr when no calculator has that name.
const Calculator* findCalculator(std::string_view name);

// One per calculator, each defined in the file of its group.
extern const Calculator fvSumCommand;
extern const Calculator fvAnnuityCommand;
extern const Calculator fvAccountCommand;
extern const Calculator pvSumCommand;
extern const Calculator pvAnnuityCommand;
extern const Calculator perpetuityCommand;
extern const Calculator pvStreamCommand;
extern const Calculator savingsPlanCommand;
extern const Calculator bondCommand;
extern const Calculator stockSingleCommand;
extern const Calculator stockMultiCommand;
extern const Calculator expectedReturnCommand;
extern const Calculator npvCommand;
extern const Calculator arrCommand;
extern const Calculator loanCommand;
extern const Calculator aprCommand;
extern const Calculator creditCostCommand;
extern const Calculator tradeDiscountCommand;
extern const Calculator depreciationCommand;
extern const Calculator eoqCommand;
extern const Calculator capmCommand;
extern const Calculator aptCommand;
extern const Calculator daysBetweenCommand;
extern const Calculator dateOffsetCommand;
// What the classic screens lack (beyond_commands.cpp).
extern const Calculator tvmCommand;
extern const Calculator irrCommand;
extern const Calculator mirrCommand;
extern const Calculator bondYieldCommand;
extern const Calculator days360Command;
extern const Calculator decliningBalanceCommand;
extern const Calculator amortizeCommand;

}  // namespace pvns::cli
