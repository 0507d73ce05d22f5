// The main menu's classic entries: each a submenu of calculators (or one
// calculator), every one of them the generic screen of its declaration but
// where a schedule's pages, the loan's type menu or the calendar's own cases
// need code of their own. And which drawing shows each one's result, for the
// command line's text output.

#include "screens/classic_menus.h"

#include "catalogue/budgeting.h"
#include "catalogue/business.h"
#include "catalogue/calendar.h"
#include "catalogue/credit.h"
#include "catalogue/depreciation.h"
#include "catalogue/loan.h"
#include "catalogue/time_value.h"
#include "screens/bond_valuation.h"
#include "screens/calendar.h"
#include "screens/capital_budgeting.h"
#include "screens/classic_screen.h"
#include "screens/cost_of_credit.h"
#include "screens/depreciation.h"
#include "screens/future_value.h"
#include "screens/inventory_eoq.h"
#include "screens/loan_amortization.h"
#include "screens/present_value.h"
#include "screens/required_return.h"
#include "screens/savings_planning.h"
#include "screens/screen_kit.h"
#include "screens/stock_analysis.h"

namespace pvns {

namespace {

namespace c = catalogue;

// Builds one submenu entry whose action runs the generic screen for the given calculator.
SubmenuItem item(std::string_view text, const c::Calculator& calculator) {
  // The lambda holds a reference, not a copy, so the calculator must outlive the submenu. It also
  // keeps the address that `drawingOf` compares.
  return {text, [&calculator](Ui& ui) { runClassicScreen(ui, calculator); }};
}

// The screen's own drawing of its typed inputs and its result.
void drawGeneric(Console& console, const c::Calculator& calculator, const c::Givens& given, const ResultRecord& result,
                 const NextPage&) {
  // Inputs come first: `drawResult` may then erase the confirmation line the cash flow grid left
  // or put up a banner, so the reverse order would draw the inputs over the result.
  drawTypedInputs(console, calculator, given);
  drawResult(console, calculator, given, result);
}

// One row of the lookup table: which calculator, and how its computed result is drawn without a
// key typed.
struct ResultDrawing {
  // A function rather than the object itself, so the table can be `constexpr` and a calculator is
  // only fetched when a lookup reaches its row.
  const c::Calculator& (*calculator)();
  void (*draw)(Console&, const c::Calculator&, const c::Givens&, const ResultRecord&, const NextPage&);
};

// The list that decides which calculators have a classic drawing: one left out makes
// `hasClassicScreen` answer false and `drawClassicResult` throw, even if a menu above or below can
// run it. A calculator needs one row however many menus offer it; the perpetuity is reached from
// three screens and stands here once.
constexpr ResultDrawing drawings[] = {
    {&c::fvSum::calculator, drawGeneric},
    {&c::fvAnnuity::calculator, drawGeneric},
    {&c::fvAccount::calculator, drawGeneric},
    {&c::pvSum::calculator, drawGeneric},
    {&c::pvAnnuity::calculator, drawGeneric},
    {&c::perpetuity::calculator, drawGeneric},
    {&c::pvStream::calculator, drawGeneric},
    {&c::stockSingle::calculator, drawGeneric},
    {&c::stockMulti::calculator, drawGeneric},
    {&c::expectedReturn::calculator, drawGeneric},
    {&c::bond::calculator, drawGeneric},
    {&c::npv::calculator, drawGeneric},
    {&c::arr::calculator, drawGeneric},
    {&c::capm::calculator, drawGeneric},
    {&c::apt::calculator, drawGeneric},
    {&c::loan::calculator, drawLoanResult},
    {&c::depreciation::calculator, drawDepreciationResult},
    {&c::eoq::calculator, drawGeneric},
    {&c::savingsPlan::calculator, drawGeneric},
    {&c::apr::calculator, drawGeneric},
    {&c::creditCost::calculator, drawGeneric},
    {&c::tradeDiscount::calculator, drawGeneric},
    {&c::daysBetween::calculator, drawCalendarResult},
    {&c::dateOffset::calculator, drawCalendarResult},
};

// Finds the row by the calculator's address, not by its name. This needs `calculator()` to hand
// back the same object on each call, and a copy of a calculator would not be found.
const ResultDrawing* drawingOf(const c::Calculator& calculator) {
  for (const ResultDrawing& drawing : drawings)
    if (&drawing.calculator() == &calculator) return &drawing;
  // Null is a normal answer here: one caller turns it into false, the other into an exception.
  return nullptr;
}

}  // namespace

void futureValueScreen(Ui& ui) {
  runSubmenu(ui, " Future Value Functions ", {yellow, lightBlue},
             {
                 item("]  Future Value of a Sum", c::fvSum::calculator()),
                 item("]  Future Value of an Annuity", c::fvAnnuity::calculator()),
                 item("]  FV of savings account with an annunity  (ie: IRAs)", c::fvAccount::calculator()),
             });
}

// No submenu in between: the entry opens the calculator at once. The same calculator is also an
// item of the present value and stock analysis submenus, so a change to its declaration shows in
// all three places.
void perpetuityScreen(Ui& ui) { runClassicScreen(ui, c::perpetuity::calculator()); }

void presentValueScreen(Ui& ui) {
  runSubmenu(ui, " Present Value Functions ", {lightCyan, yellow},
             {
                 item("]  Present Value of a Sum", c::pvSum::calculator()),
                 item("]  Present Value of an Annuity", c::pvAnnuity::calculator()),
                 item("]  Present Value of a Perpituity", c::perpetuity::calculator()),
                 item("]  Present Value of an Uneven Stream", c::pvStream::calculator()),
             });
}

void stockAnalysisScreen(Ui& ui) {
  // The last item is the perpetuity calculator again under a label for preferred stock; its
  // questions and result are the same as elsewhere.
  runSubmenu(ui, " Stock Analysis ", {lightGreen, white},
             {
                 item("]  Value of a Stock (SHP)", c::stockSingle::calculator()),
                 item("]  Value of a Stock (MHP)", c::stockMulti::calculator()),
                 item("]  Expected rates of return (preferred or common)", c::expectedReturn::calculator()),
                 item("]  PV of a Perpituity (ie: preferred stock)", c::perpetuity::calculator()),
             });
}

void bondValuationScreen(Ui& ui) { runClassicScreen(ui, c::bond::calculator()); }

void capitalBudgetingScreen(Ui& ui) {
  runSubmenu(ui, " Capital Budgeting ", {lightGrey, lightRed},
             {
                 item("]  Net Present Value & Profit. Index", c::npv::calculator()),
                 item("]  Accounting Rate of Return", c::arr::calculator()),
             });
}

void requiredReturnScreen(Ui& ui) {
  runSubmenu(ui, " Measuring Required Rate of Return ", {yellow, lightRed},
             {
                 item("]  Capital Asset Pricing Model", c::capm::calculator()),
                 item("]  The Arbitrage Pricing Model", c::apt::calculator()),
             });
}

void inventoryEoqScreen(Ui& ui) { runClassicScreen(ui, c::eoq::calculator()); }

void savingsPlanningScreen(Ui& ui) { runClassicScreen(ui, c::savingsPlan::calculator()); }

void costOfCreditScreen(Ui& ui) {
  // `showAgain` applies to a refused input, which brings this submenu back. An input declared with
  // `refusalToMainMenu` skips that, since `askInputs` then calls `returnToMenu` instead of
  // `leaveScreen`.
  runSubmenu(ui, " Cost of Credit and Money  [1 Year or Less] ", {white, lightRed},
             {
                 item("]  Annual Percentage Rate (APR)", c::apr::calculator()),
                 item("]  Approximate Cost-of-Credit", c::creditCost::calculator()),
                 item("]  Trade Discounts", c::tradeDiscount::calculator()),
             },
             {.afterRefusal = SubmenuEnd::showAgain});
}

// Ask this before `drawClassicResult`, which throws for a calculator without a row in the table.
bool hasClassicScreen(const catalogue::Calculator& calculator) { return drawingOf(calculator) != nullptr; }

void drawClassicResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                       const ResultRecord& result, const NextPage& nextPage) {
  const ResultDrawing* drawing = drawingOf(calculator);
  // Reaching this is a caller's mistake, not a user's, hence a `logic_error` naming the
  // calculator.
  if (drawing == nullptr) throw std::logic_error(std::string(calculator.name) + " has no classic screen");
  // Every drawing gets the same five arguments; `drawGeneric` ignores `nextPage` because it draws
  // without waiting between pages.
  drawing->draw(console, calculator, given, result, nextPage);
}

}  // namespace pvns
