#include "catalogue/values.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/number_text.h"

namespace pvns::catalogue {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Room for the digits of any binary64 to the decimals a value asks for.
constexpr std::size_t digitsRoom = 400;
constexpr int mostPlaces = 40;

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// To the nearest whole number, ties away from zero, as llroundl rounds, for
// a magnitude below 2^53: the fraction cut off is exact in the extended
// format.
long long roundedAway(long double scaled) {
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
  // Added to 1.5 * 2^63, the whole number nearest it (ties to even) fills the
  // low bits of the 64-bit significand: no conversion to an integer, which
  // would switch the x87 rounding mode twice.
  constexpr long double shift = 0x1.8p63L;
  const long double shifted = scaled + shift;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  auto nearest = static_cast<long long>(significand - 0xC000000000000000ULL);
  const long double part = scaled - (shifted - shift);
  if (part == 0.5L && scaled > 0) ++nearest;
  if (part == -0.5L && scaled < 0) --nearest;
  return nearest;
#else
  const auto whole = static_cast<long long>(scaled);
  const long double part = scaled - static_cast<long double>(whole);
  if (part >= 0.5L) return whole + 1;
  if (part <= -0.5L) return whole - 1;
  return whole;
#endif
}

// The magnitude of `value` to `places` decimals, ties away from zero, from its
// exact decimal expansion (a binary64 whose lowest bit is 2^-k has k
// decimals), written at `out`; its end. `out` has room for 309 digits, a
// point, `places` decimals and a digit more where rounding carries.
char* roundedExactly(char* out, double value, int places) {
  int exponent = 0;
  std::frexp(value, &exponent);
  const int precision = std::clamp(53 - exponent, places + 1, 1074);
  char exact[1400];
  const char* const begin = exact;
  const char* const end =
      std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, precision).ptr;
  const char* const point = std::find(begin, end, '.');
  const char* const kept = point + 1 + places;
  const bool up = *kept >= '5';
  // One digit ahead, for a carry past the first.
  *out = '0';
  char* at = std::copy(begin, places > 0 ? kept : point, out + 1);
  if (up) {
    char* digit = at;
    while (digit != out) {
      --digit;
      if (*digit == '.') continue;
      if (*digit != '9') {
        ++*digit;
        break;
      }
      *digit = '0';
    }
  }
  if (*out == '0') {
    std::memmove(out, out + 1, static_cast<std::size_t>(at - out - 1));
    --at;
  }
  return at;
}

// A value rounded to `places` decimals, ties away from zero, and never "-0",
// appended: for 0 to 6 places, from the whole number of its last places,
// judged on the exact product in the extended format (a 53-bit significand
// times a power of ten of up to 20 bits fits its 64), where that number
// fits, its digits written from the last; otherwise the value's own digits.
// Thousands are grouped where asked, the decimals' trailing zeros taken off
// where the value asks.
void appendFixed(std::string& out, const Value& value, bool grouped) {
  static constexpr long double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const int places = value.places;
  const long double scaled = static_cast<long double>(value.number) * scales[std::clamp(places, 0, 6)];
  char digits[digitsRoom];
  const char* first = digits;
  const char* last = digits;
  if (places <= 6 && std::fabs(scaled) < 9e15L) {
    const long long units = roundedAway(scaled);
    auto magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    char* at = digits + sizeof digits;
    last = at;
    if (grouped) {
      for (int k = 0; k < places; ++k, magnitude /= 10) *--at = static_cast<char>('0' + magnitude % 10);
      if (places > 0) *--at = '.';
      for (int k = 0; k == 0 || magnitude != 0; ++k, magnitude /= 10) {
        if (k > 0 && k % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + magnitude % 10);
      }
    } else {
      // Two digits at a time: the decimals, the point, then at least one
      // digit before it.
      int k = 0;
      for (; k + 2 <= places; k += 2, magnitude /= 100) {
        at -= 2;
        std::memcpy(at, digitPairs + 2 * (magnitude % 100), 2);
      }
      if (k < places) {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
      }
      if (places > 0) *--at = '.';
      for (; magnitude >= 100; magnitude /= 100) {
        at -= 2;
        std::memcpy(at, digitPairs + 2 * (magnitude % 100), 2);
      }
      if (magnitude >= 10) {
        at -= 2;
        std::memcpy(at, digitPairs + 2 * magnitude, 2);
      } else {
        *--at = static_cast<char>('0' + magnitude);
      }
    }
    if (units < 0) *--at = '-';
    first = at;
    grouped = false;
  } else {
    char* start = digits + 1;  // room for a sign
    char* const end = roundedExactly(start, value.number, places);
    if (value.number < 0 && std::any_of(start, end, [](char c) { return c >= '1' && c <= '9'; })) *--start = '-';
    first = start;
    last = end;
  }
  if (value.trimZeros && std::find(first, last, '.') != last) {
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
  }
  if (!grouped) {
    out.append(first, static_cast<std::size_t>(last - first));
    return;
  }
  const char* const start = *first == '-' ? first + 1 : first;
  const char* const point = std::find(start, last, '.');
  out.append(first, static_cast<std::size_t>(start - first));
  for (const char* at = start; at < last; ++at) {
    if (at > start && at < point && (point - at) % 3 == 0) out.push_back(',');
    out.push_back(*at);
  }
}

