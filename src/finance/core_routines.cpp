/*
 * Moves single sums and level payments forward or back in time with a rate per period, r / m, over
 * n * m periods. The sum routines use one power, while the annuity routines add up their payments
 * one by one.
 */
#include "finance/core_routines.h"

#include "numbers/number_text.h"

namespace pvns {

void fvOfSum(const Real& A, Real& r, Real& m, Real& n, Real& R) {
  r = r * percentFactor;
  R = 0;
  if (n == 0) n = 1;
  if (m == continuousMarker) {
    Real x = r * n;
    // Only exactly 99 takes this path, and by now the rate is a fraction and zero years have
    // become 1.
    R = A * powReal(continuousBase, x);
    return;
  }
  if (m == 0) m = 1;
  Real i = r / m;
  Real N = n * m;
  Real c = i + 1;
  R = A * powReal(c, N);
}

void fvOfAnnuity(const Real& A, Real& r, Real& m, Real& n, Real& R) {
  r = r * percentFactor;
  R = 0;
  if (n == 0) n = 1;
  if (m == 0) m = 1;
  Real i = r / m;
  Real N = n * m;
  Real c = i + 1;
  Real L = N - 1;
  for (Real k = 1; k <= L; k = k + 1) {
    Real t = A * powReal(c, k);
    R = R + t;
  }
  // The last payment falls at the very end and earns nothing, so the loop stops at N - 1: 100 at
  // 10 % for 3 periods is 110 + 121 + 100 = 331.
  R = R + A;
}

void pvOfAnnuity(const Real& A, Real& r, Real& m, Real& n, Real& R) {
  r = r * percentFactor;
  R = 0;
  if (n == 0) n = 1;
  if (m == 0) m = 1;
  Real i = r / m;
  Real N = n * m;
  Real c = i + 1;
  for (Real k = 1; k <= N; k = k + 1) {
    Real d = 1 / powReal(c, k);
    Real t = A * d;
    R = R + t;
  }
}

void pvOfSum(const Real& A, Real& r, Real& m, Real& n, Real& R) {
  if (m >= continuousMarker) {
    // Runs before the conversions below, so the caller's rate stays in percent and zero years give
    // back the amount itself.
    Real x = (-r) * percentFactor;
    Real y = n * x;
    R = A * powReal(continuousBase, y);
    return;
  }
  r = r * percentFactor;
  R = 0;
  if (n == 0) n = 1;
  if (m == 0) m = 1;
  Real i = r / m;
  Real N = n * m;
  Real c = i + 1;
  Real d = 1 / powReal(c, N);
  R = A * d;
}

}  // namespace pvns
