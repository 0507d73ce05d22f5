/*
 * Holds the typed values of one run and turns computed numbers into the forms the outputs need. A
 * calculation reads its fields by name from Entries, which parses them on demand and turns a
 * number out of range into a refusal naming the field. The results then pass through the builders
 * below, each giving a key with a JSON literal, a screen text and a CSV text. Where a picture or a
 * number of decimals rounds the shown text, the JSON literal keeps the full value.
 */
#include "cli/calculator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "cli/output.h"
#include "numbers/number_input.h"
#include "numbers/number_text.h"

namespace pvns::cli {

namespace {

// Text of blanks alone ends up empty: the first erase removes it all, and in the second npos + 1
// wraps round to 0.
std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The picture's own rounding, without its thousands separators, fill or
// literals: as many integer positions as any binary32 value needs.
std::string plainDigits(std::string_view picture, Real value) {
  // Only the unbroken run of # after the point counts as decimals, so " ##.####" gives four.
  const auto point = picture.find('.');
  std::size_t decimals = 0;
  if (point != std::string_view::npos)
    while (point + 1 + decimals < picture.size() && picture[point + 1 + decimals] == '#') ++decimals;
  // The largest binary32 value, about 3.4e38, has 39 integer digits, so 40 places hold it.
  std::string plain(40, '#');
  if (point != std::string_view::npos) plain += "." + std::string(decimals, '#');
  return trimmed(formatUsing(plain, value));
}

}  // namespace

// Setting a field again replaces its text in place, so each name is held once and the last value
// wins.
void Entries::set(std::string_view field, std::string text) {
  for (auto& [name, value] : texts_)
    if (name == field) {
      value = std::move(text);
      return;
    }
  texts_.emplace_back(std::string(field), std::move(text));
}

bool Entries::has(std::string_view field) const {
  for (const auto& entry : texts_)
    if (entry.first == field) return true;
  return false;
}

const std::string& Entries::text(std::string_view field) const {
  for (const auto& entry : texts_)
    if (entry.first == field) return entry.second;
  // A name that was never set is a mistake in the program and not in the input, hence a
  // logic_error and not a refusal.
  throw std::logic_error("no field " + std::string(field));
}

Real Entries::number(std::string_view field) const {
  const std::string& typed = text(field);
  try {
    return parseNumber(typed);
  } catch (const CalculationError&) {
    throw InputRefused({std::string(field), typed + " is beyond the range of numbers"});
  }
}

Real Entries::amount(std::size_t k) const {
  // Fewer amounts than years is no error here: the years left over count as 0.
  if (k >= amounts_.size()) return 0;
  try {
    return parseNumber(amounts_[k]);
  } catch (const CalculationError&) {
    throw InputRefused({"amount", amounts_[k] + " is beyond the range of numbers"});
  }
}

std::string jsonNumber(Real value) {
  // Plain digits where they stay short (200000, not 2e+05), an exponent only
  // for the very large and very small.
  const float magnitude = std::fabs(value.value());
  // Zero needs its own test, as it lies below the 1e-6 bound yet should print as a plain 0.
  const bool plain = magnitude == 0 || (magnitude >= 1e-6F && magnitude < 1e15F);
  char text[64];
  const auto end = plain ? std::to_chars(text, text + sizeof text, value.value(), std::chars_format::fixed).ptr
                         : std::to_chars(text, text + sizeof text, value.value()).ptr;
  return {text, end};
}

// For 1234.5 in "#,###,###.##" the JSON is 1234.5, the text 1,234.50 and the CSV 1234.50.
Value pictured(std::string_view key, Real value, std::string_view picture) {
  return {std::string(key), jsonNumber(value), trimmed(formatUsing(picture, value)), plainDigits(picture, value)};
}

Value consoleNumber(std::string_view key, Real value) {
  std::string text = trimmed(numberText(value));
  return {std::string(key), jsonNumber(value), text, text};
}

Value words(std::string_view key, std::string_view text) {
  return {std::string(key), jsonString(text), std::string(text), std::string(text)};
}

Value verdict(std::string_view key, bool yes, std::string_view text) {
  return {std::string(key), yes ? "true" : "false", std::string(text), std::string(text)};
}

Value dateValueOf(std::string_view key, int month, int day, int year) {
  char iso[16];
  // The remainders bound the width of each part so that the text fits the buffer; ordinary dates
  // pass unchanged.
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
  const std::string shown = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
  return {std::string(key), jsonString(iso), shown, shown};
}

Value decimal(std::string_view key, double value, int decimals) {
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
  const std::string plain = digits;
  // Thousands separators in the integer part, as the screens' money shows.
  std::string grouped = plain;
  const std::size_t start = grouped[0] == '-' ? 1 : 0;
  std::size_t point = grouped.find('.');
  if (point == std::string::npos) point = grouped.size();
  // Working leftwards from the point keeps the positions still to be visited valid. For
  // -1234567.80, commas go in at 5 and then 2, giving -1,234,567.80. The strict comparison keeps a
  // comma from landing before the first digit.
  for (std::size_t at = point; at > start + 3; at -= 3) grouped.insert(at - 3, ",");
  char shortest[32];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  return {std::string(key), std::string(shortest, end), grouped, plain};
}

}  // namespace pvns::cli
