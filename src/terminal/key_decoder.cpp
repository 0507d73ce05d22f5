#include "terminal/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "console/cp437.h"

namespace pvns {

namespace {

constexpr char escape = 0x1B;
// Far longer than any key's sequence: a run of parameters this long is
// garbage, one refused key, and the rest of it is dropped up to its final
// byte however long it goes on.
constexpr std::size_t longestSequence = 64 * 1024;

enum class Named {
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  home,
  up,
  pageUp,
  left,
  centre,
  right,
  end,
  down,
  pageDown,
  insert,
  del,
  backTab,
};

// The PC's scan codes for a key alone and with Shift, Ctrl or Alt; 0 where
// the PC has none.
struct ScanCodes {
  int plain, shift, ctrl, alt;
};

constexpr ScanCodes pcScanCodes[] = {
    {59, 84, 94, 104},    {60, 85, 95, 105},    {61, 86, 96, 106},  {62, 87, 97, 107},  {63, 88, 98, 108},
    {64, 89, 99, 109},    {65, 90, 100, 110},   {66, 91, 101, 111}, {67, 92, 102, 112}, {68, 93, 103, 113},
    {133, 135, 137, 139}, {134, 136, 138, 140}, {71, 71, 119, 151}, {72, 72, 141, 152}, {73, 73, 132, 153},
    {75, 75, 115, 155},   {76, 76, 143, 0},     {77, 77, 116, 157}, {79, 79, 117, 159}, {80, 80, 145, 160},
    {81, 81, 118, 161},   {82, 82, 146, 162},   {83, 83, 147, 163}, {15, 15, 148, 165},
};

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
Modifiers xtermModifiers(int parameter, bool alt) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, alt || (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

KeyString scanKey(int scan) { return extendedKey(scan > 0 ? static_cast<char>(scan) : unassignedScanCode); }
KeyString unassigned() { return extendedKey(unassignedScanCode); }

KeyString pcKey(Named key, Modifiers m) {
  const ScanCodes& codes = pcScanCodes[static_cast<int>(key)];
  if (m.alt) return scanKey(codes.alt);
  if (m.ctrl) return scanKey(codes.ctrl);
  if (m.shift) return scanKey(codes.shift);
  return scanKey(codes.plain);
}

// Alt with a typed character, as the PC reports it: the scan code of the key
// that carries the character.
KeyString altCharacter(char c) {
  static constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int rowStarts[] = {16, 30, 44};
  const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (int r = 0; r < 3; ++r)
    if (const auto at = rows[r].find(lower); at != std::string_view::npos)
      return scanKey(rowStarts[r] + static_cast<int>(at));
  // Alt+1 stands in for F1, which many terminal emulators keep for their own help.
  if (c == '1') return scanKey(pcScanCodes[static_cast<int>(Named::f1)].plain);
  if (c >= '2' && c <= '9') return scanKey(121 + (c - '2'));
  switch (c) {
    case '0': return scanKey(129);
    case '-': return scanKey(130);
    case '=': return scanKey(131);
    case '[': return scanKey(26);
    case ']': return scanKey(27);
    case ';': return scanKey(39);
    case '\'': return scanKey(40);
    case '`': return scanKey(41);
    case '\\': return scanKey(43);
    case ',': return scanKey(51);
    case '.': return scanKey(52);
    case '/': return scanKey(53);
    case '\r': return scanKey(28);
    case '\b':
    case 0x7F: return scanKey(14);
    case '\t': return scanKey(165);
    case escape: return scanKey(1);
    case ' ': return " ";
    default: return unassigned();
  }
}

// An ordinary key's byte as the program knows it.
KeyString plainByte(unsigned char byte) {
  switch (byte) {
    case 0x00: return scanKey(3);  // Ctrl+@, as the PC's Ctrl+2
    case 0x7F: return KeyString(1, keyCode::backspace);
    default: return KeyString(1, static_cast<char>(byte));
  }
}

KeyString characterKey(char32_t codePoint) {
  if (codePoint < 0x80) return plainByte(static_cast<unsigned char>(codePoint));
  if (const auto code = cp437CodeOf(codePoint)) return KeyString(1, static_cast<char>(*code));
  return unassigned();
}

// A character with modifiers, as the CSI u and modifyOtherKeys reports give it.
KeyString modifiedCharacter(int codePoint, Modifiers m) {
  if (codePoint <= 0 || codePoint > 0x10FFFF) return unassigned();
  if (codePoint >= 0x80) return m.alt || m.ctrl ? unassigned() : characterKey(static_cast<char32_t>(codePoint));
  const char c = static_cast<char>(codePoint);
  if (c == '\t') return m.shift || m.alt || m.ctrl ? pcKey(Named::backTab, m) : KeyString("\t");
  if (m.alt) return altCharacter(c);
  if (m.ctrl) {
    if (c == '@' || c == ' ' || c == '2') return scanKey(3);
    if (c == '\b' || c == 0x7F) return KeyString(1, 0x7F);  // the PC's Ctrl+Backspace
    if (c == '\r') return "\n";                             // and its Ctrl+Enter
    if ((c >= '@' && c <= '_') || (c >= 'a' && c <= 'z')) return KeyString(1, static_cast<char>(c & 0x1F));
    return unassigned();
  }
  return plainByte(static_cast<unsigned char>(c));
}

struct Step {
  std::size_t length = 0;  // bytes taken; 0 while more are needed
  std::optional<KeyString> key;
  bool overlong = false;  // the rest of the sequence is still to come, and to be dropped
};

Step waitOr(bool timedOut, Step decided) { return timedOut ? decided : Step{}; }

std::vector<int> numbers(std::string_view parameters, bool& valid) {
  std::vector<int> out;
  valid = true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    int value = 0;
    const std::string_view field = parameters.substr(start, end - start);
    if (!field.empty()) {
      const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      if (ec != std::errc() || ptr != field.data() + field.size()) valid = false;
    }
    out.push_back(value);
    if (end == parameters.size()) break;
    start = end + 1;
  }
  return out;
}

std::optional<Named> letterKey(char final) {
  switch (final) {
    case 'A': return Named::up;
    case 'B': return Named::down;
    case 'C': return Named::right;
    case 'D': return Named::left;
    case 'H': return Named::home;
    case 'F': return Named::end;
    case 'E':
    case 'G': return Named::centre;
    case 'P': return Named::f1;
    case 'Q': return Named::f2;
    case 'R': return Named::f3;
    case 'S': return Named::f4;
    case 'Z': return Named::backTab;
    default: return std::nullopt;
  }
}

std::optional<Named> tildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return Named::home;
    case 2: return Named::insert;
    case 3: return Named::del;
    case 4:
    case 8: return Named::end;
    case 5: return Named::pageUp;
    case 6: return Named::pageDown;
    case 11: return Named::f1;
    case 12: return Named::f2;
    case 13: return Named::f3;
    case 14: return Named::f4;
    case 15: return Named::f5;
    case 17: return Named::f6;
    case 18: return Named::f7;
    case 19: return Named::f8;
    case 20: return Named::f9;
    case 21: return Named::f10;
    case 23: return Named::f11;
    case 24: return Named::f12;
    default: return std::nullopt;
  }
}

