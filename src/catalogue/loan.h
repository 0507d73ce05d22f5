/*
 * Declares what two loan calculators take in. Each namespace pairs a plain struct In with Field
 * constants, and a Field ties the wording, kind and limits of one input to the member of In that
 * holds its value, through a member pointer. The loan calculator works on Real values and adds
 * screen positions and refusal checks; amortize has Decimal for money and the rate, double for
 * counts, and std::optional for numbers that may be left out. A new input therefore takes a member
 * in In, a Field that points at it, and its use in the calculation.
 */
#pragma once

// The loan amortization schedule, one row a year over up to forty years; and
// a lender's schedule, one row a payment, in binary64 and cents.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "finance/lender_schedule.h"
#include "finance/loan.h"

namespace pvns::catalogue {

namespace loan {
inline constexpr std::string_view totalPicture = "#,###,###.##";
// The type menu's choice stands for the payments a year.
struct In {
  // An ordinal from 1 to 5, not a count: 5 means 12 payments a year and 3 means 4. It has to be
  // translated before it enters a formula.
  Real choice;
  Real principal;
  Real years;
  Real ratePercent;
};
// The type menu's items as the payments a year they stand for.
inline constexpr auto paymentsPerYear =
    std::to_array<Choice>({{"1", "1"}, {"2", "2"}, {"4", "3"}, {"6", "4"}, {"12", "5"}});
// Has no .screen part, unlike the three fields below, as the value is the type menu's choice.
// Given by name it is a count: 12 is looked up in paymentsPerYear and stands for choice 5.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning =
         "payments a year, as the type menu's choice in order (1-5: 1, 2, 4, 6 or 12 a year) and by name as the count",
     .limits = "another choice: refused",
     .width = 1,
     .choices = paymentsPerYear},
    &In::choice};
// The check is the fifth initializer, so the two nullptrs must stay to keep it in its place. It
// takes the whole In although it reads one member.
inline constexpr Field<In> principal{{.name = "principal",
                                      .meaning = "the amount borrowed",
                                      .limits = "below 10: refused",
                                      .width = 6,
                                      .screen = {.row = 5, .prompt = "Principle         : "}},
                                     &In::principal,
                                     nullptr,
                                     nullptr,
                                     [](const In& in) { return refuseLoanPrincipal(in.principal); }};
// The two limits act differently: a term below 1 is turned away, while one above 40 goes on as 40,
// so typing 50 gives a 40-year schedule.
inline constexpr Field<In> years{
    {.name = "years",
     .meaning = "the term in years",
     .limits = "below 1: refused; above 40: taken as 40",
     .width = 2,
     .screen = {.row = 6, .prompt = "Term              : ", .hint = "in Years  [40 Maximum]", .hintColour = lightCyan}},
    &In::years,
    nullptr,
    nullptr,
    [](const In& in) { return refuseLoanYears(in.years); }};
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the yearly interest rate in percent",
                                 .limits = "0: taken as 1",
                                 .width = 5,
                                 .screen = {.row = 7, .prompt = "Interest Rate (%) : "}},
                                &In::ratePercent};
const Calculator& calculator();
}  // namespace loan

namespace amortize {
struct In {
  Decimal principal;
  Decimal ratePercent;
  // Empty means that no term was typed, which a default number could not tell apart from a typed
  // one. A fraction of a year is possible as long as the payments come out whole: 2.5 years at 12
  // a year is 30 payments, while 2.1 years would be 25.2.
  std::optional<double> years;
  // Repeats the initialText of the perYear field below; change both together.
  double perYear = 12;
  std::optional<double> from;
  std::optional<double> to;
  bool exact = false;
  bool equalPrincipal = false;
  std::optional<Decimal> extra;
  std::optional<double> extraFrom;
  // Kept as text, since one entry holds both a payment number and an amount: 12:5000 is 5000 paid
  // with payment 12. Holds one element for each time the option is given.
  std::vector<std::string> lumps;  // N:AMOUNT
  // Together with years this selects the schedule: years alone leads to the annuity payment,
  // payment alone runs until the balance is 0, and with both the payment has to clear the loan
  // within the term.
  std::optional<Decimal> payment;
};
inline constexpr Field<In> principal{
    {.name = "principal", .meaning = "the amount borrowed", .kind = Kind::number, .inOrder = false}, &In::principal};
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the nominal annual rate in percent", .kind = Kind::number, .inOrder = false},
    &In::ratePercent};
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "the term, a whole number of payments",
                                  .kind = Kind::number,
                                  .optional = true,
                                  .leftOut = "only with --payment: the schedule runs until the balance is 0 (given "
                                             "with --payment, the payment must repay the loan within the term)",
                                  .inOrder = false},
                                 &In::years};
inline constexpr Field<In> perYear{
    {.name = "per-year", .meaning = "payments a year", .kind = Kind::number, .initialText = "12", .inOrder = false},
    &In::perYear};
inline constexpr Field<In> from{{.name = "from",
                                 .meaning = "the first payment to show and add up",
                                 .kind = Kind::number,
                                 .optional = true,
                                 .leftOut = "1",
                                 .inOrder = false},
                                &In::from};
inline constexpr Field<In> to{{.name = "to",
                               .meaning = "the last payment to show and add up",
                               .kind = Kind::number,
                               .optional = true,
                               .leftOut = "the last of the loan",
                               .inOrder = false},
                              &In::to};
inline constexpr Field<In> exact{{.name = "exact",
                                  .meaning = "keep every value unrounded",
                                  .kind = Kind::flag,
                                  .optional = true,
                                  .leftOut = "in cents",
                                  .inOrder = false},
                                 &In::exact};
inline constexpr Field<In> equalPrincipal{{.name = "equal-principal",
                                           .meaning = "repay the same principal every period, with the interest on "
                                                      "the balance on top",
                                           .kind = Kind::flag,
                                           .optional = true,
                                           .leftOut = "equal payments",
                                           .inOrder = false},
                                          &In::equalPrincipal};
inline constexpr Field<In> extra{{.name = "extra",
                                  .meaning = "an amount paid beyond every payment from --extra-from on, all of it "
                                             "towards the principal",
                                  .kind = Kind::number,
                                  .optional = true,
                                  .leftOut = "none",
                                  .inOrder = false},
                                 &In::extra};
// Counts payments, not years, and matters only beside extra: 13 at 12 payments a year starts the
// extra with the second year.
inline constexpr Field<In> extraFrom{{.name = "extra-from",
                                      .meaning = "the number of the first payment that the extra goes with",
                                      .kind = Kind::number,
                                      .optional = true,
                                      .leftOut = "1",
                                      .inOrder = false},
                                     &In::extraFrom};
inline constexpr Field<In> lump{{.name = "lump",
                                 .meaning = "N:AMOUNT, a one-off amount paid with payment N towards the principal; "
                                            "may be given more than once",
                                 .kind = Kind::text,
                                 .optional = true,
                                 .leftOut = "none",
                                 .inOrder = false,
                                 .repeated = true},
                                &In::lumps};
// A payment equal to the interest would never lower the balance: 100,000 at 6 percent and 12 a
// year owes 500 for the first month, so 500 repays nothing and 501 repays 1.
inline constexpr Field<In> payment{{.name = "payment",
                                    .meaning = "a payment of one's own in place of the term's; it must pay more than "
                                               "the first period's interest",
                                    .kind = Kind::number,
                                    .optional = true,
                                    .leftOut = "the annuity payment of the term",
                                    .inOrder = false},
                                   &In::payment};
const Calculator& calculator();
}  // namespace amortize

}  // namespace pvns::catalogue
