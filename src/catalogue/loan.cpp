#include "catalogue/loan.h"

#include <cmath>
#include <string>

#include "catalogue/pictures.h"
#include "catalogue/values.h"
#include "finance/input_rules.h"

namespace pvns::catalogue {

namespace {

constexpr std::string_view totalPicture = "#,###,###.##";

void loanSchedule(const loan::In& in, Adjustments& notes, Report& report) {
  const std::optional<Real> perYear = loanPerYearOfChoice(in.choice);
  if (!perYear) throw InputRefused({"per-year", "choice " + plainNumber(in.choice) + " is not one of 1 to 5"});
  const LoanSchedule s = computeLoan({*perYear, in.principal, in.years, in.ratePercent}, &notes);
  report.results({pictured("apr", s.effectiveRatePercent, percentPicture), pictured("payment", s.payment, totalPicture),
                  pictured("total_payments", s.totalPayments, totalPicture),
                  consoleNumber("principal", s.terms.principal), pictured("rate", s.ratePercent, percentPicture),
                  consoleNumber("years", s.terms.years)});
  for (const LoanYear& y : s.years)
    report.row({consoleNumber("year", y.year), pictured("annuity", y.annuity, moneyPicture),
                pictured("interest", y.interest, moneyPicture), pictured("principal", y.principal, moneyPicture),
                pictured("outstanding", y.balance, moneyPicture)});
  report.totals({pictured("annuity", s.totalPayments, moneyPicture),
                 pictured("interest", s.totalInterest, moneyPicture),
                 pictured("principal", s.totalPrincipal, moneyPicture)});
}

void lenderStatement(const amortize::In& in, Adjustments&, Report& report) {
  const LenderTerms terms{.principal = in.principal,
                          .ratePercent = in.ratePercent,
                          .years = in.years,
                          .perYear = in.perYear,
                          .exact = in.exact};
  // Exact values keep six decimals in the text, so that they show as unrounded.
  const auto amount = [&](std::string_view key, double value) {
    return in.exact ? decimals(key, value, 6) : money(key, value);
  };
  LenderTotals totals{};
  lenderScheduleRows(
      terms, {in.from, in.to},
      [&](const LenderSchedule& schedule) {
        report.results({amount("payment", schedule.payment), count("payments", schedule.payments)});
      },
      [&](const LenderRow& row) {
        report.row({count("number", row.number), amount("payment", row.payment), amount("interest", row.interest),
                    amount("principal", row.principal), amount("balance", row.balance)});
      },
      &totals);
  report.totals({amount("payment", totals.payments), amount("interest", totals.interest),
                 amount("principal", totals.principal), amount("balance", totals.balance)});
}

}  // namespace

const Calculator loan::calculator{Declaration<loan::In>{
    .name = "loan",
    .description = "Loan amortization schedule, one row a year",
    .inputs = {loan::perYear, loan::principal, loan::years, loan::rate},
    .results = {"apr", "payment", "total_payments", "principal", "rate", "years"},
    .columns = {"year", "annuity", "interest", "principal", "outstanding"},
    .totals = {"annuity", "interest", "principal"},
    .compute = loanSchedule,
    .examples = {"5 150000 15 6.5"},
    .about = "Each row: the year's payments, their interest and principal, and the balance at its end.\n"
             "CSV gives the rows and a total record; JSON also the totals of payments, interest and principal.",
}};

const Calculator amortize::calculator{Declaration<amortize::In>{
    .name = "amortize",
    .description = "A loan's schedule as a lender's statement shows it, in cents",
    .precision = Precision::binary64,
    .inputs = {amortize::principal, amortize::rate, amortize::years, amortize::perYear, amortize::from, amortize::to,
               amortize::exact},
    .results = {"payment", "payments"},
    .columns = {"number", "payment", "interest", "principal", "balance"},
    .totals = {"payment", "interest", "principal", "balance"},
    .compute = lenderStatement,
    .examples = {"--principal 200000 --rate 6 --years 30 --from 1 --to 12"},
    .about = "The payment is rounded to cents, each period's interest on the balance is rounded to cents,\n"
             "the principal is the payment less the interest, and the last payment is what clears the\n"
             "balance to 0.00. The totals are those of payments --from to --to, with the balance after --to.",
}};

}  // namespace pvns::catalogue
