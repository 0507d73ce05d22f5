#include "finance/loan.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"
#include "numbers/number_text.h"

namespace pvns {

namespace {

constexpr Real perYearByChoice[] = {1, 2, 4, 6, 12};

// Present value of the K payments of p still to come at i a period. Each step
// is rounded, the base of the power included.
Real valueOfRemainingPayments(Real p, Real i, Real K) {
  Real c = i + 1;
  Real f = powReal(c, -K);
  Real g = 1 - f;
  Real h = g / i;
  return p * h;
}

}  // namespace

std::optional<Real> loanPerYearOfChoice(Real choice) {
  Real number = 0;
  for (const Real perYear : perYearByChoice) {
    number = number + 1;
    if (choice == number) return perYear;
  }
  return std::nullopt;
}

std::optional<Refusal> refuseLoanPerYear(Real perYear) {
  for (const Real allowed : perYearByChoice) {
    if (perYear == allowed) return std::nullopt;
  }
  return Refusal{"per-year", plainNumber(perYear) + " is not 1, 2, 4, 6 or 12"};
}

std::optional<Refusal> refuseLoanPrincipal(Real principal) { return refuseBelow("principal", principal, 10); }
std::optional<Refusal> refuseLoanYears(Real years) { return refuseBelow("years", years, 1); }

Real clampLoanYears(Real years, Adjustments* adjustments) {
  if (years > 40) return takenAs("years", years, 40, adjustments);
  return years;
}

Real defaultLoanRate(Real ratePercent, Adjustments* adjustments) {
  if (ratePercent <= 0) return takenAs("rate", ratePercent, 1, adjustments);
  return ratePercent;
}

LoanSchedule computeLoan(LoanInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseLoanPerYear(in.perYear));
  throwIfRefused(refuseLoanPrincipal(in.principal));
  throwIfRefused(refuseLoanYears(in.years));
  in.years = clampLoanYears(in.years, adjustments);
  in.ratePercent = defaultLoanRate(in.ratePercent, adjustments);

  LoanSchedule s{};
  s.terms = in;
  Real m = in.perYear;
  const Real P = in.principal;
  Real n = in.years;
  // pvOfAnnuity leaves the rate as a fraction here; everything below uses it.
  Real rate = in.ratePercent;
  Real one = 1;
  Real F;
  pvOfAnnuity(one, rate, m, n, F);
  Real p0 = P / F;
  Real A = m * p0;

  s.ratePercent = rate * 100;
  // The effective yearly rate, always of monthly compounding, as one chain.
  Real E = powUnrounded(s.ratePercent * percentFactor / 12 + 1, 12) - 1;
  s.effectiveRatePercent = E * 100;
  s.payment = A / m;
  s.totalPayments = A * n;

  Real i = rate / m;
  Real B = P;
  Real K = n * m;
  const Real lastYear = n;
  for (Real Y = 1; Y <= lastYear; Y = Y + 1) {
    Real Vs = valueOfRemainingPayments(s.payment, i, K);
    K = K - m;
    Real Ve = valueOfRemainingPayments(s.payment, i, K);
    Real T = m * s.payment;
    Real Pr = Vs - Ve;
    Real In = T - Pr;
    B = B - Pr;
    // What the subtractions leave in the last year is rounding, not debt.
    const Real shownBalance = Y == lastYear ? Real(0) : B;
    s.years.push_back({Y, A, In, Pr, shownBalance});
    s.totalInterest = In + s.totalInterest;
    s.totalPrincipal = Pr + s.totalPrincipal;
  }
  return s;
}

}  // namespace pvns
