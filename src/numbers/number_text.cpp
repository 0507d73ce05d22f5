#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

__extension__ typedef unsigned __int128 Wide;

constexpr auto powersOfTen = [] {
  std::array<std::uint64_t, 17> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The most decimals a picture's field takes the short way.
constexpr int shortDecimals = 6;

// The magnitude of a binary32 value in whole units of its `decimals`-th place
// (up to shortDecimals), rounded as the digits above round it, straight from
// its bits. None where its 16-digit form could round differently from its
// exact value (a fraction within one unit of the 16th digit below the half,
// which that form could carry onto it: no binary32 value comes that close, so
// this is a guard), or where the units would pass 10^15.
std::optional<std::uint64_t> unitsAt(float value, int decimals) {
  const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7fffffffU;
  const int biased = static_cast<int>(bits >> 23);
  if (biased == 0) return 0;  // zero, or below 1e-38: no digit within reach
  if (biased == 0xff) return std::nullopt;
  const std::uint64_t significand = (bits & 0x7fffffU) | 0x800000U;
  const int exponent = biased - 150;  // value = significand x 2^exponent
  const std::uint64_t scaled = significand * powersOfTen[static_cast<std::size_t>(decimals)];  // below 2^44
  std::uint64_t whole = 0;
  if (exponent >= 0) {
    if (exponent > 16) return std::nullopt;
    whole = scaled << exponent;
  } else {
    const int shift = -exponent;
    if (shift >= 64) return 0;  // below 2^-20 of a unit
    whole = scaled >> shift;
    const std::uint64_t fraction = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (fraction >= half) {
      ++whole;
    } else {
      // fraction / 2^shift < 1/2 - 10^-places, in integers below 2^118, with
      // 10^-places the 16th digit's unit in units of the field.
      int places = 16;
      while (places > 0 && whole >= powersOfTen[static_cast<std::size_t>(16 - places)]) --places;
      const Wide scale = powersOfTen[static_cast<std::size_t>(places)];
      if (places < 1 ||
          static_cast<Wide>(fraction) * scale + (static_cast<Wide>(1) << shift) >= static_cast<Wide>(half) * scale)
        return std::nullopt;
    }
  }
  if (whole >= powersOfTen[15]) return std::nullopt;
  return whole;
}

// A value rounded to a field's decimals: its digits before and after the point.
struct FieldDigits {
  bool negative = false;
  char integer[16];
  int integerDigits = 0;  // none below 1
  char decimals[shortDecimals];
  int places = 0;

  FieldDigits(bool isNegative, std::uint64_t units, int decimalPlaces) : negative(isNegative), places(decimalPlaces) {
    std::uint64_t whole = units / powersOfTen[static_cast<std::size_t>(places)];
    std::uint64_t part = units % powersOfTen[static_cast<std::size_t>(places)];
    for (int place = places; place > 0; --place, part /= 10) decimals[place - 1] = static_cast<char>('0' + part % 10);
    if (whole > 0)
      integerDigits = static_cast<int>(std::to_chars(integer, integer + sizeof integer, whole).ptr - integer);
  }
};

// The picture's field, where the value fits it: fill, sign, the integer
// digits (grouped when the picture asks), then the point and the decimals.
// Returns the end, or nothing.
char* fittedField(char* out, const Picture& picture, const FieldDigits& digits) {
  const int count = digits.integerDigits;
  const int commas = picture.commas && count > 0 ? (count - 1) / 3 : 0;
  const int need = count + commas + (digits.negative ? 1 : 0);
  if (need > picture.positions) return nullptr;
  int fill = picture.positions - need;
  const bool leadingZero = count == 0 && fill > 0;
  if (leadingZero) --fill;
  out = std::fill_n(out, fill, ' ');
  if (digits.negative) *out++ = '-';
  if (leadingZero) *out++ = '0';
  int group = commas > 0 ? (count - 1) % 3 + 1 : count;
  for (int i = 0; i < count; ++i) {
    if (group-- == 0) {
      *out++ = ',';
      group = 2;
    }
    *out++ = digits.integer[i];
  }
  if (picture.point) {
    *out++ = '.';
    out = std::copy_n(digits.decimals, digits.places, out);
  }
  return out;
}

// The same rounding as CSV writes it: sign, integer digits ("0" below 1), and
// the point and decimals when the picture has them.
char* plainField(char* out, bool point, const FieldDigits& digits) {
  if (digits.negative) *out++ = '-';
  if (digits.integerDigits == 0) *out++ = '0';
  out = std::copy_n(digits.integer, digits.integerDigits, out);
  if (point) {
    *out++ = '.';
    out = std::copy_n(digits.decimals, digits.places, out);
  }
  return out;
}

// What a picture's text says, read once for the few pictures in use: each
// value asks for the same few again and again.
struct ReadPicture {
  Picture picture;
  bool plainPoint = false;  // the plain digits' point and decimals, from the
  int plainDecimals = 0;    // first point in the text
  bool shortWay = false;    // its field and plain digits can be written from units
};

ReadPicture readPicture(std::string_view text) {
  ReadPicture read{parsePicture(text)};
  const auto point = text.find('.');
  if (point != std::string_view::npos) {
    read.plainPoint = true;
    while (point + 1 + static_cast<std::size_t>(read.plainDecimals) < text.size() &&
           text[point + 1 + static_cast<std::size_t>(read.plainDecimals)] == '#')
      ++read.plainDecimals;
  }
  const Picture& p = read.picture;
  read.shortWay = p.hasField && p.positions <= 40 && p.point == read.plainPoint && p.decimals == read.plainDecimals &&
                  p.decimals <= shortDecimals && text.size() <= 40;
  return read;
}

ReadPicture pictureOf(std::string_view text) {
  struct Kept {
    char text[40];
    std::size_t size = 0;
    ReadPicture read;
  };
  thread_local Kept kept[4];
  thread_local unsigned next = 0;
  if (text.size() > sizeof kept[0].text) return readPicture(text);
  for (Kept& k : kept) {
    if (k.size == text.size() && k.size > 0 && std::equal(text.begin(), text.end(), k.text)) {
      ReadPicture read = k.read;
      // The literals are views of the text given.
      read.picture.before = text.substr(0, read.picture.before.size());
      read.picture.after = text.substr(text.size() - read.picture.after.size());
      return read;
    }
  }
  Kept& k = kept[next++ % 4];
  k.size = text.size();
  std::copy(text.begin(), text.end(), k.text);
  k.read = readPicture(text);
  return k.read;
}

// log2 of a base, kept for the next power of the same base: a calculation
// raises one base to power after power.
long double log2Of(long double base) {
  thread_local long double lastBase = -1;
  thread_local long double lastLog = 0;
  if (base != lastBase) {
    lastLog = std::log2(base);
    lastBase = base;
  }
  return lastLog;
}

// |b| ^ x for b > 0, as 2 ^ (x * log2 b) in extended precision.
long double positivePower(long double base, long double exponent) {
  const long double power = exponent * log2Of(base);
  if (std::isnan(power)) raiseCalculationError();
  if (std::fabs(power) >= 16384) {
    if (power > 0) raiseCalculationError();
    return 0;
  }
  return std::exp2(power);
}

}  // namespace

