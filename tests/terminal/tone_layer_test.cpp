/*
 * Checks what a ToneLayer passes to its sink: a single bell for the error beep in bell mode, each
 * tone with its duration in console mode. keyRead comes before the tones and says whether the
 * program had to wait for the key; that flag helps decide whether a further beep sounds, so its
 * order with the play calls matters. RecordingSink keeps the results as text, in the order they
 * arrive.
 */
#include "terminal/tone_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/tunes.h"

namespace pvns::tone_layer_test {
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

// The tunes the field editor and the farewell play.
template <std::size_t length>
void play(ToneLayer& tones, const std::array<Tone, length>& tune) {
  // The layer receives one tone at a time and no mark of where a tune begins or ends, yet the
  // whole error beep has to ring one bell.
  for (const Tone& tone : tune) tones.play(tone.hertz, tone.ticks);
}
void errorBeep(ToneLayer& tones) { play(tones, errorBeepTune); }
void farewellTones(ToneLayer& tones) { play(tones, farewellTune); }

TEST(BellTones, TheErrorBeepRingsTheBellOnce) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  tones.keyRead(true);
  errorBeep(tones);
  EXPECT_EQ(sink.events, std::vector<std::string>{"bell"});
}

TEST(BellTones, EachRefusedKeyAfterAWaitRingsAgain) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  for (int key = 0; key < 3; ++key) {
    tones.keyRead(true);
    errorBeep(tones);
  }
  EXPECT_EQ(sink.events, (std::vector<std::string>{"bell", "bell", "bell"}));
}

TEST(BellTones, ARunOfRefusedKeysWithoutAWaitRingsOnce) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  tones.keyRead(true);
  errorBeep(tones);
  for (int key = 0; key < 10000; ++key) {  // a paste into a full field
    tones.keyRead(false);
    errorBeep(tones);
  }
  EXPECT_EQ(sink.events, std::vector<std::string>{"bell"});
  // The next key the program waits for rings again.
  tones.keyRead(true);
  errorBeep(tones);
  EXPECT_EQ(sink.events.size(), 2u);
}

TEST(BellTones, KeysTakenWithoutAWaitStillRingWhileNoneHasRung) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  // What silences a beep is an earlier one since the last wait, not the missing wait itself: the
  // first key made no sound, so the second still rings.
  tones.keyRead(true);  // accepted: no tone
  tones.keyRead(false);
  errorBeep(tones);
  EXPECT_EQ(sink.events, std::vector<std::string>{"bell"});
}

TEST(BellTones, TheFarewellRingsNothing) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::bell, sink);
  tones.keyRead(true);
  farewellTones(tones);
  EXPECT_TRUE(sink.events.empty());
}

TEST(ConsoleTones, EveryToneSoundsForItsDurationInOrder) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::console, sink);
  tones.keyRead(true);
  // Durations are rounded to whole milliseconds: one tick gives 55, and two ticks, 109.9 ms, give
  // 110.
  errorBeep(tones);
  // A tick is 1/18.2 s: 54.9 ms.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"1000Hz 55ms", "1500Hz 110ms", "500Hz 55ms"}));
  sink.events.clear();
  tones.keyRead(true);
  farewellTones(tones);
  // Stops the test on a wrong count, since front() and back() of an empty vector are undefined.
  ASSERT_EQ(sink.events.size(), 10u);
  EXPECT_EQ(sink.events.front(), "10000Hz 27ms");
  EXPECT_EQ(sink.events.back(), "1000Hz 27ms");
}

TEST(ConsoleTones, ARunWithoutAWaitSoundsOnlyItsFirstBeep) {
  RecordingSink sink;
  ToneLayer tones(ToneMode::console, sink);
  tones.keyRead(true);
  errorBeep(tones);
  tones.keyRead(false);
  errorBeep(tones);
  EXPECT_EQ(sink.events.size(), 3u);
}

TEST(ToneDurations, TicksToMilliseconds) {
  EXPECT_EQ(ToneLayer::durationOf(18.2), 1000ms);
  EXPECT_EQ(ToneLayer::durationOf(0), 0ms);
  EXPECT_EQ(ToneLayer::durationOf(-3), 0ms);
  // A second is 18.2 ticks, so this would last for years; the duration is capped at ten seconds,
  // as negative ticks are raised to zero.
  EXPECT_EQ(ToneLayer::durationOf(1e9), 10000ms);
}

}  // namespace
}  // namespace pvns::tone_layer_test
