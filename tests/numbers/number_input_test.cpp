#include "numbers/number_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace pvns::number_input_test {
namespace {

struct ParseCase {
  std::string_view text;
  float expected;
};

TEST(ParseNumber, ReadsTheNumberTheTextBeginsWith) {
  const std::vector<ParseCase> cases = {
      {"1.", 1.0f},
      {"01", 1.0f},
      {" 1", 1.0f},
      {"-.5", -0.5f},
      {"+5", 5.0f},
      {"5-", 5.0f},
      {"1e2", 100.0f},
      {"", 0.0f},
      {"0.000123", 0.000123f},
      {"1000000", 1000000.0f},
      // Blanks, tabs and line breaks are skipped wherever they stand.
      {" 1 2.5", 12.5f},
      {"\t1\n2\r.5 ", 12.5f},
      {"- 3", -3.0f},
      {"1 e 2", 100.0f},
      // Exponents: E or D in either case, an optional sign, digits.
      {"2.5E3", 2500.0f},
      {"2.5e3", 2500.0f},
      {"2.5D3", 2500.0f},
      {"2.5d3", 2500.0f},
      {"1E+2", 100.0f},
      {"1E-2", 0.01f},
      {"1e", 1.0f},  // an exponent letter without digits adds nothing
      {"1e+", 1.0f},
      {"1ex", 1.0f},
      {"1e-99999999999", 0.0f},  // underflow is silent
      {"1e-45", 1e-45f},
      // Reading stops at the first character that fits nothing.
      {"12,500", 12.0f},
      {"1.2.3", 1.2f},
      {"abc", 0.0f},
      {".", 0.0f},
      {"-", 0.0f},
      {"--5", 0.0f},
      {"$5", 0.0f},
      {"5%", 5.0f},
      {"1\x82"
       "5",
       1.0f},  // a CP437 letter is as foreign as any other
      {"\x82", 0.0f},
      {"3.4028235e38", 3.4028235e38f},  // the largest Real
      // Integers after an ampersand: &H hexadecimal, &O or &digit octal.
      {"&H1F", 31.0f},
      {"&h1f", 31.0f},
      {"&HFFFFFF", 16777215.0f},
      {"&O17", 15.0f},
      {"&o17", 15.0f},
      {"&17", 15.0f},
      {"&18", 1.0f},
      {"&H1F.5", 31.0f},
      {" &H 1F", 31.0f},
      {"&H", 0.0f},
      {"&", 0.0f},
      {"&X1", 0.0f},
      {"&HG", 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text).value(), c.expected) << "text [" << c.text << "]";
}

// 1 + 2^-24 lies halfway between the binary32 values 1 and 1 + 2^-23; a
// double's rounding decides which side a text just beside it falls on.
TEST(ParseNumber, FormsTheValueInDoubleFromNineteenDigitsThenRoundsToReal) {
  // Just above the halfway point, but not by a double's precision: the double
  // is the halfway point itself, which binary32 ties to the even 1.
  EXPECT_EQ(parseNumber("1.000000059604644776").value(), 1.0f);
  EXPECT_EQ(parseNumber("1.00000006").value(), 1.00000012f);
  // 1 + 2^-24 + 2^-53 is halfway between two doubles. Its first 19 digits lie
  // below it and the 20th would lift the text above it: only 19 count.
  EXPECT_EQ(parseNumber("1.000000059604644886").value(), 1.0f);
  EXPECT_EQ(parseNumber("1.0000000596046448865").value(), 1.0f);
  EXPECT_EQ(parseNumber("1.000000059604644887").value(), 1.00000012f);
  // Digits past the 19th still scale the value before the point.
  EXPECT_EQ(parseNumber("12345678901234567890123").value(), 1.2345679e22f);
}

TEST(ParseNumber, RaisesForAMagnitudeBeyondTheRealRange) {
  const std::vector<std::string> texts = {
      "3.40282357e38",
      "-3.40282357e38",
      "1e39",
      "-1D39",
      "1e400",
      "1e99999999999",
      std::string(40, '9'),
      "&H" + std::string(33, 'F'),
      "&" + std::string(45, '7'),
  };
  for (const auto& text : texts) EXPECT_THROW(parseNumber(text), CalculationError) << "text [" << text << "]";
}

// The command line takes a value only when parseNumber reads every character
// of it: what the screen would drop or skip in silence is refused.
TEST(ReadsWhole, OnlyWhenNothingTypedIsLeftOutOrSkipped) {
  struct Case {
    std::string_view text;
    bool whole;
  };
  const std::vector<Case> cases = {
      {"", true},  // an empty field, read as 0 as Enter reads it
      {"1", true},
      {"-.5", true},
      {"5.", true},
      {"+1.5e-3", true},
      {"2.5D3", true},
      {"1E+2", true},
      {"0", true},
      {"&H1F", true},
      {"&17", true},
      {"3.40282357e38", true},  // beyond the range, refused by the calculation's reading
      // Blanks, which parseNumber skips: "1 2" would be 12, " 1" 1.
      {"1 2", false},
      {" 1", false},
      {"1 ", false},
      {"1\t", false},
      {"- 3", false},
      {"1 e 2", false},
      // An exponent's letter, or letter and sign, without digits.
      {"1e", false},
      {"1E", false},
      {"1e+", false},
      {"2.5e", false},
      {"2.5E-", false},
      {"3d", false},
      {"e5", false},
      // An ampersand without digits; a sign or point alone reads whole, as 0.
      {"&", false},
      {"&H", false},
      {".", true},
      {"-", true},
      {"+.", true},
      {"abc", false},
      // Read only in part.
      {"12,500", false},
      {"1.", true},
      {"1.2.3", false},
      {"5%", false},
      {"5-", false},
      {"1ex", false},
      {"&18", false},
      {"&H1F.5", false},
  };
  for (const auto& c : cases) EXPECT_EQ(readsWhole(c.text), c.whole) << "text [" << c.text << "]";
}

// Whatever is typed, the result is a finite Real or CalculationError.
TEST(ParseNumber, NeverFailsOtherwiseOnAnyText) {
  static constexpr std::string_view pieces[] = {"0", "1", "9", "7", ".", "-", "+",  "e",     "E",   "d",    "D",
                                                "&", "H", "h", "O", "F", " ", "\t", "99999", "e38", "e-45", "\xff"};
  std::mt19937 random(20240305);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 30);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    try {
      const float value = parseNumber(text).value();
      EXPECT_TRUE(std::isfinite(value)) << "text [" << text << "]";
    } catch (const CalculationError&) {
    }
  }
}

}  // namespace
}  // namespace pvns::number_input_test
