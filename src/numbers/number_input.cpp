#include "numbers/number_input.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numbers/decimal.h"

namespace pvns {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

Real toReal(double value) {
  // Past the midpoint between FLT_MAX and 2^128 the rounding gives infinity.
  if (!(std::fabs(value) < 0x1p128 - 0x1p103)) raiseCalculationError();
  return Real::fromFloat(static_cast<float>(value));
}

Real parseRadixInteger(std::string_view text, int radix) {
  double value = 0;
  for (char c : text) {
    const int digit = digitValue(c);
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return toReal(value);
}

constexpr int countedDigits = 19;

}  // namespace

namespace {

// How much of a text parseNumber reads: the characters of the text without
// blanks, and whether what it read is whole: no exponent's letter or
// ampersand's radix without the digits that give it a meaning.
struct Extent {
  std::size_t used = 0;
  bool complete = false;
};

// parseNumber, and how much of the text it read.
Real parsed(std::string_view raw, Extent* extent) {
  std::string text;
  text.reserve(raw.size());
  for (char c : raw)
    if (!isBlank(c)) text.push_back(c);

  std::size_t at = 0;
  auto peek = [&]() -> char { return at < text.size() ? text[at] : '\0'; };

  if (peek() == '&') {
    ++at;
    const char kind = peek();
    int radix = 8;
    if (kind == 'h' || kind == 'H' || kind == 'o' || kind == 'O') {
      radix = kind == 'h' || kind == 'H' ? 16 : 8;
      ++at;
    }
    const std::string_view digits = std::string_view(text).substr(at);
    std::size_t count = 0;
    while (count < digits.size() && digitValue(digits[count]) < radix) ++count;
    extent->used = at + count;
    extent->complete = count > 0;
    return parseRadixInteger(digits, radix);
  }

  bool negative = false;
  if (peek() == '+' || peek() == '-') {
    negative = peek() == '-';
    ++at;
  }

  std::string digits;  // significant digits that count, at most 19
  long scale = 0;      // power of ten that the digits are multiplied by
  bool seenPoint = false;
  bool anyDigit = false;
  bool exponentWhole = true;
  for (;; ++at) {
    const char c = peek();
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (isDigit(c)) {
      anyDigit = true;
      if (digits.empty() && c == '0') {
        if (seenPoint) --scale;
      } else if (digits.size() < countedDigits) {
        digits.push_back(c);
        if (seenPoint) --scale;
      } else if (!seenPoint) {
        ++scale;
      }
    } else {
      break;
    }
  }

  const char letter = peek();
  if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
    ++at;
    bool negativeExponent = false;
    if (peek() == '+' || peek() == '-') {
      negativeExponent = peek() == '-';
      ++at;
    }
    long exponent = 0;
    exponentWhole = anyDigit && isDigit(peek());
    while (isDigit(peek())) {
      if (exponent < exponentLimit) exponent = exponent * 10 + (peek() - '0');
      ++at;
    }
    scale += negativeExponent ? -exponent : exponent;
  }

  extent->used = at;
  extent->complete = exponentWhole;
  if (digits.empty()) return 0;
  // strtod rounds the decimal value correctly to double.
  const std::string decimal = digits + "e" + std::to_string(scale);
  const double magnitude = std::strtod(decimal.c_str(), nullptr);
  return toReal(negative ? -magnitude : magnitude);
}

}  // namespace

Real parseNumber(std::string_view text) {
  Extent extent;
  return parsed(text, &extent);
}

bool readsWhole(std::string_view text) { return readWhole(text).whole; }

WholeReading readWhole(std::string_view text) {
  WholeReading reading;
  for (const char c : text)
    if (isBlank(c)) return reading;
  Extent extent;
  try {
    reading.value = parsed(text, &extent);
  } catch (const CalculationError&) {
    // Beyond the range, but read to its end all the same.
  }
  reading.whole = text.empty() || (extent.complete && extent.used == text.size());
  return reading;
}

}  // namespace pvns
