#include "screens/required_return.h"

#include "screens/prompted_text.h"
#include "console/cp437.h"
#include "numbers/number_input.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr Hint percentHint{"(%)", lightCyan};

void capitalAssetPricingScreen(Ui& ui) {
  drawScreenTitle(ui, " Capital Asset Pricing Model ");
  // A beta may be negative, so this field takes a minus sign.
  const Real beta =
      parseNumber(requireText(askText(ui, 5, 2, "Beta (ß)          : "_cp, 5, std::nullopt, {.numericOnly = false})));
  const Real riskFree = parseNumber(requireText(askText(ui, 6, 2, "Risk free Rate    : ", 5, percentHint)));
  const Real marketReturn = parseNumber(requireText(askText(ui, 7, 2, "Exp. Market Return: ", 5, percentHint)));

  const Real premium = marketReturn - riskFree;
  const Real riskPart = beta * premium;
  const Real requiredReturn = riskFree + riskPart;
  showResultAndWait(ui, 10, "R. Rate of Return : ", percentPicture, requiredReturn, yellow);
}

void arbitragePricingScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Arbitrage Pricing Model ");
  const Real riskFree =
      parseNumber(requireText(askText(ui, 5, 2, "Risk free rate (%)   : ", 5, std::nullopt, {.initialText = "6.2"})));

  c.moveCursor(7, 2);
  c.setForeground(white);
  c.writeLine("Stock Sensitivy Coefficients");
  Real sensitivity[4];
  constexpr std::string_view sensitivityPrompts[4] = {
      "Sensitivity Factor 1 : ",
      "Sensitivity Factor 2 : ",
      "Sensitivity Factor 3 : ",
      "Sensitivity Factor 4 : ",
  };
  for (int k = 0; k < 4; ++k)
    sensitivity[k] =
        parseNumber(requireText(askText(ui, 9 + k, 2, sensitivityPrompts[k], 7, std::nullopt, {.numericOnly = false})));

  c.moveCursor(7, 40);
  c.setForeground(white);
  c.writeLine("Market Risk Premiums (per factor)");
  Real premium[4];
  constexpr std::string_view premiumPrompts[4] = {
      "MRP Factor 1         : ",
      "MRP Factor 2         : ",
      "MRP Factor 3         : ",
      "MRP Factor 4         : ",
  };
  constexpr std::string_view premiumStarts[4] = {"-185.5", "144.5", "12.4", "-274.4"};
  // An emptied premium counts as 0.
  for (int k = 0; k < 4; ++k)
    premium[k] = parseNumber(askText(ui, 9 + k, 40, premiumPrompts[k], 7, std::nullopt,
                                     {.numericOnly = false, .initialText = premiumStarts[k]}));

  // One unrounded chain, in this order: it decides the last printed digit.
  const Real requiredReturn = sensitivity[0] * premium[0] + riskFree + sensitivity[1] * premium[1] +
                              sensitivity[2] * premium[2] + sensitivity[3] * premium[3];
  showResultAndWait(ui, 15, "Req. Rate of Return  : ", percentPicture, requiredReturn, yellow);
}

}  // namespace

void requiredReturnScreen(Ui& ui) {
  const Real selection =
      showSubmenu(ui, " Measuring Required Rate of Return ",
                  {"]  Capital Asset Pricing Model", "]  The Arbitrage Pricing Model"}, yellow, lightRed);
  if (selection < 1 || selection > 2) return;
  if (selection == 1) capitalAssetPricingScreen(ui);
  if (selection == 2) arbitragePricingScreen(ui);
}

}  // namespace pvns
