/*
 * Asks for the figures of three stock calculations, a screen for each, and shows the single number
 * that comes out; a submenu offers them beside the perpetuity screen. Each handler takes the same
 * path: draw the title, fill a local inputs struct from fixed rows, pass it to its compute
 * function and show the result. The structs last for one call, so no entry carries over to the
 * next visit. Refusal checks stand between the questions, and their place decides how much is
 * asked first.
 */
#include "screens/stock_analysis.h"

#include "catalogue/time_value.h"
#include "finance/stock.h"
#include "screens/present_value.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

void singleHoldingPeriod(Ui& ui) {
  drawScreenTitle(ui, " Stock Value [Single Holding Period] ", yellow);
  StockSingleInputs in{};
  in.price = askNumber(ui, 5, "Stock Price            : ", catalogue::stockSingle::price.width,
                       Hint{"(enter expected year-end market price)", lightRed});
  // Judged before the dividend and the rate are asked, so a price that is refused costs the user
  // no further typing.
  leaveIf(refuseStockPrice(in.price));
  in.dividend = askNumber(ui, 6, "Dividend Amount        : ", catalogue::stockSingle::dividend.width,
                          Hint{"(enter expected year-end dividend)", lightCyan});
  in.requiredRatePercent = askNumber(ui, 7, "Req. Rate of Return (%): ", catalogue::stockSingle::requiredRate.width);
  showResultAndWait(ui, 10, "Stock Value (SHP)      :", moneyPicture, computeStockSingle(in).value);
}

void multipleHoldingPeriods(Ui& ui) {
  drawScreenTitle(ui, " Stock Value [Multiple Holding Periods] ", yellow);
  StockMultiInputs in{};
  in.growthRatePercent = askNumber(ui, 5, "Firm's growth rate (%) : ", catalogue::stockMulti::growthRate.width,
                                   Hint{"(expected rate of growth per year)", lightRed});
  in.dividend = askNumber(ui, 6, "Dividend Amount        : ", catalogue::stockMulti::dividend.width,
                          Hint{"(amount of firm's last dividend)", lightCyan});
  in.requiredRatePercent = askNumber(ui, 7, "Req. Rate of Return (%): ", catalogue::stockMulti::requiredRate.width,
                                     Hint{"(usually greater than firm's growth rate)", lightBlue});
  showResultAndWait(ui, 10, "Stock Value (MHP)      :", moneyPicture, computeStockMulti(in).value);
}

void expectedRatesOfReturn(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Expected Rates of Return ", yellow);
  // The two numbers are printed as the console prints a number, blanks around them.
  c.moveCursor(7, 35);
  // Written before the field is edited, so that the meaning of 0 and 1 is on screen while the user
  // types.
  c.setForeground(lightCyan);
  c.writeText("(");
  c.writeNumber(0);
  c.writeText(" = Preferred, ");
  c.writeNumber(1);
  c.writeLine(" = Common Stock)");
  ExpectedReturnInputs in{};
  in.type = normaliseSecurityType(askNumber(ui, 7, "Type of security       : ", catalogue::expectedReturn::type.width),
                                  nullptr);
  in.price = askNumber(ui, 8, "Cost of security       : ", catalogue::expectedReturn::price.width);
  leaveIf(refuseStockPrice(in.price));
  in.dividend = askNumber(ui, 9, "Dividend Amount        : ", catalogue::expectedReturn::dividend.width,
                          Hint{"(enter expected year-end dividend)", lightCyan});
  // A preferred stock skips this question and growthRatePercent keeps its initial value. The
  // comparison with exactly 1 relies on the type having been normalised above.
  if (in.type == 1)
    in.growthRatePercent = askNumber(ui, 10, "Firm's growth rate (%) : ", catalogue::expectedReturn::growthRate.width,
                                     Hint{"(expected rate of growth per year)", lightRed});
  // Comes after the growth question, so a common stock's rate is still asked when its dividend is
  // about to be refused.
  leaveIf(refuseExpectedDividend(in.dividend));
  showResultAndWait(ui, 13, "Implicit rate of return:", percentPicture, computeExpectedReturn(in).ratePercent);
}

}  // namespace

void stockAnalysisScreen(Ui& ui) {
  runSubmenu(ui, " Stock Analysis ", {lightGreen, white},
             {
                 {"]  Value of a Stock (SHP)", singleHoldingPeriod},
                 {"]  Value of a Stock (MHP)", multipleHoldingPeriods},
                 {"]  Expected rates of return (preferred or common)", expectedRatesOfReturn},
                 {"]  PV of a Perpituity (ie: preferred stock)", perpetuityScreen},
             });
}

}  // namespace pvns
