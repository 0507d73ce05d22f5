#include "numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pvns {

namespace {

// A magnitude as 0.d1d2d3... x 10^exponent: `exponent` is the number of
// integer digits for values of 1 and more, 0 or below for smaller ones.
struct Digits {
  std::string significant;  // no leading or trailing zeros; empty for zero
  int exponent = 0;

  bool isZero() const { return significant.empty(); }
  // The digit at `index` counted from the first significant one; zeros
  // beyond either end.
  char at(int index) const {
    if (index < 0 || index >= static_cast<int>(significant.size())) return '0';
    return significant[static_cast<std::size_t>(index)];
  }
};

void dropTrailingZeros(Digits& digits) {
  const auto last = digits.significant.find_last_not_of('0');
  digits.significant.resize(last == std::string::npos ? 0 : last + 1);
  if (digits.isZero()) digits.exponent = 0;
}

// The exact binary value taken to 16 significant digits. Every binary32 value
// is exact as a double, and to_chars rounds the double's exact decimal value
// correctly, so this is the one rounding between the value and the digits we
// start from.
Digits exactDigits(Real value) {
  const double magnitude = std::fabs(static_cast<double>(value.value()));
  Digits digits;
  if (magnitude == 0) return digits;
  char text[64];
  // printf's "%.15e" in the C locale, digit for digit (the standard defines it
  // so), without printf's cost: d.ddddddddddddddde+XX.
  *std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, 15).ptr = '\0';
  const char* at = text;
  for (; *at != 'e' && *at != '\0'; ++at)
    if (*at >= '0' && *at <= '9') digits.significant.push_back(*at);
  digits.exponent = (*at == 'e' ? static_cast<int>(std::strtol(at + 1, nullptr, 10)) : 0) + 1;
  dropTrailingZeros(digits);
  return digits;
}

// Keeps `count` significant digits, the first dropped digit deciding: 5 to 9
// rounds the magnitude up, so ties go away from zero as every printed number
// does. With no digit kept the first digit alone decides between zero and one
// unit of the last kept place; below that the value is shown as zero.
Digits roundedTo(Digits digits, int count) {
  if (digits.isZero() || count >= static_cast<int>(digits.significant.size())) return digits;
  if (count < 0) return {};
  const bool up = digits.significant[static_cast<std::size_t>(count)] >= '5';
  digits.significant.resize(static_cast<std::size_t>(count));
  if (up) {
    std::size_t position = digits.significant.size();
    while (position > 0 && digits.significant[position - 1] == '9') {
      digits.significant[position - 1] = '0';
      --position;
    }
    if (position == 0) {
      digits.significant.insert(digits.significant.begin(), '1');
      ++digits.exponent;
    } else {
      ++digits.significant[position - 1];
    }
  }
  dropTrailingZeros(digits);
  return digits;
}

// "E+07", "E-08"; a third digit only when it is needed.
std::string exponentText(int exponent) {
  char text[16];
  std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text;
}

// The numeric field of a picture and the literals around it.
struct Picture {
  std::string_view before;
  std::string_view after;
  bool hasField = false;
  int positions = 0;  // each '#' and ',' before the point
  bool commas = false;
  bool point = false;
  int decimals = 0;
};

Picture parsePicture(std::string_view text) {
  Picture picture;
  std::size_t at = 0;
  // The field opens at its first '#', or at a point that a '#' follows.
  while (at < text.size() && text[at] != '#' && !(text[at] == '.' && at + 1 < text.size() && text[at + 1] == '#')) ++at;
  picture.before = text.substr(0, at);
  if (at == text.size()) return picture;
  picture.hasField = true;
  for (; at < text.size() && (text[at] == '#' || text[at] == ','); ++at) {
    ++picture.positions;
    if (text[at] == ',') picture.commas = true;
  }
  if (at < text.size() && text[at] == '.') {
    picture.point = true;
    for (++at; at < text.size() && text[at] == '#'; ++at) ++picture.decimals;
  }
  picture.after = text.substr(at);
  return picture;
}

// Sign, integer digits (grouped by commas when asked), point and decimals;
// no fill, and a lone "0" only when asked.
std::string plainNumber(const Digits& digits, bool negative, const Picture& picture, bool leadingZero = false) {
  std::string text = negative ? "-" : "";
  if (leadingZero) text.push_back('0');
  for (int i = 0; i < digits.exponent; ++i) {
    if (picture.commas && i > 0 && (digits.exponent - i) % 3 == 0) text.push_back(',');
    text.push_back(digits.at(i));
  }
  if (picture.point) {
    text.push_back('.');
    for (int place = 0; place < picture.decimals; ++place) text.push_back(digits.at(digits.exponent + place));
  }
  return text;
}

