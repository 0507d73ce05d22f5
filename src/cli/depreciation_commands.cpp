// Depreciation schedules: straight-line, declining balance and
// sum-of-the-years'-digits, one row a year.

#include "cli/catalogue.h"
#include "finance/depreciation.h"
#include "screens/depreciation.h"

namespace pvns::cli {

namespace {

// Shared by the three money columns and the total, so that a total is written like the column it
// sums.
constexpr std::string_view schedulePicture = " #,###,###.##";

// Straight-line leaves the switch for the last return, which also gives any value outside the
// enumeration a name. Without a default label, a compiler can warn when a new method is not
// handled here.
std::string_view methodName(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::decliningBalance: return "Declining-Balance";
    case DepreciationMethod::sumOfYearsDigits: return "Sum-of-the-years-digits";
    case DepreciationMethod::straightLine: break;
  }
  return "Straight-Line";
}

Outcome depreciationSchedule(const Entries& e, Adjustments& notes) {
  const DepreciationResult s =
      computeDepreciation({e.number("cost"), e.number("residual"), e.number("life"), e.number("method")}, &notes);
  Outcome outcome;
  // Read from what the calculation returned, not from the entries, so that the results show the
  // terms and the method it used.
  outcome.results = {words("method", methodName(s.method)), consoleNumber("cost", s.terms.cost),
                     consoleNumber("residual", s.terms.residual), consoleNumber("life", s.terms.life)};
  // The keys and their order make the CSV header, which CsvWriter takes from the first row.
  for (const DepreciationYear& y : s.years)
    outcome.rows.push_back({consoleNumber("year", y.year), pictured("accumulated", y.accumulated, schedulePicture),
                            pictured("remaining", y.remaining, schedulePicture),
                            pictured("depreciation", y.charge, schedulePicture)});
  // The key must match a row's key: CsvWriter puts a total under the column of the same name, here
  // the fourth, and leaves the two after "total" empty.
  outcome.totals = {pictured("depreciation", s.totalCharged, schedulePicture)};
  return outcome;
}

}  // namespace

// The example reads in field order: cost 1000, residual 100, 5 years, method 2 for declining
// balance.
const Calculator depreciationCommand{
    .name = "depreciation",
    .description = "Depreciation: straight-line, declining balance or years' digits",
    .fields = {{"cost", "the cost of the item", "below 10: refused", 6},
               {"residual", "the residual (salvage) value", "at or above the cost: taken as 0", 6},
               {"life", "the estimated life in years", "below 1 or above 20: refused", 2},
               {"method", "1 straight-line, 2 declining balance, 3 sum of the years' digits",
                "0 or above 3: straight-line", 1}},
    .compute = depreciationSchedule,
    .screen = depreciationScreen,
    .example = "1000 100 5 2",
    .about =
        "Each row: the accumulated depreciation, the value remaining and the year's depreciation.\n"
        "CSV gives the rows; JSON also the total charged.",
};

}  // namespace pvns::cli
