/*
 * Checks rounding to cents, the shortest text of a number, and the wording of refusals and solver
 * failures. The pieces meet in the refusal text, whose reason opens with the refused value written
 * as a number.
 */
#include "finance/binary64.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "finance/refusal.h"

namespace pvns::binary64_test {
namespace {

struct CentsCase {
  double amount;
  double cents;
};

TEST(RoundToCents, TiesGoAwayFromZeroJudgedOnTheBinaryValue) {
  const CentsCase cases[] = {
      {0.125, 0.13},  {-0.125, -0.13},  // exact binary ties
      {0.375, 0.38},  {-2.5, -2.5},    {1199.1010503055138, 1199.10}, {1199.105, 1199.11},
      {1.005, 1.00},  // 1.00499999999999989...
      {2.675, 2.67},  // 2.67499999999999982...
      {0.005, 0.01},  // 0.00500000000000000010...
      {-0.004, -0.0}, {0, 0},          {123456789.125, 123456789.13}, {1e15, 1e15},
  };
  // The comparison is exact, not within a tolerance, because the result must be the very double
  // that the literal gives. Negative zero equals zero here, so the sign of a zero result is not
  // checked.
  for (const auto& c : cases) EXPECT_EQ(roundToCents(c.amount), c.cents) << numberWords(c.amount);
}

TEST(RoundToCents, LeavesWhatIsNotFinite) {
  EXPECT_EQ(roundToCents(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  // A NaN is unequal even to itself, so an equality check could not pass.
  EXPECT_TRUE(std::isnan(roundToCents(std::nan(""))));
}

TEST(NumberWords, IsTheShortestTextThatReadsBack) {
  EXPECT_EQ(numberWords(5), "5");
  EXPECT_EQ(numberWords(0.1), "0.1");
  EXPECT_EQ(numberWords(-1200), "-1200");
  EXPECT_EQ(numberWords(1199.1010503055138), "1199.1010503055138");
}

TEST(RefuseInput, NamesTheFieldAndStartsTheReasonWithTheValue) {
  try {
    refuseInput("principal", 5, "is below 10");
    // Reached only when the call returns without throwing; otherwise the test could pass with
    // nothing checked.
    FAIL() << "no refusal";
  } catch (const InputRefused& refused) {
    EXPECT_EQ(refused.refusal.field, "principal");
    EXPECT_EQ(refused.refusal.reason, "5 is below 10");
  }
  EXPECT_THROW(requireFinite("rate", std::numeric_limits<double>::infinity()), InputRefused);
  EXPECT_NO_THROW(requireFinite("rate", 1e300));
}

TEST(NoSolution, SaysSoInOneLine) {
  EXPECT_STREQ(NoSolution("pmt is 0").what(), "no solution: pmt is 0");
  EXPECT_STREQ(NoConvergence("the rate").what(), "did not converge: the rate");
}

}  // namespace
}  // namespace pvns::binary64_test
