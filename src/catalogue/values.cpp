#include "catalogue/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// The digits of a value rounded to `places` decimals, ties away from zero,
// and never "-0": for 0 to 6 places, from the whole number of its last
// places, judged on the exact product in the extended format (a 53-bit
// significand times a power of ten of up to 20 bits fits its 64), where that
// number fits; otherwise the value's own digits. Written from `out`, which
// has digitsRoom; returns their end.
char* fixedDigits(char* out, double value, int places) {
  static constexpr long double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const long double scaled = static_cast<long double>(value) * scales[std::clamp(places, 0, 6)];
  if (places >= 0 && places <= 6 && std::fabs(scaled) < 9e15L) {
    const long long units = std::llroundl(scaled);
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
    const auto count = static_cast<int>(end - digits);
    if (units < 0) *out++ = '-';
    const int whole = count - places;
    if (whole <= 0) {
      *out++ = '0';
    } else {
      out = std::copy(digits, digits + whole, out);
    }
    if (places == 0) return out;
    *out++ = '.';
    if (whole < 0) out = std::fill_n(out, -whole, '0');
    return std::copy(digits + std::max(whole, 0), end, out);
  }
  return std::to_chars(out, out + digitsRoom, value, std::chars_format::fixed, std::min(places, mostPlaces)).ptr;
}

// The plain digits of a fixed value, its decimals' trailing zeros taken off
// where it asks; returns their end.
char* plainDigits(char* out, const Value& value) {
  char* end = fixedDigits(out, value.number, value.places);
  if (value.trimZeros && std::find(out, end, '.') != end) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  return end;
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
  value.places = static_cast<std::int8_t>(std::clamp(places, 0, mostPlaces));
  value.trimZeros = trimZeros;
  value.number = exact;
  value.shown = unit;
  return value;
}

}  // namespace

void Value::appendPlain(std::string& out) const {
  switch (shape) {
    case Shape::fixed: {
      if (!std::isfinite(number)) return;
      char digits[digitsRoom];
      out.append(digits, plainDigits(digits, *this));
      return;
    }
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
    case Shape::fixed: {
      if (!std::isfinite(number)) return;
      char digits[digitsRoom];
      const char* const end = plainDigits(digits, *this);
      const char* const start = digits[0] == '-' ? digits + 1 : digits;
      const char* const point = std::find(start, end, '.');
      out.append(digits, static_cast<std::size_t>(start - digits));
      for (const char* at = start; at < end; ++at) {
        if (at > start && at < point && (point - at) % 3 == 0) out.push_back(',');
        out.push_back(*at);
      }
      out += shown;
      return;
    }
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
