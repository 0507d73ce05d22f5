// The calculators that the classic screens lack: solving for any TVM value,
// IRR and MIRR, a bond's yield, the 30/360 day count, declining balance to
// straight line and a lender's schedule. Binary64, no screen behind them.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cli/beyond_arguments.h"
#include "cli/catalogue.h"
#include "finance/binary64.h"
#include "finance/bond_yield.h"
#include "finance/date_value.h"
#include "finance/day_count_360.h"
#include "finance/declining_balance.h"
#include "finance/irr.h"
#include "finance/lender_schedule.h"
#include "finance/refusal.h"
#include "finance/tvm_solve.h"
#include "numbers/real.h"

namespace pvns::cli {

namespace {

// The `most` that irr and mirr both declare for their cash flows, kept in one place so the two
// commands take lists of the same length.
constexpr std::size_t mostValues = 100000;

// --- tvm

constexpr std::array tvmVariables{TvmVariable::n, TvmVariable::rate, TvmVariable::pv, TvmVariable::pmt,
                                  TvmVariable::fv};

// Decides only which variable is the unknown; tvm() reads the numbers afterwards. There are two
// ways in: --solve names it outright, or it is the single option of the five that was not given.
// Every way this fails is a BeyondUsageError, a mistake in how the command was typed and not in
// the figures.
TvmVariable tvmUnknown(const BeyondArguments& a) {
  // With --solve, the other options may be missing too, as tvm() fills them with 0. So `--solve
  // pmt --pv 200000 --rate 6 --n 360` is accepted although --fv is missing as well; without
  // --solve the same line has two unknowns and is an error.
  if (const auto named = a.text("solve")) {
    const auto unknown = tvmVariableNamed(*named);
    if (!unknown) throw BeyondUsageError{"--solve '" + std::string(*named) + "': one of n, rate, pv, pmt, fv"};
    // The name is taken back from the variable, so that has() and the message use the spelling
    // that tvmVariableName gives, the same one the rest of the command looks options up by.
    const std::string name(tvmVariableName(*unknown));
    if (a.has(name)) throw BeyondUsageError{"--" + name + " is given, but --solve " + name + " makes it the unknown"};
    return *unknown;
  }
  // Counts options by presence, not by value: `--fv 0` is a known value of 0, while leaving --fv
  // out makes it a candidate for the unknown. `names` grows alongside for the message; with only
  // --pv and --rate given it reads "--n, --pmt, --fv".
  std::vector<TvmVariable> leftOut;
  std::string names;
  for (const TvmVariable v : tvmVariables) {
    if (a.has(tvmVariableName(v))) continue;
    leftOut.push_back(v);
    names += (names.empty() ? "--" : ", --") + std::string(tvmVariableName(v));
  }
  // This test and the next leave exactly one entry, which front() below needs, since calling it on
  // an empty vector is undefined.
  if (leftOut.empty())
    throw BeyondUsageError{
        "nothing to solve: leave one of --n, --rate, --pv, --pmt and --fv out, or name it with --solve"};
  if (leftOut.size() > 1)
    throw BeyondUsageError{std::to_string(leftOut.size()) + " unknowns (" + names +
                           "): leave out only one, or name it with --solve and the others count as 0"};
  return leftOut.front();
}

// Finds the unknown first, so that a wrong set of options is reported before any number is read,
// then hands solveTvm the full set of five values and the terms.
BeyondResult tvm(const BeyondArguments& a) {
  const TvmVariable unknown = tvmUnknown(a);
  // An option not given counts as 0. That covers the unknown's own slot, and with --solve the
  // other missing ones; without --solve tvmUnknown has made sure that only the unknown is missing.
  const auto given = [&](TvmVariable v) { return a.number(tvmVariableName(v)).value_or(0); };
  // Filled by position, and all five have one type, so the compiler would not notice two of them
  // swapped: the order has to stay that of the members of TvmValues.
  const TvmValues known{given(TvmVariable::n), given(TvmVariable::rate), given(TvmVariable::pv),
                        given(TvmVariable::pmt), given(TvmVariable::fv)};
  TvmTerms terms;
  terms.perYear = a.number("per-year").value_or(1);
  // Has to follow the line that sets perYear, whose value is the fallback here: `--per-year 12`
  // alone gives 12 for both, and with neither option both are 1.
  terms.compoundPerYear = a.number("compound-per-year").value_or(terms.perYear);
  terms.begin = a.flag("begin");
  const TvmValues v = solveTvm(unknown, known, terms);
  const std::string solved(tvmVariableName(unknown));

  Outcome outcome;
  // All five values are shown, the solved one among the given ones, and "solved" tells which it
  // is. This text is rounded for display; the JSON below takes the doubles as they are.
  outcome.results = {countValue("n", v.n),     percentValue("rate", v.rate), moneyValue("pv", v.pv),
                     moneyValue("pmt", v.pmt), moneyValue("fv", v.fv),       words("solved", solved)};
  JsonObject json;
  json.text("command", "tvm")
      .number("n", v.n)
      .number("rate", v.rate)
      .number("pv", v.pv)
      .number("pmt", v.pmt)
      .number("fv", v.fv)
      .text("solved", solved)
      .number("per_year", terms.perYear)
      .number("compound_per_year", terms.compoundPerYear)
      .boolean("begin", terms.begin);
  return {outcome, json.str()};
}

// --- irr and mirr

std::vector<double> cashFlows(const BeyondArguments& a) {
  std::vector<double> flows;
  // Counting from 0 makes the names in error messages match the synopsis: in `-100 230 -132` the
  // last value is CF2.
  for (std::size_t k = 0; k < a.values().size(); ++k) flows.push_back(a.valueNumber(k, "CF" + std::to_string(k)));
  return flows;
}

BeyondResult irr(const BeyondArguments& a) {
  const std::vector<double> flows = cashFlows(a);
  const auto perYear = a.number("per-year");
  // Written as a negated comparison so that a NaN is refused too; `*perYear <= 0` would let it
  // through.
  if (perYear && !(*perYear > 0)) throw InputRefused({"per-year", numberWords(*perYear) + " is not above 0"});
  const std::vector<double> rates = irrPercents(flows);
  std::vector<double> annual;
  for (const double rate : rates) {
    // The nominal annual rate is a plain multiple, not compounded: 1 % a period with --per-year 12
    // gives 12 %. Without the option the factor is 1, and the values are kept but not shown.
    annual.push_back(rate * perYear.value_or(1));
    // The message reads *perYear, so it relies on the overflow coming from the multiplication:
    // with the option left out the factor is 1 and a finite rate stays finite.
    if (!std::isfinite(annual.back()))
      throw InputRefused({"per-year", numberWords(*perYear) + " makes the annual rate too large for a number"});
  }

  Outcome outcome;
  // Builds the fields for rate k. `rates` and `annual` run in parallel, one entry each per
  // solution, so one index serves both.
  const auto record = [&](std::size_t k) {
    std::vector<Value> values{percentValue("irr", rates[k])};
    if (perYear) values.push_back(percentValue("annual_rate", annual[k]));
    return values;
  };
  // A single rate is printed as plain results, several as a table with one row each. `-100 230
  // -132` changes sign twice and has two, 10 % and 20 %: at 10 %, 230 / 1.1 - 132 / 1.21 = 209.09
  // - 109.09 = 100.
  if (rates.size() == 1) {
    outcome.results = record(0);
  } else {
    for (std::size_t k = 0; k < rates.size(); ++k) outcome.rows.push_back(record(k));
  }
  JsonObject json;
  // Here "irr" is an array even when there is one rate, so a reader of the JSON need not tell the
  // cases apart. "annual_rate" and "per_year" appear only when --per-year was given.
  json.text("command", "irr").numbers("irr", rates);
  if (perYear) json.numbers("annual_rate", annual).number("per_year", *perYear);
  json.numbers("cash_flows", flows);
  return {outcome, json.str()};
}

BeyondResult mirr(const BeyondArguments& a) {
  const std::vector<double> flows = cashFlows(a);
  const double finance = a.required("finance-rate");
  const double reinvest = a.required("reinvest-rate");
  // The finance rate goes before the reinvestment rate. Both are doubles, so swapping them would
  // compile and quietly give another answer.
  const double rate = mirrPercent(flows, finance, reinvest);
  Outcome outcome;
  outcome.results = {percentValue("mirr", rate)};
  JsonObject json;
  json.text("command", "mirr")
      .number("mirr", rate)
      .number("finance_rate", finance)
      .number("reinvest_rate", reinvest)
      .numbers("cash_flows", flows);
  return {outcome, json.str()};
}

// --- bond-yield

BeyondResult bondYield(const BeyondArguments& a) {
  // Coupon is a yearly percentage of the face value, while price is an amount of money like face.
  // With --coupon 8, --per-year 2 and the default face of 1000, each coupon is 1000 * 8 % / 2 =
  // 40.
  BondTerms terms;
  terms.price = a.required("price");
  terms.couponPercent = a.required("coupon");
  terms.years = a.required("years");
  terms.perYear = a.required("per-year");
  terms.face = a.number("face").value_or(1000);
  const double yield = bondYieldPercent(terms);
  Outcome outcome;
  outcome.results = {percentValue("yield", yield)};
  JsonObject json;
  // The terms are repeated beside the yield, including the face value that was filled in when
  // --face was left out.
  json.text("command", "bond-yield")
      .number("yield", yield)
      .number("price", terms.price)
      .number("coupon", terms.couponPercent)
      .number("years", terms.years)
      .number("per_year", terms.perYear)
      .number("face", terms.face);
  return {outcome, json.str()};
}

// --- days-360

// A date as the screens read it (1/15/2024, 1-15-2024) or ISO 8601
// (2024-01-15); its day number.
int dayNumberOf(std::string_view field, std::string_view text) {
  std::string screenForm(text);
  // Reads text[k] without checking the length, so the size test has to stay first in the condition
  // below; && then stops before a shorter text is indexed.
  const auto digits = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k)
      if (text[k] < '0' || text[k] > '9') return false;
    return true;
  };
  // Takes only the padded ten-character form. `01-15-2024` is ten characters long too, but its
  // third one is a dash, so it fails digits(0, 4) and goes to dateValue as typed, as does
  // `2024-1-5`.
  if (text.size() == 10 && digits(0, 4) && text[4] == '-' && digits(5, 2) && text[7] == '-' && digits(8, 2)) {
    // Only the shape has been tested, so `2024-01-31` becomes `01/31/2024` and `2024-13-01`
    // becomes `13/01/2024`; whether the date exists is left to dateValue.
    screenForm =
        std::string(text.substr(5, 2)) + "/" + std::string(text.substr(8, 2)) + "/" + std::string(text.substr(0, 4));
  }
  try {
    return dateValue(screenForm);
  } catch (const CalculationError&) {
    // Names the argument and quotes the text as typed, not the rearranged form, so the user
    // recognizes it.
    throw InputRefused({std::string(field), std::string(text) + " is no date between 1/1/1753 and 12/31/2078"});
  }
}

