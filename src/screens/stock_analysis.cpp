#include "screens/stock_analysis.h"

#include "finance/core_routines.h"
#include "screens/present_value.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

// The least spread between required return and growth, one percentage point.
constexpr Real minimumSpread = 0.01_r;

void singleHoldingPeriod(Ui& ui) {
  drawScreenTitle(ui, " Stock Value [Single Holding Period] ", yellow);
  const Real price =
      askNumber(ui, 5, "Stock Price            : ", 5, Hint{"(enter expected year-end market price)", lightRed});
  if (price < 1) return;
  const Real dividend =
      askNumber(ui, 6, "Dividend Amount        : ", 4, Hint{"(enter expected year-end dividend)", lightCyan});
  const Real required = askNumber(ui, 7, "Req. Rate of Return (%): ", 5);
  const Real discount = required * percentFactor + 1;
  const Real dividendNow = dividend / discount;
  const Real priceNow = price / discount;
  const Real value = dividendNow + priceNow;
  showResultAndWait(ui, 10, "Stock Value (SHP)      :", moneyPicture, value);
}

void multipleHoldingPeriods(Ui& ui) {
  drawScreenTitle(ui, " Stock Value [Multiple Holding Periods] ", yellow);
  Real growth = askNumber(ui, 5, "Firm's growth rate (%) : ", 5, Hint{"(expected rate of growth per year)", lightRed});
  const Real lastDividend =
      askNumber(ui, 6, "Dividend Amount        : ", 4, Hint{"(amount of firm's last dividend)", lightCyan});
  Real required =
      askNumber(ui, 7, "Req. Rate of Return (%): ", 5, Hint{"(usually greater than firm's growth rate)", lightBlue});
  required = required * percentFactor;
  growth = growth * percentFactor;
  const Real growthFactor = growth + 1;
  const Real nextDividend = lastDividend * growthFactor;
  Real spread = required - growth;
  // Growth at or above the required return still gives a finite value.
  if (spread < minimumSpread) spread = minimumSpread;
  const Real value = nextDividend / spread;
  showResultAndWait(ui, 10, "Stock Value (MHP)      :", moneyPicture, value);
}

void expectedRatesOfReturn(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Expected Rates of Return ", yellow);
  c.moveCursor(7, 35);
  c.setForeground(lightCyan);
  c.writeText("(");
  c.writeNumber(0);
  c.writeText(" = Preferred, ");
  c.writeNumber(1);
  c.writeLine(" = Common Stock)");
  Real type = askNumber(ui, 7, "Type of security       : ", 1);
  // 0 is preferred stock; any other type counts as common stock.
  if (type != 0) type = 1;

  const Real price = askNumber(ui, 8, "Cost of security       : ", 5);
  if (price < 1) return;
  const Real dividend =
      askNumber(ui, 9, "Dividend Amount        : ", 5, Hint{"(enter expected year-end dividend)", lightCyan});
  Real growth = 0;
  if (type == 1)
    growth = askNumber(ui, 10, "Firm's growth rate (%) : ", 5, Hint{"(expected rate of growth per year)", lightRed});
  if (dividend == 0) return;

  Real yield = dividend / price;
  yield = yield * 100;
  if (type == 1) yield = yield + growth;
  showResultAndWait(ui, 13, "Implicit rate of return:", percentPicture, yield);
}

}  // namespace

void stockAnalysisScreen(Ui& ui) {
  const Real selection =
      showSubmenu(ui, " Stock Analysis ",
                  {"]  Value of a Stock (SHP)", "]  Value of a Stock (MHP)",
                   "]  Expected rates of return (preferred or common)", "]  PV of a Perpituity (ie: preferred stock)"},
                  lightGreen, white);
  if (selection == 1) singleHoldingPeriod(ui);
  else if (selection == 2) multipleHoldingPeriods(ui);
  else if (selection == 3) expectedRatesOfReturn(ui);
  else if (selection == 4) perpetuityScreen(ui);
}

}  // namespace pvns
