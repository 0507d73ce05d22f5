// The terminal layer's own per-update work that needs no terminal: choosing
// the colours of every cell, and the screen writer turning the program's own
// screens into bytes for xterm-256color (the bytes are reported beside the
// time; bench/pty_bench.py measures them on the real binary too).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/screen.h"
#include "console/scripted_terminal.h"
#include "terminal/colours.h"
#include "terminal/frame.h"
#include "terminal/screen_writer.h"
#include "terminal/terminal_description.h"
#include "widgets/farewell.h"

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

// Every screen the program presents for the keys, each key typed only once
// the screen before it is shown, as a user types.
class RecordingTerminal : public ScriptedTerminal {
 public:
  explicit RecordingTerminal(std::string_view keys) : keys_(keys) {}
  void present(const Screen& screen) override { screens.push_back(screen); }
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override {
    if (timeout && timeout->count() == 0) return std::nullopt;
    if (keys_.empty()) throw ScriptExhausted();
    const KeyString key(1, keys_.front());
    keys_.remove_prefix(1);
    return key;
  }
  std::vector<Screen> screens;

 private:
  std::string_view keys_;
};

std::vector<Frame> framesFor(std::string_view keys) {
  RecordingTerminal terminal(keys);
  Console console(terminal);
  try {
    runProgram(console);
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd&) {
  }
  std::vector<Frame> frames;
  for (const Screen& screen : terminal.screens) frames.push_back(frameOf(screen, screenRows, {}));
  return frames;
}

// xterm-256color as terminfo describes it; nullopt where terminfo lacks it.
std::optional<ScreenWriter> xtermWriter() {
  ::setenv("TERM", "xterm-256color", 1);
  const auto description = readTerminalDescription(-1);
  if (!description) return std::nullopt;
  return ScreenWriter(description->codes,
                      glyphTable(
                          true, {}, [](char32_t) { return true; }, utf8Bytes),
                      25, 80);
}

// From the frame before the last to the last and back, `state` times: the
// bytes are those of the way there.
void writeLastUpdate(benchmark::State& state, std::string_view keys) {
  const std::vector<Frame> frames = framesFor(keys);
  std::optional<ScreenWriter> writer = xtermWriter();
  if (!writer || frames.size() < 2) {
    state.SkipWithError("no xterm-256color description, or the keys drew too little");
    return;
  }
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) writer->update(frames[i]);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = writer->update(frames.back()).size();
    benchmark::DoNotOptimize(writer->update(frames[frames.size() - 2]));
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(2 * state.iterations());
}

void titleScreenWritten(benchmark::State& state) {
  const std::vector<Frame> frames = framesFor("");
  std::optional<ScreenWriter> fresh = xtermWriter();
  if (!fresh || frames.empty()) {
    state.SkipWithError("no xterm-256color description, or no title screen");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    ScreenWriter writer = *fresh;
    bytes = writer.update(frames.front()).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(titleScreenWritten);

// A digit typed into the main menu's field (and taken back).
void digitWritten(benchmark::State& state) { writeLastUpdate(state, " 7"); }
BENCHMARK(digitWritten);

// The loan type menu refuses selection 9: the main menu drawn again over it
// (and the loan type menu over that).
void mainMenuWrittenAfterACalculator(benchmark::State& state) { writeLastUpdate(state, " 7\r9\r"); }
BENCHMARK(mainMenuWrittenAfterACalculator);

}  // namespace
}  // namespace pvns
