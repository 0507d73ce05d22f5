// The loan amortization schedule, one row a year over up to forty years.

#include <array>

#include "cli/catalogue.h"
#include "finance/input_rules.h"
#include "finance/loan.h"
#include "screens/loan_amortization.h"
#include "screens/screen_kit.h"

namespace pvns::cli {

namespace {

// Used for the payment and for total_payments among the results. The same s.totalPayments is
// written again in the totals with moneyPicture, so a change here leaves that second showing as it
// was.
constexpr std::string_view totalPicture = "#,###,###.##";

// The type menu's items as the payments a year they stand for.
constexpr auto paymentsPerYear = std::to_array<Choice>({{"1", "1"}, {"2", "2"}, {"4", "3"}, {"6", "4"}, {"12", "5"}});

Outcome loanSchedule(const Entries& e, Adjustments& notes) {
  const Real choice = e.number("per-year");
  const std::optional<Real> perYear = loanPerYearOfChoice(choice);
  if (!perYear) throw InputRefused({"per-year", "choice " + plainNumber(choice) + " is not one of 1 to 5"});
  // The braces fill the loan's terms by position: count, principal, years, rate. Adjustments go
  // into the caller's notes through the pointer.
  const LoanSchedule s = computeLoan({*perYear, e.number("principal"), e.number("years"), e.number("rate")}, &notes);
  Outcome outcome;
  // Principal, years and rate are read back from the schedule, not from the entries, so they are
  // the values the calculation reports having used.
  outcome.results = {
      pictured("apr", s.effectiveRatePercent, percentPicture),   pictured("payment", s.payment, totalPicture),
      pictured("total_payments", s.totalPayments, totalPicture), consoleNumber("principal", s.terms.principal),
      pictured("rate", s.ratePercent, percentPicture),           consoleNumber("years", s.terms.years)};
  for (const LoanYear& y : s.years)
    outcome.rows.push_back({consoleNumber("year", y.year), pictured("annuity", y.annuity, moneyPicture),
                            pictured("interest", y.interest, moneyPicture),
                            pictured("principal", y.principal, moneyPicture),
                            pictured("outstanding", y.balance, moneyPicture)});
  // Keys repeat across the three groups with different meanings: "principal" is the amount
  // borrowed in the results, one year's part in a row, and the sum of those parts here.
  outcome.totals = {pictured("interest", s.totalInterest, moneyPicture),
                    pictured("principal", s.totalPrincipal, moneyPicture),
                    pictured("payments", s.totalPayments, moneyPicture)};
  return outcome;
}

}  // namespace

// The field names are the keys that loanSchedule passes to e.number, so a renamed field must
// change in both places.
const Calculator loanCommand{
    .name = "loan",
    .description = "Loan amortization schedule, one row a year",
    .fields = {{"per-year",
                "payments a year, as the type menu's choice in order (1-5: 1, 2, 4, 6 or 12 a year) and by name as "
                "the count",
                "another choice: refused",
                1,
                FieldKind::digits,
                {},
                paymentsPerYear},
               {"principal", "the amount borrowed", "below 10: refused", 6},
               {"years", "the term in years", "below 1: refused; above 40: taken as 40", 2},
               {"rate", "the yearly interest rate in percent", "0: taken as 1", 5}},
    .compute = loanSchedule,
    .screen = loanAmortizationScreen,
    .example = "5 150000 15 6.5",
    .about =
        "Each row: the year's payments, their interest and principal, and the balance at its end.\n"
        "CSV gives the rows; JSON also the totals of interest, principal and payments.",
};

}  // namespace pvns::cli
