// The cost of credit of a year or less.

#include "cli/catalogue.h"
#include "finance/cost_of_credit.h"
#include "screens/cost_of_credit.h"
#include "screens/screen_kit.h"

namespace pvns::cli {

namespace {

// The names looked up here repeat those in aprCommand's fields, so a name changed in one place
// must change in both. The braces fill computeApr's terms by position: rate first, then periods.
Outcome annualPercentageRate(const Entries& e, Adjustments& notes) {
  const AprResult r = computeApr({e.number("rate"), e.number("compounds-per-year")}, &notes);
  return {.results = {pictured("apr", r.aprPercent, percentPicture)}};
}

// One calculation yields both year lengths, and each goes out under its own key. The notes are
// handed on because an entry may be replaced and not refused: by its field's text, 400 days count
// as 360.
Outcome creditCost(const Entries& e, Adjustments& notes) {
  const BothBases r = computeCreditCost({e.number("principal"), e.number("interest"), e.number("days")}, &notes);
  return {.results = {pictured("cost_360", r.on360, percentPicture), pictured("cost_365", r.on365, percentPicture)}};
}

// The adjustments go unnamed and unused: all three fields refuse a value out of range, so there is
// no replacement to note.
Outcome tradeDiscount(const Entries& e, Adjustments&) {
  const BothBases r =
      computeTradeDiscount({e.number("days-to-pay"), e.number("discount-period"), e.number("discount-rate")});
  return {.results = {pictured("effective_rate_360", r.on360, percentPicture),
                      pictured("effective_rate_365", r.on365, percentPicture)}};
}

}  // namespace

// This calculator and the two below share costOfCreditScreen; submenu tells them apart.
const Calculator aprCommand{
    .name = "apr",
    .description = "Annual percentage rate of a compounded rate",
    .fields = {{"rate", "the annual interest rate in percent", "below 1: refused", 5},
               {"compounds-per-year", "compounding periods a year", "below 1: taken as 1", 2}},
    .compute = annualPercentageRate,
    .screen = costOfCreditScreen,
    .submenu = "1",
    .example = "12 12",
};

const Calculator creditCostCommand{
    .name = "credit-cost",
    .description = "Approximate yearly cost of a short loan, on 360 and 365 days",
    .fields = {{"principal", "the amount borrowed", "below 1: refused", 8},
               {"interest", "the interest expense in money", "below 1: refused", 7},
               {"days", "the days borrowed", "below 1: refused; above 360: taken as 360", 3}},
    .compute = creditCost,
    .screen = costOfCreditScreen,
    .submenu = "2",
    .example = "1000 50 90",
};

// The values run in field order, which is the reverse of how the terms are spoken: 2/10 N/30 is
// entered as "30 10 2", that is 30 days to pay, a discount period of 10 days and 2 percent.
const Calculator tradeDiscountCommand{
    .name = "trade-discount",
    .description = "Yearly cost of forgoing a trade discount such as 2/10 N/30",
    .fields = {{"days-to-pay", "the days to pay the invoice (30 in 2/10 N/30)", "outside 1-300: refused", 3},
               {"discount-period", "the days the discount holds (10 in 2/10)", "outside 1-90: refused", 3},
               {"discount-rate", "the discount in percent (2 in 2/10)", "outside 1-90: refused", 5}},
    .compute = tradeDiscount,
    .screen = costOfCreditScreen,
    .submenu = "3",
    .example = "30 10 2",
};

}  // namespace pvns::cli