void appendNumber(std::string& out, int number) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// As printf's %0*d writes it: the sign within the width.
char* padded(char* out, int number, int width) {
  char digits[16];
  const unsigned magnitude = number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto count = static_cast<int>(end - digits) + (number < 0 ? 1 : 0);
  if (number < 0) *out++ = '-';
  if (count < width) out = std::fill_n(out, width - count, '0');
  return std::copy(digits, end, out);
}

Value fixed(std::string_view key, double exact, int places, std::string_view unit = {}, bool trimZeros = false) {
  Value value{.key = key, .datum = exact + 0.0, .shape = Value::Shape::fixed};
  value.places = static_cast<std::uint8_t>(std::clamp(places, 0, mostPlaces));
  value.trimZeros = trimZeros;
  value.number = exact;
  value.shown = unit;
  return value;
}

}  // namespace

void Value::appendPlain(std::string& out) const {
  switch (shape) {
    case Shape::fixed:
      if (std::isfinite(number)) appendFixed(out, *this, false);
      return;
    case Shape::pictured: out += formatUsingAndPlain(shown, Real::fromFloat(std::get<float>(datum))).plain; return;
    case Shape::console: out += trimmed(numberText(Real::fromFloat(std::get<float>(datum)))); return;
    case Shape::words:
      if (const auto* words = std::get_if<std::string>(&datum)) {
        out += *words;
      } else {
        out += shown;
      }
      return;
    case Shape::date: out += std::get<std::string>(datum); return;
  }
}

void Value::appendText(std::string& out) const {
  switch (shape) {
    case Shape::fixed:
      if (!std::isfinite(number)) return;
      appendFixed(out, *this, true);
      out += shown;
      return;
    case Shape::pictured:
      out += trimmed(formatUsingAndPlain(shown, Real::fromFloat(std::get<float>(datum))).shown);
      return;
    case Shape::date:
      appendNumber(out, month);
      out.push_back('/');
      appendNumber(out, day);
      out.push_back('/');
      appendNumber(out, year);
      return;
    case Shape::console:
    case Shape::words: appendPlain(out); return;
  }
}

std::string Value::text() const {
  std::string out;
  appendText(out);
  return out;
}

std::string Value::plain() const {
  std::string out;
  appendPlain(out);
  return out;
}

Value pictured(std::string_view key, Real value, std::string_view picture) {
  return {.key = key, .datum = value.value(), .shape = Value::Shape::pictured, .shown = picture};
}

Value consoleNumber(std::string_view key, Real value) {
  return {.key = key, .datum = value.value(), .shape = Value::Shape::console};
}

Value words(std::string_view key, std::string_view text) {
  return {.key = key, .datum = std::string(text), .shape = Value::Shape::words};
}

Value verdict(std::string_view key, bool yes, std::string_view text) {
  return {.key = key, .datum = yes, .shape = Value::Shape::words, .shown = text};
}

Value dateOf(std::string_view key, int month, int day, int year) {
  char iso[40];
  char* end = padded(iso, year % 10000, 4);
  *end++ = '-';
  end = padded(end, month % 100, 2);
  *end++ = '-';
  end = padded(end, day % 100, 2);
  Value value{.key = key, .datum = std::string(iso, end), .shape = Value::Shape::date};
  value.month = month;
  value.day = day;
  value.year = year;
  return value;
}

Value money(std::string_view key, double amount) { return fixed(key, amount, 2); }

Value percent(std::string_view key, double rate) { return fixed(key, rate, 4, " %"); }

Value count(std::string_view key, double value) { return fixed(key, value, value == std::floor(value) ? 0 : 4); }

Value decimals(std::string_view key, double value, int places, std::string_view unit) {
  return fixed(key, value, places, unit);
}

Value shortest(std::string_view key, double value, int most) { return fixed(key, value, most, {}, true); }

}  // namespace pvns::catalogue
