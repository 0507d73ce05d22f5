// The terminal layer's own per-update work that needs no terminal: choosing
// the colours of every cell, which each update does for the whole screen.

#include <benchmark/benchmark.h>

#include "terminal/colours.h"
#include "console/screen.h"

namespace pvns {
namespace {

void coloursOfAWholeScreen(benchmark::State& state) {
  for (auto _ : state) {
    int sum = 0;
    for (int cell = 0; cell < screenRows * screenColumns; ++cell) {
      const TerminalColours colours = terminalColours(ColourDepth::palette256, cell % 16, cell / 16 % 8);
      sum += colours.foreground + colours.background;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(coloursOfAWholeScreen);

}  // namespace
}  // namespace pvns
