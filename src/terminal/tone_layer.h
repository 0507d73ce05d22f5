#pragma once

// The speaker on a terminal. A terminal emulator has only its bell, which
// cannot play a tune: a run of tones for one key rings it once, and only
// when the run holds a tone of at least a full tick (the refused-key beep
// does; the half-tick flourish of the farewell does not). A Linux virtual
// console has a real tone generator: every tone is played, for its duration,
// in order.
//
// Keys read without a wait between them (a paste, a burst of type-ahead)
// sound as one: once a key of the burst has sounded, the rest are silent
// until the program next has to wait for a key.

#include <chrono>

namespace pvns {

enum class ToneMode { bell, console };

class ToneSink {
 public:
  virtual ~ToneSink() = default;
  virtual void ringBell() = 0;
  // Sounds the tone and returns when it has ended.
  virtual void sound(int hertz, std::chrono::milliseconds duration) = 0;
};

class ToneLayer {
 public:
  ToneLayer(ToneMode mode, ToneSink& sink) : mode_(mode), sink_(sink) {}

  void setMode(ToneMode mode) { mode_ = mode; }
  void play(int hertz, double ticks);
  // A key was read; `afterAWait` when the program had to wait for it.
  void keyRead(bool afterAWait);

  static std::chrono::milliseconds durationOf(double ticks);

 private:
  ToneMode mode_;
  ToneSink& sink_;
  bool rangForKey_ = false;
  bool soundedForKey_ = false;
  bool muted_ = false;
};

}  // namespace pvns