// A complete CSI sequence: its parameter bytes and final byte.
std::optional<KeyString> csiKey(std::string_view parameters, char final, bool alt) {
  if (final == 'I' || final == 'O') {
    if (parameters.empty()) return std::nullopt;  // focus reports carry no key
  }
  bool valid = true;
  const std::vector<int> p = numbers(parameters, valid);
  if (!valid) return unassigned();
  const int first = p[0];
  const int second = p.size() >= 2 ? p[1] : 1;

  if (final >= 'a' && final <= 'd' && parameters.empty()) {  // rxvt: Shift with an arrow
    static constexpr Named arrows[] = {Named::up, Named::down, Named::right, Named::left};
    return pcKey(arrows[final - 'a'], {true, alt, false});
  }
  if (const auto named = letterKey(final)) {
    const int modifier = p.size() >= 2 ? second : (first > 1 ? first : 1);
    return pcKey(*named, xtermModifiers(modifier, alt));
  }
  if (final == 'u') return modifiedCharacter(first, xtermModifiers(second, alt));
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    if (final == '~' && first == 27 && p.size() >= 3) return modifiedCharacter(p[2], xtermModifiers(second, alt));
    if (final == '~' && (first == 200 || first == 201)) return std::nullopt;  // paste brackets
    const auto named = tildeKey(first);
    if (!named) return unassigned();
    Modifiers m = xtermModifiers(second, alt);
    if (final == '^' || final == '@') m.ctrl = true;  // rxvt
    if (final == '$' || final == '@') m.shift = true;
    return pcKey(*named, m);
  }
  return unassigned();
}

