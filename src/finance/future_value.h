#pragma once

// The future value of a sum, of an annuity, and of a savings account that
// holds a balance and receives deposits. Fields in the order the screens ask.

#include <optional>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct FvSumInputs {
  Real principal;
  Real ratePercent;
  Real years;             // 0 counts as 1
  Real compoundsPerYear;  // below 1 counts as 1; 99 compounds continuously
};

struct FvAnnuityInputs {
  Real payment;  // at the end of each period
  Real ratePercent;
  Real years;            // 0 counts as 1
  Real paymentsPerYear;  // 0 counts as 1
};

struct FvAccountInputs {
  Real balance;           // at least 1
  Real compoundsPerYear;  // of the balance; 0 counts as 1, 99 is continuous
  Real ratePercent;
  Real deposit;          // at the end of each deposit period
  Real depositsPerYear;  // 0 counts as 1
  Real years;            // 0 counts as 1
};

struct FutureValueResult {
  Real futureValue;
};

struct FvAccountResult {
  Real balanceValue;   // what the balance grows to
  Real depositsValue;  // what the deposits grow to
  Real futureValue;    // the two together
};

Real clampFvSumCompounds(Real compoundsPerYear, Adjustments* adjustments);  // below 1: 1
std::optional<Refusal> refuseFvAccountBalance(Real balance);                // below 1

FutureValueResult computeFvSum(FvSumInputs in, Adjustments* adjustments = nullptr);
FutureValueResult computeFvAnnuity(FvAnnuityInputs in, Adjustments* adjustments = nullptr);
FvAccountResult computeFvAccount(FvAccountInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
