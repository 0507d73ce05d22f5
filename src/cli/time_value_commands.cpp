// The time-value calculators: future and present values, savings, bonds and
// stocks.

#include "cli/catalogue.h"
#include "finance/core_routines.h"
#include "screens/future_value.h"
#include "screens/screen_kit.h"

namespace pvns::cli {

namespace {

Outcome futureValueOfSum(const Entries& e, Adjustments& notes) {
  Real principal = e.number("principal");
  Real rate = e.number("rate");
  Real years = e.number("years");
  Real perYear = e.number("compounds-per-year");
  if (perYear < 1) {
    notes.push_back({"compounds-per-year", e.text("compounds-per-year") + " taken as 1"});
    perYear = 1;
  }
  Real fv;
  fvOfSum(principal, rate, perYear, years, fv);
  return {.results = {pictured("future_value", fv, moneyPicture)}};
}

}  // namespace

const Calculator fvSumCommand{
    .name = "fv-sum",
    .description = "Future value of a sum invested now",
    .fields = {{"principal", "the amount invested now", "", 6},
               {"rate", "the yearly interest rate in percent", "", 5},
               {"years", "the number of years; 0 counts as 1", "", 2},
               {"compounds-per-year", "compounding periods a year; 99 compounds continuously", "below 1: taken as 1",
                2}},
    .compute = futureValueOfSum,
    .screen = futureValueScreen,
    .submenu = "1",
    .example = "1000 10 1 1",
};

}  // namespace pvns::cli
