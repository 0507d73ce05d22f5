/*
 * Checks the present value of a single sum, an annuity, a perpetuity and a stream of yearly
 * amounts. Each calculation has a table of inputs and expected text, and its result is formatted
 * with one shared picture before the comparison, so rounding and padding are tested along with the
 * arithmetic. The closing tests cover inputs that are refused and inputs that are replaced by a
 * usable value, which a caller can learn of by passing a list for the notes.
 */
#include "finance/present_value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "numbers/number_text.h"

namespace pvns::present_value_test {
namespace {

// Fourteen characters wide, so expected texts need their leading spaces: 909.091 is preceded by
// seven.
constexpr std::string_view money = " #,###,###.###";

struct SumCase {
  const char* name;
  PvSumInputs in;
  const char* presentValue;
};
void PrintTo(const SumCase& c, std::ostream* out) { *out << c.name; }

class PresentValueOfSum : public testing::TestWithParam<SumCase> {};

TEST_P(PresentValueOfSum, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computePvSum(GetParam().in).presentValue), GetParam().presentValue);
}

// The inputs are amount, yearly rate in percent, years and compounds per year, where 99 selects
// continuous compounding: 1000 / e^0.1 is 904.837. Half a compound a year gives 1000 / 1.2^0.5, or
// 912.871. Zero years become one year under ordinary compounding but stay zero under continuous
// compounding.
INSTANTIATE_TEST_SUITE_P(Examples, PresentValueOfSum,
                         testing::Values(SumCase{"Yearly", {1000, 10, 1, 1}, "       909.091"},
                                         SumCase{"Continuous", {1000, 10, 1, 99}, "       904.837"},
                                         SumCase{"ZeroCompoundsIsOne", {1000, 10, 1, 0}, "       909.091"},
                                         // Unlike the future value of a sum, half a period is used as given.
                                         SumCase{"HalfACompoundIsUsed", {1000, 10, 1, 0.5_r}, "       912.871"},
                                         SumCase{"ContinuousOverNoYears", {1000, 10, 0, 99}, "     1,000.000"},
                                         SumCase{"ZeroYearsIsOne", {1000, 10, 0, 1}, "       909.091"}));

struct AnnuityCase {
  const char* name;
  PvAnnuityInputs in;
  const char* presentValue;
};
void PrintTo(const AnnuityCase& c, std::ostream* out) { *out << c.name; }

class PresentValueOfAnnuity : public testing::TestWithParam<AnnuityCase> {};

TEST_P(PresentValueOfAnnuity, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computePvAnnuity(GetParam().in).presentValue), GetParam().presentValue);
}

// The payment falls once per compounding period, so Monthly discounts twelve payments of 100 at
// 10/12 % each. At a zero rate the usual formula would divide zero by zero; the value is then the
// plain total, 12 * 100.
INSTANTIATE_TEST_SUITE_P(Examples, PresentValueOfAnnuity,
                         testing::Values(AnnuityCase{"Yearly", {100, 10, 10, 1}, "       614.457"},
                                         AnnuityCase{"Monthly", {100, 10, 1, 12}, "     1,137.451"},
                                         AnnuityCase{"ZeroRate", {100, 0, 1, 12}, "     1,200.000"}));

struct PerpetuityCase {
  const char* name;
  PerpetuityInputs in;
  const char* presentValue;
};
void PrintTo(const PerpetuityCase& c, std::ostream* out) { *out << c.name; }

class Perpetuity : public testing::TestWithParam<PerpetuityCase> {};

TEST_P(Perpetuity, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computePerpetuity(GetParam().in).presentValue), GetParam().presentValue);
}

// The exact quotient 39893 / 0.011 is about 3,626,636.364, so StoredRate pins down a rounding of
// the arithmetic, not the mathematical value.
INSTANTIATE_TEST_SUITE_P(Examples, Perpetuity,
                         testing::Values(PerpetuityCase{"FivePercent", {100, 5}, "     2,000.000"},
                                         PerpetuityCase{"OnePercent", {100, 1}, "    10,000.000"},
                                         // The rate is stored as a fraction before the division:
                                         // one chain would give 3,626,636.250.
                                         PerpetuityCase{"StoredRate", {39893, 1.1_r}, " 3,626,636.500"}));