std::string isoDate(int dayNumber) {
  // A date with a four-digit year takes 10 characters and the closing null, which fits the 16.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", yearOf(dayNumber), monthOf(dayNumber), dayOf(dayNumber));
  return text;
}

BeyondResult days360Count(const BeyondArguments& a) {
  // Indexing without a check rests on days360Spec, which asks for exactly two values.
  const int from = dayNumberOf("date1", a.values()[0]);
  const int to = dayNumberOf("date2", a.values()[1]);
  // For 2024-01-31 and 2024-03-01 the first day counts as 30, giving 2 * 30 + (1 - 30) = 31, where
  // the calendar has 30 days.
  const int days = days360(from, to);
  Outcome outcome;
  outcome.results = {countValue("days", days)};
  JsonObject json;
  json.text("command", "days-360").number("days", days).text("date1", isoDate(from)).text("date2", isoDate(to));
  return {outcome, json.str()};
}

// --- depreciation-db

BeyondResult decliningBalance(const BeyondArguments& a) {
  DecliningBalanceTerms terms;
  terms.cost = a.required("cost");
  terms.salvage = a.required("salvage");
  terms.life = a.required("life");
  terms.factor = a.number("factor").value_or(2);
  // The option is a negative and the field a positive: the switch is on unless --no-switch is
  // given.
  terms.switchToStraightLine = !a.flag("no-switch");
  terms.firstYearMonths = a.number("first-year-months").value_or(12);
  // With cost 10000, salvage 0, life 5 and factor 2 the rate is 40 %: 4000, 2400 and 1440 leave
  // 2160. In year 4 the straight line gives 2160 / 2 = 1080, more than 864, so years 4 and 5 take
  // 1080 each.
  const auto schedule = decliningBalanceSchedule(terms);

  Outcome outcome;
  std::string rows;
  double charged = 0;
  // Each row is written twice in step, rounded for the text and CSV and as an object for the JSON
  // array, whose commas are set by hand before every object but the first.
  for (const DepreciationRow& row : schedule) {
    const std::string_view method = row.straightLine ? "straight line" : "declining balance";
    outcome.rows.push_back({countValue("year", row.year), moneyValue("depreciation", row.depreciation),
                            moneyValue("accumulated", row.accumulated), moneyValue("book_value", row.bookValue),
                            words("method", method)});
    JsonObject json;
    json.number("year", row.year)
        .number("depreciation", row.depreciation)
        .number("accumulated", row.accumulated)
        .number("book_value", row.bookValue)
        .text("method", method);
    rows += (rows.empty() ? "" : ",") + json.str();
    // `accumulated` is a running total, so after the loop this holds the last row's figure, the
    // whole amount charged; adding the rows up again is not needed.
    charged = row.accumulated;
  }
  outcome.totals = {moneyValue("depreciation_charged", charged)};
  JsonObject json;
  json.text("command", "depreciation-db")
      .number("cost", terms.cost)
      .number("salvage", terms.salvage)
      .number("life", terms.life)
      .number("factor", terms.factor)
      .boolean("switch_to_straight_line", terms.switchToStraightLine)
      .number("first_year_months", terms.firstYearMonths)
      .raw("rows", "[" + rows + "]")
      .number("depreciation_charged", charged);
  return {outcome, json.str()};
}

