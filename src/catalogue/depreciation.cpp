/*
 * Declares four depreciation calculators and turns their computed schedules into report output.
 * Each calculator() holds one Declaration that ties the input fields to a compute function and to
 * the keys it may report. A compute function receives the filled inputs, passes them to a schedule
 * function, then writes to the Report in a fixed sequence: results, one row a year or period,
 * totals. The keys written there repeat the names declared in results, columns and totals, so a
 * renamed key has to change in both places. The first calculator formats its amounts with a
 * picture, the other three in cents or, on request, with six decimals.
 */
#include "catalogue/depreciation.h"

#include "catalogue/date_inputs.h"
#include "catalogue/values.h"
#include "finance/french_depreciation.h"

namespace pvns::catalogue {

namespace {

// The views returned point to string literals, so they stay valid for as long as the program runs.
// Straight line leaves the switch instead of returning inside it, so the last return also answers
// for a value outside the three enumerators, and the function has a result on every path.
std::string_view methodName(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::decliningBalance: return "Declining-Balance";
    case DepreciationMethod::sumOfYearsDigits: return "Sum-of-the-years-digits";
    case DepreciationMethod::straightLine: break;
  }
  return "Straight-Line";
}

}  // namespace

// Method, cost, salvage and life are read from the result and not from the typed inputs, so the
// heading figures and the rows come from one and the same calculation.
void depreciation::reportDepreciation(const DepreciationResult& s, Report& report) {
  report.results({words("method", methodName(s.method)), consoleNumber("cost", s.terms.cost),
                  consoleNumber("salvage", s.terms.residual), consoleNumber("life", s.terms.life)});
  for (const DepreciationYear& y : s.years)
    report.row({consoleNumber("year", y.year), pictured("accumulated", y.accumulated, schedulePicture),
                pictured("remaining", y.remaining, schedulePicture),
                pictured("depreciation", y.charge, schedulePicture)});
  // The total is the one the calculation carries; nothing is summed from the rows here. It uses
  // the rows' picture, so it has the same shape as the column above it.
  report.totals({pictured("depreciation", s.totalCharged, schedulePicture)});
}

