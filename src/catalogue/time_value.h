/*
 * Describes, as compile-time constants, the inputs that a family of finance calculators ask for.
 * Each namespace aliases one inputs struct as In, and its fields pair a description with a pointer
 * to the member of In that holds the value. Some fields add functions after the pointer, in fixed
 * positions: a condition, a count and a refusal, with nullptr keeping the place of an absent one.
 * Those functions take the whole struct, so a rule may depend on other inputs already filled in.
 * The matching calculator() hands out the calculator by const reference.
 */
#pragma once

// The time-value calculators: future and present values, savings, bonds and
// stocks. Each input as its screen field and command-line option.

#include <array>

#include "catalogue/declaration.h"
#include "catalogue/names.h"
#include "finance/bond.h"
#include "finance/future_value.h"
#include "finance/present_value.h"
#include "finance/savings_plan.h"
#include "finance/stock.h"

namespace pvns::catalogue {

// Shared by fvSum and pvSum. The compounding field of fvAccount also takes 99 but shows a hint of
// its own, so changing the code means editing this text, the choice below and the meanings that
// spell out 99.
inline constexpr std::string_view continuousHint = "(99 = Continuous Compounding)";
// The classic compounding fields' code for continuous compounding, by name.
inline constexpr std::array<Choice, 1> continuousAs99{{{"continuous", "99"}}};

namespace fvSum {
using In = FvSumInputs;
// The inner brace uses designated initializers, which C++20 accepts only in the order the members
// are declared: limits, where present, goes between meaning and width, and screen comes last. The
// member pointer follows that brace by position.
inline constexpr Field<In> principal{{.name = "principal",
                                      .meaning = "the amount invested now",
                                      .width = 6,
                                      .screen = {.row = 5, .prompt = "Principle Amount   : "}},
                                     &In::principal};
// Held in percent, not as a fraction: 6 means 6 percent. Nothing in the declaration divides by
// 100, so the calculation has to.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Interest Rate (%)  : "}},
                                &In::ratePercent};
// The limits entry is wording for the user. No function is attached here to apply it, so editing
// the text alone does not change the arithmetic.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = zeroCountsAsOne,
                                  .width = 2,
                                  .screen = {.row = 7, .prompt = "Number of years    : "}},
                                 &In::years};
// otherValues lets plain counts such as 4 or 12 stand beside the one named choice, where the word
// continuous means 99. Since 99 is the code, a real count of 99 periods a year cannot be
// expressed. It is also the largest number that two digits hold, which suits the width.
inline constexpr Field<In> compoundsPerYear{
    {.name = "compounds-per-year",
     .meaning = "compounding periods a year; 99 compounds continuously",
     .limits = "below 1: taken as 1",
     .width = 2,
     .choices = continuousAs99,
     .otherValues = true,
     .screen = {.row = 8, .prompt = "Compounds per year : ", .hint = continuousHint}},
    &In::compoundsPerYear};
// Declared without its body, so code that needs the calculator does not depend on how it is put
// together. The caller gets a reference and owns nothing.
const Calculator& calculator();
}  // namespace fvSum

namespace fvAnnuity {
using In = FvAnnuityInputs;
// The amount of one payment, not a yearly total: 100 with 12 payments a year pays in 1200 over the
// year.
inline constexpr Field<In> payment{{.name = "payment",
                                    .meaning = "the payment each period",
                                    .width = 6,
                                    .screen = {.row = 5, .prompt = "Annuity Value      : "}},
                                   &In::payment};
// The same name and option as in fvSum, kept apart by the namespace. The pointer is typed to this
// calculator's own struct, so the field cannot be used with another calculator's inputs by
// mistake.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Interest Rate (%)  : "}},
                                &In::ratePercent};
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = zeroCountsAsOne,
                                  .width = 2,
                                  .screen = {.row = 7, .prompt = "Number of years    : "}},
                                 &In::years};
// One number sets both how often money is paid and how often interest is added, so the two cannot
// differ here. With 12 a year for 5 years there are 60 payments, and by the usual convention 6
// percent a year is 0.5 percent a period.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning = "payments and compounding periods a year",
     .limits = zeroCountsAsOne,
     .width = 2,
     .aliases = paymentsPerYearAlias,
     .screen = {.row = 8, .prompt = "# Payments per year: ", .hint = "(of the annuity)", .hintColour = lightCyan}},
    &In::paymentsPerYear};
const Calculator& calculator();
}  // namespace fvAnnuity

