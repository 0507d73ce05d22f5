/*
 * Declares two loan calculators and the functions that compute for them. The first works out a
 * whole schedule and reports it with one row a year. The second turns the typed options into
 * LenderTerms, rejects combinations that contradict each other, and then has lenderScheduleRows
 * call back with the summary and with the rows, one payment at a time. A single bad value ends the
 * run with InputRefused, which names the field, and a bad combination with InputsConflict. Both
 * calculators are built on the first call and kept for the life of the program.
 */
#include "catalogue/loan.h"

#include <cmath>
#include <string>

#include "catalogue/pictures.h"
#include "catalogue/values.h"
#include "finance/binary64.h"
#include "finance/input_rules.h"
#include "numbers/quoted_text.h"

namespace pvns::catalogue {

namespace {

void loanSchedule(const loan::In& in, Adjustments& notes, Report& report) {
  // The first input is a number from a menu and not the payments a year: the 5 in the example is
  // the fifth choice. A number outside the menu gives no value, and it must be refused before the
  // next step, which reads the optional without a test.
  const std::optional<Real> perYear = loanPerYearOfChoice(in.choice);
  if (!perYear) throw InputRefused({"per-year", "choice " + plainNumber(in.choice) + " is not one of 1 to 5"});
  // The terms are filled by position: periods a year, principal, years, rate. Swapping two of them
  // could still compile and would give a wrong schedule.
  const LoanSchedule s = computeLoan({*perYear, in.principal, in.years, in.ratePercent}, &notes);
  report.results(
      {pictured("apr", s.effectiveRatePercent, percentPicture), pictured("payment", s.payment, loan::totalPicture),
       pictured("total_payments", s.totalPayments, loan::totalPicture), consoleNumber("principal", s.terms.principal),
       pictured("rate", s.ratePercent, percentPicture), consoleNumber("years", s.terms.years)});
  for (const LoanYear& y : s.years)
    report.row({consoleNumber("year", y.year), pictured("annuity", y.annuity, moneyPicture),
                pictured("interest", y.interest, moneyPicture), pictured("principal", y.principal, moneyPicture),
                pictured("outstanding", y.balance, moneyPicture)});
  // The annuity total is the same figure as total_payments in the results, shown here with the
  // picture of the rows.
  report.totals({pictured("annuity", s.totalPayments, moneyPicture),
                 pictured("interest", s.totalInterest, moneyPicture),
                 pictured("principal", s.totalPrincipal, moneyPicture)});
}

// "12:10000": a lump of 10,000 with payment 12.
LumpPayment lumpOf(const std::string& text) {
  // Splits at the first colon: "12:10000" gives "12" and "10000". Any later colon stays in the
  // amount's part.
  const auto colon = text.find(':');
  // Throws on every call, and the code below relies on that: after a refusal nothing goes on to
  // read a missing number.
  const auto refuse = [&](const std::string& why) { throw InputRefused({"lump", quotedText(text) + " " + why}); };
  // Has to come before the splitting. Without a colon the position is npos, and npos + 1 wraps
  // round to 0, so the whole text would be read both as the payment's number and as the amount.
  if (colon == std::string::npos) refuse("is not N:AMOUNT, a payment's number and an amount");
  const auto number = Decimal::read(text.substr(0, colon));
  // Whether a number was read at all is tested first, because the other tests look inside it. A
  // negative exponent means digits after the point, which refuses 12.5, and the ceiling of 1e9
  // keeps the conversion to int below within range.
  if (!number.number || number.number->negative() || number.number->exponent() < 0 || number.number->value() > 1e9) {
    refuse("does not start with a payment's number");
  }
  const auto amount = Decimal::read(text.substr(colon + 1));
  if (!amount.number) refuse("does not end with an amount");
  return {static_cast<int>(number.number->value()), *amount.number};
}

// Converts a typed number to an int of at least 1, or refuses it under the field's own name. NaN
// differs from everything, itself included, and so fails the first test; infinity equals its own
// floor but is stopped by the ceiling. That ceiling, 1e9, lies below the largest 32-bit int,
// 2,147,483,647, so the cast cannot overflow.
int wholeNumber(const Input& input, double given) {
  const std::string field(input.name);
  if (given != std::floor(given)) throw InputRefused({field, numberWords(given) + " is not a whole number"});
  if (given < 1) throw InputRefused({field, numberWords(given) + " is below 1"});
  if (given > 1e9) throw InputRefused({field, numberWords(given) + " is after every payment"});
  return static_cast<int>(given);
}

void lenderStatement(const amortize::In& in, Adjustments& notes, Report& report) {
  // Without --years the term is set to 0 here; the check further down then insists on a payment,
  // which has to decide the length of the loan instead.
  LenderTerms terms{.principal = in.principal,
                    .ratePercent = in.ratePercent,
                    .years = in.years.value_or(0),
                    .perYear = in.perYear,
                    .exact = in.exact,
                    .equalPrincipal = in.equalPrincipal};
  // The extra and its first payment are set only when typed; otherwise the defaults of LenderTerms
  // stay in force.
  if (in.extra) terms.extra = *in.extra;
  if (in.extraFrom) terms.extraFrom = wholeNumber(amortize::extraFrom, *in.extraFrom);
  for (const std::string& lump : in.lumps) terms.lumps.push_back(lumpOf(lump));
  terms.payment = in.payment;
  // Must follow the lines that fill in the extra, the lumps and the payment, as paysEarly judges
  // the finished terms. Equal principal leaves no room for any of them: 8,000,000 over 36 payments
  // repays 222,222.22 each time, and that share is fixed by the term.
  if (in.equalPrincipal && paysEarly(terms))
    throw InputsConflict("--equal-principal repays the same principal every period: no --extra, --lump or --payment");
  if (!in.years && !in.payment) throw InputsConflict("missing --years (or --payment, a payment of one's own)");
  // Exact values keep six decimals in the text, so that they show as unrounded.
  const auto amount = [&](std::string_view key, double value) {
    return in.exact ? decimals(key, value, 6) : money(key, value);
  };
  // What paying early changes, against the schedule without the extra and
  // lumps (and the term's own payment, where a term is given).
  const bool early = paysEarly(terms) && (in.years || !terms.extra.isZero() || !terms.lumps.empty());
  // Filled through the pointer while the rows are produced, so it is read only after
  // lenderScheduleRows has returned.
  LenderTotals totals{};
  // Both functions passed in capture local variables by reference and are therefore only good
  // during this call. The first reports the summary, the second one payment.
  lenderScheduleRows(
      terms, {in.from, in.to},
      [&](const LenderSchedule& schedule) {
        // An ordinary schedule reports two of the eight declared results; the other six describe a
        // loan that is paid early.
        if (!early) {
          report.results({amount("payment", schedule.payment), count("payments", schedule.payments)});
          return;
        }
        const EarlySavings saved = earlySavings(terms, schedule);
        // A payment of one's own below the term's can cost more than the
        // extras save: the figures below 0 say how much more.
        if (saved.paymentsSaved < 0 || saved.interestSaved < 0) {
          // Added before the results are reported, and only as a note: the negative figures are
          // still shown as they are. The 0 stands in where no payment was typed, so that the
          // optional is not read while empty.
          notes.push_back({"payment", numberWords(in.payment ? in.payment->value() : 0) +
                                          " pays less a period than the term's own payment: the saved figures "
                                          "below 0 are what it costs beyond the term's schedule"});
        }
        report.results({amount("payment", schedule.payment), count("payments", schedule.payments),
                        amount("last_payment", saved.lastPayment), amount("interest", saved.interest),
                        count("payments_without", saved.paymentsWithout),
                        amount("interest_without", saved.interestWithout), count("payments_saved", saved.paymentsSaved),
                        amount("interest_saved", saved.interestSaved)});
      },
      [&](const LenderRow& row) {
        // On the stack: a long statement has a hundred thousand rows.
        report.row({count("number", row.number), amount("payment", row.payment), amount("extra", row.extra),
                    amount("interest", row.interest), amount("principal", row.principal),
                    amount("balance", row.balance)});
      },
      &totals);
  // The payment total leaves out the extras, which have a total of their own, so what was paid in
  // the range is the two together. The balance is not a sum but what is still owed after the last
  // payment of the range.
  report.totals({amount("payment", totals.regular), amount("extra", totals.extra), amount("interest", totals.interest),
                 amount("principal", totals.principal), amount("balance", totals.balance)});
}

}  // namespace

const Calculator& loan::calculator() {
  // The result names stand in the order in which loanSchedule reports them, and the columns and
  // totals likewise.
  static const Calculator built{Declaration<loan::In>{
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
      // The type menu's compounding follows the title, in light green.
      .screen = {.title = {.text = " Loan Amortization Schedule  ", .next = yellow}},
  }};
  return built;
}

const Calculator& amortize::calculator() {
  // For the first example, at twelve payments a year, the interest of the first month is 200,000 x
  // 0.06 / 12 = 1,000.00. The payment is 1,199.10, so 199.10 goes to the principal and 199,800.90
  // is still owed.
  static const Calculator built{Declaration<amortize::In>{
      .name = "amortize",
      .description = "A loan's schedule as a lender's statement shows it",
      .precision = Precision::binary64,
      .inputs = {amortize::principal, amortize::rate, amortize::years, amortize::perYear, amortize::from, amortize::to,
                 amortize::exact, amortize::equalPrincipal, amortize::extra, amortize::extraFrom, amortize::lump,
                 amortize::payment},
      .results = {"payment", "payments", "last_payment", "interest", "payments_without", "interest_without",
                  "payments_saved", "interest_saved"},
      .columns = {"number", "payment", "extra", "interest", "principal", "balance"},
      .totals = {"payment", "extra", "interest", "principal", "balance"},
      .compute = lenderStatement,
      .examples = {"--principal 200000 --rate 6 --years 30 --from 1 --to 12",
                   "--principal 200000 --rate 6 --years 30 --extra 200 --lump 12:10000 --from 225",
                   "--principal 8000000 --rate 10 --years 3 --equal-principal --from 1 --to 3"},
      .about = "The payment is rounded to cents, each period's interest on the balance is rounded to cents,\n"
               "the principal is the payment less the interest, and the last payment is what clears the\n"
               "balance to 0.00: every amount is the exact decimal result of the values as typed, rounded\n"
               "once. An extra, lumps and a payment of one's own go to the principal and end the loan\n"
               "early; the rows then show the extra, and the results add the schedule without them: its\n"
               "payments and interest, and the payments and interest saved. The last payment in the\n"
               "results is everything paid that period, the extra and any lump it still needs included\n"
               "(its row splits it into payment and extra). With --years, a --payment must repay the loan\n"
               "within the term, which bounds the schedule: it ends the loan early and the savings are\n"
               "against the term's own schedule; one that would leave a balance at the term's end is\n"
               "refused as conflicting with --years (leave --years out to pay until the balance is 0).\n"
               "Savings below 0 (a payment below the term's own, with extras) come with a note. The\n"
               "totals are those of payments --from to --to (extras included), with the balance after --to.\n"
               "With --equal-principal every payment repays the principal over the number of payments (in\n"
               "cents; the last takes the rest) and the period's interest on the balance, so the payments\n"
               "fall; the payment shown is the first. A spreadsheet's ISPMT is the interest of one such\n"
               "period, counted from 0: ISPMT(10 %/12, 1, 36, 8000000) is payment 2's, -64,814.81.",
  }};
  return built;
}

}  // namespace pvns::catalogue
