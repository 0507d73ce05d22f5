// Every proven rate of 10,000 cash flows a period apart: an outlay, 9,998
// receipts of 15.00 to 25.00 and, with two changes of sign, a closing cost at
// the end (two rates, near -0.04 % and 0.01 % a period). Target: 50 ms for the
// two changes of sign.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "finance/rate_roots.h"
#include "numbers/decimal.h"

namespace pvns {
namespace {

std::vector<Decimal> tenThousandFlows(bool closingCost) {
  std::vector<Decimal> flows{Decimal(-100000.0)};
  std::uint32_t state = 1;
  for (int k = 1; k < 9999; ++k) {
    state = state * 1664525u + 1013904223u;  // the same receipts each run
    const auto cents = 1500 + static_cast<int>(state >> 8) % 1001;
    flows.push_back(*Decimal::read(std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                                   std::to_string(cents % 10))
                         .number);
  }
  flows.push_back(closingCost ? Decimal(-50000.0) : Decimal(20.0));
  return flows;
}

void ratesOfTenThousandFlows(benchmark::State& state, bool closingCost) {
  const std::vector<Decimal> flows = tenThousandFlows(closingCost);
  std::size_t rates = 0;
  for (auto _ : state) rates = periodicRateRoots(flows).roots.size();
  state.counters["rates"] = static_cast<double>(rates);
}

void ratesOneSignChange(benchmark::State& state) { ratesOfTenThousandFlows(state, false); }
void ratesTwoSignChanges(benchmark::State& state) { ratesOfTenThousandFlows(state, true); }

BENCHMARK(ratesOneSignChange)->Unit(benchmark::kMillisecond);
BENCHMARK(ratesTwoSignChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pvns
