#pragma once

// The speaker on a terminal. A terminal emulator has only its bell, which
// cannot play a tune: a run of tones between two key waits rings it once,
// and only when the run holds a tone of at least a full tick (the refused-key
// beep does; the half-tick flourish of the farewell does not). A Linux virtual
// console has a real tone generator: every tone is played, for its duration,
// in order.

#include <chrono>
#include <string_view>

namespace pvns {

enum class ToneMode { bell, console };

// Linux virtual consoles (TERM linux, linux-16color, ...) have pitched tones.
ToneMode toneModeFor(std::string_view termName);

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
  // The program waits for a key: the run of tones is over.
  void keyWait() { rang_ = false; }

  static std::chrono::milliseconds durationOf(double ticks);

 private:
  ToneMode mode_;
  ToneSink& sink_;
  bool rang_ = false;
};

}  // namespace pvns