namespace fvAccount {
using In = FvAccountInputs;
// The two nullptr entries hold the condition and count positions, so that the lambda lands in the
// refusal position. It captures nothing, which lets it be part of a constant, and passes on only
// the balance. The limits text and the refusing function state one rule in two places and must
// change together: 0.99 is refused, 1 is accepted.
inline constexpr Field<In> balance{{.name = "balance",
                                    .meaning = "the balance in the account now",
                                    .limits = "below 1: refused",
                                    .width = 7,
                                    .screen = {.row = 5, .prompt = "Balance in account : "}},
                                   &In::balance,
                                   nullptr,
                                   nullptr,
                                   [](const In& in) { return refuseFvAccountBalance(in.balance); }};
// Applies to the balance alone; the deposits have their own frequency in perYear. An account may
// compound 12 times a year while deposits come 4 times. The hint tells the user which of the two
// this is, so 99 is explained only in the meaning.
inline constexpr Field<In> compoundsPerYear{
    {.name = "compounds-per-year",
     .meaning = "compounding periods a year of the balance; 99 is continuous",
     .limits = zeroCountsAsOne,
     .width = 2,
     .choices = continuousAs99,
     .otherValues = true,
     .screen =
         {.row = 6, .prompt = "Compounds per year : ", .hint = "(on retirement account)", .hintColour = lightBlue}},
    &In::compoundsPerYear};
// The one rate asked for, although the balance and the deposits have separate frequencies.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .width = 5,
                                 .screen = {.row = 7, .prompt = "Interest Rate (%)  : "}},
                                &In::ratePercent};
inline constexpr Field<In> deposit{{.name = "deposit",
                                    .meaning = "the deposit each period",
                                    .width = 6,
                                    .screen = {.row = 8, .prompt = "Annuity Payment    : "}},
                                   &In::deposit};
// Counts deposits and, unlike the field of this name in fvAnnuity, says nothing of compounding.
// With 52 a year for 10 years there are 520 deposits.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning = "deposits a year",
     .limits = zeroCountsAsOne,
     .width = 2,
     .aliases = depositsPerYearAlias,
     .screen = {.row = 9, .prompt = "# Payments per year: ", .hint = "(of the annuity)", .hintColour = lightCyan}},
    &In::depositsPerYear};
// One span of time for both parts, the balance already there and the deposits still to come.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = zeroCountsAsOne,
                                  .width = 2,
                                  .screen = {.row = 10, .prompt = "Number of years    : ", .hint = "(for analysis)"}},
                                 &In::years};
const Calculator& calculator();
}  // namespace fvAccount

namespace pvSum {
using In = PvSumInputs;
// The known sum lies at the end of the term and its worth today is sought, the reverse of fvSum.
inline constexpr Field<In> futureValue{{.name = "future-value",
                                        .meaning = "the sum due in the future",
                                        .width = 6,
                                        .screen = {.row = 5, .prompt = "Future Value       : "}},
                                       &In::futureValue};
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly discount rate in percent",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Discount Rate (%)  : "}},
                                &In::ratePercent};
// This rule depends on compoundsPerYear, which stands one row lower, so it can be settled only
// once both values are known. With 12 periods a year, 0 years becomes 1; with 99 periods, 0 stays
// 0.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = "0 counts as 1, except when discounting continuously",
                                  .width = 2,
                                  .screen = {.row = 7, .prompt = "Number of years    : "}},
                                 &In::years};
// Differs from fvSum at the top end: there 99 itself is the code, here the rule is 99 or more. A
// test for equality would therefore be too narrow in this calculator.
inline constexpr Field<In> compoundsPerYear{
    {.name = "compounds-per-year",
     .meaning = "compounding periods a year; 99 or more discounts continuously",
     .limits = zeroCountsAsOne,
     .width = 2,
     .choices = continuousAs99,
     .otherValues = true,
     .screen = {.row = 8, .prompt = "Compounds per year : ", .hint = continuousHint}},
    &In::compoundsPerYear};
const Calculator& calculator();
}  // namespace pvSum

namespace pvAnnuity {
using In = PvAnnuityInputs;
inline constexpr Field<In> payment{{.name = "payment",
                                    .meaning = "the payment each period",
                                    .width = 6,
                                    .screen = {.row = 5, .prompt = "Annuity Value      : "}},
                                   &In::payment};
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly discount rate in percent",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Discount Rate (%)  : "}},
                                &In::ratePercent};
