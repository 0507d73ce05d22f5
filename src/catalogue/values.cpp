#include "catalogue/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "numbers/number_text.h"

namespace pvns::catalogue {

namespace {

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The digits of a value rounded to `places` decimals, ties away from zero,
// and never "-0": for 0 to 6 places, from the whole number of its last
// places, judged on the exact product in the extended format (a 53-bit
// significand times a power of ten of up to 20 bits fits its 64), where that
// number fits; otherwise the value's own digits.
std::string fixedDigits(double value, int places) {
  static constexpr long double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const long double scaled = static_cast<long double>(value) * scales[std::clamp(places, 0, 6)];
  if (places >= 0 && places <= 6 && std::fabs(scaled) < 9e15L) {
    const long long units = std::llroundl(scaled);
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
    std::string text(digits, static_cast<std::size_t>(end - digits));
    const auto decimals = static_cast<std::size_t>(places);
    if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    return units < 0 ? "-" + text : text;
  }
  char digits[400];
  char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places).ptr;
  return {digits, static_cast<std::size_t>(end - digits)};
}

// Fixed decimals, with thousands separators in the text.
Value fixed(std::string_view key, double exact, int places, std::string_view unit = {}) {
  if (!std::isfinite(exact)) return {std::string(key), exact, "", ""};
  std::string plain = fixedDigits(exact, places);
  const std::size_t start = plain[0] == '-' ? 1 : 0;
  const std::size_t point = std::min(plain.find('.'), plain.size());
  std::string grouped;
  grouped.reserve(plain.size() + plain.size() / 3 + unit.size());
  for (std::size_t at = 0; at < plain.size(); ++at) {
    if (at > start && at < point && (point - at) % 3 == 0) grouped.push_back(',');
    grouped.push_back(plain[at]);
  }
  grouped += unit;
  return {std::string(key), exact + 0.0, std::move(grouped), std::move(plain)};
}

}  // namespace

Value pictured(std::string_view key, Real value, std::string_view picture) {
  PicturedText texts = formatUsingAndPlain(picture, value);
  return {std::string(key), value.value(), trimmed(std::move(texts.shown)), std::move(texts.plain)};
}

Value consoleNumber(std::string_view key, Real value) {
  std::string text = trimmed(numberText(value));
  return {std::string(key), value.value(), text, text};
}

Value words(std::string_view key, std::string_view text) {
  return {std::string(key), std::string(text), std::string(text), std::string(text)};
}

Value verdict(std::string_view key, bool yes, std::string_view text) {
  return {std::string(key), yes, std::string(text), std::string(text)};
}

Value dateOf(std::string_view key, int month, int day, int year) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
  const std::string shown = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
  return {std::string(key), std::string(iso), shown, iso};
}

Value money(std::string_view key, double amount) { return fixed(key, amount, 2); }

Value percent(std::string_view key, double rate) { return fixed(key, rate, 4, " %"); }

Value count(std::string_view key, double value) { return fixed(key, value, value == std::floor(value) ? 0 : 4); }

Value decimals(std::string_view key, double value, int places) { return fixed(key, value, places); }

}  // namespace pvns::catalogue