// --- amortize

int paymentNumber(const BeyondArguments& a, std::string_view option, int fallback, int last) {
  // Reads --from or --to as a payment number from 1 to `last`; the fallback is returned as it is
  // when the option was not given.
  const auto given = a.number(option);
  if (!given) return fallback;
  const std::string field(option);
  // The tests work on the double and come before the cast, because converting a value outside
  // int's range is undefined. A NaN differs from itself and is refused here; infinity equals its
  // floor and is caught by the test against `last`.
  if (*given != std::floor(*given)) throw InputRefused({field, numberWords(*given) + " is not a whole number"});
  if (*given < 1) throw InputRefused({field, numberWords(*given) + " is below 1"});
  if (*given > last)
    throw InputRefused({field, numberWords(*given) + " is after the last payment, " + std::to_string(last)});
  return static_cast<int>(*given);
}

BeyondResult amortize(const BeyondArguments& a) {
  LenderTerms terms;
  terms.principal = a.required("principal");
  terms.ratePercent = a.required("rate");
  terms.years = a.required("years");
  terms.perYear = a.number("per-year").value_or(12);
  terms.exact = a.flag("exact");
  // The whole loan is computed even when few payments are shown, because each balance depends on
  // the one before, and because the number of rows sets the limit for --from and --to.
  const LenderSchedule schedule = lenderSchedule(terms);
  const int last = static_cast<int>(schedule.rows.size());
  const int from = paymentNumber(a, "from", 1, last);
  const int to = paymentNumber(a, "to", last, last);
  const LenderTotals totals = lenderTotals(schedule, from, to);

  // Exact values keep six decimals in the text, so that they show as unrounded.
  const auto money = [&](std::string_view key, double amount) {
    // With --exact the JSON form is set from the amount itself, so the six decimals limit only
    // what is printed.
    if (!terms.exact) return moneyValue(key, amount);
    Value shown = decimal(key, amount, 6);
    shown.json = jsonNumber64(amount);
    return shown;
  };
  Outcome outcome;
  outcome.results = {money("payment", schedule.payment)};
  std::string rows;
  // Payments count from 1 and the vector from 0, so payment k is rows[k - 1]. For 200000 at 6 %
  // over 30 years, payment 1 carries 200000 * 0.5 % = 1000.00 interest; of the payment of 1199.10
  // that leaves 199.10 principal and a balance of 199800.90.
  for (int k = from; k <= to; ++k) {
    const LenderRow& row = schedule.rows[static_cast<std::size_t>(k - 1)];
    outcome.rows.push_back({countValue("number", row.number), money("payment", row.payment),
                            money("interest", row.interest), money("principal", row.principal),
                            money("balance", row.balance)});
    JsonObject json;
    json.number("number", row.number)
        .number("payment", row.payment)
        .number("interest", row.interest)
        .number("principal", row.principal)
        .number("balance", row.balance);
    rows += (rows.empty() ? "" : ",") + json.str();
  }
  outcome.totals = {money("interest", totals.interest), money("principal", totals.principal),
                    money("total_paid", totals.payments), money("balance", totals.balance)};
  JsonObject json;
  // "payments" is the length of the whole loan, 360 for 30 years of monthly payments, not the
  // number of rows listed; "from" and "to" tell which part "rows" and the sums cover.
  json.text("command", "amortize")
      .number("payment", schedule.payment)
      .number("interest", totals.interest)
      .number("principal", totals.principal)
      .number("balance", totals.balance)
      .number("total_paid", totals.payments)
      .number("from", from)
      .number("to", to)
      .number("payments", last)
      .boolean("exact", terms.exact)
      .raw("rows", "[" + rows + "]");
  return {outcome, json.str()};
}