// From just after "ESC [".
Step decodeCsi(std::string_view in, std::size_t start, bool timedOut, bool alt) {
  if (in.size() == start) return waitOr(timedOut, {start, alt ? unassigned() : altCharacter('[')});
  if (in[start] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (in.size() == start + 1) return waitOr(timedOut, {start + 1, unassigned()});
    const char c = in[start + 1];
    if (c >= 'A' && c <= 'E') return {start + 2, pcKey(static_cast<Named>(c - 'A'), {false, alt, false})};
    return {start + 2, unassigned()};
  }
  for (std::size_t i = start; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (i - start >= longestSequence) return {i, unassigned(), true};
    const bool rxvtShift = c == '$' && i > start;
    if (c >= 0x40 && c <= 0x7E) return {i + 1, csiKey(in.substr(start, i - start), static_cast<char>(c), alt)};
    if (rxvtShift) return {i + 1, csiKey(in.substr(start, i - start), '$', alt)};
    if (c >= 0x30 && c <= 0x3F) continue;
    if (c >= 0x20 && c <= 0x2F) continue;
    return {i, unassigned()};  // a broken sequence; the byte that broke it starts afresh
  }
  return waitOr(timedOut, {in.size(), unassigned()});
}

// From just after "ESC O".
Step decodeSs3(std::string_view in, std::size_t start, bool timedOut, bool alt) {
  if (in.size() == start) return waitOr(timedOut, {start, alt ? unassigned() : altCharacter('O')});
  std::size_t i = start;
  int modifier = 0;
  while (i < in.size() && in[i] >= '0' && in[i] <= '9' && i - start < 4) modifier = modifier * 10 + (in[i++] - '0');
  if (i == in.size()) return waitOr(timedOut, {in.size(), unassigned()});
  const auto final = static_cast<unsigned char>(in[i]);
  if (final < 0x40 || final > 0x7E) return {i, unassigned()};
  const Modifiers m = xtermModifiers(modifier, alt);
  auto typed = [&](char c) { return Step{i + 1, m.alt ? altCharacter(c) : KeyString(1, c)}; };
  if (const auto named = letterKey(static_cast<char>(final)); named && final != 'Z') return {i + 1, pcKey(*named, m)};
  if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl with an arrow
    static constexpr Named arrows[] = {Named::up, Named::down, Named::right, Named::left};
    return {i + 1, pcKey(arrows[final - 'a'], {m.shift, m.alt, true})};
  }
  // The keypad in application mode.
  if (final >= 'p' && final <= 'y') return typed(static_cast<char>('0' + (final - 'p')));
  switch (final) {
    case 'M': return typed('\r');
    case 'I': return typed('\t');
    case 'X': return typed('=');
    case 'j': return typed('*');
    case 'k': return typed('+');
    case 'l': return typed(',');
    case 'm': return typed('-');
    case 'n': return typed('.');
    case 'o': return typed('/');
    default: return {i + 1, unassigned()};
  }
}

// Alt+1 from a terminal that sets the eighth bit for Alt: "1" with it is
// the byte B1, which a UTF-8 terminal sends as C2 B1, "±" in Latin-1 and
// Unicode alike. Either form is "±" in every locale, which the main menu takes
// for F1 as it takes Alt+1.
constexpr unsigned char eighthBitOne = 0xB1;
constexpr unsigned char latin1Lead = 0xC2;
constexpr char32_t plusMinusSign = U'\u00B1';

// One character from the start of `in` (which begins with a byte above 127).
Step decodeHigh(std::string_view in, bool timedOut, const KeyDecoderSettings& settings) {
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead == eighthBitOne) return {1, characterKey(plusMinusSign)};
  if (!settings.utf8) {
    if (lead == latin1Lead) {
      if (in.size() == 1 && !timedOut) return {};
      if (in.size() > 1 && static_cast<unsigned char>(in[1]) == eighthBitOne) return {2, characterKey(plusMinusSign)};
    }
    const char32_t codePoint = settings.highBytes[lead - 0x80];
    return {1, codePoint != 0 ? characterKey(codePoint) : unassigned()};
  }
  std::size_t length = 0;
  char32_t codePoint = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, std::nullopt};  // not a lead byte: dropped
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k == in.size()) return waitOr(timedOut, {k, std::nullopt});
    const auto next = static_cast<unsigned char>(in[k]);
    const bool fits = k == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
    if (!fits) return {k, std::nullopt};
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  return {length, characterKey(codePoint)};
}

Step decodeEscape(std::string_view in, bool timedOut, bool alt, const KeyDecoderSettings& settings);

Step decodeAt(std::string_view in, bool timedOut, const KeyDecoderSettings& settings) {
  const KeySequence* longest = nullptr;
  for (const KeySequence& known : settings.extraSequences) {
    if (in.starts_with(known.bytes)) {
      if (!longest || known.bytes.size() > longest->bytes.size()) longest = &known;
    } else if (!timedOut && std::string_view(known.bytes).starts_with(in)) {
      return {};
    }
  }
  if (longest) return {longest->bytes.size(), longest->key};
  const auto first = static_cast<unsigned char>(in[0]);
  if (first == escape) return decodeEscape(in, timedOut, false, settings);
  if (first < 0x80) return {1, plainByte(first)};
  return decodeHigh(in, timedOut, settings);
}

