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
  // It would take more than 10,000 % a year.
  EXPECT_THROW(datedIrrPercents(flowsFrom("2023-01-01", {{0, -1}, {1, 1e9}})), NoSolution);
}

}  // namespace
}  // namespace pvns::dated_flows_test