// --- the commands

const BeyondCommand tvmSpec{
    .name = "tvm",
    .synopsis =
        "[--solve X] [--n N] [--rate R] [--pv PV] [--pmt PMT] [--fv FV] [--per-year P] "
        "[--compound-per-year C] [--begin]",
    .summary = "Time value of money: solves for n, rate, pv, pmt or fv",
    .options = {{"solve", "the unknown: n, rate, pv, pmt or fv", false, "left out: the one of the five not given"},
                {"n", "the number of payments"},
                {"rate", "the nominal annual rate in percent"},
                {"pv", "the present value"},
                {"pmt", "the payment each period"},
                {"fv", "the future value"},
                {"per-year", "payments a year", false, "left out: 1"},
                {"compound-per-year", "times a year the rate compounds", false, "left out: as --per-year"},
                {"begin", "payments at the start of each period", true, "left out: at the end"}},
    .about =
        "With --solve, the others of the five not given count as 0, as on a calculator whose\n"
        "registers start at 0. Signs are a cash flow's: money received positive, money paid out\n"
        "negative. Values that cannot balance, such as a pv and fv of one sign with no payment, have\n"
        "no solution. Where a rate has more than one solution, the one nearest 0 is given.",
    .examples = {"--solve pmt --pv 200000 --rate 6 --n 360 --per-year 12",
                 "--pv 200000 --rate 6 --pmt -1500 --per-year 12 --fv 0", "--pmt -100 --rate 5 --n 10 --pv 0 --begin"},
    .run = tvm,
};

