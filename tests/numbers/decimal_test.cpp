#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pvns::decimal_test {
namespace {

TEST(Decimal, KeepsTheDigitsAsTyped) {
  const struct {
    const char* text;
    bool negative;
    const char* digits;
    int exponent;
    const char* shown;
  } cases[] = {
      {"2.927", false, "2927", -3, "2.927"},
      {"795.14999999999998", false, "79514999999999998", -14, "795.14999999999998"},
      {"-110", true, "11", 1, "-110"},
      {"+110", false, "11", 1, "110"},
      {"007.50", false, "75", -1, "7.5"},
      {".5", false, "5", -1, "0.5"},
      {"5.", false, "5", 0, "5"},
      {"1E+3", false, "1", 3, "1000"},
      {"12.5e-2", false, "125", -3, "0.125"},
      {"0.000001", false, "1", -6, "0.000001"},
      {"1e-300", false, "1", -300, "1e-300"},
      {"-0", false, "", 0, "0"},
      {"0e999999", false, "", 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = Decimal::read(c.text);
    ASSERT_TRUE(read.number);
    EXPECT_EQ(read.number->negative(), c.negative);
    EXPECT_EQ(read.number->digits(), c.digits);
    EXPECT_EQ(read.number->exponent(), c.exponent);
    EXPECT_EQ(read.number->text(), c.shown);
    EXPECT_EQ(read.number->value(), std::stod(c.text));
  }
}

TEST(Decimal, RefusesWhatIsNoNumberAndSaysWhy) {
  const struct {
    const char* text;
    Decimal::Fault fault;
  } cases[] = {
      {"+-110", Decimal::Fault::notANumber},
      {"--1", Decimal::Fault::notANumber},
      {"1..2", Decimal::Fault::notANumber},
      {"1.2.3", Decimal::Fault::notANumber},
      {"", Decimal::Fault::notANumber},
      {".", Decimal::Fault::notANumber},
      {"-", Decimal::Fault::notANumber},
      {"1e", Decimal::Fault::notANumber},
      {"e5", Decimal::Fault::notANumber},
      {"1e+", Decimal::Fault::notANumber},
      {" 1", Decimal::Fault::notANumber},
      {"1 ", Decimal::Fault::notANumber},
      {"inf", Decimal::Fault::notANumber},
      {"nan", Decimal::Fault::notANumber},
      {"0x10", Decimal::Fault::notANumber},
      {"1,000", Decimal::Fault::notANumber},
      {"1e309", Decimal::Fault::tooLarge},
      {"-1.8e308", Decimal::Fault::tooLarge},
      {"1e99999999999", Decimal::Fault::tooLarge},
      {"1e-400", Decimal::Fault::tooSmall},
      {"-2e-308", Decimal::Fault::tooSmall},
      {"4.9e-324", Decimal::Fault::tooSmall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = Decimal::read(c.text);
    EXPECT_FALSE(read.number);
    EXPECT_EQ(read.fault, c.fault);
  }
  // The ends of binary64's normal range are numbers.
  EXPECT_TRUE(Decimal::read("1.7976931348623157e308").number);
  EXPECT_TRUE(Decimal::read("2.2250738585072014e-308").number);
}

TEST(Decimal, FromADoubleIsItsShortestDecimal) {
  EXPECT_EQ(Decimal(0.1).text(), "0.1");
  EXPECT_EQ(Decimal(2.927).text(), "2.927");
  EXPECT_EQ(Decimal(-1200.0).text(), "-1200");
  // 17 digits typed and their double's shortest decimal differ.
  EXPECT_EQ(Decimal(795.14999999999998).text(), "795.15");
  EXPECT_EQ(Decimal(0.0).text(), "0");
  EXPECT_TRUE(Decimal(0.0).isZero());
  EXPECT_EQ(Decimal(1e-310).value(), 1e-310);
}

// The binary64 alone, read without the digits, is read's to the bit, and its
// faults are read's.
void expectReadsAsDecimal(const std::string& text) {
  SCOPED_TRACE(text);
  const Decimal::Reading read = Decimal::read(text);
  const Decimal::ValueReading value = Decimal::readValue(text);
  ASSERT_EQ(value.number, read.number.has_value());
  EXPECT_EQ(Decimal::hasNumberForm(text), read.number || read.fault != Decimal::Fault::notANumber);
  if (read.number) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value.value), std::bit_cast<std::uint64_t>(read.number->value()));
  } else {
    EXPECT_EQ(value.fault, read.fault);
  }
}