const Calculator& depreciation::calculator() {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // and later calls get the same object. The compute function captures nothing: inputs, notes and
  // report come in with each run, and no run leaves state behind for the next.
  static const Calculator built{Declaration<depreciation::In>{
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
  return built;
}

const Calculator& decliningBalance::calculator() {
  static const Calculator built{Declaration<decliningBalance::In>{
      .name = "depreciation-db",
      .description = "Declining-balance depreciation, switching to straight line",
      .precision = Precision::binary64,
      .inputs = {decliningBalance::cost, decliningBalance::salvage, decliningBalance::life, decliningBalance::factor,
                 decliningBalance::noSwitch, decliningBalance::firstYearMonths, decliningBalance::exact,
                 decliningBalance::from, decliningBalance::to},
      .results = {"depreciation_from_to"},
      .columns = {"year", "depreciation", "accumulated", "book_value", "method"},
      .totals = {"depreciation"},
      .compute =
          [](const decliningBalance::In& in, Adjustments&, Report& report) {
            // The option is worded as a refusal to switch, while the schedule asks whether to
            // switch, hence the negation: with --no-switch left out, noSwitch is false and
            // switchToStraightLine is true.
            const auto schedule = decliningBalanceSchedule({.cost = in.cost,
                                                            .salvage = in.salvage,
                                                            .life = in.life,
                                                            .factor = in.factor,
                                                            .switchToStraightLine = !in.noSwitch,
                                                            .firstYearMonths = in.firstYearMonths,
                                                            .exact = in.exact});
            // Exact values keep six decimals in the text, so that they show as unrounded.
            const auto amount = [&](std::string_view key, double value) {
              return in.exact ? decimals(key, value, 6) : money(key, value);
            };
            std::vector<Value> results;
            // One bound is enough to ask for the figure. A missing start counts as 0 and a missing
            // end as the number of rows, so --to 0.875 alone measures from 0 to 0.875, and --from
            // 2 on a five-row schedule measures from 2 to 5. With neither bound the results go out
            // empty, although depreciation_from_to is declared.
            if (in.from || in.to) {
              const double between = depreciationBetween(schedule, in.from.value_or(0),
                                                         in.to.value_or(static_cast<double>(schedule.size())));
              results.push_back(amount("depreciation_from_to", between));
            }
            report.results(std::move(results));
            // Starts at 0 so that a schedule without rows still gives a total.
            double charged = 0;
            for (const DepreciationRow& row : schedule) {
              // The method is told row by row, since one schedule can begin on the declining
              // balance and end on the straight line. For 10,000 over 5 years the charges are
              // 4,000, 2,400 and 1,440; then 2,160 over the 2 years left gives 1,080, more than 40
              // % of 2,160, which is 864, so years 4 and 5 read "straight line".
              report.row({count("year", row.year), amount("depreciation", row.depreciation),
                          amount("accumulated", row.accumulated), amount("book_value", row.bookValue),
                          words("method", row.straightLine ? "straight line" : "declining balance")});
              // Replaced, not added to: accumulated is already a running sum, so the last row
              // leaves the total. With 10,000 over 5 years it runs 4,000, 6,400, 7,840, 8,920,
              // 10,000; adding these up would give 37,160.
              charged = row.accumulated;
            }
            report.totals({amount("depreciation", charged)});
          },
      .examples = {"--cost 10000 --salvage 0 --life 5", "--cost 5000 --salvage 500 --life 5 --first-year-months 3",
                   "--cost 2400 --salvage 300 --life 10 --from 0 --to 0.875 --factor 1.5 --exact"},
      .about = "Each year's charge is rounded to cents, ties away from zero (--exact keeps it unrounded). "
               "With --from and --to, the depreciation between two points of the period count, as a spreadsheet's "
               "VDB takes them: 0 is the start, year k ends at k, and a fraction of a year takes that fraction of "
               "its charge (from 0 to 0.875 at 1.5 / 10 a year on 2,400 is 0.875 x 360 = 315).",
  }};
  return built;
}

const Calculator& fixedDeclining::calculator() {
  static const Calculator built{Declaration<fixedDeclining::In>{
      .name = "depreciation-fixed",
      .description = "Fixed-declining-balance depreciation, a spreadsheet's DB",
      .precision = Precision::binary64,
      .inputs = {fixedDeclining::cost, fixedDeclining::salvage, fixedDeclining::life, fixedDeclining::months},
      .results = {"rate"},
      .columns = {"year", "depreciation", "accumulated", "book_value"},
      .totals = {"depreciation"},
      .compute =
          [](const fixedDeclining::In& in, Adjustments&, Report& report) {
            const FixedDecliningSchedule schedule =
                fixedDecliningSchedule({.cost = in.cost, .salvage = in.salvage, .life = in.life, .months = in.months});
            // The schedule holds the rate as a fraction and the report shows it in percent: 0.319
            // becomes 31.9.
            report.results({percent("rate", schedule.rate * 100)});
            double charged = 0;
            // There can be one row more than the life has years: 6 years with 7 months in the
            // first give seven rows, the last for the 5 months still due. The loop therefore goes
            // by the rows and not by the life.
            for (const DepreciationRow& row : schedule.rows) {
              report.row({count("year", row.year), money("depreciation", row.depreciation),
                          money("accumulated", row.accumulated), money("book_value", row.bookValue)});
              charged = row.accumulated;
            }
            report.totals({money("depreciation", charged)});
          },
      .examples = {"--cost 1000000 --salvage 100000 --life 6 --months 7"},
      .about = "The rate is 1 - (salvage / cost)^(1 / life), rounded to three decimals, charged each year on "
               "the book value. A first year of --months M months takes M / 12 of a year's charge on the cost, "
               "and a last row after the life the remaining (12 - M) / 12 of that year's: 1,000,000 with 100,000 "
               "left after 6 years at 0.319 a year, 7 months in the first, depreciates 1,000,000 x 0.319 x 7 / 12 "
               "= 186,083.33 in year 1. Nothing is rounded but the rate; the text shows cents, JSON every digit.",
  }};
  return built;
}

const Calculator& frenchDepreciation::calculator() {
  static const Calculator built{Declaration<frenchDepreciation::In>{
      .name = "depreciation-french",
      .description = "French depreciation: AMORLINC or AMORDEGRC",
      .precision = Precision::binary64,
      .inputs = {frenchDepreciation::method, frenchDepreciation::cost, frenchDepreciation::purchased,
                 frenchDepreciation::firstPeriod, frenchDepreciation::salvage, frenchDepreciation::rate,
                 frenchDepreciation::basis},
      .results = {"coefficient"},
      .columns = {"period", "depreciation", "accumulated", "book_value"},
      .totals = {"depreciation"},
      .compute =
          [](const frenchDepreciation::In& in, Adjustments&, Report& report) {
            // The two dates are still text in the inputs and become day numbers here. The names
            // passed along with them repeat the field names and must follow them if those change.
            // The method test knows one word, "degressive"; anything else gives the linear
            // schedule.
            const FrenchSchedule schedule =
                frenchSchedule({.cost = in.cost,
                                .salvage = in.salvage,
                                .ratePercent = in.rate,
                                .purchased = dayNumberTyped("purchased", in.purchased),
                                .firstPeriodEnd = dayNumberTyped("first-period", in.firstPeriod),
                                .basis = basisOf(in.basis),
                                .method = in.method == "degressive" ? FrenchMethod::degressive : FrenchMethod::linear});
            // One decimal loses nothing, as the coefficients are 1, 1.5, 2 and 2.5.
            report.results({decimals("coefficient", schedule.coefficient, 1)});
            double charged = 0;
            for (const FrenchRow& row : schedule.rows) {
              report.row({count("period", row.period), money("depreciation", row.depreciation),
                          money("accumulated", row.accumulated), money("book_value", row.bookValue)});
              // The total has to come from the rows, because cost less salvage can differ from it.
              // In the degressive example the charges 330, 776, 485, 303, 190 and 158 add up to
              // 2,242, while 2,400 less 300 is 2,100: the last charge is half of the 316 left and
              // takes the book value to 158.
              charged = row.accumulated;
            }
            report.totals({money("depreciation", charged)});
          },
      .examples = {"--method linear --cost 2400 --purchased 2008-08-19 --first-period 2008-12-31 --salvage 300 "
                   "--rate 15 --basis actual-actual",
                   "--method degressive --cost 2400 --purchased 2008-08-19 --first-period 2008-12-31 --salvage 300 "
                   "--rate 15 --basis actual-actual"},
      .about = "Period 0 runs from the purchase to the end of the first accounting period, its year fraction "
               "counted on --basis; each later period is a year. linear: cost x rate a year, period 0 its "
               "fraction of it, the last period what is left above salvage (2,400 at 15 % bought 2008-08-19, "
               "the first period ending 2008-12-31, actual-actual: 131.80, then 360 a year, then 168.20). "
               "degressive: the rate times a coefficient of the life 1 / rate (1 below 3 years, 1.5 from 3 to "
               "5, 2 from 5 to 6, 2.5 above 6) on the book value, each charge in whole units; in the period "
               "where a charge would take the book value below salvage, half the book value, and nothing after "
               "(the same asset: 330, 776, 485, 303, 190, 158). The coefficient is 1 for linear.",
  }};
  return built;
}

}  // namespace pvns::catalogue