// A 0 is handled as one year, so with 12 payments a year it stands for 12 payments, not none.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years",
                                  .limits = zeroCountsAsOne,
                                  .width = 2,
                                  .screen = {.row = 7, .prompt = "Number of years    : "}},
                                 &In::years};
// The discounting periods follow the payments: 12 percent a year with 12 payments is, by the usual
// convention, 1 percent a period.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning = "payments and compounding periods a year",
     .limits = zeroCountsAsOne,
     .width = 2,
     .aliases = paymentsPerYearAlias,
     .screen = {.row = 8, .prompt = "# Payments per year: ", .hint = "(of the annuity)", .hintColour = lightCyan}},
    &In::paymentsPerYear};
const Calculator& calculator();
}  // namespace pvAnnuity

namespace perpetuity {
using In = PerpetuityInputs;
// Refused, not raised to 1, when too small: an amount of 0 stops the calculation where a 0 for
// years elsewhere would be replaced.
inline constexpr Field<In> amount{{.name = "amount",
                                   .meaning = "the amount paid each year",
                                   .limits = "below 1: refused",
                                   .width = 6,
                                   .screen = {.row = 5, .prompt = "Perpetuity Amount  : "}},
                                  &In::amount,
                                  nullptr,
                                  nullptr,
                                  [](const In& in) { return refusePerpetuityAmount(in.amount); }};
// A perpetuity is worth its yearly amount divided by the rate, so 100 a year at 5 percent is worth
// 2000, and the worth has no bound as the rate nears zero. The limit is 1 percent, not just above
// zero: 0.5 is refused.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .limits = "below 1: refused",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Interest Rate (%)  : "}},
                                &In::ratePercent,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refusePerpetuityRate(in.ratePercent); }};
const Calculator& calculator();
}  // namespace perpetuity

namespace pvStream {
using In = PvStreamInputs;
// Handed to the repeated flow field below as its count function. It must be declared before that
// field, whose constant initializer needs the function's address but not its body.
int amountsAsked(const In& in);
// The two ends are treated differently: 0 is refused, while 25 goes on as 20. Code that uses the
// years must apply the same ceiling as the code that gathers the flows, or the two would disagree
// on the length of the stream.
inline constexpr Field<In> years{
    {.name = "years",
     .meaning = "the number of years of the stream",
     .limits = "below 1: refused; above 20: taken as 20",
     .width = 2,
     .screen = {.row = 5, .prompt = "Cashflow period   : ", .hint = "in Years  [20 Maximum]", .hintColour = lightCyan}},
    &In::years,
    nullptr,
    nullptr,
    [](const In& in) { return refusePvStreamYears(in.years); }};
// A 0 is replaced by 1 percent, so this calculator cannot give the plain undiscounted sum of the
// flows.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly discount rate in percent",
                                 .limits = "0: taken as 1",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Discount Rate (%) : "}},
                                &In::ratePercent};
// Stands for a series of entries, not one: repeated marks it so, and amountsAsked fills the count
// position, after a nullptr for the condition. The user's name for it is flow, while the constant
// is called amount. It gives a starting row but no prompt, unlike the two fields above.
inline constexpr Field<In> amount{{.name = "flow",
                                   .meaning = yearlyFlowMeaning,
                                   .kind = Kind::text,
                                   .width = 6,
                                   .repeated = true,
                                   .aliases = amountAlias,
                                   .screen = {.row = 12}},
                                  &In::cashFlows,
                                  nullptr,
                                  amountsAsked};
const Calculator& calculator();
}  // namespace pvStream

namespace savingsPlan {
using In = SavingsPlanInputs;
// Only a 0 is named as refused, a looser rule than the floor of 1 used for amounts such as the
// perpetuity's.
inline constexpr Field<In> target{{.name = "target",
                                   .meaning = "the amount to save for",
                                   .limits = "0: refused",
                                   .width = 6,
                                   .screen = {.row = 5, .prompt = "Amount to Save for : "}},
                                  &In::target,
                                  nullptr,
                                  nullptr,
                                  [](const In& in) { return refuseSavingsTarget(in.target); }};
// The usual formula for the payment that builds up a sum divides by the growth factor less one,
// which is zero at a rate of 0. By this text 0.5 percent is accepted, though the perpetuity
// calculator refuses it.
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .limits = "0: refused",
                                 .width = 5,
                                 .screen = {.row = 6, .prompt = "Interest Rate (%)  : "}},
                                &In::ratePercent,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseSavingsRate(in.ratePercent); }};
