#include "numbers/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace pvns {

namespace {

struct Parts {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for 0
  long scale = 0;      // the value is digits times ten to this
};

std::optional<Parts> partsOf(std::string_view text) {
  Parts parts;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) parts.negative = text[at++] == '-';
  long pointShift = 0;
  bool anyDigit = false;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (isDigit(c)) {
      anyDigit = true;
      if (point) --pointShift;
      if (c != '0' || !parts.digits.empty()) parts.digits += c;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
    if (at == text.size() || !isDigit(text[at])) return std::nullopt;
    for (; at < text.size() && isDigit(text[at]); ++at) {
      if (exponent < exponentLimit) exponent = exponent * 10 + (text[at] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (at != text.size()) return std::nullopt;
  std::size_t significant = parts.digits.size();
  while (significant > 0 && parts.digits[significant - 1] == '0') --significant;
  parts.scale = exponent + pointShift + static_cast<long>(parts.digits.size() - significant);
  parts.digits.resize(significant);
  if (parts.digits.empty()) return Parts{};  // any zero, "-0" included, is 0
  return parts;
}

// A text's form as a number, found without keeping its digits.
struct Shape {
  bool number = false;  // a sign, digits with at most one point (at least one digit), an exponent
  bool zero = true;     // no digit but 0
  bool exact = true;    // the exponent was read whole, not stopped at exponentLimit
  long magnitude = 0;   // for a number not 0: the power of ten of its first significant digit
  // The value is significand times ten to scale, when its digits from the
  // first significant one are few enough (19) for the significand to hold.
  bool fits = true;
  std::uint64_t significand = 0;
  long scale = 0;
};

constexpr int mostSignificandDigits = 19;

Shape shapeOf(std::string_view text) {
  Shape shape;
  const std::size_t size = text.size();
  std::size_t at = 0;
  if (at < size && (text[at] == '+' || text[at] == '-')) ++at;
  bool anyDigit = false;
  bool point = false;
  long zerosAfterPoint = 0;  // before the first significant digit
  int significandDigits = 0;
  for (; at < size; ++at) {
    const char c = text[at];
    if (isDigit(c)) {
      anyDigit = true;
      if (!shape.zero) {
        if (!point) ++shape.magnitude;
      } else if (c != '0') {
        shape.zero = false;
        shape.magnitude = point ? -(zerosAfterPoint + 1) : 0;
      } else if (point) {
        ++zerosAfterPoint;
      }
      if (!shape.zero) {
        if (significandDigits == mostSignificandDigits) {
          shape.fits = false;
        } else {
          shape.significand = shape.significand * 10 + static_cast<std::uint64_t>(c - '0');
          ++significandDigits;
        }
      }
      if (point) --shape.scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return {};
  if (at < size && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
    if (at == size || !isDigit(text[at])) return {};
    long exponent = 0;
    for (; at < size && isDigit(text[at]); ++at) {
      if (exponent < exponentLimit) exponent = exponent * 10 + (text[at] - '0');
    }
    shape.exact = exponent < exponentLimit;
    shape.magnitude += negativeExponent ? -exponent : exponent;
    shape.scale += negativeExponent ? -exponent : exponent;
  }
  if (at != size) return {};
  shape.number = true;
  return shape;
}

}  // namespace

static_assert(sizeof(Decimal) == 32);

void Decimal::setDigits(std::string_view digits) {
  release();
  count_ = static_cast<std::uint32_t>(digits.size()) & 0x7fffffffU;  // a text of 2^31 digits is never read
  char* into = inline_;
  if (count_ > inlineDigits) {
    heap_ = new char[count_];
    into = heap_;
  }
  if (!digits.empty()) std::memcpy(into, digits.data(), digits.size());
}

void Decimal::release() {
  if (count_ > inlineDigits) delete[] heap_;
  count_ = 0;
}

Decimal::Decimal(const Decimal& other) : value_(other.value_), exponent_(other.exponent_), negative_(other.negative_) {
  setDigits(other.digits());
}

Decimal::Decimal(Decimal&& other) noexcept
    : value_(other.value_), exponent_(other.exponent_), count_(other.count_), negative_(other.negative_) {
  std::memcpy(inline_, other.inline_, sizeof inline_);
  other.count_ = 0;
}

Decimal& Decimal::operator=(const Decimal& other) {
  if (this != &other) {
    setDigits(other.digits());
    value_ = other.value_;
    exponent_ = other.exponent_;
    negative_ = other.negative_;
  }
  return *this;
}

Decimal& Decimal::operator=(Decimal&& other) noexcept {
  if (this != &other) {
    release();
    value_ = other.value_;
    exponent_ = other.exponent_;
    count_ = other.count_;
    negative_ = other.negative_;
    std::memcpy(inline_, other.inline_, sizeof inline_);
    other.count_ = 0;
  }
  return *this;
}

Decimal::~Decimal() { release(); }

Decimal::Decimal(double value) : value_(value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  if (error != std::errc{} || !std::isfinite(value)) return;
  const auto parts = partsOf(std::string_view(text, static_cast<std::size_t>(end - text)));
  negative_ = parts->negative ? 1 : 0;
  setDigits(parts->digits);
  exponent_ = static_cast<int>(parts->scale);
}

Decimal::Reading Decimal::read(std::string_view text) {
  const auto parts = partsOf(text);
  if (!parts) return {};
  if (parts->digits.empty()) return {Decimal{}};
  // The magnitude is about ten to this; the exact test against binary64's
  // range follows on the value itself.
  const long magnitude = parts->scale + static_cast<long>(parts->digits.size()) - 1;
  if (magnitude > 308) return {std::nullopt, Fault::tooLarge};
  if (magnitude < -308) return {std::nullopt, Fault::tooSmall};
  Decimal d;
  d.negative_ = parts->negative ? 1 : 0;
  d.setDigits(parts->digits);
  d.exponent_ = static_cast<int>(parts->scale);
  const std::string plain = (parts->negative ? "-" : "") + parts->digits + "e" + std::to_string(d.exponent_);
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), d.value_);
  if (error == std::errc::result_out_of_range || !std::isfinite(d.value_)) {
    return {std::nullopt, magnitude > 0 ? Fault::tooLarge : Fault::tooSmall};
  }
  if (std::fabs(d.value_) < std::numeric_limits<double>::min()) return {std::nullopt, Fault::tooSmall};
  return {d};
}

namespace {

// A significand and a power of ten that binary64 holds exactly give the
// nearest binary64 in one rounding, by one multiplication or division.
constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long mostExactPower = 22;
constexpr std::uint64_t mostExactSignificand = std::uint64_t{1} << 53;

double exactly(std::uint64_t significand, long scale, bool negative) {
  const auto magnitude = static_cast<double>(significand);
  const double value = scale >= 0 ? magnitude * exactPowers[scale] : magnitude / exactPowers[-scale];
  return negative ? -value : value;
}

// The value of the plainest texts, a sign, digits and a point, in one pass:
// most of what a script writes. None for any other text, and for digits
// binary64 does not hold exactly.
std::optional<double> plainValue(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;
  std::uint64_t significand = 0;
  // Leading zeros counted too, so that the significand cannot overflow.
  int digits = 0;
  const char* point = nullptr;
  for (; at != end; ++at) {
    const auto digit = static_cast<unsigned>(*at - '0');
    if (digit <= 9) {
      if (++digits > mostSignificandDigits) return std::nullopt;
      significand = significand * 10 + digit;
    } else if (*at == '.' && point == nullptr) {
      point = at;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || significand > mostExactSignificand) return std::nullopt;
  const long scale = point == nullptr ? 0 : -static_cast<long>(end - point - 1);
  // Any zero is 0, never -0, as read reads it.
  if (significand == 0) return 0.0;
  return exactly(significand, scale, negative);
}

}  // namespace

Decimal::ValueReading Decimal::readValue(std::string_view text) {
  if (const std::optional<double> plain = plainValue(text)) return {true, Fault::notANumber, *plain};
  const Shape shape = shapeOf(text);
  if (!shape.number) return {};
  if (shape.zero) return {true};
  if (shape.magnitude > 308) return {false, Fault::tooLarge};
  if (shape.magnitude < -308) return {false, Fault::tooSmall};
  if (shape.fits && shape.exact && shape.significand <= mostExactSignificand && shape.scale >= -mostExactPower &&
      shape.scale <= mostExactPower)
    return {true, Fault::notANumber, exactly(shape.significand, shape.scale, text.front() == '-')};
  const char* const first = text.data() + (text.front() == '+' ? 1 : 0);
  const char* const last = text.data() + text.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // The exponent's digits past exponentLimit are read, by read, as no more.
  if (!shape.exact || end != last) {
    const Reading read = Decimal::read(text);
    return read.number ? ValueReading{true, Fault::notANumber, read.number->value()} : ValueReading{false, read.fault};
  }
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    return {false, shape.magnitude > 0 ? Fault::tooLarge : Fault::tooSmall};
  if (std::fabs(value) < std::numeric_limits<double>::min()) return {false, Fault::tooSmall};
  return {true, Fault::notANumber, value};
}

bool Decimal::hasNumberForm(std::string_view text) { return shapeOf(text).number; }

std::string Decimal::text() const {
  if (isZero()) return "0";
  const std::string shown(digits());
  const std::string sign = negative_ ? "-" : "";
  const int count = static_cast<int>(shown.size());
  const int pointAt = count + exponent_;  // digits before the point
  if (exponent_ >= 0 && pointAt <= 21) return sign + shown + std::string(static_cast<std::size_t>(exponent_), '0');
  if (exponent_ < 0 && pointAt > 0) {
    return sign + shown.substr(0, static_cast<std::size_t>(pointAt)) + "." +
           shown.substr(static_cast<std::size_t>(pointAt));
  }
  if (exponent_ < 0 && pointAt > -6) return sign + "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + shown;
  std::string mantissa = shown.substr(0, 1);
  if (count > 1) mantissa += "." + shown.substr(1);
  return sign + mantissa + "e" + std::to_string(pointAt - 1);
}

}  // namespace pvns
