#pragma once

// A number as it was typed: its decimal digits kept exactly beside the
// binary64 nearest to them, so that money can be worked out on the value the
// user wrote ("2.927", "795.14999999999998") rather than on its binary image.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pvns {

// An ASCII digit, whatever the locale says.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent beyond which no digits can give a finite binary64 or one that
// is not 0; past it only the count matters.
inline constexpr int exponentLimit = 100000;

class Decimal {
 public:
  // Texts that give no number.
  enum class Fault {
    notANumber,  // not a sign, digits with at most one point, and an exponent ("+-110", "1..2", "inf")
    tooLarge,    // beyond binary64 (1e309)
    tooSmall,    // not 0, but below the smallest normal binary64, 2.2250738585072014e-308 (1e-400)
  };
  struct Reading;
  struct ValueReading;

  Decimal() = default;
  // The shortest decimal that reads back as value, for amounts that never were
  // text; value must be finite.
  Decimal(double value);  // NOLINT(google-explicit-constructor): a double is a number as typed too
  Decimal(const Decimal& other);
  Decimal(Decimal&& other) noexcept;
  Decimal& operator=(const Decimal& other);
  Decimal& operator=(Decimal&& other) noexcept;
  ~Decimal();

  // An optional sign, digits with at most one point (at least one digit), and
  // an optional exponent (e or E, a sign, digits).
  static Reading read(std::string_view text);
  // What read(text) gives as a binary64 (its value or its fault), without
  // keeping the digits: all that a calculation in binary64 takes.
  static ValueReading readValue(std::string_view text);
  // Whether the text has a number's form, as read takes it; one beyond
  // binary64's range has it too.
  static bool hasNumberForm(std::string_view text);

  double value() const { return value_; }
  bool negative() const { return negative_ != 0; }
  bool isZero() const { return count_ == 0; }
  // The value is digits() times ten to the power exponent(); digits() has no
  // leading or trailing zeros and is empty for 0.
  std::string_view digits() const { return {count_ <= inlineDigits ? inline_ : heap_, count_}; }
  int exponent() const { return exponent_; }
  // The value in plain digits where that is short ("2.927", "-110", "0.001"),
  // with an exponent beyond ("1e-300").
  std::string text() const;

  friend bool operator==(const Decimal& a, const Decimal& b) {
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.digits() == b.digits();
  }

 private:
  // Money's digits fit in the value itself; a list of 10^5 flows holds 10^5 of them.
  static constexpr std::uint32_t inlineDigits = 16;
  void setDigits(std::string_view digits);
  void release();

  double value_ = 0;
  int exponent_ = 0;
  std::uint32_t count_ : 31 = 0;
  std::uint32_t negative_ : 1 = 0;
  union {
    char inline_[inlineDigits] = {};
    char* heap_;  // beyond inlineDigits, owned
  };
};

struct Decimal::Reading {
  std::optional<Decimal> number;
  Fault fault = Fault::notANumber;  // when there is no number
};

struct Decimal::ValueReading {
  bool number = false;
  Fault fault = Fault::notANumber;  // when there is no number
  double value = 0;                 // 0 (never -0) for any zero, as read's
};

}  // namespace pvns
