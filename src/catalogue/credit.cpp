/*
 * Builds three credit calculators (an annual percentage rate, the cost of a short loan and the
 * cost of passing up a trade discount) together with the screen lines that show their results.
 * Each calculator() makes its Calculator from a Declaration on the first call and returns the same
 * object afterwards. The compute lambda hands the filled input struct and the list of adjustments
 * to a finance function, then reports the percentages under keys. Those keys stand in the results
 * list, in the reported values and in the screen pieces, so a key is renamed in all three places.
 */
#include "catalogue/credit.h"

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

// The second piece is not literal text: it carries the result key "apr" and the picture to draw
// its value with, the same percentPicture that compute gives to pictured.
constexpr Piece aprShown[] = {{"APR                   : ", white}, {"apr", lightCyan, Shows::picture, percentPicture}};
constexpr ScreenLine aprLines[] = {{8, 2, aprShown}};
constexpr Piece cost360Shown[] = {{"Cost-of-Credit  : ", white},
                                  {"cost_360", lightCyan, Shows::picture, percentPicture},
                                  {" (360 day basis)", lightGreen}};
constexpr Piece cost365Shown[] = {{"Cost-of-Credit  : ", white},
                                  {"cost_365", yellow, Shows::picture, percentPicture},
                                  {" (365 day basis)", lightGreen}};
constexpr ScreenLine costLines[] = {{9, 2, cost360Shown, true}, {11, 2, cost365Shown}};
constexpr Piece trade360Shown[] = {{"Effective Rate      : ", white},
                                   {"effective_rate_360", lightCyan, Shows::picture, percentPicture},
                                   {" (360 day basis)", lightGreen}};
constexpr Piece trade365Shown[] = {{"Effecitive Rate     : ", white},
                                   {"effective_rate_365", yellow, Shows::picture, percentPicture},
                                   {" (365 day basis)", lightGreen}};
constexpr ScreenLine tradeLines[] = {{10, 2, trade360Shown, true}, {12, 2, trade365Shown, true}};

}  // namespace

// The function-local static is initialised once, on the first call, even with several threads, so
// the returned reference stays good until the program ends.
const Calculator& apr::calculator() {
  static const Calculator built{Declaration<apr::In>{
      .name = "apr",
      .description = "Annual percentage rate of a compounded rate",
      .inputs = {apr::rate, apr::compoundsPerYear},
      .results = {"apr"},
      .compute =
          [](const AprInputs& in, Adjustments& notes, Report& report) {
            // Passing &notes lets computeApr record an input it had to change, such as a
            // compounding count below 1 taken as 1.
            report.results({pictured("apr", computeApr(in, &notes).aprPercent, percentPicture)});
          },
      .examples = {"12 12"},
      .screen = {.title = {.text = " Annual Percentage Rate "}, .results = aprLines},
  }};
  return built;
}

const Calculator& creditCost::calculator() {
  static const Calculator built{Declaration<creditCost::In>{
      .name = "credit-cost",
      .description = "Approximate yearly cost of a short loan, 360 and 365 days",
      .inputs = {creditCost::principal, creditCost::interest, creditCost::days},
      .results = {"cost_360", "cost_365"},
      .compute =
          [](const CreditCostInputs& in, Adjustments& notes, Report& report) {
            // One call yields both day bases, so the two costs rest on the same adjusted inputs.
            const BothBases r = computeCreditCost(in, &notes);
            report.results(
                {pictured("cost_360", r.on360, percentPicture), pictured("cost_365", r.on365, percentPicture)});
          },
      .examples = {"1000 50 90"},
      .screen = {.title = {.text = "Approximate Cost-of-Credit  (short period) "}, .results = costLines},
  }};
  return built;
}

const Calculator& tradeDiscount::calculator() {
  static const Calculator built{Declaration<tradeDiscount::In>{
      .name = "trade-discount",
      .description = "Yearly cost of forgoing a trade discount such as 2/10 N/30",
      .inputs = {tradeDiscount::daysToPay, tradeDiscount::discountPeriod, tradeDiscount::discountRate},
      .results = {"effective_rate_360", "effective_rate_365"},
      .compute =
          [](const TradeDiscountInputs& in, Adjustments& notes, Report& report) {
            // The example "30 10 2" fills the inputs in their listed order: 30 days to pay, a
            // 10-day discount period and a 2 percent discount, which is 2/10 N/30.
            const BothBases r = computeTradeDiscount(in, &notes);
            report.results({pictured("effective_rate_360", r.on360, percentPicture),
                            pictured("effective_rate_365", r.on365, percentPicture)});
          },
      .examples = {"30 10 2"},
      .screen = {.title = {.text = " Trade Discounts/Credit ", .foreground = white}, .results = tradeLines},
  }};
  return built;
}

}  // namespace pvns::catalogue
