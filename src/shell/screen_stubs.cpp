// Stand-ins for the calculator screens, so that the menus and each calculator
// group can be built and tested on their own. The program links every group
// whole, and their screens replace these.

#include "shell/ui.h"

namespace pvns {

[[gnu::weak]] void futureValueScreen(Ui&) {}
[[gnu::weak]] void presentValueScreen(Ui&) {}
[[gnu::weak]] void stockAnalysisScreen(Ui&) {}
[[gnu::weak]] void bondValuationScreen(Ui&) {}
[[gnu::weak]] void capitalBudgetingScreen(Ui&) {}
[[gnu::weak]] void requiredReturnScreen(Ui&) {}
[[gnu::weak]] void loanAmortizationScreen(Ui&) {}
[[gnu::weak]] void depreciationScreen(Ui&) {}
[[gnu::weak]] void inventoryEoqScreen(Ui&) {}
[[gnu::weak]] void savingsPlanningScreen(Ui&) {}
[[gnu::weak]] void costOfCreditScreen(Ui&) {}
[[gnu::weak]] void calendarScreen(Ui&) {}

}  // namespace pvns
