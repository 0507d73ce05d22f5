// The time-value calculators: future and present values, savings, bonds and
// stocks.

#include "catalogue/time_value.h"

#include <cmath>

#include "catalogue/pictures.h"
#include "catalogue/values.h"

namespace pvns::catalogue {

namespace {

// Reports one amount in the money picture. The key must equal the name in the calculator's
// .results and the one in its screen piece, since the screen finds the value by that name;
// renaming one means renaming all three.
void moneyResult(Report& report, std::string_view key, Real value) {
  report.results({pictured(key, value, moneyPicture)});
}

// The piece arrays sit at namespace scope because each ScreenLine keeps a span into one and the
// layouts keep spans of the lines. They need static storage to outlive the calculators built from
// them, and each must be defined before the line that points to it.
constexpr Piece futureValueShown[] = {{"Future Value       :", white},
                                      {"future_value", lightCyan, Shows::picture, moneyPicture}};
// Shared by fv-sum and fv-annuity, which both report future_value. The 20-character label fills
// columns 2 to 21, so the amount starts at column 22.
constexpr ScreenLine futureValueLines[] = {{11, 2, futureValueShown}};
// Same key as the array above, but a separate label and row for the savings account screen.
constexpr Piece accountShown[] = {{"Future Value of IRA:", white},
                                  {"future_value", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine accountLines[] = {{12, 2, accountShown}};
constexpr Piece presentValueShown[] = {{"Present Value      :", white},
                                       {"present_value", lightCyan, Shows::picture, moneyPicture}};
// Shared by pv-sum and pv-annuity; a change of row or label here moves both screens.
constexpr ScreenLine presentValueLines[] = {{11, 2, presentValueShown}};
constexpr Piece perpetuityShown[] = {{"Perpituity Value   :", white},
                                     {"present_value", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine perpetuityLines[] = {{9, 2, perpetuityShown}};
// A tag drawn beside the result, with no result name behind it: `shows` keeps its default of plain
// text.
constexpr Piece streamTag[] = {{"[Uneven Stream]", yellow}};
constexpr Piece streamShown[] = {{"Present Value     :", white},
                                 {"present_value", lightCyan, Shows::picture, moneyPicture}};
// Both lines are on row 10. The tag goes first, with its line end, and the second line then
// returns to column 2 to write the amount, leaving the cursor after it. The label takes columns 2
// to 20 and the 14-character picture 21 to 34, so an amount that fits its picture stays clear of
// the tag at column 38.
constexpr ScreenLine streamLines[] = {{10, 38, streamTag, true}, {10, 2, streamShown}};
constexpr Piece savingsShown[] = {{"Payment Required   :", white},
                                  {"payment", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine savingsLines[] = {{10, 2, savingsShown}};
// The label is padded to 25 characters, which puts the amount at column 27.
constexpr Piece bondShown[] = {{"Bond Value              :", white},
                               {"bond_value", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine bondLines[] = {{11, 2, bondShown}};
constexpr Piece singleShown[] = {{"Stock Value (SHP)      :", white},
                                 {"stock_value", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine singleLines[] = {{10, 2, singleShown}};
// Differs from the single-period pieces just in its label; both use the key stock_value on row 10,
// but each calculator has its own lines.
constexpr Piece multiShown[] = {{"Stock Value (MHP)      :", white},
                                {"stock_value", lightCyan, Shows::picture, moneyPicture}};
constexpr ScreenLine multiLines[] = {{10, 2, multiShown}};
// The result here is a rate, so it takes the percent picture instead of the money one.
constexpr Piece returnShown[] = {{"Implicit rate of return:", white},
                                 {"rate_of_return", lightCyan, Shows::picture, percentPicture}};
constexpr ScreenLine returnLines[] = {{13, 2, returnShown}};

}  // namespace

// The example invests 1000 at 10 % for 1 year, compounded once, and gives 1000 x 1.10 = 1100.
const Calculator& fvSum::calculator() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and every call gives the same object. C++ makes this initialisation happen once even when
  // threads race to it.
  static const Calculator built{Declaration<fvSum::In>{
      .name = "fv-sum",
      .description = "Future value of a sum invested now",
      .inputs = {fvSum::principal, fvSum::rate, fvSum::years, fvSum::compoundsPerYear},
      .results = {"future_value"},
      .compute = [](const FvSumInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "future_value", computeFvSum(in, &notes).futureValue); },
      .examples = {"1000 10 1 1"},
      .screen = {.title = {.text = " Future Value ", .next = yellow}, .results = futureValueLines},
  }};
  return built;
}

// In the example ten yearly payments of 100 at 10 % grow to 100 x (1.1^10 - 1) / 0.1, about
// 1593.742. The last payment earns nothing, as it falls at the end of the final period.
const Calculator& fvAnnuity::calculator() {
  static const Calculator built{Declaration<fvAnnuity::In>{
      .name = "fv-annuity",
      .description = "Future value of a payment at the end of each period",
      .inputs = {fvAnnuity::payment, fvAnnuity::rate, fvAnnuity::years, fvAnnuity::perYear},
      .results = {"future_value"},
      .compute = [](const FvAnnuityInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "future_value", computeFvAnnuity(in, &notes).futureValue); },
      .examples = {"100 10 10 1"},
      .screen = {.title = {.text = " Compound an Annuity ", .next = yellow}, .results = futureValueLines},
  }};
  return built;
}

// Two separate frequencies are asked, and the order differs from the other calculators: the
// compounding count comes before the rate. The example reads as a balance of 10000, compounded 12
// times a year at 8 %, with deposits of 2000 once a year for 10 years.
const Calculator& fvAccount::calculator() {
  static const Calculator built{Declaration<fvAccount::In>{
      .name = "fv-account",
      .description = "Future value of a savings account with deposits (an IRA)",
      .inputs = {fvAccount::balance, fvAccount::compoundsPerYear, fvAccount::rate, fvAccount::deposit,
                 fvAccount::perYear, fvAccount::years},
      .results = {"future_value"},
      .compute = [](const FvAccountInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "future_value", computeFvAccount(in, &notes).futureValue); },
      .examples = {"10000 12 8 2000 1 10"},
      .screen = {.title = {.text = " Future Value of a savings account with (annuity) deposits  (ie: IRA) ",
                           .next = yellow},
                 .results = accountLines},
  }};
  return built;
}

// Mirrors fv-sum with the same order of inputs: 1000 due in 1 year at 10 %, compounded once, is
// worth 1000 / 1.10, about 909.091, now.
const Calculator& pvSum::calculator() {
  static const Calculator built{Declaration<pvSum::In>{
      .name = "pv-sum",
      .description = "Present value of a sum due in the future",
      .inputs = {pvSum::futureValue, pvSum::rate, pvSum::years, pvSum::compoundsPerYear},
      .results = {"present_value"},
      .compute = [](const PvSumInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "present_value", computePvSum(in, &notes).presentValue); },
      .examples = {"1000 10 1 1"},
      .screen = {.title = {.text = " Present Value ", .next = yellow}, .results = presentValueLines},
  }};
  return built;
}

// The example discounts ten yearly payments of 100 at 10 % to 100 x (1 - 1.1^-10) / 0.1, about
// 614.457.
const Calculator& pvAnnuity::calculator() {
  static const Calculator built{Declaration<pvAnnuity::In>{
      .name = "pv-annuity",
      .description = "Present value of a payment at the end of each period",
      .inputs = {pvAnnuity::payment, pvAnnuity::rate, pvAnnuity::years, pvAnnuity::perYear},
      .results = {"present_value"},
      .compute =
          [](const PvAnnuityInputs& in, Adjustments& notes, Report& report) {
            moneyResult(report, "present_value", computePvAnnuity(in, &notes).presentValue);
          },
      .examples = {"100 10 10 1"},
      .screen = {.title = {.text = " Present Value of an Annuity ", .next = yellow}, .results = presentValueLines},
  }};
  return built;
}

// There is no term to ask for, so two inputs are enough: 100 a period at 5 % is worth 100 / 0.05 =
// 2000.
const Calculator& perpetuity::calculator() {
  static const Calculator built{Declaration<perpetuity::In>{
      .name = "perpetuity",
      .description = "Present value of a perpetuity",
      .inputs = {perpetuity::amount, perpetuity::rate},
      .results = {"present_value"},
      .compute =
          [](const PerpetuityInputs& in, Adjustments& notes, Report& report) {
            moneyResult(report, "present_value", computePerpetuity(in, &notes).presentValue);
          },
      .examples = {"100 5"},
      .screen = {.title = {.text = " Perpetuity Value ", .next = yellow}, .results = perpetuityLines},
  }};
  return built;
}

// Tells how many amounts go with the typed years, so that input can be collected before the
// calculation runs. Refused years ask for none. Part years are dropped: if 3.7 passes the clamp
// unchanged, 3 amounts are asked.
int pvStream::amountsAsked(const PvStreamInputs& in) {
  if (refusePvStreamYears(in.years)) return 0;
  // The clamp comes before the cast because converting a floating value outside the range of int
  // is undefined. The null stands where compute passes its notes, so this count has no notes to
  // add to.
  return static_cast<int>(std::floor(clampPvStreamYears(in.years, nullptr).value()));
}

// The amount field comes last because its count depends on the years typed first: in "3 10 100 200
// 300" the 3 is the years, 10 the rate, and the remaining three numbers are the yearly amounts.
const Calculator& pvStream::calculator() {
  static const Calculator built{Declaration<pvStream::In>{
      .name = "pv-stream",
      .description = "Present value of an uneven stream of yearly amounts",
      .inputs = {pvStream::years, pvStream::rate, pvStream::amount},
      .results = {"present_value"},
      .compute = [](const PvStreamInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "present_value", computePvStream(in, &notes).presentValue); },
      .examples = {"3 10 100 200 300"},
      .about = "The amounts follow the other values, one a year, as many as the years.",
      .screen = {.title = {.text = " Present Value of an Uneven Stream", .next = yellow}, .results = streamLines},
  }};
  return built;
}

// Solves for the payment where fv-annuity takes it as given. The example's target is 10000 at 10 %
// over 5 years with one payment a year.
const Calculator& savingsPlan::calculator() {
  static const Calculator built{Declaration<savingsPlan::In>{
      .name = "savings-plan",
      .description = "Payment each period that saves up a target sum",
      .inputs = {savingsPlan::target, savingsPlan::rate, savingsPlan::years, savingsPlan::perYear},
      .results = {"payment"},
      .compute = [](const SavingsPlanInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "payment", computeSavingsPlan(in, &notes).payment); },
      .examples = {"10000 10 5 1"},
      .screen = {.title = {.text = " Payment Required for Future Sum  (by Annuity) ", .next = yellow},
                 .results = savingsLines},
  }};
  return built;
}

// Coupon and market rate stand next to each other and are both plain numbers, so their order
// matters: in the example 8 is the coupon and 10 the market rate. Swapping the two fields would
// change results without any error.
const Calculator& bond::calculator() {
  static const Calculator built{Declaration<bond::In>{
      .name = "bond",
      .description = "A bond's value: principal and coupons at the market rate",
      .inputs = {bond::face, bond::coupon, bond::marketRate, bond::years, bond::perYear},
      .results = {"bond_value"},
      .compute = [](const BondInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "bond_value", computeBond(in, &notes).value); },
      .examples = {"1000 8 10 10 1"},
      .screen = {.title = {.text = " Bond Value ", .next = yellow}, .results = bondLines},
  }};
  return built;
}

// The example adds a price of 110 and a dividend of 5 and discounts them one period at 10 %: 115 /
// 1.10, about 104.545.
const Calculator& stockSingle::calculator() {
  static const Calculator built{Declaration<stockSingle::In>{
      .name = "stock-single",
      .description = "Value of a stock held for one period",
      .inputs = {stockSingle::price, stockSingle::dividend, stockSingle::requiredRate},
      .results = {"stock_value"},
      .compute = [](const StockSingleInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "stock_value", computeStockSingle(in, &notes).value); },
      .examples = {"110 5 10"},
      .screen = {.title = {.text = " Stock Value [Single Holding Period] ", .next = yellow}, .results = singleLines},
  }};
  return built;
}

// The growth rate comes first, where stock-single has the price, so the example reads as 5 %
// growth, a dividend of 2 and a required rate of 10 %.
const Calculator& stockMulti::calculator() {
  static const Calculator built{Declaration<stockMulti::In>{
      .name = "stock-multi",
      .description = "Value of a stock whose dividends grow at a constant rate",
      .inputs = {stockMulti::growthRate, stockMulti::dividend, stockMulti::requiredRate},
      .results = {"stock_value"},
      .compute = [](const StockMultiInputs& in, Adjustments& notes,
                    Report& report) { moneyResult(report, "stock_value", computeStockMulti(in, &notes).value); },
      .examples = {"5 2 10"},
      .screen = {.title = {.text = " Stock Value [Multiple Holding Periods] ", .next = yellow}, .results = multiLines},
  }};
  return built;
}

// The type is normalised before the test, so the answer follows the normalised value and not the
// raw input. Whatever does not normalise to 0 counts as common stock. Null is passed in place of
// the notes, so asking this question records no adjustment.
bool expectedReturn::isCommonStock(const ExpectedReturnInputs& in) {
  return !(normaliseSecurityType(in.type, nullptr) == 0);
}

// Type comes first so that isCommonStock can be answered before the later inputs are read. The
// example's type is 1, followed by a price of 50, a dividend of 2 and a growth rate of 5.
const Calculator& expectedReturn::calculator() {
  static const Calculator built{Declaration<expectedReturn::In>{
      .name = "expected-return",
      .description = "Rate of return implied by a security's price and dividend",
      .inputs = {expectedReturn::type, expectedReturn::price, expectedReturn::dividend, expectedReturn::growthRate},
      .results = {"rate_of_return"},
      .compute =
          [](const ExpectedReturnInputs& in, Adjustments& notes, Report& report) {
            // Calls report.results directly because moneyResult would force the money picture onto
            // a rate.
            report.results({pictured("rate_of_return", computeExpectedReturn(in, &notes).ratePercent, percentPicture)});
          },
      .examples = {"1 50 2 5"},
      .screen = {.title = {.text = " Expected Rates of Return ", .next = yellow}, .results = returnLines},
  }};
  return built;
}

}  // namespace pvns::catalogue