// The option names in this and the other specs are the same strings that the run functions look
// up, so renaming one means changing both places.
const BeyondCommand irrSpec{
    .name = "irr",
    .synopsis = "CF0 CF1 ... [--per-year P]",
    .summary = "Internal rate of return of cash flows a period apart",
    .options = {{"per-year", "periods a year: adds the nominal annual rate, irr times P", false,
                 "left out: no annual rate"}},
    .values = {"CF0 CF1 ...", "the cash flows, the first one now; a negative one is paid out", 1, mostValues},
    .about =
        "The rate per period at which the flows' NPV is 0. Flows that change sign more than once\n"
        "can have more than one such rate: all of them between -99.99 % and 10,000 % are listed.",
    .examples = {"-10000 3000 4200 6800", "-100 230 -132"},
    .run = irr,
};

// Neither rate has a default text, which tells --help that it must be given; mirr() enforces that
// by reading both with required().
const BeyondCommand mirrSpec{
    .name = "mirr",
    .synopsis = "CF0 CF1 ... --finance-rate F --reinvest-rate R",
    .summary = "Modified internal rate of return of cash flows a period apart",
    .options = {{"finance-rate", "the rate per period, in percent, that the negative flows are discounted at"},
                {"reinvest-rate", "the rate per period, in percent, that the positive flows earn until the end"}},
    .values = {"CF0 CF1 ...", "the cash flows, the first one now; a negative one is paid out", 1, mostValues},
    .examples = {"-10000 3000 4200 6800 --finance-rate 10 --reinvest-rate 12"},
    .run = mirr,
};

const BeyondCommand bondYieldSpec{
    .name = "bond-yield",
    .synopsis = "--price P --coupon Q --years N --per-year M [--face F]",
    .summary = "A bond's yield to maturity from its price",
    .options = {{"price", "the price paid"},
                {"coupon", "the yearly coupon in percent of the face value"},
                {"years", "the years to maturity, a whole number of coupon periods"},
                {"per-year", "coupons a year; each is face times coupon % divided by this"},
                {"face", "the face value, repaid at maturity", false, "left out: 1000"}},
    .about = "The yield is nominal annual, compounded as often as the coupons are paid.",
    .examples = {"--price 950 --coupon 8 --years 10 --per-year 2"},
    .run = bondYield,
};

