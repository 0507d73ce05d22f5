/*
 * Holds the input side of a family of calculators, one namespace for each. The Input constants at
 * the top word the options that several calculators share, such as the dates and the basis, and
 * each namespace binds its inputs through Field constants to the members of an input struct.
 * DiscountIn and MaturityIn serve more than one calculator, with one member that means a rate or a
 * price depending on the namespace that points at it. A filled struct goes to the compute step of
 * the matching calculator(), where dates and basis, kept here as text, are converted and clashing
 * options refused.
 */
#pragma once

// The papers of a money-market desk: discount papers, Treasury bills, papers
// that pay their interest at maturity and accrued interest; and a sum grown
// at a schedule of rates and prices quoted in fractions. Binary64.

#include <optional>
#include <string>
#include <vector>

#include "catalogue/dated.h"
#include "catalogue/declaration.h"

namespace pvns::catalogue {

// Designated initializers must follow the order in which Input declares its members, so an
// attribute added here has to go in its proper place, not at the end.
inline constexpr Input settlementInput{.name = "settlement",
                                       .meaning = "the date the buyer pays and gets the paper",
                                       .limits = datedRangeWords,
                                       .kind = Kind::date,
                                       .inOrder = false};
inline constexpr Input maturityInput{.name = "maturity",
                                     .meaning = "the date the paper is redeemed",
                                     .limits = datedRangeWords,
                                     .kind = Kind::date,
                                     .inOrder = false};
inline constexpr Input issueInput{.name = "issue",
                                  .meaning = "the date the paper was issued",
                                  .limits = datedRangeWords,
                                  .kind = Kind::date,
                                  .inOrder = false};
// The default basis is written here and not in the input structs, whose basis members have no
// initializer of their own.
inline constexpr Input basisInput{.name = "basis",
                                  .meaning = basisMeaning,
                                  .kind = Kind::word,
                                  .initialText = "us-30-360",
                                  .leftOut = basisLeftOut,
                                  .inOrder = false,
                                  .words = basisWords};
// Used where prices are quoted per 100. interestRate words its own redemption, which is a full
// amount without a default.
inline constexpr Input redemptionInput{.name = "redemption",
                                       .meaning = "paid at maturity, per 100 of face",
                                       .kind = Kind::number,
                                       .initialText = "100",
                                       .inOrder = false};
inline constexpr Input priceInput{
    .name = "price", .meaning = "the price paid, per 100 of face", .kind = Kind::number, .inOrder = false};
// A share of the redemption and not of the price paid, so the same percentage is worth more as a
// yield than as a discount.
inline constexpr Input discountInput{.name = "discount",
                                     .meaning = "the discount rate in percent a year, of the redemption",
                                     .kind = Kind::number,
                                     .inOrder = false};
inline constexpr Input investmentInput{
    .name = "investment", .meaning = "the amount paid for the paper", .kind = Kind::number, .inOrder = false};
// For papers that pay interest once, at maturity. accrued has its own coupon wording, since its
// coupons may be spread over the year.
inline constexpr Input interestCouponInput{
    .name = "coupon", .meaning = "the yearly interest rate in percent, simple", .kind = Kind::number, .inOrder = false};
// The 1000 is repeated as the initial value of par in accrued::In and accruedAtMaturity::In;
// change all three together.
inline constexpr Input parInput{.name = "par",
                                .meaning = "the face value the interest is on",
                                .kind = Kind::number,
                                .initialText = "1000",
                                .inOrder = false};

// The inputs of a discount paper priced from its discount, or the other way
// round.
struct DiscountIn {
  // Dates stay as typed text in these structs and become day numbers only when a calculator runs.
  std::string settlement;
  std::string maturity;
  // The struct does not record which of the two it holds. discountPrice points its discount field
  // here, discountYield and discountRate their price field, so code that gets a DiscountIn must
  // know which calculator filled it.
  double rate = 0;  // the discount or the price given
  // Matches the initialText of redemptionInput, and has to be kept equal to it.
  double redemption = 100;
  std::string basis;
};

namespace discountPrice {
using In = DiscountIn;
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
// The one binding that makes rate a percentage; the two namespaces below store a price per 100 in
// the same member.
inline constexpr Field<In> discount{discountInput, &In::rate};
inline constexpr Field<In> redemption{redemptionInput, &In::redemption};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace discountPrice

namespace discountYield {
using In = DiscountIn;
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> price{priceInput, &In::rate};
inline constexpr Field<In> redemption{redemptionInput, &In::redemption};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace discountYield

namespace discountRate {
using In = DiscountIn;
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
// Takes the same five inputs as discountYield. The results differ in the divisor: the gain is set
// against the redemption here and against the price there.
inline constexpr Field<In> price{priceInput, &In::rate};
inline constexpr Field<In> redemption{redemptionInput, &In::redemption};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace discountRate

namespace interestRate {
struct In {
  std::string settlement;
  std::string maturity;
  // Both amounts are in the same money and only their ratio counts: 1000000 and 1014420 give the
  // same rate as 100 and 101.442.
  double investment = 0;
  double redemption = 0;
  std::string basis;
};
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> investment{investmentInput, &In::investment};
// Worded anew instead of using redemptionInput, because a default of 100 would make no sense
// beside an investment of any size.
inline constexpr Field<In> redemption{
    {.name = "redemption", .meaning = "the amount paid back at maturity", .kind = Kind::number, .inOrder = false},
    &In::redemption};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace interestRate

namespace received {
struct In {
  std::string settlement;
  std::string maturity;
  double investment = 0;
  // In percent of what is paid back at maturity, the figure being sought, so it cannot simply be
  // added to the investment as interest.
  double discount = 0;
  std::string basis;
};
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> investment{investmentInput, &In::investment};
inline constexpr Field<In> discount{discountInput, &In::discount};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace received

namespace tbill {
// Has no basis member: a bill is counted on actual days over a 360-day year.
struct In {
  std::string settlement;
  std::string maturity;
  // Exactly one of discount and price may hold a value, which the calculator checks before use. As
  // optionals they keep a typed 0 apart from an option that was not given, which a plain double
  // could not.
  std::optional<double> discount;
  std::optional<double> price;
};
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
// Spelled out instead of taken from discountInput, which is not optional; the same goes for price
// below and priceInput.
inline constexpr Field<In> discount{{.name = "discount",
                                     .meaning = "the discount rate in percent a year, to give the price",
                                     .kind = Kind::number,
                                     .optional = true,
                                     .leftOut = "--price is given",
                                     .inOrder = false},
                                    &In::discount};
inline constexpr Field<In> price{{.name = "price",
                                  .meaning = "the price per 100 of face, to give the discount",
                                  .kind = Kind::number,
                                  .optional = true,
                                  .leftOut = "--discount is given",
                                  .inOrder = false},
                                 &In::price};
const Calculator& calculator();
}  // namespace tbill

// A paper that pays its interest at maturity, priced from its yield or the
// other way round.
struct MaturityIn {
  std::string settlement;
  std::string maturity;
  // The interest starts here, before the buyer comes in. The days from the issue to the settlement
  // make up the accrued part that the price formula takes off.
  std::string issue;
  double coupon = 0;
  // Like DiscountIn::rate, its meaning follows the calculator: maturityPrice stores the yield in
  // percent here, maturityYield the price per 100. Mixing them up still compiles, as both are
  // doubles.
  double given = 0;  // the yield or the price
  std::string basis;
};

namespace maturityPrice {
using In = MaturityIn;
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> issue{issueInput, &In::issue};
inline constexpr Field<In> coupon{interestCouponInput, &In::coupon};
inline constexpr Field<In> yield{
    {.name = "yield", .meaning = "the yield in percent a year, simple", .kind = Kind::number, .inOrder = false},
    &In::given};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace maturityPrice

namespace maturityYield {
using In = MaturityIn;
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> issue{issueInput, &In::issue};
inline constexpr Field<In> coupon{interestCouponInput, &In::coupon};
// Bound to the member that holds the yield in maturityPrice. Apart from this field the two
// namespaces take the same inputs.
inline constexpr Field<In> price{priceInput, &In::given};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace maturityYield

namespace accrued {
struct In {
  std::string issue;
  std::string settlement;
  double coupon = 0;
  // Decides the method: empty means simple interest from the issue, a date means counting by
  // coupon periods. perYear and fromLastCoupon are refused without it.
  std::string firstCoupon;
  // Optional although 2 is the default, so that the calculator can tell a typed count from none
  // and refuse one that comes without a first coupon.
  std::optional<double> perYear;
  double par = 1000;
  std::string basis;
  // At most one of these two flags may be set. With neither, the interest runs from the issue, the
  // same as with fromIssue.
  bool fromIssue = false;
  bool fromLastCoupon = false;
};
inline constexpr Field<In> issue{issueInput, &In::issue};
inline constexpr Field<In> settlement{settlementInput, &In::settlement};
inline constexpr Field<In> coupon{
    {.name = "coupon", .meaning = "the yearly coupon in percent of par", .kind = Kind::number, .inOrder = false},
    &In::coupon};
// An anchor for the whole calendar and not just its first date: periods are also laid out
// backwards from it, so it may lie well after the settlement.
inline constexpr Field<In> firstCoupon{{.name = "first-coupon",
                                        .meaning = "the date of the first coupon; the others follow every 12 / "
                                                   "per-year months",
                                        .limits = datedRangeWords,
                                        .kind = Kind::date,
                                        .optional = true,
                                        .leftOut = "no coupons: simple interest from the issue",
                                        .inOrder = false},
                                       &In::firstCoupon};
// Three values are accepted although the kind is a plain number; the calculator itself refuses the
// rest, such as 3 or 12.
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "coupons a year: 1, 2 or 4",
                                    .kind = Kind::number,
                                    .optional = true,
                                    .leftOut = "2",
                                    .inOrder = false},
                                   &In::perYear};
inline constexpr Field<In> par{parInput, &In::par};
inline constexpr Field<In> basis{basisInput, &In::basis};
inline constexpr Field<In> fromIssue{{.name = "from-issue",
                                      .meaning = "the interest from the issue to the settlement",
                                      .kind = Kind::flag,
                                      .optional = true,
                                      .leftOut = "from the issue",
                                      .inOrder = false},
                                     &In::fromIssue};
// Moves the start of the count to a coupon date, so interest from earlier periods is left out. It
// needs firstCoupon, since without one there are no coupon dates.
inline constexpr Field<In> fromLastCoupon{
    {.name = "from-last-coupon",
     .meaning = "the interest from the last coupon date on or before the settlement",
     .kind = Kind::flag,
     .optional = true,
     .leftOut = "from the issue",
     .inOrder = false},
    &In::fromLastCoupon};
const Calculator& calculator();
}  // namespace accrued

namespace accruedAtMaturity {
struct In {
  std::string issue;
  // Stands where accrued::In has the settlement: the interest is counted up to the maturity, so no
  // settlement date is asked for.
  std::string maturity;
  double coupon = 0;
  double par = 1000;
  std::string basis;
};
inline constexpr Field<In> issue{issueInput, &In::issue};
inline constexpr Field<In> maturity{maturityInput, &In::maturity};
inline constexpr Field<In> coupon{interestCouponInput, &In::coupon};
inline constexpr Field<In> par{parInput, &In::par};
inline constexpr Field<In> basis{basisInput, &In::basis};
const Calculator& calculator();
}  // namespace accruedAtMaturity

namespace fvSchedule {
struct In {
  double principal = 0;
  // In percent, one entry a period; an entry of 0 is a period without growth and multiplies by 1.
  std::vector<double> rates;
};
inline constexpr Field<In> principal{
    {.name = "principal", .meaning = "the amount invested now", .kind = Kind::number, .inOrder = false},
    &In::principal};
// Repeated, so it points at a vector where the other fields point at single values. At least one
// rate is asked for, and 100000 is the upper bound on how many.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "a period's rate in percent; given once for each period, in order",
                                 .kind = Kind::number,
                                 .inOrder = false,
                                 .repeated = true,
                                 .fewest = 1,
                                 .most = 100000},
                                &In::rates};
const Calculator& calculator();
}  // namespace fvSchedule

namespace fractionalPrice {
struct In {
  // Exactly one of fractional and decimal may be given, and the calculator works out the other.
  // Both are doubles, so a number alone does not show which notation it is in: 1.02 is 1.125 when
  // read in 16ths.
  std::optional<double> fractional;
  std::optional<double> decimal;
  double fraction = 0;
};
// The digits after the point are a count and as many are read as the denominator has, so a short
// form is filled up with a zero: in 32nds 101.2 is 101.20, which is 101 20/32 = 101.625, while
// 2/32 is written 101.02.
inline constexpr Field<In> fractional{{.name = "fractional",
                                       .meaning = "a price written whole.fraction (1.02 in 16ths is 1 2/16), to give "
                                                  "its decimal",
                                       .kind = Kind::number,
                                       .optional = true,
                                       .leftOut = "--decimal is given",
                                       .inOrder = false},
                                      &In::fractional};
inline constexpr Field<In> decimal{{.name = "decimal",
                                    .meaning = "a decimal price (1.125), to write in fractions",
                                    .kind = Kind::number,
                                    .optional = true,
                                    .leftOut = "--fractional is given",
                                    .inOrder = false},
                                   &In::decimal};
// Needed in both directions. It sets the size of a part and also the number of digits: two for 16
// or 32, one for 8, where 1.2 is 1 2/8 = 1.25.
inline constexpr Field<In> fraction{{.name = "fraction",
                                     .meaning = "the fraction's denominator: 16 for 16ths, 32 for 32nds",
                                     .kind = Kind::number,
                                     .inOrder = false},
                                    &In::fraction};
const Calculator& calculator();
}  // namespace fractionalPrice

}  // namespace pvns::catalogue
