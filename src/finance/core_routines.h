#pragma once

// The compounding and discounting arithmetic that the time-value, bond,
// budgeting and loan screens share. Every step is one Real operation, so the
// printed digits follow from the order written here.
//
// All five arguments are the caller's variables. The rate comes back as a
// fraction (8 becomes 0.08) and zero years or periods per year come back as 1,
// except on the continuous path of pvOfSum; callers that need an input as
// entered copy it first.

#include "numbers/real.h"

namespace pvns {

inline constexpr Real percentFactor = 0.01_r;
inline constexpr Real continuousBase = 2.71828_r;
inline constexpr Real continuousMarker = 99;

// Future value of a sum invested now; 99 periods a year compounds continuously.
void fvOfSum(const Real& amount, Real& rate, Real& periodsPerYear, Real& years, Real& result);
// Future value of a payment at the end of each period.
void fvOfAnnuity(const Real& payment, Real& rate, Real& periodsPerYear, Real& years, Real& result);
// Present value of a sum due in the future; 99 or more periods a year
// discounts continuously.
void pvOfSum(const Real& amount, Real& rate, Real& periodsPerYear, Real& years, Real& result);
// Present value of a payment at the end of each period.
void pvOfAnnuity(const Real& payment, Real& rate, Real& periodsPerYear, Real& years, Real& result);

}  // namespace pvns