// Far too wide for the picture: the leading digits with a power of ten.
std::string exponentNumber(const Digits& exact, bool negative, const Picture& picture) {
  int before = picture.positions - 1;
  if (before < 0) before = 0;
  if (before + picture.decimals == 0) before = 1;
  const Digits digits = roundedTo(exact, before + picture.decimals);
  std::string text = negative ? "-" : " ";
  for (int i = 0; i < before; ++i) text.push_back(digits.at(i));
  if (picture.point) {
    text.push_back('.');
    for (int i = 0; i < picture.decimals; ++i) text.push_back(digits.at(before + i));
  }
  return text + exponentText(digits.exponent - before);
}

std::string formatField(const Picture& picture, bool negative, const Digits& exact) {
  const Digits digits = roundedTo(exact, exact.exponent + picture.decimals);
  const int integerDigits = digits.exponent > 0 ? digits.exponent : 0;
  const int commas = picture.commas && digits.exponent > 0 ? (digits.exponent - 1) / 3 : 0;
  const int need = integerDigits + commas + (negative ? 1 : 0);

  if (need <= picture.positions) {
    int fill = picture.positions - need;
    const bool leadingZero = integerDigits == 0 && fill > 0;
    if (leadingZero) --fill;
    std::string text(static_cast<std::size_t>(fill), ' ');
    return text.append(plainNumber(digits, negative, picture, leadingZero));
  }
  // Built front to back, never by inserting at the front ("%" + text):
  // GCC 12 at -O3 takes such an insertion for an overlapping copy and warns
  // (-Wrestrict).
  std::string text = "%";
  if (need - picture.positions <= 4) return text.append(plainNumber(digits, negative, picture));
  return text.append(exponentNumber(exact, negative, picture));
}

// |b| ^ x for b > 0, as 2 ^ (x * log2 b) in extended precision.
long double positivePower(long double base, long double exponent) {
  const long double power = exponent * std::log2(base);
  if (std::isnan(power)) raiseCalculationError();
  if (std::fabs(power) >= 16384) {
    if (power > 0) raiseCalculationError();
    return 0;
  }
  return std::exp2(power);
}

}  // namespace

std::string numberText(Real value) {
  const Digits digits = roundedTo(exactDigits(value), 7);
  if (digits.isZero()) return " 0";
  std::string text = value.value() < 0 ? "-" : " ";
  const std::string& d = digits.significant;
  const int count = static_cast<int>(d.size());
  const int k = digits.exponent;
  // value = D x 10^(k - count), D the digits as an integer.
  if (k > 7 || k - count < -7) {
    text.push_back(d[0]);
    if (count > 1) text.append(".").append(d, 1);
    return text + exponentText(k - 1);
  }
  if (k >= count) return text + d + std::string(static_cast<std::size_t>(k - count), '0');
  if (k > 0) return text + d.substr(0, static_cast<std::size_t>(k)) + "." + d.substr(static_cast<std::size_t>(k));
  return text + "." + std::string(static_cast<std::size_t>(-k), '0') + d;
}

std::string numberText(int value) {
  const long long wide = value;
  std::string text = wide < 0 ? "-" : " ";
  return text.append(std::to_string(wide < 0 ? -wide : wide));
}

std::string formatUsing(std::string_view pictureText, Real value) {
  const Picture picture = parsePicture(pictureText);
  std::string text(picture.before);
  if (picture.hasField) text += formatField(picture, value.value() < 0, exactDigits(value));
  text += picture.after;
  return text;
}

PicturedText formatUsingAndPlain(std::string_view pictureText, Real value) {
  const Picture picture = parsePicture(pictureText);
  const bool negative = value.value() < 0;
  const Digits exact = exactDigits(value);
  PicturedText texts;
  texts.shown = picture.before;
  if (picture.hasField) texts.shown += formatField(picture, negative, exact);
  texts.shown += picture.after;
  // Forty positions hold every binary32 value's integer digits and its sign.
  Picture plain;
  plain.hasField = true;
  plain.positions = 40;
  const auto point = pictureText.find('.');
  if (point != std::string_view::npos) {
    plain.point = true;
    while (point + 1 + static_cast<std::size_t>(plain.decimals) < pictureText.size() &&
           pictureText[point + 1 + static_cast<std::size_t>(plain.decimals)] == '#')
      ++plain.decimals;
  }
  texts.plain = formatField(plain, negative, exact);
  texts.plain.erase(0, texts.plain.find_first_not_of(' '));
  return texts;
}

Extended powUnrounded(Extended base, Extended exponent) {
  const long double b = base.value();
  const long double x = exponent.value();
  if (std::isnan(b) || std::isnan(x)) raiseCalculationError();
  if (b > 0) return positivePower(b, x);
  if (x == 0) return 1;
  if (b == 0) {
    if (x < 0) raiseCalculationError();
    return 0;
  }
  // A negative base takes whole exponents only.
  if (!std::isfinite(x) || std::trunc(x) != x) raiseCalculationError();
  const long double magnitude = positivePower(-b, x);
  return std::fmod(x, 2.0L) != 0 ? -magnitude : magnitude;
}

Real powReal(Extended base, Extended exponent) { return Real(powUnrounded(base, exponent)); }

}  // namespace pvns
