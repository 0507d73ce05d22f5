// formatUsing over the program's six pictures and any binary32 value: a value
// that fits fills exactly the picture's width; one that does not shows "%"
// right after the literal before the field. Whatever the form, the digits
// shown are the value rounded at the picture's last place.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "numbers/number_text.h"

using namespace pvns;

namespace {

struct Picture {
  std::string_view text;
  std::string_view before;
  std::string_view after;
  int positions;
  bool commas;
  int decimals;  // -1: no point
};

constexpr std::array<Picture, 6> pictures = {{
    {" ###.###%", " ", "%", 3, false, 3},
    {" #,###,###.###", " ", "", 9, true, 3},
    {" #,###,###.##", " ", "", 9, true, 2},
    {"#,###,###.##", "", "", 9, true, 2},
    {" ##.####", " ", "", 2, false, 4},
    {"#######", "", "", 7, false, -1},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Failure {
  const Picture& picture;
  float value;
  const std::string& text;
  [[noreturn]] void operator()(std::string_view what) const {
    char detail[200];
    std::snprintf(detail, sizeof detail,
                  "formatUsing(\"%.*s\", %.9g) gave [%s]: ", static_cast<int>(picture.text.size()), picture.text.data(),
                  static_cast<double>(value), text.c_str());
    fuzz::fail(std::string(detail) + std::string(what));
  }
};

// Integer digits grouped as the picture asks: "1,234,567" or "1234567"; ""
// for none, or a lone "0".
bool wellGrouped(std::string_view digits, bool commas) {
  if (digits.empty() || digits == "0") return true;
  if (digits[0] == '0' || digits[0] == ',') return false;
  if (!commas) {
    for (char c : digits)
      if (!isDigit(c)) return false;
    return true;
  }
  int sinceEnd = 0;
  for (std::size_t i = digits.size(); i-- > 0;) {
    const char c = digits[i];
    if (c == ',') {
      if (sinceEnd % 4 != 3) return false;
    } else if (!isDigit(c) || sinceEnd % 4 == 3) {
      return false;
    }
    ++sinceEnd;
  }
  return true;
}

// Integer positions that the shown integer digits need: digits and commas.
int integerNeed(std::string_view digits) { return digits == "0" ? 0 : static_cast<int>(digits.size()); }

// "[-]digits[.decimals]" with nothing else; reads the value and the parts.
struct PlainNumber {
  bool negative = false;
  std::string integer;  // digits and commas
  long double value = 0;
};

bool readPlain(std::string_view text, const Picture& picture, PlainNumber& out) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') {
    out.negative = true;
    ++at;
  }
  const std::size_t point = picture.decimals < 0 ? text.size() : text.find('.', at);
  if (point == std::string_view::npos) return false;
  out.integer = std::string(text.substr(at, point - at));
  if (!wellGrouped(out.integer, picture.commas)) return false;
  std::string number;
  for (char c : out.integer)
    if (c != ',') number += c;
  if (picture.decimals >= 0) {
    const std::string_view decimals = text.substr(point + 1);
    if (static_cast<int>(decimals.size()) != picture.decimals) return false;
    for (char c : decimals)
      if (!isDigit(c)) return false;
    number += "." + std::string(decimals);
  }
  if (number.empty() || number == ".") return false;
  out.value = std::strtold(number.c_str(), nullptr);
  if (out.negative) out.value = -out.value;
  return true;
}

void check(const Picture& picture, float value) {
  const std::string text = formatUsing(picture.text, Real::fromFloat(value));
  const Failure failure{picture, value, text};
  const long double v = static_cast<long double>(value);
  const bool negative = value < 0;
  const int width = picture.positions + (picture.decimals < 0 ? 0 : 1 + picture.decimals);
  const long double unit = std::pow(10.0L, -std::max(picture.decimals, 0));
  // The 16 digits that formatting starts from are one rounding of their own.
  const long double slack = std::fabs(v) * 1e-15L + unit * 1e-9L;

  if (text.compare(0, picture.before.size(), picture.before) != 0) failure("the literal before the field is missing");
  if (text.size() < picture.before.size() + picture.after.size() ||
      text.compare(text.size() - picture.after.size(), picture.after.size(), picture.after) != 0)
    failure("the literal after the field is missing");
  const std::string_view field =
      std::string_view(text).substr(picture.before.size(), text.size() - picture.before.size() - picture.after.size());
  if (field.empty()) failure("no field");

  if (field[0] != '%') {
    if (static_cast<int>(field.size()) != width) failure("a value that fits is not exactly the picture's width");
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) failure("a blank field");
    PlainNumber shown;
    if (!readPlain(field.substr(first), picture, shown)) failure("the field is no well-formed number");
    if (shown.negative != negative) failure("the sign is wrong");
    if (shown.integer.empty() && first > 0) failure("no \"0\" before the point although a position was free");
    const long double error = std::fabs(shown.value - v);
    if (error > unit / 2 + slack) failure("the digits are not the value rounded at the last place");
    // A tie at the last place goes away from zero.
    const long double scaled = v / unit;
    if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5L) < 1e-12L * std::fabs(scaled) && std::fabs(v) < 1e9L &&
        !(std::fabs(shown.value) > std::fabs(v)))
      failure("a tie was not rounded away from zero");
    return;
  }

  const std::string_view number = field.substr(1);
  if (number.find('E') == std::string_view::npos) {
    PlainNumber shown;
    if (!readPlain(number, picture, shown)) failure("the overflowing field is no well-formed number");
    if (shown.negative != negative) failure("the sign is wrong");
    const int need = integerNeed(shown.integer) + (negative ? 1 : 0);
    if (need <= picture.positions || need > picture.positions + 4)
      failure("the \"%\" form without an exponent is for numbers 1 to 4 positions too wide");
    if (std::fabs(shown.value - v) > unit / 2 + slack)
      failure("the digits are not the value rounded at the last place");
    return;
  }

  // "%" sign, q digits, [. d digits], E, sign, exponent digits.
  const int q = picture.positions - 1 + std::max(picture.decimals, 0) == 0 ? 1 : picture.positions - 1;
  const std::size_t e = number.find('E');
  const std::string_view mantissa = number.substr(0, e);
  const std::string_view exponent = number.substr(e + 1);
  const int mantissaWidth = 1 + q + (picture.decimals < 0 ? 0 : 1 + picture.decimals);
  if (static_cast<int>(mantissa.size()) != mantissaWidth) failure("the exponent form has the wrong number of digits");
  if (mantissa[0] != (negative ? '-' : ' ')) failure("the exponent form's sign is wrong");
  for (int i = 1; i < mantissaWidth; ++i) {
    const char c = mantissa[static_cast<std::size_t>(i)];
    if (!(isDigit(c) || (c == '.' && i == q + 1 && picture.decimals >= 0))) failure("the exponent form is malformed");
  }
  if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) failure("the exponent is malformed");
  for (char c : exponent.substr(1))
    if (!isDigit(c)) failure("the exponent is malformed");
  const int power = std::atoi(std::string(exponent).c_str());
  const long double shown = std::strtold(std::string(mantissa.substr(1)).c_str(), nullptr) * std::pow(10.0L, power);
  const long double lastPlace = std::pow(10.0L, power - std::max(picture.decimals, 0));
  if (std::fabs(std::fabs(shown) - std::fabs(v)) > lastPlace / 2 + std::fabs(v) * 1e-15L)
    failure("the exponent form does not show the value");
  // Only numbers more than 4 positions too wide take it: k = power + q
  // integer digits, plus commas and sign.
  const int k = power + q;
  const int need = k + (picture.commas ? (k - 1) / 3 : 0) + (negative ? 1 : 0);
  if (need <= picture.positions + 4) failure("the exponent form is for numbers more than 4 positions too wide");
}

}  // namespace

// Input: a picture byte, then a value either as the four bytes of a binary32
// (mode byte even) or as a decimal integer and a power of ten (mode byte odd),
// which reaches the ties and carries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const Picture& picture = pictures[data[0] % pictures.size()];
  float value;
  if (data[1] % 2 == 0) {
    std::memcpy(&value, data + 2, sizeof value);
    if (!std::isfinite(value)) return 0;
  } else {
    std::int32_t integer;
    std::memcpy(&integer, data + 2, sizeof integer);
    const int power = static_cast<int>(data[1] >> 1) % 24 - 12;
    value = static_cast<float>(static_cast<long double>(integer) * std::pow(10.0L, power));
  }
  check(picture, value);
  return 0;
}
