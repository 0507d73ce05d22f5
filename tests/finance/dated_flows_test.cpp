#include "finance/dated_flows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "finance/binary64.h"
#include "finance/iso_date.h"
#include "finance/refusal.h"

namespace pvns::dated_flows_test {
namespace {

int day(const char* iso) { return std::get<int>(readDateIsoOrScreen(iso)); }

std::vector<DatedFlow> flowsFrom(const char* first, std::initializer_list<std::pair<int, double>> offsetsAndAmounts) {
  std::vector<DatedFlow> flows;
  for (const auto& [offset, amount] : offsetsAndAmounts) flows.push_back({day(first) + offset, amount});
  return flows;
}

const std::vector<DatedFlow> published{{day("2008-01-01"), -10000},
                                       {day("2008-03-01"), 2750},
                                       {day("2008-10-30"), 4250},
                                       {day("2009-02-15"), 3250},
                                       {day("2009-04-01"), 2750}};

// Values and rates as a spreadsheet's XNPV and XIRR give them (each root of
// a list with two found there from a guess near it).
TEST(DatedFlows, ValueAndRatesMatchTheSpreadsheets) {
  struct Case {
    std::vector<DatedFlow> flows;
    double ratePercent;
    double value;
    std::vector<double> rates;
  };
  const Case cases[] = {
      {published, 9, 2086.6476020315366, {37.336253351883151}},
      {{published[2], published[1], published[4], published[0], published[3]},
       9,
       2086.6476020315366,
       {37.336253351883151}},  // in any order
      {flowsFrom("2020-01-01", {{0, -1000}, {200, 300}, {500, 400}, {1100, 500}}),
       -50,
       4510.5462320693749,
       {10.688147027665680}},
      {flowsFrom("2024-02-29", {{0, -1000}, {365, 100}, {731, 1200}}), 0, 300, {14.638084425046871}},
      {flowsFrom("2023-01-01", {{0, -100}, {400, 30}, {800, 20}}), 25, -64.244296817692793, {-35.190012137681156}},
      {flowsFrom("2010-03-15", {{0, 5000}, {90, -2000}, {181, -2000}, {400, -2000}}),
       12.34,
       -591.85127239669285,
       {35.951977788836506}},
      {flowsFrom("2023-01-01", {{0, -100}, {365, 230}, {730, -132}}), 5, -0.68027210884353741, {10, 20}},
      {flowsFrom("2023-01-01", {{0, -100}, {300, 230}, {700, -132}}),
       5,
       0.75015945871749,
       {3.4699320007733371, 75.375576293445008}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flows.size()) + " flows at " + std::to_string(c.ratePercent) + " %");
    EXPECT_NEAR(datedNetPresentValue(c.flows, c.ratePercent), c.value, 1e-9 * (1 + std::abs(c.value)));
    const std::vector<double> rates = datedIrrPercents(c.flows);
    ASSERT_EQ(rates.size(), c.rates.size());
    for (std::size_t k = 0; k < rates.size(); ++k) EXPECT_NEAR(rates[k], c.rates[k], 1e-7);
  }
}

// (1 + r)^2 - 2.2001 (1 + r) + 1.21011 = 0 at 10 % and 10.01 %: two rates
// closer together than any grid of rates over the range would see.
TEST(DatedFlows, ListsTwoRatesCloseTogetherEachProven) {
  const auto flows = flowsFrom("2023-01-01", {{0, -1}, {365, 2.2001}, {730, -1.21011}});
  const std::vector<double> rates = datedIrrPercents(flows);
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_NEAR(rates[0], 10, 1e-7);
  EXPECT_NEAR(rates[1], 10.01, 1e-7);
}

TEST(DatedFlows, AddsTheAmountsOfOneDateBeforeCountingChangesOfSign) {
  // -100 and +100 on the first date cancel: one change of sign, one rate.
  const auto flows = flowsFrom("2023-01-01", {{0, -100}, {0, 100}, {0, -100}, {365, 110}});
  const std::vector<double> rates = datedIrrPercents(flows);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_NEAR(rates[0], 10, 1e-8);
}

TEST(DatedFlows, RefusesWhatHasNoValueOrRate) {
  EXPECT_THROW(datedNetPresentValue({}, 5), InputRefused);
  EXPECT_THROW(datedNetPresentValue(published, -100), InputRefused);
  EXPECT_THROW(datedNetPresentValue(published, std::nan("")), InputRefused);
  std::vector<DatedFlow> infinite = published;
  infinite[2].amount = std::numeric_limits<double>::infinity();
  EXPECT_THROW(datedIrrPercents(infinite), InputRefused);
  EXPECT_THROW(datedIrrPercents(flowsFrom("2023-01-01", {{0, -100}, {365, -5}})), NoSolution);
  EXPECT_THROW(datedIrrPercents(flowsFrom("2023-01-01", {{0, -100}})), NoSolution);
  EXPECT_THROW(datedIrrPercents({}), NoSolution);
  // A billion times over in a day: (1 + r) = 1e9^365, beyond every number.
  EXPECT_THROW(datedIrrPercents(flowsFrom("2023-01-01", {{0, -1}, {1, 1e9}})), NoResult);
}

// The rates searched run from -100 % to any size, both ends alike:
// -a + b / (1 + r)^(days / 365) = 0 at r = (b / a)^(365 / days) - 1.
TEST(DatedFlows, SearchesEveryRateAboveMinusOneHundredPercent) {
  struct Case {
    std::vector<DatedFlow> flows;
    double ratePercent;
  };
  const Case cases[] = {
      {flowsFrom("2009-07-19", {{0, -100}, {365, 10100}}), 10000},
      {flowsFrom("2024-01-01", {{0, -100}, {30, 150}}), 13781.731877375481},  // 1.5^(365/30) - 1
      {flowsFrom("2024-01-01", {{0, -1e6}, {365, 1}}), -99.9999},
      {flowsFrom("2024-01-01", {{0, -1}, {3650, 1e30}}), 99900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratePercent);
    const std::vector<double> rates = datedIrrPercents(c.flows);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_NEAR(rates[0], c.ratePercent, 1e-9 * std::max(1.0, std::fabs(c.ratePercent)));
  }
}

// 1000 - 16000 x + 63000 x^2 - 92000 x^3 + 44000 x^4, x = 1 / (1 + r), a year
// of 365 days apart: 1000 (x - 1)(2x - 1)^2 (11x - 1), so
// 0 at 0 % and 1000 %, and touching 0 at 100 %, which binary64 cannot settle.
TEST(DatedFlows, ListsTheRatesProvenAndNotesTheTouchItCannotDecide) {
  const auto flows = flowsFrom("2023-02-28", {{0, 1000}, {365, -16000}, {730, 63000}, {1095, -92000}, {1460, 44000}});
  Adjustments notes;
  const std::vector<double> rates = datedIrrPercents(flows, &notes);
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_NEAR(rates[0], 0, 1e-7);
  EXPECT_NEAR(rates[1], 1000, 1e-7);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].field, "flow");
  const std::string& note = notes[0].note;
  EXPECT_TRUE(note.starts_with("rates between 99.99")) << note;
  EXPECT_NE(note.find(" % and 100.00"), std::string::npos) << note;
  EXPECT_TRUE(note.ends_with(" % left undecided: no precision tells whether the value touches 0 there")) << note;
  EXPECT_THROW(datedIrrPercents(flows), NoResult);
}

}  // namespace
}  // namespace pvns::dated_flows_test
