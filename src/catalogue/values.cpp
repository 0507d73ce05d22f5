#include "catalogue/values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "finance/binary64.h"
#include "numbers/number_text.h"

namespace pvns::catalogue {

namespace {

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The picture's own rounding, without its thousands separators, fill or
// literals: as many integer positions as any binary32 value needs.
std::string plainDigits(std::string_view picture, Real value) {
  const auto point = picture.find('.');
  std::size_t places = 0;
  if (point != std::string_view::npos)
    while (point + 1 + places < picture.size() && picture[point + 1 + places] == '#') ++places;
  std::string plain(40, '#');
  if (point != std::string_view::npos) plain += "." + std::string(places, '#');
  return trimmed(formatUsing(plain, value));
}

// Rounded to `places` decimals, ties away from zero, and never "-0".
double roundedTo(double value, int places) {
  if (places == 2) return roundToCents(value) + 0.0;
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return value;
  const long double scale = std::pow(10.0L, places);
  return static_cast<double>(std::roundl(static_cast<long double>(value) * scale) / scale) + 0.0;
}

// Fixed decimals, with thousands separators in the text.
Value fixed(std::string_view key, double exact, int places, std::string_view unit = {}) {
  const double shown = roundedTo(exact, places);
  if (!std::isfinite(shown)) return {std::string(key), exact, "", ""};
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", places, shown);
  const std::string plain = digits;
  std::string grouped = plain;
  const std::size_t start = grouped[0] == '-' ? 1 : 0;
  std::size_t point = grouped.find('.');
  if (point == std::string::npos) point = grouped.size();
  for (std::size_t at = point; at > start + 3; at -= 3) grouped.insert(at - 3, ",");
  return {std::string(key), exact + 0.0, grouped + std::string(unit), plain};
}

}  // namespace

Value pictured(std::string_view key, Real value, std::string_view picture) {
  return {std::string(key), value.value(), trimmed(formatUsing(picture, value)), plainDigits(picture, value)};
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
