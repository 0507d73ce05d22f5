#include "terminal/tone_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pvns {
namespace {

using namespace std::chrono_literals;

class RecordingSink : public ToneSink {
 public:
  void ringBell() override { events.push_back("bell"); }
  void sound(int hertz, std::chrono::milliseconds duration) override {
    events.push_back(std::to_string(hertz) + "Hz " + std::to_string(duration.count()) + "ms");
  }
  std::vector<std::string> events;
};

// As the field editor and the farewell ask for them.
void errorBeep(ToneLayer& tones) {
  tones.play(1000, 1);
  tones.play(1500, 2);
  tones.play(500, 1);
}

void farewellTones(ToneLayer& tones) {
  for (int n = 10; n >= 1; --n) tones.play(n * 1000, 0.5);
}

TEST(BellTones, TheErrorBeepRingsTheBellOnce) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  errorBeep(tones);
  EXPECT_EQ(sink.events, std::vector<std::string>{"bell"});
}

TEST(BellTones, EachRefusedKeyRingsAgain) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  errorBeep(tones);
  tones.keyWait();
  errorBeep(tones);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"bell", "bell"}));
}

TEST(BellTones, TheFarewellRingsNothing) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  farewellTones(tones);
  EXPECT_TRUE(sink.events.empty());
}

TEST(ConsoleTones, EveryToneSoundsForItsDurationInOrder) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::console, sink);
  errorBeep(tones);
  // A tick is 1/18.2 s: 54.9 ms.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"1000Hz 55ms", "1500Hz 110ms", "500Hz 55ms"}));
  sink.events.clear();
  farewellTones(tones);
  ASSERT_EQ(sink.events.size(), 10u);
  EXPECT_EQ(sink.events.front(), "10000Hz 27ms");
  EXPECT_EQ(sink.events.back(), "1000Hz 27ms");
}

TEST(ToneModes, OnlyTheLinuxConsoleHasPitchedTones) {
  EXPECT_EQ(toneModeFor("linux"), ToneMode::console);
  EXPECT_EQ(toneModeFor("linux-16color"), ToneMode::console);
  EXPECT_EQ(toneModeFor("xterm-256color"), ToneMode::bell);
  EXPECT_EQ(toneModeFor("tmux-256color"), ToneMode::bell);
  EXPECT_EQ(toneModeFor("screen.linux"), ToneMode::bell);
}

TEST(ToneDurations, TicksToMilliseconds) {
  EXPECT_EQ(ToneLayer::durationOf(18.2), 1000ms);
  EXPECT_EQ(ToneLayer::durationOf(0), 0ms);
  EXPECT_EQ(ToneLayer::durationOf(-3), 0ms);
  EXPECT_EQ(ToneLayer::durationOf(1e9), 10000ms);
}

}  // namespace
}  // namespace pvns
