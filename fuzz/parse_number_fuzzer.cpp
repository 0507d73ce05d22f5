// parseNumber on any text: it never fails except by CalculationError for a
// magnitude beyond the Real range, and for texts a reference reader can judge
// (at most 19 digits, no "&") its value is within one binary32 step of the
// decimal value.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "numbers/number_input.h"

using namespace pvns;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<float> parsed(std::string_view text) {
  try {
    return parseNumber(text).value();
  } catch (const CalculationError&) {
    return std::nullopt;
  }
}

// The decimal number a text starts with, blanks removed, as a text strtold
// reads; nullopt where the reference does not judge (a "&" text, or more than
// 19 digits, where which digits count is the reader's own business).
std::optional<std::string> referenceNumber(std::string_view raw) {
  std::string text;
  for (char c : raw)
    if (!isBlank(c)) text += c;
  std::size_t at = 0;
  auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
  if (peek() == '&') return std::nullopt;
  std::string number;
  if (peek() == '+' || peek() == '-') number += text[at++];
  int digits = 0;
  bool point = false;
  for (;; ++at) {
    const char c = peek();
    if (isDigit(c)) {
      ++digits;
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  if (digits == 0) return std::string("0");
  if (digits > 19) return std::nullopt;
  const char letter = peek();
  if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
    ++at;
    std::string exponent;
    if (peek() == '+' || peek() == '-') exponent += text[at++];
    std::string exponentDigits;
    while (isDigit(peek())) exponentDigits += text[at++];
    // Far beyond any Real; keeps strtold's own exponent arithmetic out of it.
    const auto firstNonZero = exponentDigits.find_first_not_of('0');
    if (firstNonZero != std::string::npos && exponentDigits.size() - firstNonZero > 6) exponentDigits = "999999";
    if (!exponentDigits.empty()) number += "e" + exponent + exponentDigits;
  }
  return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<float> value = parsed(text);
  if (value && !std::isfinite(*value)) fuzz::fail("parseNumber gave a value that is not finite");

  // Reading stops at the first character that is no part of a number.
  if (parsed(text + ",") != value) fuzz::fail("a trailing comma changed the value");

  const std::optional<std::string> reference = referenceNumber(text);
  if (!reference) return 0;
  const long double exact = std::strtold(reference->c_str(), nullptr);
  const long double magnitude = std::fabs(exact);
  const long double largest = static_cast<long double>(FLT_MAX);
  if (magnitude > largest * (1 + 0x1p-23L)) {
    if (value) fuzz::fail("a magnitude beyond the Real range did not raise");
    return 0;
  }
  if (magnitude > largest * (1 - 0x1p-23L)) return 0;  // the rounding decides
  if (!value) fuzz::fail("a number within the Real range raised");
  const long double error = std::fabs(static_cast<long double>(*value) - exact);
  if (error > magnitude * 0x1p-23L + 0x1p-149L) fuzz::fail("parseNumber is more than one step off the decimal value");
  if (exact != 0 && *value != 0 && std::signbit(*value) != std::signbit(exact)) fuzz::fail("parseNumber lost the sign");
  return 0;
}