std::string numberText(Real value) {
  // A whole number of up to 7 digits is its digits, exactly.
  const float v = value.value();
  if (v > -1e7F && v < 1e7F && v == static_cast<float>(static_cast<int>(v))) {
    char text[16];
    text[0] = v < 0 ? '-' : ' ';
    const int magnitude = static_cast<int>(v < 0 ? -v : v);
    return {text, std::to_chars(text + 1, text + sizeof text, magnitude).ptr};
  }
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
  const ReadPicture read = pictureOf(pictureText);
  const Picture& picture = read.picture;
  const bool negative = value.value() < 0;
  if (read.shortWay) {
    if (const auto units = unitsAt(value.value(), picture.decimals)) {
      char text[96];
      char* end = std::copy(picture.before.begin(), picture.before.end(), text);
      if ((end = fittedField(end, picture, FieldDigits(negative, *units, picture.decimals))) != nullptr) {
        end = std::copy(picture.after.begin(), picture.after.end(), end);
        return {text, end};
      }
    }
  }
  std::string text(picture.before);
  if (picture.hasField) text += formatField(picture, negative, exactDigits(value));
  text += picture.after;
  return text;
}

PicturedText formatUsingAndPlain(std::string_view pictureText, Real value) {
  const ReadPicture read = pictureOf(pictureText);
  const Picture& picture = read.picture;
  const bool negative = value.value() < 0;
  if (read.shortWay) {
    if (const auto units = unitsAt(value.value(), picture.decimals)) {
      const FieldDigits digits(negative, *units, picture.decimals);
      char text[96];
      char* end = std::copy(picture.before.begin(), picture.before.end(), text);
      if ((end = fittedField(end, picture, digits)) != nullptr) {
        end = std::copy(picture.after.begin(), picture.after.end(), end);
        char plain[32];
        return {{text, end}, {plain, plainField(plain, picture.point, digits)}};
      }
    }
  }
  const Digits exact = exactDigits(value);
  PicturedText texts;
  texts.shown = picture.before;
  if (picture.hasField) texts.shown += formatField(picture, negative, exact);
  texts.shown += picture.after;
  // Forty positions hold every binary32 value's integer digits and its sign.
  Picture plain;
  plain.hasField = true;
  plain.positions = 40;
  plain.point = read.plainPoint;
  plain.decimals = read.plainDecimals;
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

Real powReal(Extended base, Extended exponent) {
  const long double b = base.value();
  if (b > 0) {
    // Rounded to binary32 at once, the power needs no extended 2^x: binary64's
    // is within 2^-51 of it (2^-52 of its own, the argument's fraction, exact
    // in the extended format, rounded to binary64 within 2^-54, and the
    // extended 2^x within 2^-60), which decides the rounding unless it lies
    // within 2^-48 of a binary32 halfway point: 64 of binary64's last places,
    // of the 2^29 between two such points.
    const long double power = exponent.value() * log2Of(b);
    if (std::fabs(power) < 100) {
      const int whole = static_cast<int>(power);
      // 2^whole exactly, from its bits: it lies well within binary64's range.
      const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(1023 + whole) << 52);
      const double near = std::exp2(static_cast<double>(power - whole)) * scale;
      const std::uint64_t below = std::bit_cast<std::uint64_t>(near) & ((std::uint64_t{1} << 29) - 1);
      const std::uint64_t halfway = std::uint64_t{1} << 28;
      if (below + 64 < halfway || below > halfway + 64) return Real::fromFloat(static_cast<float>(near));
    }
  }
  return Real(powUnrounded(base, exponent));
}

}  // namespace pvns
