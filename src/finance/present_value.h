#pragma once

// The present value of a sum, of an annuity, of a perpetuity and of an uneven
// stream of yearly amounts. Fields in the order the screens ask.

#include <optional>
#include <vector>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

struct PvSumInputs {
  Real futureValue;
  Real ratePercent;
  Real years;             // 0 counts as 1, except when discounting continuously
  Real compoundsPerYear;  // 0 counts as 1; 99 or more discounts continuously
};

struct PvAnnuityInputs {
  Real payment;  // at the end of each period
  Real ratePercent;
  Real years;            // 0 counts as 1
  Real paymentsPerYear;  // 0 counts as 1
};

struct PerpetuityInputs {
  Real amount;       // a year, at least 1
  Real ratePercent;  // at least 1
};

struct PvStreamInputs {
  Real years;                   // 1 to 20
  Real ratePercent;             // not above 0 counts as 1
  std::vector<Real> cashFlows;  // year 1 first; missing years count as 0
};

struct PresentValueResult {
  Real presentValue;
};

std::optional<Refusal> refusePerpetuityAmount(Real amount);            // below 1
std::optional<Refusal> refusePerpetuityRate(Real ratePercent);         // below 1
std::optional<Refusal> refusePvStreamYears(Real years);                // below 1
Real clampPvStreamYears(Real years, Adjustments* adjustments);         // above 20: 20
Real defaultPvStreamRate(Real ratePercent, Adjustments* adjustments);  // not above 0: 1

PresentValueResult computePvSum(PvSumInputs in, Adjustments* adjustments = nullptr);
PresentValueResult computePvAnnuity(PvAnnuityInputs in, Adjustments* adjustments = nullptr);
PresentValueResult computePerpetuity(PerpetuityInputs in, Adjustments* adjustments = nullptr);
PresentValueResult computePvStream(PvStreamInputs in, Adjustments* adjustments = nullptr);

}  // namespace pvns