// Fewest and most are both 2, and days360Count depends on it when it indexes the values.
const BeyondCommand days360Spec{
    .name = "days-360",
    .synopsis = "DATE1 DATE2",
    .summary = "Days between two dates on the US (NASD) 30/360 count",
    .options = {},
    .values = {"DATE1 DATE2", "the two dates, M/D/YYYY or YYYY-MM-DD, 1/1/1753 to 12/31/2078", 2, 2},
    .about =
        "Every month counts 30 days: a first day of 31 counts as 30, and a second day of 31 counts\n"
        "as 30 when the first day then is 30.",
    .examples = {"1/15/2024 7/15/2024", "2024-01-31 2024-03-01"},
    .run = days360Count,
};

// The defaults in these texts (2 and 12) are only words for --help; the ones that take effect are
// the value_or calls in decliningBalance, so the two have to change together.
const BeyondCommand decliningBalanceSpec{
    .name = "depreciation-db",
    .synopsis = "--cost C --salvage S --life L [--factor F] [--no-switch] [--first-year-months M]",
    .summary = "Declining-balance depreciation, switching to straight line",
    .options = {{"cost", "what the asset cost"},
                {"salvage", "its value at the end of its life; the book value never goes below it"},
                {"life", "its life in whole years, 1 to 1000"},
                {"factor", "the declining rate is factor / life", false, "left out: 2, double declining"},
                {"no-switch", "stay on the declining balance", true,
                 "left out: the straight line over the remaining life, from the first year it gives more"},
                {"first-year-months",
                 "months in service in the first year, 1 to 12; the rest of that year "
                 "falls in a last row",
                 false, "left out: 12"}},
    .about = "Each year's charge is rounded to cents, ties away from zero.",
    .examples = {"--cost 10000 --salvage 0 --life 5", "--cost 5000 --salvage 500 --life 5 --first-year-months 3"},
    .run = decliningBalance,
};

const BeyondCommand amortizeSpec{
    .name = "amortize",
    .synopsis = "--principal P --rate R --years Y [--per-year 12] [--from A --to B] [--exact]",
    .summary = "A loan's schedule as a lender's statement shows it, in cents",
    .options = {{"principal", "the amount borrowed"},
                {"rate", "the nominal annual rate in percent"},
                {"years", "the term, a whole number of payments"},
                {"per-year", "payments a year", false, "left out: 12"},
                {"from", "the first payment to show and add up", false, "left out: 1"},
                {"to", "the last payment to show and add up", false, "left out: the last of the loan"},
                {"exact", "keep every value unrounded", true, "left out: in cents"}},
    .about =
        "The payment is rounded to cents, each period's interest on the balance is rounded to cents,\n"
        "the principal is the payment less the interest, and the last payment is what clears the\n"
        "balance to 0.00. The totals are those of payments --from to --to, with the balance after --to.",
    .examples = {"--principal 200000 --rate 6 --years 30 --from 1 --to 12"},
    .run = amortize,
};

// Taking the spec as a template argument gives each command a plain function of its own, with no
// state to carry, that a Calculator can hold in `run`.
template <const BeyondCommand& command>
int runCommand(std::span<const std::string_view> arguments, std::string& out, std::string& err) {
  return runBeyondCommand(command, arguments, out, err);
}

}  // namespace

// These read the summaries from the specs, which hold vectors and so may be set up at program
// start, in order of definition. The specs therefore have to stay above the Calculators in this
// file.
const Calculator tvmCommand{.name = "tvm", .description = tvmSpec.summary, .run = runCommand<tvmSpec>};
const Calculator irrCommand{.name = "irr", .description = irrSpec.summary, .run = runCommand<irrSpec>};
const Calculator mirrCommand{.name = "mirr", .description = mirrSpec.summary, .run = runCommand<mirrSpec>};
const Calculator bondYieldCommand{
    .name = "bond-yield", .description = bondYieldSpec.summary, .run = runCommand<bondYieldSpec>};
const Calculator days360Command{.name = "days-360", .description = days360Spec.summary, .run = runCommand<days360Spec>};
const Calculator decliningBalanceCommand{
    .name = "depreciation-db", .description = decliningBalanceSpec.summary, .run = runCommand<decliningBalanceSpec>};
// The name stands both here and in the spec, and the two have to agree; the description is taken
// from the spec, so it cannot drift from the --help summary.
const Calculator amortizeCommand{
    .name = "amortize", .description = amortizeSpec.summary, .run = runCommand<amortizeSpec>};

}  // namespace pvns::cli
