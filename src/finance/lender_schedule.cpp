#include "finance/lender_schedule.h"

#include <cmath>
#include <string>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

constexpr double mostPayments = 100000;

void checkTerms(const LenderTerms& terms) {
  const struct {
    const char* field;
    double value;
  } inputs[] = {
      {"principal", terms.principal}, {"rate", terms.ratePercent}, {"years", terms.years}, {"per-year", terms.perYear}};
  for (const auto& input : inputs) requireFinite(input.field, input.value);
  if (terms.principal <= 0) refuseInput("principal", terms.principal, "is not above 0");
  if (terms.ratePercent < 0) refuseInput("rate", terms.ratePercent, "is below 0");
  if (terms.perYear < 1 || terms.perYear != std::floor(terms.perYear)) {
    refuseInput("per-year", terms.perYear, "is not a whole number of payments a year");
  }
  if (terms.years <= 0) refuseInput("years", terms.years, "is not above 0");
  const double payments = terms.years * terms.perYear;
  if (payments > mostPayments) refuseInput("years", terms.years, "is more than 100,000 payments");
  if (std::fabs(payments - std::round(payments)) > 1e-9 * payments) {
    refuseInput("years", terms.years, "is not a whole number of payments");
  }
}

}  // namespace

LenderSchedule lenderSchedule(const LenderTerms& terms) {
  checkTerms(terms);
  const auto cents = [&](double amount) { return terms.exact ? amount : roundToCents(amount); };
  const int count = static_cast<int>(std::round(terms.years * terms.perYear));
  const double i = terms.ratePercent / 100 / terms.perYear;
  const double principal = cents(terms.principal);
  const double exactPayment = i == 0 ? principal / count : principal * i / -std::expm1(-count * std::log1p(i));
  LenderSchedule schedule{cents(exactPayment), {}, terms.exact};
  if (!(schedule.payment > 0)) {
    refuseInput("principal", terms.principal, "gives a payment of " + numberWords(schedule.payment));
  }

  schedule.rows.reserve(static_cast<std::size_t>(count));
  double balance = principal;
  for (int number = 1; number <= count; ++number) {
    const double interest = cents(balance * i);
    double paidOff = cents(schedule.payment - interest);
    const bool last = number == count || paidOff >= balance;
    if (last) paidOff = balance;
    balance = last ? 0 : cents(balance - paidOff);
    schedule.rows.push_back({number, last ? cents(paidOff + interest) : schedule.payment, interest, paidOff, balance});
    if (last) break;
  }
  return schedule;
}

LenderTotals lenderTotals(const LenderSchedule& schedule, int from, int to) {
  const int count = static_cast<int>(schedule.rows.size());
  if (from < 1) refuseInput("from", from, "is below 1");
  if (from > count) refuseInput("from", from, "is after the last payment, " + std::to_string(count));
  if (to < from) refuseInput("to", to, "is before from, " + std::to_string(from));
  if (to > count) refuseInput("to", to, "is after the last payment, " + std::to_string(count));
  LenderTotals totals{0, 0, 0, 0};
  for (int k = from; k <= to; ++k) {
    const LenderRow& row = schedule.rows[static_cast<std::size_t>(k - 1)];
    totals.payments += row.payment;
    totals.interest += row.interest;
    totals.principal += row.principal;
  }
  totals.balance = schedule.rows[static_cast<std::size_t>(to - 1)].balance;
  if (!schedule.exact) {
    // The sums of cents stay cents.
    totals.payments = roundToCents(totals.payments);
    totals.interest = roundToCents(totals.interest);
    totals.principal = roundToCents(totals.principal);
  }
  return totals;
}

LenderTotals lenderTotals(const LenderSchedule& schedule) {
  return lenderTotals(schedule, 1, static_cast<int>(schedule.rows.size()));
}

}  // namespace pvns
