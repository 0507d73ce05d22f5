#include "finance/binary64.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "finance/refusal.h"

namespace pvns {

double roundToCents(double amount) {
  // Beyond 2^53 / 100 every double is already a whole number of cents.
  if (!std::isfinite(amount) || std::fabs(amount) >= 9.0e13) return amount;
  // A 53-bit significand times 100 (7 bits) fits the 64 bits of the extended
  // format exactly, so the tie is judged on the true product.
  const long double cents = std::roundl(static_cast<long double>(amount) * 100.0L);
  return static_cast<double>(cents) / 100.0;
}

std::string numberWords(double value) {
  char text[64];
  // Plain digits for the magnitudes people type, an exponent beyond them.
  const double magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, plain ? std::chars_format::fixed : std::chars_format::general);
  if (error != std::errc{}) return "?";
  return {text, end};
}

void refuseInput(const std::string& field, double value, const std::string& why) {
  throw InputRefused({field, numberWords(value) + " " + why});
}

double finiteResult(const std::string& what, double value) {
  if (!std::isfinite(value)) throw NoResult("the " + what + " overflows");
  return value;
}

void requireFinite(const std::string& field, double value) {
  if (!std::isfinite(value)) refuseInput(field, value, "is not a finite number");
}

}  // namespace pvns