struct StreamCase {
  const char* name;
  PvStreamInputs in;
  const char* presentValue;
};
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

// With the only amount in the last of twenty places, a calculation that stopped a year early would
// give zero.
std::vector<Real> onlyYearTwenty(Real amount) {
  std::vector<Real> amounts(20, 0);
  amounts.back() = amount;
  return amounts;
}

class PresentValueOfStream : public testing::TestWithParam<StreamCase> {};

TEST_P(PresentValueOfStream, GivesTheScreensDigits) {
  EXPECT_EQ(formatUsing(money, computePvStream(GetParam().in).presentValue), GetParam().presentValue);
}

// The first amount is discounted by one full year: 100 / 1.1 + 200 / 1.21 + 300 / 1.331 is
// 481.593. A fraction of a year is dropped, so 2.5 years count 110 / 1.1 + 121 / 1.21 and leave
// the third amount out.
INSTANTIATE_TEST_SUITE_P(
    Examples, PresentValueOfStream,
    testing::Values(StreamCase{"ThreeYears", {3, 10, {100, 200, 300}}, "       481.593"},
                    // 101 / 1.01 + 102.01 / 1.01^2: exactly 200 at one percent.
                    StreamCase{"NoRateIsOnePercent", {2, 0, {101, 102.01_r}}, "       200.000"},
                    StreamCase{"NegativeAmounts", {2, 10, {-110, 242}}, "       100.000"},
                    // 100 / 1.1^20.
                    StreamCase{"MoreThanTwentyYearsAreTwenty", {25, 10, onlyYearTwenty(100)}, "        14.864"},
                    StreamCase{"WholeYearsOnly", {2.5_r, 10, {110, 121, 1000}}, "       200.000"}));

TEST(PresentValueChecks, RefusalsNameTheirFieldAndReason) {
  struct Case {
    std::optional<Refusal> refusal;
    const char* field;
    const char* reason;
  };
  const Case cases[] = {
      {refusePerpetuityAmount(0.75_r), "amount", "0.75 is below 1"},
      {refusePerpetuityRate(0.5_r), "rate", "0.5 is below 1"},
      {refusePvStreamYears(0), "years", "0 is below 1"},
  };
  for (const Case& c : cases) {
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(c.refusal.has_value()) << c.field;
    EXPECT_EQ(c.refusal->field, c.field);
    EXPECT_EQ(c.refusal->reason, c.reason);
  }
  // The limit itself is accepted: 1 passes where 0.75, 0.5 and 0 are refused.
  EXPECT_FALSE(refusePerpetuityAmount(1).has_value());
  EXPECT_FALSE(refusePerpetuityRate(1).has_value());
  EXPECT_FALSE(refusePvStreamYears(1).has_value());
  EXPECT_THROW(computePerpetuity({100, 0.99_r}), InputRefused);
  EXPECT_THROW(computePerpetuity({0, 5}), InputRefused);
  EXPECT_THROW(computePvStream({0.5_r, 10, {}}), InputRefused);
}

TEST(PresentValueChecks, EveryChangedInputIsNoted) {
  Adjustments stream;
  computePvStream({25, 0, {}}, &stream);
  // Has to be fatal, because the lines below index both entries. The notes come in a fixed order,
  // years before rate.
  ASSERT_EQ(stream.size(), 2u);
  EXPECT_EQ(stream[0].field, "years");
  EXPECT_EQ(stream[0].note, "25 taken as 20");
  EXPECT_EQ(stream[1].field, "rate");
  EXPECT_EQ(stream[1].note, "0 taken as 1");

  Adjustments sum;
  computePvSum({1000, 10, 0, 0}, &sum);
  // Zero years and zero compounds are each taken as one, and each change leaves its own note.
  EXPECT_EQ(sum.size(), 2u);
  Adjustments continuous;
  computePvSum({1000, 10, 0, 99}, &continuous);
  EXPECT_TRUE(continuous.empty()) << "discounting continuously, no years are no discounting";
  Adjustments annuity;
  computePvAnnuity({100, 10, 0, 0}, &annuity);
  EXPECT_EQ(annuity.size(), 2u);
}

}  // namespace
}  // namespace pvns::present_value_test
