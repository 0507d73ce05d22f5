#pragma once

// A loan's schedule as a lender's statement shows it, in binary64 and cents:
// every amount is the exact decimal result of the values as typed and the
// cents before it, rounded once to the cent, ties away from zero.

#include <functional>
#include <optional>
#include <vector>

#include "numbers/decimal.h"

namespace pvns {

// A one-off payment made with payment `number`, beyond that payment.
struct LumpPayment {
  int number = 0;
  Decimal amount;
};

// Amounts and the rate are the decimals typed (a double given stands for its
// shortest decimal).
struct LenderTerms {
  Decimal principal;
  Decimal ratePercent;  // nominal a year, compounded perYear times
  double years = 0;     // the term; may be 0 with a payment of one's own
  double perYear = 12;
  bool exact = false;  // keep every value unrounded
  // The same principal every period (the principal over the payments, in
  // cents), with the interest on the balance on top: payments that fall.
  bool equalPrincipal = false;
  // Paying early: an extra amount with every payment from extraFrom on, lump
  // sums with given payments, and a payment of one's own in place of the
  // term's, with which the schedule runs until the balance is 0, within the
  // term where years are given.
  Decimal extra;
  int extraFrom = 1;
  std::vector<LumpPayment> lumps;
  std::optional<Decimal> payment;
};

struct LenderRow {
  int number;      // 1 for the first payment
  double payment;  // the regular payment, or what the last one needs of it
  double interest;
  double principal;  // all that went to the balance, the extra included
  double balance;    // after this payment
  double extra = 0;  // paid beyond the regular payment: the extra and any lump
};

struct LenderTotals {
  double payments;  // everything paid, extras included
  double interest;
  double principal;
  double balance;      // after the last payment counted
  double extra = 0;    // paid beyond the regular payments
  double regular = 0;  // the payments without the extra: payments - extra
};

// Totals added up row by row: in whole cents, exact past binary64's own
// (NoResult once a sum passes them), or unrounded for an exact schedule.
class LenderTotalsSum {
 public:
  explicit LenderTotalsSum(bool exact) : exact_(exact) {}
  void add(const LenderRow& row);
  // Whether totals() gives the sums rather than raising.
  bool fits() const;
  LenderTotals totals() const;

 private:
  __extension__ typedef __int128 Cents;
  bool exact_;
  double balance_ = 0;
  Cents paid_ = 0, interest_ = 0, principal_ = 0, extra_ = 0, regular_ = 0;
  double exactPaid_ = 0, exactInterest_ = 0, exactPrincipal_ = 0, exactExtra_ = 0, exactRegular_ = 0;
};

struct LenderSchedule {
  double payment;  // the regular payment; with equal principal, the first
  std::vector<LenderRow> rows;
  bool exact = false;
  int payments = 0;  // how many there are
  // From lenderScheduleRows: the whole schedule's sums and its last row, for
  // what paying early saves.
  LenderTotalsSum whole{false};
  LenderRow last{};
};

// The payment is the annuity payment rounded to the cent (a tie decided on its
// exact value), or the payment given; each period's interest on the balance is
// rounded to cents; principal = payment - interest + extra. The last payment
// pays the balance and its interest, so the balance ends at exactly 0: the
// term's last, or the first that the payment and extras clear. A payment of
// one's own with a term must clear the balance within it: one that would
// leave a balance at the term's end is refused. With exact,
// nothing is rounded. With equal principal each payment is the share of the
// principal and the period's interest, and the last takes the balance. Raises
// InputRefused for a principal that is not above 0
// (or above 10,000,000,000,000), a negative rate, a term that is not a whole
// number of payments from 1 to 100,000, a payment that rounds to 0.00 or does
// not pay more than the first period's interest, a negative extra, a lump
// whose payment number the loan never reaches, a share of the principal
// below a cent, paying early with equal principal, and a schedule that does not
// end within 100,000 payments; NoResult where an amount would overflow.
LenderSchedule lenderSchedule(const LenderTerms& terms);

// The payments to show and add up, from 1; none: from the first, to the last.
struct LenderRange {
  std::optional<double> from;
  std::optional<double> to;
};

// The same schedule one row at a time, for a statement too long to hold:
// every refusal of lenderSchedule, and of a range that is not whole payment
// numbers from 1 to the last with from <= to, is raised first; then `start`
// is given the payment and the count (no rows in it), and `row` each row of
// the range in order. It is worked out once, keeping only each period's
// interest. `totals`, if given, gets the range's totals as lenderTotals adds
// them.
LenderSchedule lenderScheduleRows(const LenderTerms& terms, const LenderRange& range,
                                  const std::function<void(const LenderSchedule&)>& start,
                                  const std::function<void(const LenderRow&)>& row, LenderTotals* totals = nullptr);

// Whether the terms pay early: an extra, a lump or a payment of one's own.
bool paysEarly(const LenderTerms& terms);

// What paying early changes: the schedule against the one without the extra,
// the lumps and one's own payment (the term's schedule).
struct EarlySavings {
  int payments;  // the last payment's number
  double lastPayment;
  double interest;
  int paymentsWithout;
  double interestWithout;
  int paymentsSaved;
  double interestSaved;
};
// Both whole schedules are worked out row by row and not kept; raises as
// lenderSchedule does.
EarlySavings earlySavings(const LenderTerms& terms);
// The same beside the schedule lenderScheduleRows gives its `start`: only the
// schedule without is worked out.
EarlySavings earlySavings(const LenderTerms& terms, const LenderSchedule& schedule);

// The sums of payments from to to (1-based, inclusive) and the balance after
// to. Raises InputRefused unless 1 <= from <= to <= the number of payments.
LenderTotals lenderTotals(const LenderSchedule& schedule, int from, int to);
// The sums over the whole schedule.
LenderTotals lenderTotals(const LenderSchedule& schedule);

}  // namespace pvns