// Refused at 0, where the other calculators mostly read 0 as 1: with no years there are no
// payments to spread the target over.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the number of years to save",
                                  .limits = "0: refused",
                                  .width = 2,
                                  .screen = {.row = 7, .prompt = "# of years to save : "}},
                                 &In::years,
                                 nullptr,
                                 nullptr,
                                 [](const In& in) { return refuseSavingsYears(in.years); }};
// The one input here that is corrected instead of refused, so 0 becomes a single payment a year.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning = "payments a year",
     .limits = "below 1: taken as 1",
     .width = 2,
     .aliases = paymentsPerYearAlias,
     .screen =
         {.row = 8, .prompt = "# Payments per year: ", .hint = "(of the required annuity)", .hintColour = lightCyan}},
    &In::paymentsPerYear};
const Calculator& calculator();
}  // namespace savingsPlan

namespace bond {
using In = BondInputs;
// The option is face, while the member, the alias and the refusing function speak of the
// principal; they are the same value. The prompts of this calculator are padded to 26 characters
// so that the typed values line up, and a reworded prompt should keep that length.
inline constexpr Field<In> face{{.name = "face",
                                 .meaning = "the face value (the principal)",
                                 .limits = "below 1: refused",
                                 .width = 6,
                                 .aliases = principalAlias,
                                 .screen = {.row = 5, .prompt = "Principle Amount        : "}},
                                &In::principal,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseBondPrincipal(in.principal); }};
// A yearly rate on the face value, split over the payments: 8 percent on 1000 with 2 payments a
// year pays 40 each time, not 80. It fixes the cash paid and is separate from the market yield.
inline constexpr Field<In> coupon{{.name = "coupon",
                                   .meaning = "the yearly coupon rate in percent, paid in equal parts each period",
                                   .width = 5,
                                   .aliases = couponRateAlias,
                                   .screen = {.row = 6, .prompt = "Coupon Interest Rate (%): "}},
                                  &In::couponRatePercent};
// The option is yield, with the market rate as an alias. By the usual pricing rule a bond is worth
// its face value when this equals the coupon rate, less when this is higher and more when it is
// lower.
inline constexpr Field<In> marketRate{{.name = "yield",
                                       .meaning = "the market yield in percent",
                                       .width = 6,
                                       .aliases = marketRateAlias,
                                       .screen = {.row = 7, .prompt = "Market Rate (%)         : "}},
                                      &In::marketRatePercent};
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the years to maturity",
                                  .limits = zeroCountsAsOne,
                                  .width = 2,
                                  .screen = {.row = 8, .prompt = "Years to Maturity       : "}},
                                 &In::years};
// Splits the yearly coupon and sets the number of payments: 2 a year for 10 years makes 20.
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "interest payments a year",
                                    .limits = zeroCountsAsOne,
                                    .width = 2,
                                    .aliases = paymentsPerYearAlias,
                                    .screen = {.row = 9, .prompt = "# of interest  payments : ", .hint = "(Per Year)"}},
                                   &In::paymentsPerYear};
const Calculator& calculator();
}  // namespace bond

namespace stockSingle {
using In = StockSingleInputs;
// A price expected at the end of the year, not today's. The refusing function is shared with the
// price in expectedReturn, so a change to it affects both calculators.
inline constexpr Field<In> price{
    {.name = "price",
     .meaning = "the expected year-end market price",
     .limits = "below 1: refused",
     .width = 5,
     .screen = {.row = 5, .prompt = "Stock Price            : ", .hint = "(enter expected year-end market price)"}},
    &In::price,
    nullptr,
    nullptr,
    [](const In& in) { return refuseStockPrice(in.price); }};
// Has no limits entry, so a stock that pays nothing can be entered as 0; in expectedReturn a
// dividend of 0 is refused.
inline constexpr Field<In> dividend{{.name = "dividend",
                                     .meaning = "the expected year-end dividend",
                                     .width = 4,
                                     .screen = {.row = 6,
                                                .prompt = "Dividend Amount        : ",
                                                .hint = "(enter expected year-end dividend)",
                                                .hintColour = lightCyan}},
                                    &In::dividend};
// For one year's holding the usual value is price plus dividend, divided by one plus this rate: 50
// and 2 at 4 percent give 52 / 1.04 = 50.
inline constexpr Field<In> requiredRate{{.name = "required-rate",
                                         .meaning = "the required rate of return in percent",
                                         .width = 5,
                                         .screen = {.row = 7, .prompt = "Req. Rate of Return (%): "}},
                                        &In::requiredRatePercent};
const Calculator& calculator();
}  // namespace stockSingle

