/*
 * Turns fuzz bytes into key presses, plays them to the program and aborts on a broken expectation.
 * KeyReader and namedKeyByte work from one table, so a name written into a seed reads back as the
 * same key. WatchedTerminal sits between the program and its script: present passes the screen on
 * to the check, readKey moves fed keys into the script. Failures found here go through fail, which
 * does not return.
 */
#include "fuzz/fuzz_support.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace pvns::fuzz {

namespace {

struct NamedKey {
  std::string_view name;
  char scan;
};

// Position is the encoding: F2 at index 11 is byte 0x8b. Reordering or inserting entries changes
// what existing seeds type.
constexpr std::array<NamedKey, 16> namedKeys = {{
    {"F1", scanCode::f1},
    {"Down", scanCode::down},
    {"Up", scanCode::up},
    {"Left", scanCode::left},
    {"Right", scanCode::right},
    {"Home", scanCode::home},
    {"End", scanCode::end},
    {"Ins", scanCode::insert},
    {"Del", scanCode::del},
    {"PgUp", scanCode::pageUp},
    {"PgDn", scanCode::pageDown},
    {"F2", scanCode::f2},
    {"F5", scanCode::f5},
    {"CtrlLeft", scanCode::ctrlLeft},
    {"AltX", scanCode::altX},
    {"F10", 68},
}};

constexpr std::uint8_t firstNamedKey = 0x80;

// A program that polls this often in a row without a key and without one
// timed wait is spinning.
constexpr long spinLimit = 1'000'000;

}  // namespace

KeyString KeyReader::next() {
  const std::uint8_t b = byte();
  // If the 0 was the last byte, byte() gives 0 again and that becomes the scan code.
  if (b == 0) return extendedKey(static_cast<char>(byte()));
  if (b >= firstNamedKey && b < firstNamedKey + namedKeys.size()) return extendedKey(namedKeys[b - firstNamedKey].scan);
  return KeyString(1, static_cast<char>(b));
}

std::string namedKeyByte(std::string_view name) {
  for (std::size_t i = 0; i < namedKeys.size(); ++i)
    if (namedKeys[i].name == name) return std::string(1, static_cast<char>(firstNamedKey + i));
  fail("unknown key name");
}

void WatchedTerminal::present(const Screen& screen) {
  ScriptedTerminal::present(screen);
  if (onPresent) onPresent(screen);
}

std::optional<KeyString> WatchedTerminal::readKey(std::optional<std::chrono::milliseconds> timeout) {
  const bool waits = !timeout || timeout->count() > 0;
  // A zero timeout is a mere poll and releases nothing; a wait releases one key, and only once the
  // script is empty.
  if (waits && keysLeft() == 0 && !fed_.empty()) {
    press(std::move(fed_.front()));
    fed_.pop_front();
  }
  auto key = ScriptedTerminal::readKey(timeout);
  // A key or a wait breaks the run, so only 1,000,001 empty polls in a row fail.
  if (key || waits) {
    emptyPolls_ = 0;
  } else if (++emptyPolls_ > spinLimit) {
    fail("the program polls for keys without ever waiting");
  }
  return key;
}

std::string rowCodes(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= screenColumns; ++column) text += static_cast<char>(screen.cell(row, column).code);
  return text;
}

std::string screenDump(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= screenRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", row);
    out += number;
    for (char c : rowCodes(screen, row)) {
      const auto code = static_cast<unsigned char>(c);
      out += code >= 32 && code < 127 ? c : '?';
    }
    out += "|\n";
  }
  return out;
}

void fail(std::string_view what, const Screen* screen) {
  // A string_view need not end in a null, so its length goes along as the precision.
  std::fprintf(stderr, "\n*** %.*s\n", static_cast<int>(what.size()), what.data());
  if (screen) std::fprintf(stderr, "%s", screenDump(*screen).c_str());
  std::abort();
}

std::size_t rawByteAt(std::string_view text, std::string_view lineEnds) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if ((byte < 0x20 && lineEnds.find(text[at]) == std::string_view::npos) || byte == 0x7f) return at;
      ++at;
      continue;
    }
    // Lead byte gives the length: 0xe2 means 3. Stray continuation bytes and 0xc0 or 0xc1, which
    // could only start overlong forms, give 0.
    const std::size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc2 ? 2 : 0;
    // A sequence cut off by the end of the text is reported at its lead byte.
    if (length == 0 || at + length > text.size()) return at;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) return at;
    // U+0080 to U+009F: the C1 controls, CSI (U+009B) among them.
    if (byte == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0) return at;
    at += length;
  }
  return std::string_view::npos;
}

}  // namespace pvns::fuzz
