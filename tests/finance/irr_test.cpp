#include "finance/irr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::irr_test {
namespace {

std::string noSolutionFrom(const std::vector<double>& flows) {
  try {
    irrPercents(flows);
  } catch (const NoSolution& e) {
    return e.what();
  }
  return "solved";
}

TEST(Irr, OfAnInvestment) {
  const std::vector<double> flows{-10000, 3000, 4200, 6800};
  const auto rates = irrPercents(flows);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_NEAR(rates[0], 16.3406, 5e-5);
  EXPECT_NEAR(netPresentValue(flows, rates[0] / 100), 0, 1e-5);
}

TEST(Irr, ListsEveryRateWhenTheFlowsChangeSignMoreThanOnce) {
  const auto rates = irrPercents(std::vector<double>{-100, 230, -132});
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_NEAR(rates[0], 10, 1e-8);
  EXPECT_NEAR(rates[1], 20, 1e-8);
  // (1 + r) = 1.1, 1.25 and 1.6: three changes of sign, three rates.
  const auto three = irrPercents(std::vector<double>{-1, 3.95, -5.135, 2.2});
  ASSERT_EQ(three.size(), 3u);
  EXPECT_NEAR(three[0], 10, 1e-8);
  EXPECT_NEAR(three[1], 25, 1e-8);
  EXPECT_NEAR(three[2], 60, 1e-8);
}

// Rates chosen first, flows built from them: the IRR must give the rate back.
TEST(Irr, GivesBackTheRateTheFlowsWereBuiltFrom) {
  struct Case {
    double ratePercent;
    int periods;
  };
  const Case cases[] = {{5, 10}, {0, 4}, {-20, 6}, {-99, 2}, {0.001, 3}, {250, 5}, {9000, 1}, {7.25, 120}, {0.5, 480}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratePercent);
    // A loan of 1000 paid back evenly: NPV 0 at exactly that rate.
    const double r = c.ratePercent / 100;
    const double payment = r == 0 ? 1000.0 / c.periods : 1000 * r / (1 - std::pow(1 + r, -c.periods));
    std::vector<double> flows(static_cast<std::size_t>(c.periods) + 1, -payment);
    flows[0] = 1000;
    const auto rates = irrPercents(flows);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_NEAR(rates[0], c.ratePercent, 1e-8 * std::max(1.0, std::fabs(c.ratePercent)));
  }
}

TEST(Irr, ZerosAnywhereInTheFlowsAreJustPeriodsWithoutMoney) {
  const auto rates = irrPercents(std::vector<double>{0, -1000, 0, 0, 1331, 0});
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_NEAR(rates[0], 10, 1e-8);
}

TEST(Irr, SaysWhyWhenThereIsNoRate) {
  EXPECT_EQ(noSolutionFrom({100, 200}), "no solution: the cash flows never change sign");
  EXPECT_EQ(noSolutionFrom({-100, -200}), "no solution: the cash flows never change sign");
  EXPECT_EQ(noSolutionFrom({0, 0}), "no solution: the cash flows never change sign");
  EXPECT_EQ(noSolutionFrom({}), "no solution: the cash flows never change sign");
  // 1 - 2x + 2x^2, x = 1 / (1 + r), is above 0 for every x: two changes of sign, no rate.
  EXPECT_EQ(noSolutionFrom({1, -2, 2}), "no solution: no rate above -100 % makes the NPV 0");
  EXPECT_THROW(irrPercents(std::vector<double>{-1, std::nan("")}), InputRefused);
}

// Every rate above -100 % is searched, however near -100 % or however large:
// -a + b / (1 + r)^n = 0 at r = (b / a)^(1/n) - 1.
TEST(Irr, SearchesEveryRateAboveMinusOneHundredPercent) {
  struct Case {
    std::vector<double> flows;
    double ratePercent;
  };
  const Case cases[] = {
      {{-1, 200}, 19900},                              // 200 for 1 a period later
      {{-1e6, 1}, -99.9999},                           // a millionth paid back
      {{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e30}, 99900},  // (1 + r)^10 = 1e30
      {{-100, 10100}, 10000},                          // exactly 10,000 %
      {{-1, 1e-12}, -99.9999999999},                   // a trillionth paid back
      {{-1e-100, 1e100}, 1e202},                       // (1 + r) = 1e200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratePercent);
    const auto rates = irrPercents(c.flows);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_NEAR(rates[0], c.ratePercent, 1e-9 * std::max(1.0, std::fabs(c.ratePercent)));
  }
}

// (1 - 2x^2)^2 (1 - 1.1x), x = 1 / (1 + r): 0 at r = 10 %, and touching 0 at
// r = sqrt(2) - 1, which no fraction reaches.
TEST(Irr, ListsTheRatesProvenAndNotesTheStretchNoPrecisionDecides) {
  const std::vector<double> flows{1, -1.1, -4, 4.4, 4, -4.4};
  Adjustments notes;
  const auto rates = irrPercents(flows, &notes);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_NEAR(rates[0], 10, 1e-9);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "flow");
  EXPECT_EQ(notes[0].note, "rates near 41.421356 % left undecided: no precision tells whether the NPV touches 0 there");
  // Without a place for the note, nothing half-said: the stretch is the reason.
  EXPECT_THROW(irrPercents(flows), NoResult);
  // 1e-300 now against 1e300 a period later: 1 + r = 1e600, beyond every number.
  EXPECT_THROW(irrPercents(std::vector<double>{-1e-300, 1e300}), NoResult);
}

TEST(Mirr, OfAnInvestment) {
  const std::vector<double> flows{-10000, 3000, 4200, 6800};
  EXPECT_NEAR(mirrPercent(flows, 10, 12), 15.1471, 5e-5);
  // With both rates at the IRR, the MIRR is the IRR.
  const double irr = irrPercents(flows)[0];
  EXPECT_NEAR(mirrPercent(flows, irr, irr), irr, 1e-7);
}

TEST(Mirr, DiscountsLaterOutlaysAtTheFinanceRate) {
  // -1000 now and -1100 in a year at 10 % are 2000 paid now, against 4840
  // at the end: (4840 / 2000)^(1/2) - 1.
  EXPECT_NEAR(mirrPercent(std::vector<double>{-1000, -1100, 4840}, 10, 0), (std::sqrt(4840.0 / 2000) - 1) * 100, 1e-10);
}

TEST(Mirr, RefusesAndSaysWhy) {
  EXPECT_THROW(mirrPercent(std::vector<double>{-1, 2}, -100, 5), InputRefused);
  EXPECT_THROW(mirrPercent(std::vector<double>{-1, 2}, 5, -150), InputRefused);
  try {
    mirrPercent(std::vector<double>{-1, 1e308}, 7, 7);
    ADD_FAILURE() << "solved";
  } catch (const NoSolution& e) {
    EXPECT_STREQ(e.what(), "no result: the mirr overflows");
  }
  for (const std::vector<double>& flows : {std::vector<double>{100, 200}, {-100, -200}, {-100}, {}}) {
    try {
      mirrPercent(flows, 10, 10);
      ADD_FAILURE() << "solved";
    } catch (const NoSolution& e) {
      EXPECT_STREQ(e.what(), "no solution: the cash flows need both a negative and a positive amount");
    }
  }
}

}  // namespace
}  // namespace pvns::irr_test
