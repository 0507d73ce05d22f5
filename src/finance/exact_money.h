#pragma once

// Money to the cent as a lender counts it: amounts as the exact decimals that
// were typed, worked out in GMP's exact integers and rationals, and rounded to
// cents once, ties away from zero.

#include <gmpxx.h>

#include <string>

#include "numbers/decimal.h"

namespace pvns {

// The typed decimal as an exact rational.
mpq_class exactOf(const Decimal& number);

// numerator / denominator in whole cents, ties away from zero; denominator is
// not 0.
mpz_class roundedDivision(const mpz_class& numerator, const mpz_class& denominator);
// An amount in dollars to whole cents, ties away from zero.
mpz_class centsOf(const mpq_class& dollars);

// 2^53 cents: below it binary64 holds every whole number of cents exactly
// (as the double nearest to it), so printed amounts are the exact cents.
const mpz_class& centsLimit();
bool withinCentsLimit(const mpz_class& cents);

// The double nearest to cents / 100 (exactly the amount printed to two places)
// for cents within the limit.
double dollarsOf(const mpz_class& cents);
// The same for cents held in a machine integer, with no GMP number made.
inline double dollarsOf(long cents) { return static_cast<double>(cents) / 100.0 + 0.0; }

// The largest amount an input may be, 10,000,000,000,000: every sum of a
// schedule's amounts then stays far within binary64's exact cents.
inline constexpr double largestAmount = 1e13;

}  // namespace pvns
