#include "catalogue/depreciation.h"

#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

std::string_view methodName(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::decliningBalance: return "Declining-Balance";
    case DepreciationMethod::sumOfYearsDigits: return "Sum-of-the-years-digits";
    case DepreciationMethod::straightLine: break;
  }
  return "Straight-Line";
}

}  // namespace

void depreciation::reportDepreciation(const DepreciationResult& s, Report& report) {
  report.results({words("method", methodName(s.method)), consoleNumber("cost", s.terms.cost),
                  consoleNumber("salvage", s.terms.residual), consoleNumber("life", s.terms.life)});
  for (const DepreciationYear& y : s.years)
    report.row({consoleNumber("year", y.year), pictured("accumulated", y.accumulated, schedulePicture),
                pictured("remaining", y.remaining, schedulePicture),
                pictured("depreciation", y.charge, schedulePicture)});
  report.totals({pictured("depreciation", s.totalCharged, schedulePicture)});
}

const Calculator depreciation::calculator{Declaration<depreciation::In>{
    .name = "depreciation",
    .description = "Straight-line, declining or years'-digits depreciation",
    .inputs = {depreciation::cost, depreciation::salvage, depreciation::life, depreciation::method},
    .results = {"method", "cost", "salvage", "life"},
    .columns = {"year", "accumulated", "remaining", "depreciation"},
    .totals = {"depreciation"},
    .compute = [](const DepreciationInputs& in, Adjustments& notes,
                  Report& report) { reportDepreciation(computeDepreciation(in, &notes), report); },
    .examples = {"1000 100 5 2"},
    .about = "Each row: the accumulated depreciation, the value remaining and the year's depreciation.\n"
             "CSV gives the rows and a total record; JSON also the total charged.",
    .screen = {.title = {.text = " Depreciation Schedules "}},
}};

const Calculator decliningBalance::calculator{Declaration<decliningBalance::In>{
    .name = "depreciation-db",
    .description = "Declining-balance depreciation, switching to straight line",
    .precision = Precision::binary64,
    .inputs = {decliningBalance::cost, decliningBalance::salvage, decliningBalance::life, decliningBalance::factor,
               decliningBalance::noSwitch, decliningBalance::firstYearMonths},
    .results = {},
    .columns = {"year", "depreciation", "accumulated", "book_value", "method"},
    .totals = {"depreciation"},
    .compute =
        [](const decliningBalance::In& in, Adjustments&, Report& report) {
          const auto schedule = decliningBalanceSchedule({.cost = in.cost,
                                                          .salvage = in.salvage,
                                                          .life = in.life,
                                                          .factor = in.factor,
                                                          .switchToStraightLine = !in.noSwitch,
                                                          .firstYearMonths = in.firstYearMonths});
          report.results({});
          double charged = 0;
          for (const DepreciationRow& row : schedule) {
            report.row({count("year", row.year), money("depreciation", row.depreciation),
                        money("accumulated", row.accumulated), money("book_value", row.bookValue),
                        words("method", row.straightLine ? "straight line" : "declining balance")});
            charged = row.accumulated;
          }
          report.totals({money("depreciation", charged)});
        },
    .examples = {"--cost 10000 --salvage 0 --life 5", "--cost 5000 --salvage 500 --life 5 --first-year-months 3"},
    .about = "Each year's charge is rounded to cents, ties away from zero.",
}};

}  // namespace pvns::catalogue
