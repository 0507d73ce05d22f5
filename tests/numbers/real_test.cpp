#include "numbers/real.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace pvns::real_test {
namespace {

TEST(Real, ConstantsAreTheNearestBinary32Values) {
  EXPECT_EQ((0.01_r).value(), 0.00999999977648258209228515625f);
  EXPECT_EQ((2.71828_r).value(), 2.71828f);
  EXPECT_EQ((99_r).value(), 99.0f);
  EXPECT_EQ(Real(16777217).value(), 16777216.0f);  // ties to even like any store
}

TEST(Real, EvaluatesAChainInExtendedPrecisionAndRoundsItOnce) {
  const Real big = 0x1p60_r;
  const Real one = 1;

  // 2^60 + 1 needs 61 bits: a double loses the 1, the 64-bit significand keeps it.
  const Real once = big + one - big;
  EXPECT_EQ(once.value(), 1.0f);

  // Stored after each step, the 1 is lost at the first store.
  const Real sum = big + one;
  const Real stepwise = sum - big;
  EXPECT_EQ(stepwise.value(), 0.0f);
}

TEST(Real, StoresTheNearestValueTiesToEven) {
  const Real one = 1;
  const Real half = Real::fromFloat(0x1p-24f);  // half a unit in the last place of 1
  EXPECT_EQ(Real(one + half).value(), 1.0f);
  EXPECT_EQ(Real(one + half + half * half).value(), 1.00000012f);  // just past the tie
  const Real oneUp = Real::fromFloat(1.00000012f);
  EXPECT_EQ(Real(oneUp + half).value(), 1.00000024f);  // ties to the even neighbour above
}

TEST(Real, AChainMayPassBeyondTheRealRangeIfItsResultComesBack) {
  const Real big = 3e38_r;
  const Real r = big * 10 / 100;
  EXPECT_EQ(r.value(), 3e37f);
  EXPECT_THROW(Real(big * 10), CalculationError);
}

TEST(Real, RaisesOnOverflowNonFiniteAndZeroDivisors) {
  const Real largest = 3.4028235e38_r;
  const Real zero = 0;
  // Halfway from the largest binary32 to 2^128 rounds to infinity; just below stays.
  EXPECT_EQ(Real(Extended(0x1p128L - 0x1p103L - 0x1p80L)).value(), largest.value());
  EXPECT_THROW(Real(Extended(0x1p128L - 0x1p103L)), CalculationError);
  EXPECT_THROW(Real(-largest * 2), CalculationError);
  EXPECT_THROW(Real(Extended(std::numeric_limits<long double>::infinity())), CalculationError);
  EXPECT_THROW(Real(Extended(std::numeric_limits<long double>::quiet_NaN())), CalculationError);
  EXPECT_THROW(Real(Extended(1) / zero), CalculationError);
  EXPECT_THROW(Real(Extended(0) / zero), CalculationError);
  EXPECT_THROW(Real(Extended(1) / Real(-0.0L)), CalculationError);

  Real r = 1;
  EXPECT_THROW(r /= zero, CalculationError);
  EXPECT_EQ(r.value(), 1.0f);
  EXPECT_THROW(r *= largest * 2, CalculationError);
}

TEST(Real, UnderflowIsSilent) {
  const Real tiny = 1e-30_r;
  EXPECT_EQ(Real(tiny * tiny).value(), 0.0f);
  EXPECT_EQ(Real(tiny * 1e-15_r).value(), 1e-45f);  // a denormal
}

TEST(Real, CompoundAssignmentRoundsOnce) {
  // r + (1 - 2^60) is one chain; storing 1 - 2^60 first would give 0.
  Real r = 0x1p60_r;
  r += Real(1) - 0x1p60_r;
  EXPECT_EQ(r.value(), 1.0f);
  Real k = 1;
  for (Real i = 1; i <= 5; i = i + 1) k *= i;
  EXPECT_EQ(k.value(), 120.0f);
}

struct RoundCase {
  Extended value;
  int expected;
};

TEST(RoundToInt, RoundsToNearestWithTiesToEven) {
  const std::vector<RoundCase> cases = {
      {0.5_r, 0},
      {1.5_r, 2},
      {2.5_r, 2},
      {3.5_r, 4},
      {-2.5_r, -2},
      {-0.5_r, 0},
      {-1.5_r, -2},
      {2.4999998_r, 2},
      {0, 0},
      {32767, 32767},
      {32767.4_r, 32767},
      {-32768, -32768},
      {-32768.5_r, -32768},    // ties to the even -32768, which is in range
      {Extended(1_r) / 2, 0},  // an unrounded intermediate
      {Extended(5_r) / 2, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(roundToInt(c.value), c.expected) << "value " << c.value.value();
}

TEST(RoundToInt, RaisesOutsideTheSixteenBitRange) {
  const std::vector<Extended> values = {
      32767.5_r,  // ties to 32768
      32768,     -32768.51_r, -32769, 1e30_r, Extended(0x1p128L),
  };
  for (const auto value : values) EXPECT_THROW(roundToInt(value), CalculationError) << "value " << value.value();
}

}  // namespace
}  // namespace pvns::real_test