namespace stockMulti {
using In = StockMultiInputs;
// Comes before the required rate because the limit on that rate is measured from this one.
inline constexpr Field<In> growthRate{
    {.name = "growth-rate",
     .meaning = "the firm's expected growth a year in percent",
     .width = 5,
     .screen = {.row = 5, .prompt = "Firm's growth rate (%) : ", .hint = "(expected rate of growth per year)"}},
    &In::growthRatePercent};
// The dividend already paid, whereas stockSingle asks for the one expected at year end under the
// same option and prompt. The two differ by a year's growth: a last dividend of 2.00 growing at 5
// percent makes the next one 2.10.
inline constexpr Field<In> dividend{{.name = "dividend",
                                     .meaning = "the firm's last dividend",
                                     .width = 4,
                                     .screen = {.row = 6,
                                                .prompt = "Dividend Amount        : ",
                                                .hint = "(amount of firm's last dividend)",
                                                .hintColour = lightCyan}},
                                    &In::dividend};
// The floor moves with growthRate: at a growth of 8 percent, a required rate of 8.5 or 6 is taken
// as 9, while 9.5 stands. In the usual constant-growth formula the difference of the two rates is
// the divisor, so it must not reach zero or turn negative.
inline constexpr Field<In> requiredRate{{.name = "required-rate",
                                         .meaning = "the required rate of return in percent",
                                         .limits = "less than one point above the growth: taken as one point",
                                         .width = 5,
                                         .screen = {.row = 7,
                                                    .prompt = "Req. Rate of Return (%): ",
                                                    .hint = "(usually greater than firm's growth rate)",
                                                    .hintColour = lightBlue}},
                                        &In::requiredRatePercent};
const Calculator& calculator();
}  // namespace stockMulti

namespace expectedReturn {
using In = ExpectedReturnInputs;
// Fills the condition position of the growth field, so it depends on type, which has to be known
// first. It is declared ahead of the fields because that constant takes its address.
bool isCommonStock(const In& in);
// The hint offers 0 and 1, but the rule is zero or not zero: a 7 also means common stock. Code
// that compares with 1 would break this.
inline constexpr Field<In> type{{.name = "type",
                                 .meaning = "0 for preferred stock, any other digit for common stock",
                                 .width = 1,
                                 .screen = {.row = 7,
                                            .prompt = "Type of security       : ",
                                            .hint = "( 0  = Preferred,  1  = Common Stock)",
                                            .hintColour = lightCyan}},
                                &In::type};
inline constexpr Field<In> price{{.name = "price",
                                  .meaning = "the cost of the security",
                                  .limits = "below 1: refused",
                                  .width = 5,
                                  .screen = {.row = 8, .prompt = "Cost of security       : "}},
                                 &In::price,
                                 nullptr,
                                 nullptr,
                                 [](const In& in) { return refuseStockPrice(in.price); }};
// The refusal of 0 is not attached here but to growthRate below, whose function reads the
// dividend. Anyone changing this limit has to look there.
inline constexpr Field<In> dividend{{.name = "dividend",
                                     .meaning = "the expected year-end dividend",
                                     .limits = "0: refused",
                                     .width = 5,
                                     .screen = {.row = 9,
                                                .prompt = "Dividend Amount        : ",
                                                .hint = "(enter expected year-end dividend)",
                                                .hintColour = lightCyan}},
                                    &In::dividend};
// Uses the condition position as well as the refusal: growth has a meaning for common stock only.
// The refusal judges in.dividend, not the growth rate, so the dividend must be filled in before it
// runs, and a growth of 0 is not refused by it.
inline constexpr Field<In> growthRate{
    {.name = "growth-rate",
     .meaning = "the firm's expected growth a year in percent; common stock only",
     .width = 5,
     .screen = {.row = 10, .prompt = "Firm's growth rate (%) : ", .hint = "(expected rate of growth per year)"}},
    &In::growthRatePercent,
    isCommonStock,
    nullptr,
    [](const In& in) { return refuseExpectedDividend(in.dividend); }};
const Calculator& calculator();
}  // namespace expectedReturn

}  // namespace pvns::catalogue
