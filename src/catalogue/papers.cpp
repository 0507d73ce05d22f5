/*
 * Builds the calculators for short-term papers, accrued interest, a sum grown at changing rates
 * and prices in fractions. Each calculator() fills a Declaration once and returns it; its compute
 * lambda receives the filled input struct, turns any typed dates into day numbers and the basis
 * word into a basis, calls a finance function for the figure, and reports it under the keys listed
 * in .results. The helpers in the unnamed namespace do the conversion on the way in and the
 * rounding on the way out, which leaves the lambdas little more than the checks on which inputs go
 * together.
 */
#include "catalogue/papers.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/date_inputs.h"
#include "catalogue/values.h"
#include "finance/binary64.h"
#include "finance/growth.h"
#include "finance/money_market.h"

namespace pvns::catalogue {

namespace {

// Prices and amounts per 100 to six decimals, as spreadsheets are checked.
constexpr int pricePlaces = 6;

// Reachable by this short name only where the calculator's own namespace has no price: inside
// discountYield, discountRate, tbill and maturityYield the plain name finds the input field first.
// The rate helper below is hidden the same way inside fvSchedule.
Value price(std::string_view key, double value) { return decimals(key, value, pricePlaces); }

// A rate in percent to six decimals.
Value rate(std::string_view key, double percentValue) { return decimals(key, percentValue, pricePlaces, " %"); }

// Leaves in.rate out, since that is a discount for one calculator and a price for the others; the
// caller passes it on beside the paper.
DiscountPaper paperOf(const DiscountIn& in) {
  return {dayNumberTyped("settlement", in.settlement), dayNumberTyped("maturity", in.maturity), in.redemption,
          basisOf(in.basis)};
}

// For the calculators that work on whole amounts instead of prices per 100. The 100 only fills the
// paper's redemption; interestRate and received hand their real amounts to the finance function
// separately, and their formulas need no more than the days and the year from the paper.
DiscountPaper paperOf(const std::string& settlement, const std::string& maturity, const std::string& basis) {
  return {dayNumberTyped("settlement", settlement), dayNumberTyped("maturity", maturity), 100, basisOf(basis)};
}

// Takes three dates, since the interest runs from the issue while the buyer holds the paper only
// from the settlement. in.given is left to the caller, being a yield or a price.
MaturityPaper maturityPaperOf(const MaturityIn& in) {
  return {dayNumberTyped("settlement", in.settlement), dayNumberTyped("maturity", in.maturity),
          dayNumberTyped("issue", in.issue), in.coupon, basisOf(in.basis)};
}

// Gives the four values in the order of tbill's .results, whichever of discount and price was
// typed. It has to stand outside tbill to call the price helper, as in there that name means the
// input field.
std::vector<Value> billValues(const TreasuryBill& bill) {
  return {price("price", bill.price), rate("discount", bill.discountPercent), rate("yield", bill.yieldPercent),
          rate("bond_equivalent", bill.bondEquivalentPercent)};
}

}  // namespace

// The declaration is built on the first call and lives until the program ends, so the returned
// reference stays valid; the language runs the initialization of such a static once, even with
// several threads. The other calculators below work the same way.
const Calculator& discountPrice::calculator() {
  // in.rate is the discount here. The example has 14 days, the leap day among them: 100 - 0.0525 *
  // 100 * 14 / 360 = 99.795833.
  static const Calculator built{Declaration<DiscountIn>{
      .name = "discount-price",
      .description = "A discount paper's price per 100 from its discount rate",
      .precision = Precision::binary64,
      .inputs = {discountPrice::settlement, discountPrice::maturity, discountPrice::discount, discountPrice::redemption,
                 discountPrice::basis},
      .results = {"price"},
      .compute = [](const DiscountIn& in, Adjustments&,
                    Report& report) { report.results({price("price", discountedPrice(paperOf(in), in.rate))}); },
      .examples = {"--settlement 2008-02-16 --maturity 2008-03-01 --discount 5.25 --basis actual-360"},
      .about = "price = redemption - discount * redemption * days / year. A spreadsheet's PRICEDISC. "
               "Days run from the settlement to the maturity as day-count counts them on the basis, over a "
               "year of 360 days (365 for actual-365; for actual-actual the days of the settlement's "
               "calendar year).",
  }};
  return built;
}

// in.rate is the price here. The example's 14 days give 0.205 / 99.795 * 360 / 14, or 5.282257 %.
// The discount rate of the same paper is 5.271429 %, lower because there the gain is divided by
// the redemption of 100 and not by the smaller price paid.
const Calculator& discountYield::calculator() {
  static const Calculator built{Declaration<DiscountIn>{
      .name = "discount-yield",
      .description = "A discount paper's simple yield from its price",
      .precision = Precision::binary64,
      .inputs = {discountYield::settlement, discountYield::maturity, discountYield::price, discountYield::redemption,
                 discountYield::basis},
      .results = {"yield"},
      .compute = [](const DiscountIn& in, Adjustments&,
                    Report& report) { report.results({rate("yield", discountYieldPercent(paperOf(in), in.rate))}); },
      .examples = {"--settlement 2008-02-16 --maturity 2008-03-01 --price 99.795 --basis actual-360"},
      .about = "yield = (redemption - price) / price * year / days. A spreadsheet's YIELDDISC. "
               "Days run from the settlement to the maturity as day-count counts them on the basis, over a "
               "year of 360 days (365 for actual-365; for actual-actual the days of the settlement's "
               "calendar year).",
  }};
  return built;
}

// Solves discount-price's formula for the discount, with the price in in.rate. The example spans
// 10776 days, and its actual-actual year is the 365 days of 2018 for the whole span: 2.025 / 100 *
// 365 / 10776 is about 0.0686 %.
const Calculator& discountRate::calculator() {
  static const Calculator built{Declaration<DiscountIn>{
      .name = "discount-rate",
      .description = "A discount paper's discount rate from its price",
      .precision = Precision::binary64,
      .inputs = {discountRate::settlement, discountRate::maturity, discountRate::price, discountRate::redemption,
                 discountRate::basis},
      .results = {"discount"},
      .compute = [](const DiscountIn& in, Adjustments&,
                    Report& report) { report.results({rate("discount", discountRatePercent(paperOf(in), in.rate))}); },
      .examples = {"--settlement 2018-07-01 --maturity 2048-01-01 --price 97.975 --basis actual-actual"},
      .about = "discount = (redemption - price) / redemption * year / days. A spreadsheet's DISC. "
               "Days run from the settlement to the maturity as day-count counts them on the basis, over a "
               "year of 360 days (365 for actual-365; for actual-actual the days of the settlement's "
               "calendar year).",
  }};
  return built;
}

// Works on two amounts of money, not on figures per 100. In the example 14420 is gained on 1000000
// in 90 days, so 0.01442 * 360 / 90 = 5.768 %.
const Calculator& interestRate::calculator() {
  static const Calculator built{Declaration<interestRate::In>{
      .name = "interest-rate",
      .description = "A paper's simple yearly rate from its cost and redemption",
      .precision = Precision::binary64,
      .inputs = {interestRate::settlement, interestRate::maturity, interestRate::investment, interestRate::redemption,
                 interestRate::basis},
      .results = {"rate"},
      .compute =
          [](const interestRate::In& in, Adjustments&, Report& report) {
            const DiscountPaper paper = paperOf(in.settlement, in.maturity, in.basis);
            report.results({rate("rate", interestRatePercent(paper, in.investment, in.redemption))});
          },
      .examples = {"--settlement 2008-02-15 --maturity 2008-05-15 --investment 1000000 --redemption 1014420 "
                   "--basis actual-360"},
      .about = "rate = (redemption - investment) / investment * year / days. A spreadsheet's INTRATE. "
               "Days run from the settlement to the maturity as day-count counts them on the basis, over a "
               "year of 360 days (365 for actual-365; for actual-actual the days of the settlement's "
               "calendar year).",
  }};
  return built;
}

const Calculator& received::calculator() {
  static const Calculator built{Declaration<received::In>{
      .name = "received",
      .description = "What a discount paper bought for an amount pays at maturity",
      .precision = Precision::binary64,
      .inputs = {received::settlement, received::maturity, received::investment, received::discount, received::basis},
      .results = {"received"},
      .compute =
          [](const received::In& in, Adjustments&, Report& report) {
            const DiscountPaper paper = paperOf(in.settlement, in.maturity, in.basis);
            // Reported in cents through money, as this is an amount and not a price per 100 with
            // six decimals.
            report.results({money("received", amountReceived(paper, in.investment, in.discount))});
          },
      .examples = {"--settlement 2008-02-15 --maturity 2008-05-15 --investment 1000000 --discount 5.75 "
                   "--basis actual-360"},
      .about = "received = investment / (1 - discount * days / year), in cents. A spreadsheet's RECEIVED. "
               "Days run from the settlement to the maturity as day-count counts them on the basis, over a "
               "year of 360 days (365 for actual-365; for actual-actual the days of the settlement's "
               "calendar year).",
  }};
  return built;
}

// Either figure leads to all four results. In the first example 62 days at 9 percent give the
// price 100 * (1 - 0.0155) = 98.45, the yield 1.55 / 98.45 * 360 / 62, about 9.1417 %, and the
// bond equivalent 32.85 / 354.42, about 9.2687 %. The second example starts from that price and
// comes back to the discount of 9.
const Calculator& tbill::calculator() {
  static const Calculator built{Declaration<tbill::In>{
      .name = "tbill",
      .description = "A Treasury bill's price, discount and yields",
      .precision = Precision::binary64,
      .inputs = {tbill::settlement, tbill::maturity, tbill::discount, tbill::price},
      .results = {"price", "discount", "yield", "bond_equivalent"},
      .compute =
          [](const tbill::In& in, Adjustments&, Report& report) {
            // Equal answers from has_value() mean that both or neither was given. This has to come
            // before the optionals are read: past it, price holds a value whenever discount does
            // not.
            if (in.discount.has_value() == in.price.has_value())
              throw InputsConflict("give one of --discount and --price");
            const int settlement = dayNumberTyped("settlement", in.settlement);
            const int maturity = dayNumberTyped("maturity", in.maturity);
            // The two bond-equivalent formulas part between 182 and 183 days. At 182.5 days 2t - 1
            // would be 0 and the longer formula would divide by it, but whole days never land
            // there.
            report.results(billValues(in.discount ? billAtDiscount(settlement, maturity, *in.discount)
                                                  : billAtPrice(settlement, maturity, *in.price)));
          },
      .examples = {"--settlement 2008-03-31 --maturity 2008-06-01 --discount 9",
                   "--settlement 2008-03-31 --maturity 2008-06-01 --price 98.45"},
      .about = "On actual days over 360: price = 100 * (1 - discount * days / 360), yield = (100 - price) / "
               "price * 360 / days (spreadsheets' TBILLPRICE and TBILLYIELD). The bond-equivalent yield "
               "(TBILLEQ) is 365 * discount / (360 - discount * days) up to 182 days; past half a year it "
               "is the Treasury's rule, the yield that compounded once at the half year gives the price: "
               "(-2t + 2 sqrt(t^2 - (2t - 1)(1 - 100 / price))) / (2t - 1) with t = days / 365 (spreadsheets "
               "keep the first formula there). A bill runs at most 365 days.",
  }};
  return built;
}

// In the example DIM, DSM and A are 152, 58 and 94 days of a 360-day year: 102.575556 / 1.009828 -
// 1.592778 is about 99.9845. That is just under 100 although coupon and yield are equal, because
// the buyer pays the accrued interest at the settlement and gets it back only at maturity.
const Calculator& maturityPrice::calculator() {
  static const Calculator built{Declaration<MaturityIn>{
      .name = "maturity-price",
      .description = "Price of a paper that pays its interest at maturity",
      .precision = Precision::binary64,
      .inputs = {maturityPrice::settlement, maturityPrice::maturity, maturityPrice::issue, maturityPrice::coupon,
                 maturityPrice::yield, maturityPrice::basis},
      .results = {"price"},
      .compute =
          [](const MaturityIn& in, Adjustments&, Report& report) {
            // The pvns:: is needed: here the plain name maturityPrice finds the namespace around
            // this function, which hides the finance function. in.given is the yield.
            report.results({price("price", pvns::maturityPrice(maturityPaperOf(in), in.given))});
          },
      .examples = {"--settlement 2008-02-15 --maturity 2008-04-13 --issue 2007-11-11 --coupon 6.1 --yield 6.1"},
      .about = "price = (100 + DIM / B * coupon) / (1 + DSM / B * yield) - A / B * coupon, DIM, DSM and A "
               "the days from the issue to the maturity, the settlement to the maturity and the issue to the "
               "settlement on the basis, B the year (360; 365 for actual-365; for actual-actual the days of "
               "the settlement's year): the published definition of a spreadsheet's PRICEMAT, which "
               "gnumeric departs from.",
  }};
  return built;
}

// Turns maturity-price's formula round: redemption and full interest over price and accrued
// interest, less 1, scaled to a year. The example has 355 days from issue to maturity, 228 from
// settlement to maturity and 127 accrued, so 106.163194 / 102.217161 - 1 = 0.038604, and times 360
// / 228 that is about 6.0954 %. in.given is the price.
const Calculator& maturityYield::calculator() {
  static const Calculator built{Declaration<MaturityIn>{
      .name = "maturity-yield",
      .description = "Yield of a paper that pays its interest at maturity",
      .precision = Precision::binary64,
      .inputs = {maturityYield::settlement, maturityYield::maturity, maturityYield::issue, maturityYield::coupon,
                 maturityYield::price, maturityYield::basis},
      .results = {"yield"},
      .compute =
          [](const MaturityIn& in, Adjustments&, Report& report) {
            report.results({rate("yield", maturityYieldPercent(maturityPaperOf(in), in.given))});
          },
      .examples = {"--settlement 2008-03-15 --maturity 2008-11-03 --issue 2007-11-08 --coupon 6.25 --price 100.0123"},
      .about = "The yield at which maturity-price gives the price, in closed form: a spreadsheet's YIELDMAT.",
  }};
  return built;
}

// Takes one of two paths: simple interest when no first coupon is given, else a sum over coupon
// periods. The example goes the second way: 60 days of a 180-day half year, so 1000 * 0.10 / 2 *
// 60 / 180 = 16.666667.
const Calculator& accrued::calculator() {
  static const Calculator built{Declaration<accrued::In>{
      .name = "accrued",
      .description = "Interest accrued on a paper with coupons, from its issue",
      .precision = Precision::binary64,
      .inputs = {accrued::issue, accrued::settlement, accrued::coupon, accrued::firstCoupon, accrued::perYear,
                 accrued::par, accrued::basis, accrued::fromIssue, accrued::fromLastCoupon},
      .results = {"accrued"},
      .compute =
          [](const accrued::In& in, Adjustments&, Report& report) {
            // Starting from the issue is the default, so fromIssue is read only for this conflict
            // and is not passed on; fromLastCoupon alone decides the start.
            if (in.fromIssue && in.fromLastCoupon)
              throw InputsConflict("give one of --from-issue and --from-last-coupon");
            const AccruedTerms terms{dayNumberTyped("issue", in.issue), dayNumberTyped("settlement", in.settlement),
                                     in.coupon, in.par, basisOf(in.basis)};
            // firstCoupon is a plain string, so being empty is how a date that was left out shows.
            if (in.firstCoupon.empty()) {
              // This and the next check refuse options that describe a coupon calendar when there
              // is no date to lay it out from, instead of ignoring them. It is also why perYear
              // has to stay optional: a stored default of 2 would trip the check on every simple
              // calculation.
              if (in.perYear) throw InputsConflict("--per-year needs --first-coupon");
              if (in.fromLastCoupon) throw InputsConflict("--from-last-coupon needs --first-coupon");
              report.results({price("accrued", accruedSimple(terms))});
              return;
            }
            // The default comes in only here, once it no longer matters whether a count was typed.
            // The leftOut text of the perYear field names the same 2.
            const double perYear = in.perYear.value_or(2);
            // Compares the double exactly, so 2.5 is refused and not-a-number as well, and the
            // cast to int below loses nothing. The counts let through give coupon steps of 12, 6
            // or 3 months.
            if (perYear != 1 && perYear != 2 && perYear != 4) refuseInput("per-year", perYear, "is not 1, 2 or 4");
            // With fromLastCoupon the start is found by stepping back from the first coupon: for
            // 2008-08-15, 4 coupons a year and a settlement on 2008-05-01 the steps reach
            // 2008-05-15, which is too late, and then 2008-02-15, where the count begins.
            report.results({price("accrued", accruedWithCoupons(terms, dayNumberTyped("first-coupon", in.firstCoupon),
                                                                static_cast<int>(perYear), in.fromLastCoupon))});
          },
      .examples = {"--issue 2008-03-01 --first-coupon 2008-08-31 --settlement 2008-05-01 --coupon 10 --par 1000 "
                   "--per-year 2"},
      .about = "par * coupon / per-year * the sum, over the coupon periods from the start to the settlement, "
               "of the days in each on the basis over the period's length (its actual days for "
               "actual-actual, else 360 or 365 over per-year): a spreadsheet's ACCRINT. The periods fall "
               "every 12 / per-year months from the first coupon, back before it too. The start is the "
               "issue (--from-issue, the spreadsheets' calculation method TRUE), or with "
               "--from-last-coupon the last coupon date on or before the settlement (method FALSE). "
               "Without --first-coupon, par * coupon * days / year from the issue, as accrued-at-maturity "
               "counts.",
  }};
  return built;
}

// Has only the simple path, with no coupon calendar. The example counts 75 days over a year of
// 365: 1000 * 0.10 * 75 / 365 = 20.547945.
const Calculator& accruedAtMaturity::calculator() {
  static const Calculator built{Declaration<accruedAtMaturity::In>{
      .name = "accrued-at-maturity",
      .description = "Interest accrued by a paper that pays it all at maturity",
      .precision = Precision::binary64,
      .inputs = {accruedAtMaturity::issue, accruedAtMaturity::maturity, accruedAtMaturity::coupon,
                 accruedAtMaturity::par, accruedAtMaturity::basis},
      .results = {"accrued"},
      .compute =
          [](const accruedAtMaturity::In& in, Adjustments&, Report& report) {
            // The maturity goes in the place where accrued puts the settlement, as it is the end
            // of the accrual here; that is why the call below passes the name of this input along.
            const AccruedTerms terms{dayNumberTyped("issue", in.issue), dayNumberTyped("maturity", in.maturity),
                                     in.coupon, in.par, basisOf(in.basis)};
            report.results({price("accrued", accruedSimple(terms, "maturity"))});
          },
      .examples = {"--issue 2008-04-01 --maturity 2008-06-15 --coupon 10 --par 1000 --basis actual-365"},
      .about = "par * coupon * days / year, the days from the issue to the maturity on the basis, the year "
               "360 (365 for actual-365; for actual-actual the days of the issue's calendar year): a "
               "spreadsheet's ACCRINTM.",
  }};
  return built;
}

// Turns each percentage into a growth factor and multiplies them up: 1 * 1.09 * 1.11 * 1.10 =
// 1.33089 in the example, more than the 1.30 from adding the rates, because later rates also act
// on earlier growth.
const Calculator& fvSchedule::calculator() {
  static const Calculator built{Declaration<fvSchedule::In>{
      .name = "fv-schedule",
      .description = "A sum grown at a different rate each period",
      .precision = Precision::binary64,
      .inputs = {fvSchedule::principal, fvSchedule::rate},
      .results = {"future_value"},
      .compute =
          [](const fvSchedule::In& in, Adjustments&, Report& report) {
            report.results({shortest("future_value", scheduledFutureValue(in.principal, in.rates), 10)});
          },
      .examples = {"--principal 1 --rate 9 --rate 11 --rate 10"},
      .about = "principal * (1 + rate1) * (1 + rate2) ...: a spreadsheet's FVSCHEDULE. Shown to ten decimals at most.",
  }};
  return built;
}

const Calculator& fractionalPrice::calculator() {
  static const Calculator built{Declaration<fractionalPrice::In>{
      .name = "fractional-price",
      .description = "A price in fractions (32nds) as a decimal, or the reverse",
      .precision = Precision::binary64,
      .inputs = {fractionalPrice::fractional, fractionalPrice::decimal, fractionalPrice::fraction},
      .results = {"decimal", "fractional"},
      .compute =
          [](const fractionalPrice::In& in, Adjustments&, Report& report) {
            // Exactly one of the two must be given, tested as in tbill, so that each conversion
            // below reads an optional that holds a value.
            if (in.fractional.has_value() == in.decimal.has_value())
              throw InputsConflict("give one of --fractional and --decimal");
            // The typed price is reported back as it came and only the other one is computed. From
            // 1.125 in 16ths, the 0.125 is 2 sixteenths, written with two digits as 1.02.
            const double decimal = in.decimal ? *in.decimal : decimalPrice(*in.fractional, in.fraction);
            // Qualified because the namespace around this function has the finance function's
            // name; decimalPrice has no such clash.
            const double fractional = in.fractional ? *in.fractional : pvns::fractionalPrice(*in.decimal, in.fraction);
            report.results({shortest("decimal", decimal, 10), shortest("fractional", fractional, 10)});
          },
      .examples = {"--fractional 1.02 --fraction 16", "--decimal 1.125 --fraction 16"},
      .about = "The digits after the point of a fractional price count 1/fraction, as many digits as the "
               "fraction has: in 16ths 1.02 is 1 2/16 = 1.125, in 32nds 101.12 is 101 12/32 = 101.375 "
               "(spreadsheets' DOLLARDE and DOLLARFR). Shown to ten decimals at most.",
  }};
  return built;
}

}  // namespace pvns::catalogue
