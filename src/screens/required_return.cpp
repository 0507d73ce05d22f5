/*
 * Computes a required rate of return with either of two pricing models picked from a submenu.
 * Required fields are kept as optional numbers, so an empty field stays distinct from a typed 0
 * until a refusal rule has judged it. Each rule runs straight after its field, and a refusal
 * unwinds to the submenu, which goes on to the main menu.
 */
#include "screens/required_return.h"

#include <string>

#include "catalogue/business.h"
#include "console/cp437.h"
#include "finance/input_rules.h"
#include "finance/required_return.h"
#include "numbers/number_input.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr Hint percentHint{"(%)", lightCyan};

// A field whose emptiness ends the screen; read as a number otherwise.
std::optional<Real> askRequired(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint,
                                const InputField& field) {
  // An empty field does not end the screen here. It comes back without a value, and the caller's
  // refusal rule and leaveIf do the rest.
  return numberUnlessEmpty(askText(ui, row, prompt, width, hint, field));
}

// Each later prompt appears only once the earlier input has passed its rule, so computeCapm runs
// after all three were accepted.
void capitalAssetPricingScreen(Ui& ui) {
  drawScreenTitle(ui, " Capital Asset Pricing Model ");
  CapmInputs in;
  // A beta may be negative, so this field takes a minus sign.
  in.beta =
      askRequired(ui, 5, "Beta (ß)          : "_cp, catalogue::capm::beta.width, std::nullopt, {.numericOnly = false});
  leaveIf(refuseCapmBeta(in.beta));
  in.riskFreePercent = askRequired(ui, 6, "Risk free Rate    : ", catalogue::capm::riskFree.width, percentHint, {});
  leaveIf(refuseCapmRiskFree(in.riskFreePercent));
  in.marketReturnPercent =
      askRequired(ui, 7, "Exp. Market Return: ", catalogue::capm::marketReturn.width, percentHint, {});
  leaveIf(refuseCapmMarketReturn(in.marketReturnPercent));
  showResultAndWait(ui, 10, "R. Rate of Return : ", percentPicture, computeCapm(in).percent, yellow);
}

void arbitragePricingScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Arbitrage Pricing Model ");
  AptInputs in;
  // The field opens with the catalogue's initial text; clearing it still counts as empty and goes
  // to the rule below.
  in.riskFreePercent = askRequired(ui, 5, "Risk free rate (%)   : ", catalogue::apt::riskFree.width, std::nullopt,
                                   {.initialText = catalogue::apt::riskFree.initialText});
  leaveIf(refuseAptRiskFree(in.riskFreePercent));

  writeColoured(c, 7, 2, {{"Stock Sensitivy Coefficients", white}}, true);
  // k counts from 0 for the arrays and the catalogue, while the prompt shows k + 1: k = 0 is
  // "Sensitivity Factor 1" on row 9.
  for (int k = 0; k < aptFactors; ++k) {
    const std::string prompt = "Sensitivity Factor " + std::to_string(k + 1) + " : ";
    in.sensitivities[k] =
        askRequired(ui, 9 + k, prompt, catalogue::apt::sensitivityField(k).width, std::nullopt, {.numericOnly = false});
    leaveIf(refuseAptSensitivity(k, in.sensitivities[k]));
  }

  // The premiums use the same rows as the sensitivities but start at column 40, so factor 1 has
  // both its fields on row 9.
  writeColoured(c, 7, 40, {{"Market Risk Premiums (per factor)", white}}, true);
  // An emptied premium counts as 0.
  for (int k = 0; k < aptFactors; ++k) {
    const std::string prompt = "MRP Factor " + std::to_string(k + 1) + "         : ";
    // Parsed directly, without askRequired or a refusal rule, which is what lets an empty field
    // through. The minus sign is allowed here as well.
    in.premiumsPercent[k] = parseNumber(askText(
        ui, 9 + k, prompt, catalogue::apt::premiumField(k).width, std::nullopt,
        {.numericOnly = false, .initialText = catalogue::apt::premiumField(k).initialText, .promptColumn = 40}));
  }
  showResultAndWait(ui, 15, "Req. Rate of Return  : ", percentPicture, computeApt(in).percent, yellow);
}

}  // namespace

void requiredReturnScreen(Ui& ui) {
  runSubmenu(ui, " Measuring Required Rate of Return ", {yellow, lightRed},
             {
                 {"]  Capital Asset Pricing Model", capitalAssetPricingScreen},
                 {"]  The Arbitrage Pricing Model", arbitragePricingScreen},
             });
}

}  // namespace pvns
