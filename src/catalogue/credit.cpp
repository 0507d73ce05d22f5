#include "catalogue/credit.h"

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

const Calculator apr::calculator{Declaration<apr::In>{
    .name = "apr",
    .description = "Annual percentage rate of a compounded rate",
    .inputs = {apr::rate, apr::compoundsPerYear},
    .results = {"apr"},
    .compute =
        [](const AprInputs& in, Adjustments& notes, Report& report) {
          report.results({pictured("apr", computeApr(in, &notes).aprPercent, percentPicture)});
        },
    .examples = {"12 12"},
}};

const Calculator creditCost::calculator{Declaration<creditCost::In>{
    .name = "credit-cost",
    .description = "Approximate yearly cost of a short loan, 360 and 365 days",
    .inputs = {creditCost::principal, creditCost::interest, creditCost::days},
    .results = {"cost_360", "cost_365"},
    .compute =
        [](const CreditCostInputs& in, Adjustments& notes, Report& report) {
          const BothBases r = computeCreditCost(in, &notes);
          report.results(
              {pictured("cost_360", r.on360, percentPicture), pictured("cost_365", r.on365, percentPicture)});
        },
    .examples = {"1000 50 90"},
}};

const Calculator tradeDiscount::calculator{Declaration<tradeDiscount::In>{
    .name = "trade-discount",
    .description = "Yearly cost of forgoing a trade discount such as 2/10 N/30",
    .inputs = {tradeDiscount::daysToPay, tradeDiscount::discountPeriod, tradeDiscount::discountRate},
    .results = {"effective_rate_360", "effective_rate_365"},
    .compute =
        [](const TradeDiscountInputs& in, Adjustments& notes, Report& report) {
          const BothBases r = computeTradeDiscount(in, &notes);
          report.results({pictured("effective_rate_360", r.on360, percentPicture),
                          pictured("effective_rate_365", r.on365, percentPicture)});
        },
    .examples = {"30 10 2"},
}};

}  // namespace pvns::catalogue
