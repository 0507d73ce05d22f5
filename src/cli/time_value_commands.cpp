// The time-value calculators: future and present values, savings, bonds and
// stocks.

#include <cmath>

#include "cli/catalogue.h"
#include "finance/bond.h"
#include "finance/future_value.h"
#include "finance/present_value.h"
#include "finance/savings_plan.h"
#include "finance/stock.h"
#include "screens/bond_valuation.h"
#include "screens/future_value.h"
#include "screens/present_value.h"
#include "screens/savings_planning.h"
#include "screens/screen_kit.h"
#include "screens/stock_analysis.h"

namespace pvns::cli {

namespace {

// Wraps one amount as the whole outcome: a single result under the given key, shown with
// moneyPicture. The key is the name a writer prints or uses as a heading, so changing it changes
// the output.
Outcome money(std::string_view key, Real value) { return {.results = {pictured(key, value, moneyPicture)}}; }

// Entries are looked up by the field names declared in fvSumCommand, so a name changed there must
// change here too. The braces fill the calculation's input by position, and every entry is a Real,
// so two values swapped by mistake would still compile.
Outcome futureValueOfSum(const Entries& e, Adjustments& notes) {
  // The rate goes in as a percentage, just as it was entered: 10 for ten percent, not 0.10. Notes
  // are passed on so that the calculation can record what it adjusted.
  const FutureValueResult r = computeFvSum(
      {e.number("principal"), e.number("rate"), e.number("years"), e.number("compounds-per-year")}, &notes);
  return money("future_value", r.futureValue);
}

// One count, payments-per-year, serves both as the number of payments and as the number of
// compounding periods, so the two cannot differ here as they can in futureValueOfAccount.
Outcome futureValueOfAnnuity(const Entries& e, Adjustments& notes) {
  const FutureValueResult r = computeFvAnnuity(
      {e.number("payment"), e.number("rate"), e.number("years"), e.number("payments-per-year")}, &notes);
  return money("future_value", r.futureValue);
}

// The balance's compounding and the deposits have separate yearly counts. Their places in the
// braces matter: compounds-per-year comes second, before the rate, and deposits-per-year fifth,
// after the deposit it belongs to.
Outcome futureValueOfAccount(const Entries& e, Adjustments& notes) {
  const FvAccountResult r = computeFvAccount({e.number("balance"), e.number("compounds-per-year"), e.number("rate"),
                                              e.number("deposit"), e.number("deposits-per-year"), e.number("years")},
                                             &notes);
  return money("future_value", r.futureValue);
}

// Takes its values in the same order as futureValueOfSum, with the sum due later in the place of
// the sum invested now.
Outcome presentValueOfSum(const Entries& e, Adjustments& notes) {
  const PresentValueResult r = computePvSum(
      {e.number("future-value"), e.number("rate"), e.number("years"), e.number("compounds-per-year")}, &notes);
  return money("present_value", r.presentValue);
}

Outcome presentValueOfAnnuity(const Entries& e, Adjustments& notes) {
  const PresentValueResult r = computePvAnnuity(
      {e.number("payment"), e.number("rate"), e.number("years"), e.number("payments-per-year")}, &notes);
  return money("present_value", r.presentValue);
}

// A perpetuity has no end, so neither years nor a count of periods is passed, only the yearly
// amount and the percentage rate.
Outcome perpetuity(const Entries& e, Adjustments& notes) {
  const PresentValueResult r = computePerpetuity({e.number("amount"), e.number("rate")}, &notes);
  return money("present_value", r.presentValue);
}

// Copies the grid's amounts in the order they were entered, so index 0 is year 1. An entry without
// amounts gives an empty vector.
std::vector<Real> amountsOf(const Entries& e) {
  std::vector<Real> amounts;
  for (std::size_t k = 0; k < e.amounts().size(); ++k) amounts.push_back(e.amount(k));
  return amounts;
}

// Years and amounts travel separately: the grid is sized by streamYears from the same years entry,
// which is what keeps the two in step.
Outcome presentValueOfStream(const Entries& e, Adjustments& notes) {
  const PresentValueResult r = computePvStream({e.number("years"), e.number("rate"), amountsOf(e)}, &notes);
  return money("present_value", r.presentValue);
}

// Tells the grid of pvStreamCommand how many amounts belong to the entered years. It runs on the
// entries alone, before there is a result, and has to agree with the limits the calculation
// applies to years.
int streamYears(const Entries& e) {
  const Real years = e.number("years");
  // A refused number of years asks for no amounts. This test comes before the clamp, so that a
  // refused value is not turned into a usable count.
  if (refusePvStreamYears(years)) return 0;
  // The null pointer means no adjustment is noted while merely counting. By the limit declared for
  // the field, 25 years become 20 amounts; a fraction is rounded down, as an amount belongs to a
  // whole year.
  return static_cast<int>(std::floor(clampPvStreamYears(years, nullptr).value()));
}

// Works back from the target to the payment, so the result is keyed as payment rather than as a
// value.
Outcome savingsPlan(const Entries& e, Adjustments& notes) {
  const SavingsPlanResult r = computeSavingsPlan(
      {e.number("target"), e.number("rate"), e.number("years"), e.number("payments-per-year")}, &notes);
  return money("payment", r.payment);
}

// Two percentage rates stand side by side here: the coupon rate first, which sets the interest
// paid, then the market rate, which discounts it. Exchanging them would compile and give a
// different value.
Outcome bondValue(const Entries& e, Adjustments& notes) {
  const BondResult r = computeBond({e.number("principal"), e.number("coupon-rate"), e.number("market-rate"),
                                    e.number("years"), e.number("payments-per-year")},
                                   &notes);
  return money("bond_value", r.value);
}

Outcome stockSingle(const Entries& e, Adjustments& notes) {
  const StockSingleResult r =
      computeStockSingle({e.number("price"), e.number("dividend"), e.number("required-rate")}, &notes);
  return money("stock_value", r.value);
}

// The first value is the growth rate, where stockSingle has the price; dividend and required rate
// follow in both.
Outcome stockMulti(const Entries& e, Adjustments& notes) {
  const StockMultiResult r =
      computeStockMulti({e.number("growth-rate"), e.number("dividend"), e.number("required-rate")}, &notes);
  return money("stock_value", r.value);
}

// Decides whether the growth rate applies. The type is normalised first, so 0 means preferred
// stock and gives false, while 1 gives true; the null pointer keeps this question from adding a
// note of its own.
bool isCommonStock(const Entries& e) { return !(normaliseSecurityType(e.number("type"), nullptr) == 0); }

// The growth rate may be absent, because its field depends on isCommonStock. It is therefore
// tested with has before it is read, and 0 stands in for it. The outcome is built here instead of
// through money, since the result is a percentage.
Outcome expectedReturn(const Entries& e, Adjustments& notes) {
  const ExpectedReturnResult r = computeExpectedReturn(
      {e.number("type"), e.number("price"), e.number("dividend"), e.has("growth-rate") ? e.number("growth-rate") : 0},
      &notes);
  return {.results = {pictured("rate_of_return", r.ratePercent, percentPicture)}};
}

// Shared wording for the fields that take zero as one. It only describes the rule to the user; the
// calculations apply it.
constexpr std::string_view zeroCountsAsOne = "0 counts as 1";

}  // namespace

// The example lists its values in field order: principal 1000, rate 10, 1 year, 1 compounding
// period. The three future-value calculators share futureValueScreen, and submenu tells them
// apart.
const Calculator fvSumCommand{
    .name = "fv-sum",
    .description = "Future value of a sum invested now",
    .fields = {{"principal", "the amount invested now", "", 6},
               {"rate", "the yearly interest rate in percent", "", 5},
               {"years", "the number of years", zeroCountsAsOne, 2},
               {"compounds-per-year", "compounding periods a year; 99 compounds continuously", "below 1: taken as 1",
                2}},
    .compute = futureValueOfSum,
    .screen = futureValueScreen,
    .submenu = "1",
    .example = "1000 10 1 1",
};

const Calculator fvAnnuityCommand{
    .name = "fv-annuity",
    .description = "Future value of a payment at the end of each period",
    .fields = {{"payment", "the payment each period", "", 6},
               {"rate", "the yearly interest rate in percent", "", 5},
               {"years", "the number of years", zeroCountsAsOne, 2},
               {"payments-per-year", "payments and compounding periods a year", zeroCountsAsOne, 2}},
    .compute = futureValueOfAnnuity,
    .screen = futureValueScreen,
    .submenu = "2",
    .example = "100 10 10 1",
};

// Field order sets the order of the values on the command line. The example reads as balance
// 10000, compounded 12 times a year at 8 percent, with 2000 deposited once a year for 10 years.
const Calculator fvAccountCommand{
    .name = "fv-account",
    .description = "Future value of a savings account with deposits (an IRA)",
    .fields = {{"balance", "the balance in the account now", "below 1: refused", 7},
               {"compounds-per-year", "compounding periods a year of the balance; 99 is continuous", zeroCountsAsOne,
                2},
               {"rate", "the yearly interest rate in percent", "", 5},
               {"deposit", "the deposit each period", "", 6},
               {"deposits-per-year", "deposits a year", zeroCountsAsOne, 2},
               {"years", "the number of years", zeroCountsAsOne, 2}},
    .compute = futureValueOfAccount,
    .screen = futureValueScreen,
    .submenu = "3",
    .example = "10000 12 8 2000 1 10",
};

// The years field has its own wording instead of zeroCountsAsOne, because zero years are kept when
// the discounting is continuous.
const Calculator pvSumCommand{
    .name = "pv-sum",
    .description = "Present value of a sum due in the future",
    .fields = {{"future-value", "the sum due in the future", "", 6},
               {"rate", "the yearly discount rate in percent", "", 5},
               {"years", "the number of years", "0 counts as 1, except when discounting continuously", 2},
               {"compounds-per-year", "compounding periods a year; 99 or more discounts continuously", zeroCountsAsOne,
                2}},
    .compute = presentValueOfSum,
    .screen = presentValueScreen,
    .submenu = "1",
    .example = "1000 10 1 1",
};

const Calculator pvAnnuityCommand{
    .name = "pv-annuity",
    .description = "Present value of a payment at the end of each period",
    .fields = {{"payment", "the payment each period", "", 6},
               {"rate", "the yearly discount rate in percent", "", 5},
               {"years", "the number of years", zeroCountsAsOne, 2},
               {"payments-per-year", "payments and compounding periods a year", zeroCountsAsOne, 2}},
    .compute = presentValueOfAnnuity,
    .screen = presentValueScreen,
    .submenu = "2",
    .example = "100 10 10 1",
};

const Calculator perpetuityCommand{
    .name = "perpetuity",
    .description = "Present value of a perpetuity",
    .fields = {{"amount", "the amount paid each year", "below 1: refused", 6},
               {"rate", "the yearly interest rate in percent", "below 1: refused", 5}},
    .compute = perpetuity,
    .screen = presentValueScreen,
    .submenu = "3",
    .example = "100 5",
};

// The grid takes its length from streamYears, so the number of values varies with the first one.
// In the example, 3 years at 10 percent call for exactly three amounts: 100, 200 and 300.
const Calculator pvStreamCommand{
    .name = "pv-stream",
    .description = "Present value of an uneven stream of yearly amounts",
    .fields = {{"years", "the number of years of the stream", "below 1: refused; above 20: taken as 20", 2},
               {"rate", "the yearly discount rate in percent", "0: taken as 1", 5}},
    .grid = Grid{"amount", "the amount of one year, year 1 first; a sign may be typed", 6, streamYears},
    .compute = presentValueOfStream,
    .screen = presentValueScreen,
    .submenu = "4",
    .example = "3 10 100 200 300",
    .about = "The amounts follow the other values, one a year, as many as the years.",
};

// No submenu is set, as this is the only calculator here that uses savingsPlanningScreen; the same
// holds for bondCommand and its screen.
const Calculator savingsPlanCommand{
    .name = "savings-plan",
    .description = "Payment each period that saves up a target sum",
    .fields = {{"target", "the amount to save for", "0: refused", 6},
               {"rate", "the yearly interest rate in percent", "0: refused", 5},
               {"years", "the number of years to save", "0: refused", 2},
               {"payments-per-year", "payments a year", "below 1: taken as 1", 2}},
    .compute = savingsPlan,
    .screen = savingsPlanningScreen,
    .example = "10000 10 5 1",
};

const Calculator bondCommand{
    .name = "bond",
    .description = "Value of a bond: its principal and coupons at the market rate",
    .fields = {{"principal", "the principal (face value)", "below 1: refused", 6},
               {"coupon-rate", "the yearly coupon rate in percent, paid in equal parts each period", "", 5},
               {"market-rate", "the market rate in percent", "", 6},
               {"years", "the years to maturity", zeroCountsAsOne, 2},
               {"payments-per-year", "interest payments a year", zeroCountsAsOne, 2}},
    .compute = bondValue,
    .screen = bondValuationScreen,
    .example = "1000 8 10 10 1",
};

const Calculator stockSingleCommand{
    .name = "stock-single",
    .description = "Value of a stock held for one period",
    .fields = {{"price", "the expected year-end market price", "below 1: refused", 5},
               {"dividend", "the expected year-end dividend", "", 4},
               {"required-rate", "the required rate of return in percent", "", 5}},
    .compute = stockSingle,
    .screen = stockAnalysisScreen,
    .submenu = "1",
    .example = "110 5 10",
};

const Calculator stockMultiCommand{
    .name = "stock-multi",
    .description = "Value of a stock whose dividends grow at a constant rate",
    .fields = {{"growth-rate", "the firm's expected growth a year in percent", "", 5},
               {"dividend", "the firm's last dividend", "", 4},
               {"required-rate", "the required rate of return in percent",
                "less than one point above the growth: taken as one point", 5}},
    .compute = stockMulti,
    .screen = stockAnalysisScreen,
    .submenu = "2",
    .example = "5 2 10",
};

// The fields are filled by position, so growth-rate spells out its kind and two empty members just
// to reach the condition at the end. That condition reads type, which is declared first. The
// example gives type 1, common stock, and so ends with a growth rate of 5.
const Calculator expectedReturnCommand{
    .name = "expected-return",
    .description = "Rate of return implied by a security's price and dividend",
    .fields = {{"type", "0 for preferred stock, any other digit for common stock", "", 1},
               {"price", "the cost of the security", "below 1: refused", 5},
               {"dividend", "the expected year-end dividend", "0: refused", 5},
               {"growth-rate",
                "the firm's expected growth a year in percent; common stock only",
                "",
                5,
                FieldKind::digits,
                {},
                {},
                isCommonStock}},
    .compute = expectedReturn,
    .screen = stockAnalysisScreen,
    .submenu = "3",
    .example = "1 50 2 5",
};

}  // namespace pvns::cli