Step decodeEscape(std::string_view in, bool timedOut, bool alt, const KeyDecoderSettings& settings) {
  if (in.size() == 1) return waitOr(timedOut, {1, alt ? scanKey(1) : KeyString(1, keyCode::escape)});
  const char second = in[1];
  if (second == '[') return decodeCsi(in, 2, timedOut, alt);
  if (second == 'O') return decodeSs3(in, 2, timedOut, alt);
  if (alt) return {1, KeyString(1, keyCode::escape)};  // ESC ESC then something else
  if (second == escape) {
    // rxvt sends Alt with a function key as ESC before the key's own sequence.
    if (in.size() == 2) return waitOr(timedOut, {1, KeyString(1, keyCode::escape)});
    if (in[2] == '[' || in[2] == 'O') {
      const Step inner = decodeEscape(in.substr(1), timedOut, true, settings);
      return inner.length == 0 ? inner : Step{inner.length + 1, inner.key};
    }
    return {1, KeyString(1, keyCode::escape)};
  }
  if (static_cast<unsigned char>(second) >= 0x80) {
    const Step character = decodeHigh(in.substr(1), timedOut, settings);
    if (character.length == 0) return character;
    return {character.length + 1, unassigned()};
  }
  return {2, altCharacter(second)};
}

}  // namespace

std::optional<unsigned char> cp437CodeOf(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<unsigned char>(codePoint);
  for (int code = 1; code < 256; ++code)
    if (cp437ToUnicode[static_cast<std::size_t>(code)] == codePoint && (code < 0x20 || code >= 0x7F))
      return static_cast<unsigned char>(code);
  return std::nullopt;
}

std::chrono::milliseconds escapeDelayFrom(const char* variable) {
  constexpr std::chrono::milliseconds standard{100};
  if (!variable || !*variable) return standard;
  const std::string_view text(variable);
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < 0 || value > 10000) return standard;
  return std::chrono::milliseconds(value);
}

KeyDecoder::KeyDecoder(KeyDecoderSettings settings) : settings_(std::move(settings)) {
  // Only sequences that begin with Escape can be told from typed text.
  std::erase_if(settings_.extraSequences,
                [](const KeySequence& s) { return s.bytes.size() < 2 || s.bytes[0] != escape || s.key.empty(); });
}

void KeyDecoder::feed(std::string_view bytes, TimePoint now) {
  if (bytes.empty()) return;
  // A sequence cut off for good: what comes after the pause is typed again.
  if (droppingSequence_ && now >= lastInput_ + sequenceTimeout) droppingSequence_ = false;
  pending_.append(bytes);
  lastInput_ = now;
  decode(false);
}

void KeyDecoder::decode(bool timedOut) {
  std::size_t used = 0;
  const std::string_view all(pending_);
  while (used < all.size()) {
    if (droppingSequence_) {
      // Parameter and intermediate bytes go; the final byte ends the
      // sequence with them, any other byte starts afresh.
      while (used < all.size()) {
        const auto c = static_cast<unsigned char>(all[used]);
        if (c < 0x20 || c > 0x7E) {
          droppingSequence_ = false;
          break;
        }
        ++used;
        if (c >= 0x40) {
          droppingSequence_ = false;
          break;
        }
      }
      continue;
    }
    const Step step = decodeAt(all.substr(used), timedOut, settings_);
    if (step.length == 0) break;
    if (step.key) keys_.push_back(*step.key);
    used += step.length;
    if (step.overlong) droppingSequence_ = true;
  }
  pending_.erase(0, used);
}

std::optional<KeyDecoder::TimePoint> KeyDecoder::decisionTime() const {
  if (pending_.empty()) return std::nullopt;
  const bool loneEscapes = pending_.find_first_not_of(escape) == std::string::npos && pending_.size() <= 2;
  return lastInput_ + (loneEscapes ? settings_.escapeDelay : std::max(settings_.escapeDelay, sequenceTimeout));
}

std::optional<KeyString> KeyDecoder::next(TimePoint now) {
  // A sequence cut off for good: what comes after the pause is typed again.
  if (droppingSequence_ && now >= lastInput_ + sequenceTimeout) droppingSequence_ = false;
  if (keys_.empty() && !pending_.empty() && now >= *decisionTime()) decode(true);
  if (keys_.empty()) return std::nullopt;
  KeyString key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace pvns
