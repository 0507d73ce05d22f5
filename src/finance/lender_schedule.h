#pragma once

// A loan's schedule as a lender's statement shows it, in binary64 and cents.

#include <vector>

namespace pvns {

struct LenderTerms {
  double principal = 0;
  double ratePercent = 0;  // nominal a year, compounded perYear times
  double years = 0;
  double perYear = 12;
  bool exact = false;  // keep every value unrounded
};

struct LenderRow {
  int number;  // 1 for the first payment
  double payment;
  double interest;
  double principal;
  double balance;  // after this payment
};

struct LenderSchedule {
  double payment;  // the regular payment
  std::vector<LenderRow> rows;
  bool exact = false;
};

// The payment rounded to cents, each period's interest on the balance rounded
// to cents, principal = payment - interest; the last payment pays the balance
// and its interest, so the balance ends at exactly 0. A payment rounded up can
// pay the loan off before its term: that payment is then the last. With
// exact, nothing is rounded. Raises InputRefused for a principal that is not
// above 0, a negative rate, a term that is not a whole number of payments from
// 1 to 100,000, and a payment that rounds to 0.00.
LenderSchedule lenderSchedule(const LenderTerms& terms);

struct LenderTotals {
  double payments;
  double interest;
  double principal;
  double balance;  // after the last payment counted
};

// The sums of payments from to to (1-based, inclusive) and the balance after
// to. Raises InputRefused unless 1 <= from <= to <= the number of payments.
LenderTotals lenderTotals(const LenderSchedule& schedule, int from, int to);
// The sums over the whole schedule.
LenderTotals lenderTotals(const LenderSchedule& schedule);

}  // namespace pvns
