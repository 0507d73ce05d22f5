/*
 * Passes tones on to the sink or drops them, by flags that play sets and keyRead weighs and clears
 * at the next key.
 */
#include "terminal/tone_layer.h"

#include <cmath>

namespace pvns {

namespace {
constexpr double ticksPerSecond = 18.2;
}

std::chrono::milliseconds ToneLayer::durationOf(double ticks) {
  // Negated so that NaN, too, gives zero.
  if (!(ticks > 0)) return std::chrono::milliseconds(0);
  // Half a tick gives 27 ms, a full one 55.
  const double milliseconds = std::round(ticks * 1000.0 / ticksPerSecond);
  // A console bell lasts at most a couple of seconds anyway.
  return std::chrono::milliseconds(milliseconds > 10000.0 ? 10000 : static_cast<long>(milliseconds));
}

void ToneLayer::keyRead(bool afterAWait) {
  if (afterAWait) {
    muted_ = false;
  } else if (soundedForKey_) {
    muted_ = true;
  }
  soundedForKey_ = false;
  rangForKey_ = false;
}

void ToneLayer::play(int hertz, double ticks) {
  if (muted_) return;
  if (mode_ == ToneMode::console) {
    const auto duration = durationOf(ticks);
    if (duration.count() > 0 && hertz > 0) {
      sink_.sound(hertz, duration);
      soundedForKey_ = true;
    }
    return;
  }
  if (ticks >= 1.0 && !rangForKey_) {
    rangForKey_ = true;
    soundedForKey_ = true;
    sink_.ringBell();
  }
}

}  // namespace pvns
