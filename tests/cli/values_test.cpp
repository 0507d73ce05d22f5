// The texts a result is written in, from its number in one step: the digits
// rounded once, ties away from zero, never "-0", grouped in thousands on the
// screen only. Expected digits are the exact decimal values of the binary64
// numbers, rounded by hand.

#include "catalogue/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/pictures.h"

namespace pvns {
namespace {

using catalogue::Value;

// One value with its two written forms: `text` as the screen shows it, with commas and unit, and
// `plain` as CSV takes it, without either and with dates in ISO order.
struct ValueTextCase {
  const char* name;
  Value value;
  std::string text;
  std::string plain;
};

void PrintTo(const ValueTextCase& c, std::ostream* out) { *out << c.name; }

class ValueTexts : public testing::TestWithParam<ValueTextCase> {};

// Checks each form twice, returned as a new string and appended to a buffer, since the two ways
// must not drift apart.
TEST_P(ValueTexts, AreTheRoundedDigitsAsTheScreenAndCsvShowThem) {
  const ValueTextCase& c = GetParam();
  EXPECT_EQ(c.value.text(), c.text);
  EXPECT_EQ(c.value.plain(), c.plain);
  // Written after what a buffer holds already, the same.
  std::string buffer = "a,";
  // The buffer already holds "a,", so an append that overwrote it, or put the sign or commas at
  // the wrong place counted from its start, would show.
  c.value.appendText(buffer);
  EXPECT_EQ(buffer, "a," + c.text);
  buffer = "a,";
  c.value.appendPlain(buffer);
  EXPECT_EQ(buffer, "a," + c.plain);
}

// Money has two places and percent four, while a count has none when whole and four otherwise.
// Rounding comes before grouping: 999.995 is stored slightly above its tie, carries to 1000.00 and
// only then gains its comma. A sign is dropped when the rounded digits are all zero, as for
// -0.004, but kept for -0.00005 percent, which rounds to -0.0001. `shortest` drops trailing zeros,
// so 0.1 + 0.2 to ten places is "0.3".
const ValueTextCase valueCases[] = {
    // 0.125 is exact: a tie, away from zero; 2.675 lies below its tie.
    ValueTextCase{"TieUp", catalogue::money("k", 0.125), "0.13", "0.13"},
    ValueTextCase{"TieDown", catalogue::money("k", -0.125), "-0.13", "-0.13"},
    ValueTextCase{"BelowItsTie", catalogue::money("k", 2.675), "2.67", "2.67"},
    ValueTextCase{"AboveItsTie", catalogue::money("k", 999.995), "1,000.00", "1000.00"},
    ValueTextCase{"NegativeZero", catalogue::money("k", -0.0), "0.00", "0.00"},
    ValueTextCase{"RoundsToZeroFromBelow", catalogue::money("k", -0.004), "0.00", "0.00"},
    ValueTextCase{"Grouped", catalogue::money("k", 1234567.891), "1,234,567.89", "1234567.89"},
    ValueTextCase{"NegativeGrouped", catalogue::money("k", -1234.5), "-1,234.50", "-1234.50"},
    ValueTextCase{"ThreeDigits", catalogue::money("k", -100), "-100.00", "-100.00"},
    ValueTextCase{"PastTheWholeNumbers", catalogue::money("k", 1e20), "100,000,000,000,000,000,000.00",
                  "100000000000000000000.00"},
    ValueTextCase{"AtTheWholeNumbersEdge", catalogue::money("k", 8.5e15), "8,500,000,000,000,000.00",
                  "8500000000000000.00"},
    ValueTextCase{"Tiny", catalogue::money("k", 1e-300), "0.00", "0.00"},
    // Past the whole numbers of the extended format, ties still go away from
    // zero: 2^47 + 1/8 and 10^12 + 1/32 are exact, 2^-8 is 0.00390625.
    ValueTextCase{"TieBeyondTheWholeNumbers", catalogue::money("k", 140737488355328.125), "140,737,488,355,328.13",
                  "140737488355328.13"},
    ValueTextCase{"NegativeTieBeyondTheWholeNumbers", catalogue::money("k", -140737488355328.125),
                  "-140,737,488,355,328.13", "-140737488355328.13"},
    ValueTextCase{"BelowATieBeyondTheWholeNumbers", catalogue::money("k", 140737488355328.09375),
                  "140,737,488,355,328.09", "140737488355328.09"},
    ValueTextCase{"PercentTieBeyondTheWholeNumbers", catalogue::percent("k", 1000000000000.03125),
                  "1,000,000,000,000.0313 %", "1000000000000.0313"},
    ValueTextCase{"SevenPlacesTie", catalogue::decimals("k", 0.00390625, 7), "0.0039063", "0.0039063"},
    ValueTextCase{"SevenPlacesCarry", catalogue::decimals("k", 9.99999996, 7), "10.0000000", "10.0000000"},
    ValueTextCase{"NegativeTinyAtTenPlaces", catalogue::decimals("k", -1e-50, 10), "0.0000000000", "0.0000000000"},
    ValueTextCase{"NegativeAtTenPlaces", catalogue::decimals("k", -0.00000000005, 10), "-0.0000000001",
                  "-0.0000000001"},
    ValueTextCase{"Percent", catalogue::percent("k", 1234.56789), "1,234.5679 %", "1234.5679"},
    ValueTextCase{"PercentBelowOne", catalogue::percent("k", -0.00005), "-0.0001 %", "-0.0001"},
    ValueTextCase{"WholeCount", catalogue::count("k", 1234567), "1,234,567", "1234567"},
    ValueTextCase{"PartCount", catalogue::count("k", 12.5), "12.5000", "12.5000"},
    ValueTextCase{"SixPlacesBelowTie", catalogue::decimals("k", 5e-7, 6), "0.000000", "0.000000"},
    ValueTextCase{"SixPlacesAboveTie", catalogue::decimals("k", 1.0000005, 6), "1.000001", "1.000001"},
    ValueTextCase{"NoPlaces", catalogue::decimals("k", -2.5, 0), "-3", "-3"},
    ValueTextCase{"TenPlaces", catalogue::decimals("k", 1234.5, 10), "1,234.5000000000", "1234.5000000000"},
    ValueTextCase{"WithUnit", catalogue::decimals("k", 4.25, 6, " %"), "4.250000 %", "4.250000"},
    ValueTextCase{"ShortestTrimmed", catalogue::shortest("k", 0.1 + 0.2, 10), "0.3", "0.3"},
    ValueTextCase{"ShortestWhole", catalogue::shortest("k", 1000, 10), "1,000", "1000"},
    ValueTextCase{"ShortestKeepsSomeZeros", catalogue::shortest("k", 1234.25, 10), "1,234.25", "1234.25"},
    ValueTextCase{"ShortestNegativeZero", catalogue::shortest("k", -0.0, 10), "0", "0"},
    ValueTextCase{"ShortestRoundedToZero", catalogue::shortest("k", -1e-12, 10), "0", "0"},
    ValueTextCase{"Date", catalogue::dateOf("k", 1, 5, 2024), "1/5/2024", "2024-01-05"},
    ValueTextCase{"DateOfAnEarlyYear", catalogue::dateOf("k", 12, 31, 999), "12/31/999", "0999-12-31"},
    ValueTextCase{"Words", catalogue::words("k", "straight line"), "straight line", "straight line"},
    ValueTextCase{"Verdict", catalogue::verdict("k", true, "(Accept Proposal)"), "(Accept Proposal)",
                  "(Accept Proposal)"},
    ValueTextCase{"Pictured", catalogue::pictured("k", 1100_r, moneyPicture), "1,100.000", "1100.000"},
    ValueTextCase{"PicturedBelowOne", catalogue::pictured("k", Real::fromFloat(0.55F), moneyPicture), "0.550", "0.550"},
    ValueTextCase{"ConsoleNumber", catalogue::consoleNumber("k", 359_r), "359", "359"},
};

// Names each test after its case, so a failure reads TieUp rather than an index. The names must
// differ from one another and hold no spaces or hyphens.
struct ValueCaseName {
  std::string operator()(const testing::TestParamInfo<ValueTextCase>& param) const { return param.param.name; }
};

INSTANTIATE_TEST_SUITE_P(Awkward, ValueTexts, testing::ValuesIn(valueCases), ValueCaseName{});

// Cents as the C library's llroundl gives them (ties away from zero), for
// ties, their neighbours and values up to the whole numbers' edge.
TEST(ValueTexts, CentsAreTheLibrarysRoundingOfTheExactHundredfold) {
  std::vector<double> values;
  // Eighths are exact in binary64 at all these sizes. The odd ones are ties in cents, as 0.125 is
  // 12.5 cents; the even ones are whole cents.
  for (double whole : {0.0, 1.0, 2.0, 1023.0, 4503599627.0, 70368744177663.0, 89999999999999.0})
    for (double eighth = 0; eighth < 8; ++eighth) {
      const double tie = whole + eighth / 8;
      // The neighbours on both sides of a tie must round to different cents, which catches a
      // rounding that loses the last bit. With 0 as the tie, the negated entry is -0.0, which must
      // come out without a sign.
      values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie});
    }
  // Steps by a constant factor, so small and large magnitudes are covered alike, each with both
  // signs.
  for (double v = 1e-3; v < 9e13; v *= 1.37) values.insert(values.end(), {v, -v});
  for (const double v : values) {
    // Widened before multiplying: with a 64-bit significand the product is exact, as 53 bits times
    // 25 needs at most 58 and the remaining factor 4 only moves the exponent. In binary64 the
    // product would itself be rounded: 2.675 lies just below its tie, yet times 100 it gives
    // 267.5, and the cents would be 268 instead of 267.
    const long long cents = std::llroundl(static_cast<long double>(v) * 100);
    // Negated as an unsigned number, which is defined for every long long, the most negative
    // included.
    const unsigned long long magnitude = cents < 0 ? -static_cast<unsigned long long>(cents) : cents;
    std::string expected =
        std::to_string(magnitude / 100) + "." + std::to_string(magnitude % 100 / 10) + std::to_string(magnitude % 10);
    // Goes by the rounded cents, not by v, so a negative value that rounds to nothing has no sign.
    if (cents < 0) expected.insert(0, "-");
    // Hexfloat shows the exact bits of v on failure; neighbours of a tie would look the same in
    // the default decimal form.
    EXPECT_EQ(catalogue::money("k", v).plain(), expected) << std::hexfloat << v;
  }
}

TEST(ValueTexts, AreNoneForANumberThatIsNot) {
  // Not a number and both infinities: each is written as an empty string, in both forms, rather
  // than as "nan" or "inf".
  for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    EXPECT_EQ(catalogue::money("k", none).text(), "");
    EXPECT_EQ(catalogue::money("k", none).plain(), "");
  }
}

TEST(ValueTexts, GiveJsonNoNegativeZeroAndADateInIso8601) {
  // Asks for the sign bit because -0.0 == 0.0 is true, so a plain comparison would pass with the
  // sign still there.
  EXPECT_FALSE(std::signbit(std::get<double>(catalogue::money("k", -0.0).datum)));
  // The arguments are month, day, year. The datum holds the padded ISO form, whereas the screen's
  // text for a date has no padding.
  EXPECT_EQ(std::get<std::string>(catalogue::dateOf("k", 2, 9, 2028).datum), "2028-02-09");
}

}  // namespace
}  // namespace pvns
