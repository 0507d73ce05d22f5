#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace pvns::decimal_test
