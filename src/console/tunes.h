#pragma once

// The program's two tunes as (hertz, PC clock ticks of 1/18.2 s): the beep
// of a refused key and the falling farewell. Named once, below every layer
// that plays them or decides how a terminal renders them.

#include <array>

namespace pvns {

struct Tone {
  int hertz;
  double ticks;
  friend bool operator==(const Tone&, const Tone&) = default;
};

inline constexpr std::array<Tone, 3> errorBeepTune{{{1000, 1}, {1500, 2}, {500, 1}}};

inline constexpr std::array<Tone, 10> farewellTune = [] {
  std::array<Tone, 10> tune{};
  for (int n = 10; n >= 1; --n) tune[static_cast<std::size_t>(10 - n)] = {n * 1000, 0.5};
  return tune;
}();

}  // namespace pvns
