#include "finance/exact_money.h"

#include <cmath>

namespace pvns {

mpq_class exactOf(const Decimal& number) {
  if (number.isZero()) return 0;
  mpz_class digits(std::string(number.digits()), 10);
  if (number.negative()) digits = -digits;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(number.exponent())));
  if (number.exponent() >= 0) return mpq_class(digits * power);
  mpq_class value(digits, power);
  value.canonicalize();
  return value;
}

mpz_class roundedDivision(const mpz_class& numerator, const mpz_class& denominator) {
  mpz_class quotient;
  mpz_class remainder;
  // Truncated towards zero; the remainder carries the numerator's sign.
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
  const mpz_class twice = 2 * abs(remainder);
  if (twice >= abs(denominator)) quotient += sgn(numerator) * sgn(denominator);
  return quotient;
}

mpz_class centsOf(const mpq_class& dollars) { return roundedDivision(dollars.get_num() * 100, dollars.get_den()); }

const mpz_class& centsLimit() {
  static const mpz_class limit = mpz_class(1) << 53;
  return limit;
}

bool withinCentsLimit(const mpz_class& cents) { return abs(cents) < centsLimit(); }

double dollarsOf(const mpz_class& cents) {
  // Both the cents and 100 are exact doubles, so the quotient is the one
  // rounding of the true amount.
  return cents.get_d() / 100.0 + 0.0;
}

}  // namespace pvns
