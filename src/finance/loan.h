#pragma once

// The yearly repayment schedule of a level-payment loan. Each row comes from
// closed-form present values of the payments still to come, so every year's
// amounts are exact amortization values, rounded only when shown.

#include <optional>
#include <vector>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct LoanInputs {
  Real perYear;      // payments a year, and compounding periods: 1, 2, 4, 6 or 12
  Real principal;    // at least 10
  Real years;        // 1 to 40 (more counts as 40)
  Real ratePercent;  // above 0 (otherwise 1)
};

struct LoanYear {
  Real year;
  Real annuity;  // the year's payments
  Real interest;
  Real principal;  // repaid in the year
  Real balance;    // owed at its end; 0 after the last year
};

struct LoanSchedule {
  LoanInputs terms;           // after the clamps and defaults
  Real ratePercent;           // as shown: the rate fraction times 100
  Real effectiveRatePercent;  // of the rate compounded monthly, whatever the payments
  Real payment;               // per period
  Real totalPayments;
  std::vector<LoanYear> years;
  // Not shown on screen: the sums of the columns, in year order.
  Real totalInterest;
  Real totalPrincipal;
};

// The type menu's choice 1-5 as payments a year; none for any other choice.
std::optional<Real> loanPerYearOfChoice(Real choice);

std::optional<Refusal> refuseLoanPerYear(Real perYear);
std::optional<Refusal> refuseLoanPrincipal(Real principal);
std::optional<Refusal> refuseLoanYears(Real years);
Real clampLoanYears(Real years, Adjustments* adjustments);
Real defaultLoanRate(Real ratePercent, Adjustments* adjustments);

LoanSchedule computeLoan(LoanInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
