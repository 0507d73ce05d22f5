#include "numbers/number_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/number_input.h"
#include "numbers/real.h"

namespace pvns::number_text_test {
namespace {

struct PictureCase {
  std::string_view picture;
  Real value;
  std::string_view expected;
};

// The program's six pictures with the values its screens print, each value the
// binary32 nearest to the decimal written.
TEST(FormatUsing, ShowsEveryValueAsThePictureLaysItOut) {
  const std::vector<PictureCase> cases = {
      // A value in each of four pictures.
      {" ###.###%", 12.5_r, "  12.500%"},
      {" #,###,###.###", 12.5_r, "        12.500"},
      {"#,###,###.##", 12.5_r, "       12.50"},
      {"#######", 12.5_r, "     13"},
      {" ###.###%", 0.5_r, "   0.500%"},
      {" #,###,###.###", 0.5_r, "         0.500"},
      {"#,###,###.##", 0.5_r, "        0.50"},
      {"#######", 0.5_r, "      1"},
      {" ###.###%", 0_r, "   0.000%"},
      {" #,###,###.###", 0_r, "         0.000"},
      {"#,###,###.##", 0_r, "        0.00"},
      {"#######", 0_r, "      0"},
      {" ###.###%", -3.25_r, "  -3.250%"},
      {" #,###,###.###", -3.25_r, "        -3.250"},
      {"#,###,###.##", -3.25_r, "       -3.25"},
      {"#######", -3.25_r, "     -3"},
      {" ###.###%", -0.0004_r, "  -0.000%"},
      {" #,###,###.###", -0.0004_r, "        -0.000"},
      {"#,###,###.##", -0.0004_r, "       -0.00"},
      {"#######", -0.0004_r, "     -0"},
      {" ###.###%", 1234.5_r, " %1234.500%"},
      {" #,###,###.###", 1234.5_r, "     1,234.500"},
      {"#,###,###.##", 1234.5_r, "    1,234.50"},
      {"#######", 1234.5_r, "   1235"},
      {" ###.###%", 1234567.891_r, " %1234567.875%"},
      {" #,###,###.###", 1234567.891_r, " 1,234,567.875"},
      {"#,###,###.##", 1234567.891_r, "1,234,567.88"},
      {"#######", 1234567.891_r, "1234568"},
      {" ###.###%", -1234567.891_r, " %-12.346E+05%"},
      {" #,###,###.###", -1234567.891_r, " %-1,234,567.875"},
      {"#,###,###.##", -1234567.891_r, "%-1,234,567.88"},
      {"#######", -1234567.891_r, "%-1234568"},
      {" ###.###%", 12345678_r, " % 12.346E+06%"},
      {" #,###,###.###", 12345678_r, " %12,345,678.000"},
      {"#,###,###.##", 12345678_r, "%12,345,678.00"},
      {"#######", 12345678_r, "%12345678"},
      // The other two pictures.
      {" ##.####", 1.23456_r, "  1.2346"},
      {" #,###,###.##", 0.125_r, "         0.13"},
      // Rounding at the shown digit, half away from zero.
      {" ###.###%", 99.9995_r, "  99.999%"},     // just below the tie as binary32
      {" ###.###%", 999.9996_r, " %1000.000%"},  // the carry widens it past the picture
      {" ###.###%", 9.9995_r, "  10.000%"},      // just above the tie: a carry into a new digit
      {"#######", 2.5_r, "      3"},
      {"#######", 3.5_r, "      4"},
      {"#######", -2.5_r, "     -3"},
      {" ###.###%", 0.0005_r, "   0.001%"},  // binary32 is just above 0.0005
      {" ###.###%", 0.00004_r, "   0.000%"},
      // Commas, and the widest value that still fits the money picture.
      {" #,###,###.###", 1000_r, "     1,000.000"},
      {" #,###,###.###", 9999999_r, " 9,999,999.000"},
      {" #,###,###.###", -999999_r, "  -999,999.000"},
      // Far too wide: the leading digits with a power of ten, no commas.
      {" #,###,###.##", 1e20_r, " % 10000000.20E+13"},
      {"#######", -3e38_r, "%-300000E+33"},
      {"#", 123456_r, "% 1E+05"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatUsing(c.picture, c.value), c.expected) << "picture [" << c.picture << "] value " << c.value.value();
}

// Values where a picture's rounding is easy to get wrong, each a binary32
// value as written (but for the two either side of 0.0005): ties at the last shown place (rounded away from zero),
// carries that widen the number past the picture, signs, zeros and both ends of the range, as the picture and its plain
// digits show them.
TEST(FormatUsing, ShowsAwkwardValuesByThePicturesRules) {
  struct Case {
    std::string_view picture;
    float value;
    std::string_view shown;
    std::string_view plain;
  };
  const std::vector<Case> cases = {
      {" #,###,###.###", 1.0625f, "         1.063", "1.063"},
      {" #,###,###.###", -1.0625f, "        -1.063", "-1.063"},
      {"#,###,###.##", 0.125f, "        0.13", "0.13"},
      {"#,###,###.##", -0.125f, "       -0.13", "-0.13"},
      {" ##.####", 0.03125f, "  0.0313", "0.0313"},
      {"#######", 0.5f, "      1", "1"},
      {"#######", -0.5f, "     -1", "-1"},
      {"#######", 1048576.5f, "1048577", "1048577"},
      {"#######", 8388607.5f, "8388608", "8388608"},
      {"#######", -999999.5f, "%-1000000", "-1000000"},  // the carry needs the sign's position too
      {" ###.###%", 999.9375f, " 999.938%", "999.938"},
      {" ###.###%", 999.99951171875f, " %1000.000%", "1000.000"},
      {" ###.###%", -99.99951171875f, " %-100.000%", "-100.000"},
      {" #,###,###.##", 1234567.5f, " 1,234,567.50", "1234567.50"},
      {" #,###,###.##", 8388607.5f, " 8,388,607.50", "8388607.50"},
      {" #,###,###.##", -9999999.0f, " %-9,999,999.00", "-9999999.00"},
      {" #,###,###.###", 0.0f, "         0.000", "0.000"},
      {" #,###,###.###", -0.0f, "         0.000", "0.000"},
      {" #,###,###.###", 0.0004999999f, "         0.000", "0.000"},
      {" #,###,###.###", -0.0004999999f, "        -0.000", "-0.000"},
      {" #,###,###.###", 0.0005000001f, "         0.001", "0.001"},
      {" ###.###%", 1e-45f, "   0.000%", "0.000"},
      {" ###.###%", -1e-45f, "  -0.000%", "-0.000"},
      {" #,###,###.###", 3.4028235e38f, " % 34028234.664E+31", "340282346638528900000000000000000000000.000"},
      {"#######", -3.4028235e38f, "%-340282E+33", "-340282346638528900000000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "picture [" << c.picture << "] value " << c.value);
    const Real value = Real::fromFloat(c.value);
    EXPECT_EQ(formatUsing(c.picture, value), c.shown);
    const PicturedText texts = formatUsingAndPlain(c.picture, value);
    EXPECT_EQ(texts.shown, c.shown);
    EXPECT_EQ(texts.plain, c.plain);
  }
}

// Pictures are read, not looked up: any literals around any field.
TEST(FormatUsing, ReadsAnyPicture) {
  const std::vector<PictureCase> cases = {
      {"Total: ##.## units", 12.5_r, "Total: 12.50 units"},
      {"$#,###,###", 1234567_r, "$1,234,567"},
      {"$###,###", 1234567_r, "$%1,234,567"},
      {"###.", 7_r, "  7."},
      {".##", 0.5_r, ".50"},     // no position free for a "0"
      {".##", -0.5_r, "%-.50"},  // the sign needs a position the picture lacks
      {"#.#", 0.25_r, "0.3"},
      {"no field", 1_r, "no field"},
      {"", 1_r, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatUsing(c.picture, c.value), c.expected) << "picture [" << c.picture << "] value " << c.value.value();
}

// The text a picture shows, and beside it the same rounding as a CSV field
// gives it: no separators, fill or literals, a "0" before a point that has no
// position for one, and every digit of a value too wide for the picture.
TEST(FormatUsing, GivesThePlainDigitsOfTheSameRounding) {
  struct Case {
    std::string_view picture;
    Real value;
    std::string_view plain;
  };
  const std::vector<Case> cases = {
      {" #,###,###.###", 1234567_r, "1234567.000"},
      {" ###.###%", 12.5_r, "12.500"},
      {" ###.###%", 123456_r, "123456.000"},  // "%123456.000%" on the screen
      {"$###,###", 1234567_r, "1234567"},
      {"#,###,###.##", -0.004_r, "-0.00"},
      {".##", 0.5_r, "0.50"},
      {".##", -0.5_r, "-0.50"},
      {"#.#", 0.25_r, "0.3"},
      {"###.", 7_r, "7."},
      // "% 300000E+33" on the screen; sixteen digits of the binary32 value.
      {"#######", 3e38_r, "300000000549775600000000000000000000000"},
      {"no field", 1_r, "1"},
  };
  for (const auto& c : cases) {
    const PicturedText texts = formatUsingAndPlain(c.picture, c.value);
    EXPECT_EQ(texts.shown, formatUsing(c.picture, c.value)) << "picture [" << c.picture << "]";
    EXPECT_EQ(texts.plain, c.plain) << "picture [" << c.picture << "] value " << c.value.value();
  }
}

struct TextCase {
  Real value;
  std::string_view expected;
};

TEST(NumberText, GivesSevenSignificantDigitsPlainOrWithAnExponent) {
  const std::vector<TextCase> cases = {
      {100_r, " 100"},
      {-7_r, "-7"},
      {0_r, " 0"},
      {0.5_r, " .5"},
      {-0.5_r, "-.5"},
      {0.0000001_r, " .0000001"},
      {1234567.875_r, " 1234568"},
      {123.456_r, " 123.456"},
      {Real(1_r / 3), " .3333333"},
      {0.1_r, " .1"},
      {9999999_r, " 9999999"},
      {-9999999_r, "-9999999"},
      {12345678_r, " 1.234568E+07"},
      {-12345678_r, "-1.234568E+07"},
      {10000000_r, " 1E+07"},
      {0.00000001_r, " 1E-08"},
      {0.00000012_r, " 1.2E-07"},
      {0.099999994_r, " 9.999999E-02"},  // seven digits after the point are too many
      {0.01_r, " .01"},                  // 0.0099999998 rounds up through its nines
      {2.5_r, " 2.5"},
      {3.4028235e38_r, " 3.402823E+38"},
      {Real::fromFloat(1e-45f), " 1.401298E-45"},  // the smallest denormal
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.expected) << "value " << c.value.value();
}

TEST(NumberText, WritesIntegersWithABlankOrMinusSign) {
  EXPECT_EQ(numberText(100), " 100");
  EXPECT_EQ(numberText(-7), "-7");
  EXPECT_EQ(numberText(0), " 0");
  EXPECT_EQ(numberText(-2147483647 - 1), "-2147483648");
}

TEST(NumberText, TreatsNegativeZeroAsZero) {
  const Real negativeZero = Real(-0.0L);
  EXPECT_EQ(numberText(negativeZero), " 0");
  EXPECT_EQ(formatUsing(" ###.###%", negativeZero), "   0.000%");
}

// Finite binary32 values spread over the whole range, both signs.
std::vector<Real> valuesAcrossTheRange() {
  std::vector<Real> values;
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x7ff01u) {
    values.push_back(Real::fromFloat(std::bit_cast<float>(bits)));
    values.push_back(Real::fromFloat(-std::bit_cast<float>(bits)));
  }
  return values;
}

// Every binary32 value's decimals are its exact value's, rounded half away
// from zero: for binary32 the 16-digit form never moves a shown digit. The
// exact scaled value comes from the extended format, which holds it.
TEST(FormatUsing, ShowsTheExactValueRoundedAtItsLastPlace) {
  std::vector<Real> values = valuesAcrossTheRange();
  // Ties at every place the pictures show, and either side of them.
  for (int twos = 1; twos <= 12; ++twos)
    for (long k = -40000; k <= 40000; k += 97)
      for (const float nudge : {0.0f, 1.0f, -1.0f}) {
        const float tie = std::ldexp(static_cast<float>(k), -twos);
        values.push_back(Real::fromFloat(nudge == 0 ? tie : std::nextafter(tie, nudge * INFINITY)));
      }
  const struct {
    std::string_view picture;
    int decimals;
  } pictures[] = {{" ###.###%", 3}, {" #,###,###.###", 3}, {"#,###,###.##", 2}, {" ##.####", 4}, {"#######", 0}};
  for (const Real value : values) {
    const long double magnitude = std::fabs(static_cast<long double>(value.value()));
    if (!(magnitude < 1e9L)) continue;
    for (const auto& p : pictures) {
      const long double units = std::floor(magnitude * std::pow(10.0L, p.decimals) + 0.5L);
      char expected[64];
      std::snprintf(expected, sizeof expected, "%s%.*Lf", value.value() < 0 ? "-" : "", p.decimals,
                    units / std::pow(10.0L, p.decimals));
      EXPECT_EQ(formatUsingAndPlain(p.picture, value).plain, expected)
          << "picture [" << p.picture << "] value " << value.value();
    }
  }
}

TEST(NumberText, ReadsBackAsTheSameValueToSevenDigits) {
  for (const Real value : valuesAcrossTheRange()) {
    const std::string text = numberText(value);
    const float back = parseNumber(text).value();
    const float v = value.value();
    EXPECT_LE(std::fabs(back - v), std::fabs(v) * 6e-7f) << "value " << v << " text [" << text << "]";
    EXPECT_EQ(text[0], v < 0 ? '-' : ' ') << text;
  }
}

TEST(FormatUsing, FillsThePictureExactlyOrMarksTheOverflow) {
  const std::vector<std::string_view> pictures = {" ###.###%",    " #,###,###.###", " #,###,###.##",
                                                  "#,###,###.##", " ##.####",       "#######"};
  for (const Real value : valuesAcrossTheRange())
    for (const auto picture : pictures) {
      const std::string text = formatUsing(picture, value);
      const bool marked = text[picture[0] == ' ' ? 1 : 0] == '%';
      if (marked) {
        EXPECT_GT(text.size(), picture.size()) << "[" << picture << "] " << value.value();
        EXPECT_GE(std::fabs(value.value()), 9.99995f) << "[" << picture << "] " << value.value();
      } else {
        EXPECT_EQ(text.size(), picture.size()) << "[" << picture << "] " << value.value();
      }
    }
  // Where the money picture shows a value, it is the value to the shown decimal.
  for (const Real value : valuesAcrossTheRange()) {
    const float v = value.value();
    if (!(std::fabs(v) < 1e6f)) continue;
    std::string text = formatUsing(" #,###,###.###", value);
    std::erase(text, ',');
    const float shown = parseNumber(text).value();
    EXPECT_LE(std::fabs(shown - v), 0.0005f + std::fabs(v) * 1e-7f) << "value " << v << " [" << text << "]";
  }
}

// A locale whose numbers differ from C's, compiled with localedef into a
// folder of the test's own, so that the test needs no locale installed.
class OwnLocale {
 public:
  OwnLocale(std::string_view decimalPoint, std::string_view thousandsSeparator) {
    char pattern[] = "/tmp/pvns-locale-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    std::ofstream(folder_ + "/numbers.src") << "LC_NUMERIC\n"
                                            << "decimal_point \"" << decimalPoint << "\"\n"
                                            << "thousands_sep \"" << thousandsSeparator << "\"\n"
                                            << "grouping 3\n"
                                            << "END LC_NUMERIC\n";
    // -c: the other categories are left undefined, which localedef warns of.
    const std::string make =
        "localedef -c -i '" + folder_ + "/numbers.src' -f UTF-8 '" + folder_ + "/xx_XX.UTF-8' >/dev/null 2>&1";
    static_cast<void>(std::system(make.c_str()));
  }
  ~OwnLocale() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  OwnLocale(const OwnLocale&) = delete;
  OwnLocale& operator=(const OwnLocale&) = delete;

  bool made() const { return !folder_.empty() && std::filesystem::exists(folder_ + "/xx_XX.UTF-8/LC_NUMERIC"); }

  // Sets LC_NUMERIC to it, as a terminal library might; false if that fails.
  bool use() {
    ::setenv("LOCPATH", folder_.c_str(), 1);
    const bool set = std::setlocale(LC_NUMERIC, "xx_XX.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    return set && std::localeconv()->decimal_point != std::string_view(".");
  }

 private:
  std::string folder_;
};

// The terminal may switch the process to the user's locale; numbers keep
// their point: a comma (de_DE), or a two-byte one (U+066B in ps_AF, fa_IR).
TEST(NumberText, IgnoresTheLocalesDecimalPoint) {
  for (const auto& [point, separator] : {std::pair{"<U002C>", "<U002E>"}, std::pair{"<U066B>", "<U066C>"}}) {
    OwnLocale locale(point, separator);
    ASSERT_TRUE(locale.made()) << "localedef could not make a locale with the point " << point;
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(locale.use()) << point;
    const std::string percent = formatUsing(" ###.###%", 12.5_r);
    const std::string plain = numberText(0.5_r);
    const float parsed = parseNumber("2.5").value();
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(percent, "  12.500%") << point;
    EXPECT_EQ(plain, " .5") << point;
    EXPECT_EQ(parsed, 2.5f) << point;
  }
}

struct PowerCase {
  Extended base;
  Extended exponent;
  float expected;
};

TEST(PowReal, RaisesPositiveZeroAndNegativeBases) {
  const std::vector<PowerCase> cases = {
      {2, 10, 1024.0f},       {1.1_r, 2, 1.21000004f},
      {4, 0.5_r, 2.0f},       {10, -2, 0.00999999978f},
      {2, -149, 1e-45f},  // down to the smallest denormal, silently
      {2, -16383, 0.0f},  // underflows to zero
      {2, -20000, 0.0f},  // a product past -16384 gives zero outright
      {1, 1e30_r, 1.0f},      {0, 0, 1.0f},
      {0, 3, 0.0f},           {0, 0.5_r, 0.0f},
      {-2, 0, 1.0f},          {-2, 3, -8.0f},
      {-2, 2, 4.0f},          {-2, -1, -0.5f},
      {-0.5_r, 1e10_r, 0.0f},  // a large whole exponent is even
  };
  for (const auto& c : cases)
    EXPECT_EQ(powReal(c.base, c.exponent).value(), c.expected) << c.base.value() << " ^ " << c.exponent.value();
}

TEST(PowReal, RaisesCalculationErrorForInvalidPowersAndOverflow) {
  const std::vector<std::pair<Extended, Extended>> cases = {
      {-8, Extended(1_r) / 3},  // no real root of a negative base
      {-2, 0.5_r},
      {0, -1},
      {2, 128},  // beyond the Real range when stored
      {10, 39},
      {2, 16384},  // the product's own limit
      {2, 20000},
      {-2, 129},
      {1.0001_r, 1e30_r},
  };
  for (const auto& [base, exponent] : cases)
    EXPECT_THROW(powReal(base, exponent), CalculationError) << base.value() << " ^ " << exponent.value();
}

TEST(PowReal, RoundsAnUnroundedBaseOnlyOnce) {
  // 1 + 2^-30 has no binary32 form; rounded first it would be 1 and give 1.
  const Extended base = 1 + Extended(Real::fromFloat(0x1p-30f));
  EXPECT_EQ(powReal(base, 1048576).value(), 1.00097704f);
}

// Stored at once, a power is the extended one rounded to binary32, though it
// is found another way: for the bases a loan raises (one plus a rate a
// period) to every payment count, and for bases and exponents of every size.
TEST(PowReal, IsTheExtendedPowerRoundedOnce) {
  const auto same = [](Extended base, Extended exponent) {
    float stored = 0;
    float rounded = 0;
    bool storedRaised = false;
    bool roundedRaised = false;
    try {
      stored = powReal(base, exponent).value();
    } catch (const CalculationError&) {
      storedRaised = true;
    }
    try {
      rounded = Real(powUnrounded(base, exponent)).value();
    } catch (const CalculationError&) {
      roundedRaised = true;
    }
    EXPECT_EQ(storedRaised, roundedRaised) << base.value() << " ^ " << exponent.value();
    if (!storedRaised && !roundedRaised) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(stored), std::bit_cast<std::uint32_t>(rounded))
          << base.value() << " ^ " << exponent.value();
    }
  };
  for (int hundredths = 1; hundredths <= 3000; hundredths += 13)
    for (const int perYear : {1, 12, 365}) {
      const Real rate = Real(Extended(hundredths) / 100) * 0.01_r;
      const Real base = Real(rate / perYear) + 1;
      for (int count = -480; count <= 480; ++count) same(base, count);
    }
  std::uint32_t bits = 12345;
  const auto next = [&bits] { return bits = bits * 1664525u + 1013904223u; };
  for (int k = 0; k < 100000; ++k) {
    const float base = std::bit_cast<float>(next() % 0x7f800000u);
    const float nearOne = std::bit_cast<float>(0x3f400000u + next() % 0x800000u);
    const float exponent = static_cast<float>(static_cast<int>(next() % 2000001u) - 1000000) / 1000;
    same(Real::fromFloat(base), Real::fromFloat(std::bit_cast<float>(next() & 0xbfffffffu)));
    same(Real::fromFloat(nearOne), Real::fromFloat(exponent * 1000));
    same(Real::fromFloat(nearOne), Real::fromFloat(exponent));
  }
}

TEST(PowUnrounded, LeavesThePowerUnroundedForTheRestOfTheChain) {
  // Twelve monthly compounds of 12 %: (0.12 / 12 + 1)^12 - 1.
  const Real rate = 12 * 0.01_r;
  const Extended base = rate / 12 + 1;
  const Real chained = powUnrounded(base, 12) - 1;
  const Real stored = powReal(base, 12);
  const Real stepwise = stored - 1;
  EXPECT_EQ(formatUsing(" ###.###%", Real(chained * 100)), "  12.683%");
  EXPECT_EQ(formatUsing(" ###.###%", Real(stepwise * 100)), "  12.682%");
  EXPECT_THROW(powUnrounded(-8, Extended(1_r) / 3), CalculationError);
  EXPECT_THROW(powUnrounded(2, 16384), CalculationError);
  EXPECT_EQ(powUnrounded(2, 200).value(), 0x1p200L);  // beyond the Real range until stored
}

}  // namespace
}  // namespace pvns::number_text_test
