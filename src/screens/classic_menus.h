#pragma once

// The classic screens' results, drawn for the command line's text output: the
// screen as it stands at its result (each page of a schedule), from the
// computed result and the inputs as given.

#include "catalogue/declaration.h"
#include "console/console.h"
#include "screens/classic_screen.h"

namespace pvns {

bool hasClassicScreen(const catalogue::Calculator& calculator);

// Draws what the calculator's screen shows at its result; `nextPage` is called
// where the screen would wait for a key before its next page.
void drawClassicResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                       const ResultRecord& result, const NextPage& nextPage);

}  // namespace pvns
