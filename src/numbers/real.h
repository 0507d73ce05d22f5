#pragma once

// The program's one number type. A `Real` is a stored binary32 value; arithmetic
// on Reals yields an `Extended` (80-bit x87 long double), and making a Real from
// an Extended rounds once. So each assignment in a formula is exactly one
// rounding, and calculator code reads like the formula it implements:
//
//   Real c = i + 1;
//   Real t = A * powReal(c, k);
//
// Double-precision values are refused at compile time: a constant such as 0.01
// must take part as the binary32 value nearest to it, written 0.01_r.

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace pvns {

// Raised by overflow, division by zero, invalid operations and unreadable dates;
// caught only by the main menu, which abandons the running screen.
class CalculationError : public std::runtime_error {
 public:
  CalculationError() : std::runtime_error("calculation error") {}
};

[[noreturn]] void raiseCalculationError();

class Real;

class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(long double value) : value_(value) {}
  constexpr Extended(int value) : value_(value) {}
  constexpr Extended(Real value);
  Extended(double) = delete;
  Extended(long) = delete;
  Extended(unsigned) = delete;

  constexpr long double value() const { return value_; }

 private:
  long double value_ = 0;
};

class Real {
 public:
  constexpr Real() = default;
  constexpr Real(int value) : value_(static_cast<float>(value)) {}
  // Rounds once to binary32; overflow (and any non-finite value) raises.
  Real(Extended value);
  Real(long double value) : Real(Extended(value)) {}
  Real(double) = delete;

  // Exact: the value is already binary32.
  static constexpr Real fromFloat(float value) {
    Real r;
    r.value_ = value;
    return r;
  }

  constexpr float value() const { return value_; }

  Real& operator+=(Extended x);
  Real& operator-=(Extended x);
  Real& operator*=(Extended x);
  Real& operator/=(Extended x);

 private:
  float value_ = 0;
};

constexpr Extended::Extended(Real value) : value_(static_cast<long double>(value.value())) {}

// Inline, as every assignment of a formula makes one: values at or beyond
// the midpoint between FLT_MAX and 2^128 round to infinity, and raise.
inline Real::Real(Extended value) {
  constexpr long double overflowThreshold = 0x1p128L - 0x1p103L;
  const long double v = value.value();
  if (!(v < overflowThreshold && v > -overflowThreshold)) raiseCalculationError();
  value_ = static_cast<float>(v);
}

// Namespace-scope (not hidden friends), so that Real and int operands reach
// them through their conversions to Extended.
constexpr Extended operator+(Extended a, Extended b) { return a.value() + b.value(); }
constexpr Extended operator-(Extended a, Extended b) { return a.value() - b.value(); }
constexpr Extended operator*(Extended a, Extended b) { return a.value() * b.value(); }
// A zero divisor raises.
inline Extended operator/(Extended a, Extended b) {
  if (b.value() == 0) raiseCalculationError();
  return a.value() / b.value();
}
constexpr Extended operator-(Extended a) { return -a.value(); }
constexpr bool operator==(Extended a, Extended b) { return a.value() == b.value(); }
constexpr std::partial_ordering operator<=>(Extended a, Extended b) { return a.value() <=> b.value(); }

inline Real& Real::operator+=(Extended x) { return *this = *this + x; }
inline Real& Real::operator-=(Extended x) { return *this = *this - x; }
inline Real& Real::operator*=(Extended x) { return *this = *this * x; }
inline Real& Real::operator/=(Extended x) { return *this = *this / x; }

// 0.01_r is the binary32 value nearest 0.01 (0.0099999998).
consteval Real operator""_r(long double literal) {
  const float nearest = static_cast<float>(literal);
  // The compiler has already rounded the literal to 64 bits. When that lands
  // exactly halfway between two binary32 values, the second rounding may pick
  // the one farther from the written decimal, so such a constant is refused.
  const long double widened = static_cast<long double>(nearest);
  const long double mirrored = 2 * literal - widened;
  if (literal != widened && static_cast<long double>(static_cast<float>(mirrored)) == mirrored)
    throw "constant lies halfway between two binary32 values: write it with fewer digits";
  return Real::fromFloat(nearest);
}
consteval Real operator""_r(unsigned long long literal) { return Real::fromFloat(static_cast<float>(literal)); }

// To the nearest integer, ties to even; outside -32768..32767 raises.
int roundToInt(Extended value);

// The whole part toward zero, used where a count of whole years is needed.
Real wholePart(Real value);

}  // namespace pvns
