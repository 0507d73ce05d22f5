/*
 * Asks for the inputs of three credit calculations and shows their results, each reached from one
 * submenu. Every screen reads its fields in order, stops at the first refused one, and computes
 * only when all are in. The cost of credit and the trade discount end in the same pair of lines,
 * one per day basis, drawn by `showBothBases`.
 */
#include "screens/cost_of_credit.h"

#include <string>

#include "catalogue/credit.h"
#include "finance/cost_of_credit.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void annualPercentageRate(Ui& ui) {
  drawScreenTitle(ui, " Annual Percentage Rate ");
  AprInputs in;
  in.ratePercent = askNumber(ui, 5, "Annual Interest  Rate : ", catalogue::apr::rate.width);
  // This one refusal leaves for the main menu, not the submenu.
  if (refuseAprRate(in.ratePercent)) returnToMenu();
  in.compoundsPerYear = askNumber(ui, 6, "Compounds per year    : ", catalogue::apr::compoundsPerYear.width);
  // The calculation is an argument, so it finishes before the result line is drawn; if it throws,
  // no half-written result is left.
  showResultAndWait(ui, 8, "APR                   : ", percentPicture, computeApr(in).aprPercent);
}

// What differs between the two screens that show both bases. With `row` 9 the lines fall on rows 9
// and 11, with 10 on rows 10 and 12.
struct BothBasesLayout {
  int row;  // the 365-day line is two rows lower
  std::string_view label360, label365;
  // Whether the cursor moves to a new line after the second result; the first result always ends
  // its line.
  bool lineEndAfter365;
};

// The 360-day result in light cyan, the 365-day one in yellow.
void showBothBases(Ui& ui, const BothBasesLayout& layout, const BothBases& rates) {
  Console& c = ui.console;
  // Both numbers are formatted before anything is written, with the same picture, so the two lines
  // can be compared digit by digit.
  const std::string on360 = formatUsing(percentPicture, rates.on360);
  const std::string on365 = formatUsing(percentPicture, rates.on365);
  writeColoured(c, layout.row, 2, {{layout.label360, white}, {on360, lightCyan}, {" (360 day basis)", lightGreen}},
                true);
  writeColoured(c, layout.row + 2, 2, {{layout.label365, white}, {on365, yellow}, {" (365 day basis)", lightGreen}},
                layout.lineEndAfter365);
}

void approximateCostOfCredit(Ui& ui) {
  drawScreenTitle(ui, "Approximate Cost-of-Credit  (short period) ");
  CreditCostInputs in;
  in.principal = askNumber(ui, 5, "Principle       : ", catalogue::creditCost::principal.width);
  // Checked before the next question, so a refused principal never gets as far as the interest
  // field. The two checks below work alike.
  leaveIf(refuseCreditPrincipal(in.principal));
  in.interest =
      askNumber(ui, 6, "Interest Expense: ", catalogue::creditCost::interest.width, Hint{"(in $$)", lightRed});
  leaveIf(refuseCreditInterest(in.interest));
  in.days =
      askNumber(ui, 7, "Days borrowed   : ", catalogue::creditCost::days.width, Hint{"(360 days maximum)", lightGreen});
  leaveIf(refuseCreditDays(in.days));
  // Both labels are the same here; only the basis in brackets and the colour tell the lines apart.
  showBothBases(ui, {9, "Cost-of-Credit  : ", "Cost-of-Credit  : ", false}, computeCreditCost(in));
  waitAndReturnToMenu(ui);
}

void tradeDiscounts(Ui& ui) {
  drawTitleBar(ui, {.text = " Trade Discounts/Credit ", .foreground = white});
  TradeDiscountInputs in;
  in.daysToPay = askNumber(ui, 5, "days to pay invoice : ", catalogue::tradeDiscount::daysToPay.width,
                           Hint{"(ie 2/10 N/30 = 30)", lightCyan});
  leaveIf(refuseTradeDaysToPay(in.daysToPay));
  in.discountPeriod = askNumber(ui, 6, "Discount Period     : ", catalogue::tradeDiscount::discountPeriod.width,
                                Hint{"(in days, 360 Max., ie:2/10 = 10)", lightRed});
  leaveIf(refuseTradeDiscountPeriod(in.discountPeriod));
  in.discountRatePercent = askNumber(ui, 7, "Discount Rate       : ", catalogue::tradeDiscount::discountRate.width,
                                     Hint{"(ie 2/10 = 2)", lightGrey});
  leaveIf(refuseTradeDiscountPercent(in.discountRatePercent));
  // Equal periods divide by zero: a calculation error, back to the main menu.
  showBothBases(ui, {10, "Effective Rate      : ", "Effecitive Rate     : ", true}, computeTradeDiscount(in));
  waitAndReturnToMenu(ui);
}

}  // namespace

void costOfCreditScreen(Ui& ui) {
  // With `showAgain`, a refusal through `leaveIf` brings this submenu back, while `returnToMenu`
  // in the APR screen passes it by.
  runSubmenu(ui, " Cost of Credit and Money  [1 Year or Less] ", {white, lightRed},
             {
                 {"]  Annual Percentage Rate (APR)", annualPercentageRate},
                 {"]  Approximate Cost-of-Credit", approximateCostOfCredit},
                 {"]  Trade Discounts", tradeDiscounts},
             },
             {.afterRefusal = SubmenuEnd::showAgain});
}

}  // namespace pvns