TEST(Decimal, ItsValueAloneIsReadAsWithItsDigits) {
  const char* const texts[] = {
      "0", "-0", "+0", "-0.000", "0e999999", "0e-99999999", "000", ".0", "0.", "+.5", "-.5", "5.", "1.", "007.50",
      "2.927", "-110", "+110", "1E+3", "12.5e-2", "1e-300",
      // ties to even between binary64 neighbours
      "9007199254740993", "9007199254740995", "0.1000000000000000055511151231257827021181583404541015625",
      "2.5000000000000004440892098500626", "795.14999999999998",
      // the ends of the range and past them
      "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "-1.8e308", "1e308", "1e309",
      "0.0001e312", "10000e305", "2.2250738585072014e-308", "2.2250738585072011e-308", "2e-308", "4.9e-324", "1e-320",
      "1e-400", "0.001e-306", "100e-310", "1e99999999999", "1e-99999999999", "1e100000", "1e99999", "1e-100000",
      // what is no number
      "", ".", "-", "+", "e5", "1e", "1e+", "1e-", "+-110", "--1", "1..2", "1.2.3", " 1", "1 ", "inf", "nan", "0x10",
      "1,000", "1_000", "1e5x", "1e5.5", "1d5", "\xef\xbc\x91"};
  for (const char* text : texts) expectReadsAsDecimal(text);
  // Long runs of digits either side of the point.
  expectReadsAsDecimal(std::string(400, '9'));
  expectReadsAsDecimal(std::string(400, '9') + "e-400");
  expectReadsAsDecimal("0." + std::string(320, '0') + "1e330");
  expectReadsAsDecimal("1" + std::string(308, '0'));
  expectReadsAsDecimal("1" + std::string(309, '0'));
}

TEST(Decimal, ItsValueAloneIsReadAsWithItsDigitsForMadeUpTexts) {
  // Texts of the characters a number is written with, in any order: most
  // are no number, the others of every magnitude.
  std::mt19937 random(20270103);
  const std::string alphabet = "0123456789000.e-+E";
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    const auto length = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    expectReadsAsDecimal(text);
  }
  // Numbers of up to 20 digits, the point anywhere and an exponent or none:
  // their significands on both sides of 2^53 and their powers of ten on both
  // sides of those binary64 holds exactly.
  for (int k = 0; k < 20000; ++k) {
    std::string text = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? "" : "-";
    const auto digits = std::uniform_int_distribution<int>(1, 20)(random);
    const auto point = std::uniform_int_distribution<int>(0, digits + 1)(random);
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + std::uniform_int_distribution<int>(i == 0 ? 1 : 0, 9)(random));
    }
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0)
      text += "e" + std::to_string(std::uniform_int_distribution<int>(-30, 30)(random));
    expectReadsAsDecimal(text);
  }
  // Plain digits past what 64 bits hold, which a significand must not wrap.
  for (const char* text : {"18446744073709551617", "36893488147419103232.5", "99999999999999999999",
                           "0000000000000000000001", "1000000000000000000000", "-0000000000000000000.5"})
    expectReadsAsDecimal(text);
  for (const char* text : {"9007199254740992", "9007199254740993", "9007199254740994", "9007199254740995e22",
                           "9007199254740993e-22", "1e22", "1e23", "1e-22", "1e-23", "4503599627370497.5"})
    expectReadsAsDecimal(text);
}

// Short digits live inside the number, long ones apart from it: copies and
// moves either way keep every digit, and free nothing twice.
TEST(Decimal, CopiesAndMovesKeepTheirDigits) {
  const char* texts[] = {"0", "-7.5", "1234567890123456", "12345678901234567",
                         "-3.14159265358979323846264338327950288"};
  for (const char* from : texts) {
    for (const char* over : texts) {
      SCOPED_TRACE(std::string(from) + " over " + over);
      const Decimal original = *Decimal::read(from).number;
      Decimal copied = *Decimal::read(over).number;
      copied = original;
      EXPECT_EQ(copied, original);
      EXPECT_EQ(copied.text(), original.text());
      Decimal moved = *Decimal::read(over).number;
      moved = Decimal(copied);
      EXPECT_EQ(moved, original);
      const Decimal& same = moved;
      moved = same;
      EXPECT_EQ(moved.digits(), original.digits());
      const Decimal built(std::move(moved));
      EXPECT_EQ(built.text(), original.text());
      EXPECT_EQ(built.value(), original.value());
    }
  }
}

}  // namespace
}  // namespace pvns::decimal_test
