#pragma once

// Terminal input bytes to KeyStrings, with no terminal attached: bytes go in
// with the time they arrived, keys come out in the order they were typed.
//
// A lone Escape byte is a key of its own only when nothing follows it within
// the escape delay. Once a sequence has begun (Escape then "[" or "O") it is
// never taken for Escape, however slowly the rest of it arrives.

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_string.h"

namespace pvns {

// The scan code of an extended key the program gives no meaning to (an
// unknown sequence, a character CP437 lacks): the field editor refuses it.
inline constexpr char unassignedScanCode = static_cast<char>(0xFF);

// A sequence the terminal's own description names, taken before the built-in
// ones, e.g. "\x1b[[A" for F1.
struct KeySequence {
  std::string bytes;
  KeyString key;
};

struct KeyDecoderSettings {
  std::chrono::milliseconds escapeDelay{100};
  // Input bytes are UTF-8; otherwise `highBytes` tells the character of each
  // byte 128-255 in the locale's single-byte encoding (0: none).
  bool utf8 = true;
  std::array<char32_t, 128> highBytes{};
  std::vector<KeySequence> extraSequences;
};

class KeyDecoder {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit KeyDecoder(KeyDecoderSettings settings = {});

  void feed(std::string_view bytes, TimePoint now);
  // The oldest key that is complete at `now`, if any.
  std::optional<KeyString> next(TimePoint now);
  // When waiting bytes that form no key yet will be decided by time alone.
  std::optional<TimePoint> decisionTime() const;
  bool idle() const { return pending_.empty() && keys_.empty(); }

  // How long the rest of a begun sequence may take to arrive.
  static constexpr std::chrono::milliseconds sequenceTimeout{500};

 private:
  void decode(bool timedOut);

  KeyDecoderSettings settings_;
  std::string pending_;
  TimePoint lastInput_{};
  std::deque<KeyString> keys_;
  bool droppingSequence_ = false;
};

// The Escape delay in effect: the user's ESCDELAY (milliseconds) when it is a
// sensible number, else 100 ms.
std::chrono::milliseconds escapeDelayFrom(const char* escdelayVariable);

// The CP437 code of a typed character, or nullopt when CP437 lacks it.
std::optional<unsigned char> cp437CodeOf(char32_t codePoint);

}  // namespace pvns
