#pragma once

// What the fuzz targets share: turning fuzz bytes into key presses, a scripted
// terminal that watches every presented screen and notices a program that
// spins without waiting, and a loud failure that shows the screen.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "console/scripted_terminal.h"

namespace pvns::fuzz {

// Reads bytes as keys. Printable ASCII, Enter (13), Backspace (8), Tab (9),
// Escape (27) and other control codes are those keys; 0x80-0x8f are the named
// extended keys (F1, Down, Up, Left, Right, Home, End, Ins, Del, PgUp, PgDn,
// F2, F5, Ctrl+Left, Alt+X, F10); 0 takes the next byte as a scan code; other
// bytes are CP437 characters. So a seed file reads like the keys it types.
class KeyReader {
 public:
  KeyReader(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
  bool done() const { return at_ == end_; }
  KeyString next();
  // One byte for the target's own choices; 0 once the bytes run out.
  std::uint8_t byte() { return at_ == end_ ? 0 : *at_++; }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

// The byte that KeyReader reads as the named key, for writing seeds.
std::string namedKeyByte(std::string_view name);

// A scripted terminal that hands every presented screen to a check, gives
// the fed keys one at a time, each only when the program waits (so that every
// key is typed at a presented, checked screen), and fails when the program
// keeps polling an empty queue without ever waiting.
class WatchedTerminal : public ScriptedTerminal {
 public:
  std::function<void(const Screen&)> onPresent;

  void feed(KeyString key) { fed_.push_back(std::move(key)); }

  void present(const Screen& screen) override;
  std::optional<KeyString> readKey(std::optional<std::chrono::milliseconds> timeout) override;

 private:
  std::deque<KeyString> fed_;
  long emptyPolls_ = 0;
};

// Prints the message and the screen, then aborts, so the fuzzer keeps the input.
[[noreturn]] void fail(std::string_view what, const Screen* screen = nullptr);

// The screen's rows as text, CP437 codes above 127 and below 32 shown as '?'.
std::string screenDump(const Screen& screen);

// Whether `count` cells from `a` and from `b` are alike. A byte compare: the
// element-wise one, instrumented for the fuzzer, cost most of each run.
inline bool sameCells(const Cell* a, const Cell* b, std::ptrdiff_t count) {
  static_assert(sizeof(Cell) == 4, "a cell is its four one-byte members");
  return std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(Cell)) == 0;
}

// The first byte of `text` a terminal would act on rather than show, or
// that is no UTF-8: a control character not among `lineEnds`, DEL, a C1
// control; npos for none.
std::size_t rawByteAt(std::string_view text, std::string_view lineEnds);

// The row's 80 cells as CP437 text.
std::string rowCodes(const Screen& screen, int row);

}  // namespace pvns::fuzz
