/*
 * Checks how bytes read from a terminal become the one- or two-character keys of a PC program.
 * Bytes go in through feed with their arrival time, and next is called with the current time until
 * it returns nothing. Some input is ambiguous until more arrives or enough time has passed, such
 * as a lone Escape, half a UTF-8 character or a begun sequence; decisionTime tells when a waiting
 * Escape is settled and idle whether anything is still held. Because each call is given its time,
 * the tests step through delays without sleeping.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace pvns::key_decoder_test {
namespace {

using namespace std::chrono_literals;
using TimePoint = KeyDecoder::TimePoint;

// Times in these tests are offsets from this point, which differs from a default-constructed
// TimePoint.
const TimePoint t0 = TimePoint{} + 1h;

// An extended key is a zero character followed by a scan code, the way the PC reports keys that
// have no character.
KeyString ext(int scan) { return extendedKey(static_cast<char>(scan)); }
const KeyString escapeKey(1, keyCode::escape);
const KeyString unknown = extendedKey(unassignedScanCode);

// Every key the bytes give once nothing more is coming.
std::vector<KeyString> decodeAll(KeyDecoder& decoder, std::string_view bytes) {
  // The bytes arrive together, but next is asked ten seconds later, so anything still waiting for
  // more input is past its delay and is settled now.
  decoder.feed(bytes, t0);
  std::vector<KeyString> keys;
  while (auto key = decoder.next(t0 + 10s)) keys.push_back(*key);
  return keys;
}

std::vector<KeyString> decodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  return decodeAll(decoder, bytes);
}

// Prints keys as numbers, since many hold zeros or control characters that would be unreadable in
// a failure message.
std::string show(const std::vector<KeyString>& keys) {
  std::string out;
  for (const KeyString& key : keys) {
    out += "[";
    for (char c : key) out += std::to_string(static_cast<unsigned char>(c)) + " ";
    out += "]";
  }
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyString> keys;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// GoogleTest accepts only letters, digits and underscores in these names, so other characters
// become underscores. Two cases of one suite must therefore differ in more than punctuation.
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : std::string_view(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class KeySequences : public testing::TestWithParam<Case> {};

TEST_P(KeySequences, DecodeToTheProgramsKeys) {
  const Case& c = GetParam();
  const auto keys = decodeAll(c.bytes);
  EXPECT_EQ(keys, c.keys) << c.name << ": got " << show(keys) << ", want " << show(c.keys);
}

// Characters are translated to CP437, so é arrives as C3 A9 and leaves as 82. One that CP437
// lacks, such as the euro sign, gives the unknown key rather than nothing, while the zero byte of
// Ctrl+@ becomes extended key 3.
INSTANTIATE_TEST_SUITE_P(
    Typed, KeySequences,
    testing::Values(Case{"digits and a point", "12.5", {"1", "2", ".", "5"}}, Case{"Enter", "\r", {"\r"}},
                    Case{"Ctrl+J stays a line feed", "\n", {"\n"}}, Case{"Backspace as DEL", "\x7f", {"\b"}},
                    Case{"Backspace as Ctrl+H", "\b", {"\b"}}, Case{"Tab", "\t", {"\t"}},
                    Case{"Ctrl+S and Ctrl+Q reach the program", "\x13\x11", {"\x13", "\x11"}},
                    Case{"Ctrl+@ as the PC's Ctrl+2", std::string(1, '\0'), {ext(3)}},
                    Case{"e acute to its CP437 code", "\xc3\xa9", {"\x82"}}, Case{"sharp s", "\xc3\x9f", {"\xe1"}},
                    Case{"less or equal", "\xe2\x89\xa4", {"\xf3"}}, Case{"no-break space", "\xc2\xa0", {"\xff"}},
                    Case{"a character CP437 lacks is refused", "\xe2\x82\xac", {unknown}},
                    Case{"a pasted burst keeps its order", "abc\rdef", {"a", "b", "c", "\r", "d", "e", "f"}}),
    caseName);

// Malformed bytes vanish without a key and the text after them survives: C3 followed by a
// parenthesis gives just the parenthesis. The literals are split because a hex escape takes in
// every hex digit that follows, so \xff and 1 in one literal would be read as a single number.
INSTANTIATE_TEST_SUITE_P(InvalidUtf8, KeySequences,
                         testing::Values(Case{"a byte that starts nothing",
                                              "\xff"
                                              "1",
                                              {"1"}},
                                         Case{"a lone continuation byte",
                                              "\x80"
                                              "a",
                                              {"a"}},
                                         Case{"a lead byte cut short", "\xc3(", {"("}},
                                         Case{"an overlong slash", "\xc0\xaf", {}},
                                         Case{"a surrogate",
                                              "\xed\xa0\x80"
                                              "x",
                                              {"x"}}),
                         caseName);

// The scan codes run in groups: F1 to F10 are 59 to 68, with Shift 84 to 93, with Ctrl 94 to 103
// and with Alt 104 to 113. In xterm sequences the modifier number is 1 plus 1 for Shift, 2 for Alt
// and 4 for Ctrl, so 15;5 is Ctrl+F5, and 94 + 4 gives 98.
INSTANTIATE_TEST_SUITE_P(FunctionKeys, KeySequences,
                         testing::Values(Case{"F1 xterm", "\x1bOP", {ext(59)}}, Case{"F1 vt220", "\x1b[11~", {ext(59)}},
                                         Case{"F1 Linux console", "\x1b[[A", {ext(59)}},
                                         Case{"F5 xterm", "\x1b[15~", {ext(63)}},
                                         Case{"F5 Linux console", "\x1b[[E", {ext(63)}},
                                         Case{"F10", "\x1b[21~", {ext(68)}}, Case{"F11", "\x1b[23~", {ext(133)}},
                                         Case{"F12", "\x1b[24~", {ext(134)}}, Case{"Shift+F1", "\x1b[1;2P", {ext(84)}},
                                         Case{"Ctrl+F5", "\x1b[15;5~", {ext(98)}},
                                         Case{"Alt+F4", "\x1b[1;3S", {ext(107)}},
                                         Case{"Alt+1 stands in for F1",
                                              "\x1b"
                                              "1",
                                              {ext(59)}}),
                         caseName);

// Terminals differ in how they send one key, and the same terminal changes from [ to O when keypad
// mode is on. Home alone has four spellings here, and all of them must give 71.
INSTANTIATE_TEST_SUITE_P(
    Movement, KeySequences,
    testing::Values(Case{"Up", "\x1b[A", {ext(72)}}, Case{"Up in keypad mode", "\x1bOA", {ext(72)}},
                    Case{"Down", "\x1b[B", {ext(80)}}, Case{"Right", "\x1b[C", {ext(77)}},
                    Case{"Left", "\x1bOD", {ext(75)}}, Case{"Home xterm", "\x1b[H", {ext(71)}},
                    Case{"Home keypad mode", "\x1bOH", {ext(71)}}, Case{"Home vt220", "\x1b[1~", {ext(71)}},
                    Case{"Home rxvt", "\x1b[7~", {ext(71)}}, Case{"End xterm", "\x1b[F", {ext(79)}},
                    Case{"End keypad mode", "\x1bOF", {ext(79)}}, Case{"End vt220", "\x1b[4~", {ext(79)}},
                    Case{"End rxvt", "\x1b[8~", {ext(79)}}, Case{"Page Up", "\x1b[5~", {ext(73)}},
                    Case{"Page Down", "\x1b[6~", {ext(81)}}, Case{"Insert", "\x1b[2~", {ext(82)}},
                    Case{"Delete", "\x1b[3~", {ext(83)}}, Case{"keypad 5", "\x1b[E", {ext(76)}}),
    caseName);

// rxvt marks modifiers in the last character instead of a number: ^ for Ctrl, $ for Shift, and
// lower-case letters for arrows. Shift is dropped where the expected key is the plain one. In the
// CSI u and modifyOtherKeys forms the character code is a parameter, and Ctrl keeps its low five
// bits: 97 becomes 1 and 115 becomes 19.
INSTANTIATE_TEST_SUITE_P(
    Combinations, KeySequences,
    testing::Values(Case{"Ctrl+Left", "\x1b[1;5D", {ext(115)}}, Case{"Ctrl+Left rxvt", "\x1bOd", {ext(115)}},
                    Case{"Ctrl+Right", "\x1b[1;5C", {ext(116)}}, Case{"Ctrl+Home", "\x1b[1;5H", {ext(119)}},
                    Case{"Ctrl+Page Down", "\x1b[6;5~", {ext(118)}}, Case{"Ctrl+Delete rxvt", "\x1b[3^", {ext(147)}},
                    Case{"Shift+Left rxvt is Left", "\x1b[d", {ext(75)}},
                    Case{"Shift+Insert rxvt is Insert", "\x1b[2$", {ext(82)}}, Case{"Alt+Up", "\x1b[1;3A", {ext(152)}},
                    Case{"Alt+Up rxvt", "\x1b\x1b[A", {ext(152)}}, Case{"Alt+X", "\x1bx", {ext(45)}},
                    Case{"Alt+Shift+X", "\x1bX", {ext(45)}},
                    Case{"Alt+2",
                         "\x1b"
                         "2",
                         {ext(121)}},
                    Case{"Alt+0",
                         "\x1b"
                         "0",
                         {ext(129)}},
                    Case{"Alt+Backspace", "\x1b\x7f", {ext(14)}}, Case{"Shift+Tab", "\x1b[Z", {ext(15)}},
                    Case{"Ctrl+A reported as CSI u", "\x1b[97;5u", {"\x01"}},
                    Case{"Ctrl+S reported by modifyOtherKeys", "\x1b[27;5;115~", {"\x13"}},
                    Case{"keypad digit in application mode", "\x1bOp", {"0"}}, Case{"keypad Enter", "\x1bOM", {"\r"}}),
    caseName);

// A complete sequence with no meaning gives one unknown key, so its tail is not taken for typing.
// Focus reports and paste brackets give no key at all, as the user pressed none. A control byte
// inside a sequence ends it and then counts as a key itself.
INSTANTIATE_TEST_SUITE_P(
    Unknown, KeySequences,
    testing::Values(Case{"an unknown function key", "\x1b[99~", {unknown}},
                    Case{"a private report", "\x1b[?1;2c", {unknown}},
                    Case{"an unknown keypad-mode key", "\x1bOZ", {unknown}},
                    Case{"focus reports carry no key", "\x1b[I\x1b[O", {}},
                    Case{"paste brackets carry no key", "\x1b[200~5\x1b[201~", {"5"}},
                    Case{"a sequence broken by a control byte", "\x1b[1;\x01", {unknown, "\x01"}},
                    Case{"an overlong run", "\x1b[" + std::string(3000, '1') + "~x", {unknown, "x"}},
                    Case{"keys around a sequence", "a\x1b[Ab", {"a", ext(72), "b"}}),
    caseName);

TEST(EscapeKey, ALoneEscapeWaitsForTheEscapeDelay) {
  KeyDecoder decoder;
  decoder.feed("\x1b", t0);
  EXPECT_EQ(decoder.next(t0 + 50ms), std::nullopt);
  ASSERT_TRUE(decoder.decisionTime());
  // The deadline is the arrival time plus the default delay of 100 ms, and it is inclusive: the
  // next call, at exactly that moment, already gives Escape.
  EXPECT_EQ(*decoder.decisionTime(), t0 + 100ms);
  EXPECT_EQ(decoder.next(t0 + 100ms), escapeKey);
  EXPECT_TRUE(decoder.idle());
}

// The rest comes after 60 ms, inside the delay, so the three bytes are one Up key. The last call
// makes sure that no Escape is left behind to come out later.
TEST(EscapeKey, ASequenceSplitWithinTheDelayIsNeverEscape) {
  KeyDecoder decoder;
  decoder.feed("\x1b", t0);
  EXPECT_EQ(decoder.next(t0 + 60ms), std::nullopt);
  decoder.feed("[A", t0 + 60ms);
  EXPECT_EQ(decoder.next(t0 + 60ms), ext(72));
  EXPECT_EQ(decoder.next(t0 + 1s), std::nullopt);
}

TEST(EscapeKey, ABegunSequenceWaitsLongerForItsRest) {
  KeyDecoder decoder;
  decoder.feed("\x1b[1;", t0);
  // After 300 ms a lone Escape would have been settled, but a sequence that has begun is held for
  // sequenceTimeout instead. Cutting it off too early would turn the late 5D into typed text.
  EXPECT_EQ(decoder.next(t0 + 300ms), std::nullopt);
  decoder.feed("5D", t0 + 300ms);
  EXPECT_EQ(decoder.next(t0 + 300ms), ext(115));
}

TEST(EscapeKey, EscapeAndBracketAloneIsAltBracketNotEscape) {
  KeyDecoder decoder;
  decoder.feed("\x1b[", t0);
  EXPECT_EQ(decoder.next(t0 + 200ms), std::nullopt);
  // Only when the longer timeout is reached do the two bytes count as Alt and the bracket key,
  // whose scan code is 26.
  EXPECT_EQ(decoder.next(t0 + KeyDecoder::sequenceTimeout), ext(26));
}

TEST(EscapeKey, TwoEscapesAreTwoKeys) {
  KeyDecoder decoder;
  decoder.feed("\x1b\x1b", t0);
  // Both Escapes arrived at t0, so one call time settles both. They could also have begun an
  // Alt+arrow from rxvt, which is why they wait at all.
  EXPECT_EQ(decoder.next(t0 + 100ms), escapeKey);
  EXPECT_EQ(decoder.next(t0 + 100ms), escapeKey);
}

TEST(EscapeKey, KeysTypedAfterEscapeFollowIt) {
  KeyDecoder decoder;
  decoder.feed("\x1b", t0);
  decoder.feed("1", t0 + 150ms);  // came too late to be Alt+1
  EXPECT_EQ(decoder.next(t0 + 150ms), ext(59));
}

TEST(EscapeKey, UserEscapeDelayIsHonoured) {
  // Only a whole, non-negative number is taken as milliseconds. No setting, an empty one, a minus
  // sign or trailing letters all give the default, so 25ms means 100 and not 25. Zero is valid and
  // means no waiting.
  EXPECT_EQ(escapeDelayFrom(nullptr), 100ms);
  EXPECT_EQ(escapeDelayFrom(""), 100ms);
  EXPECT_EQ(escapeDelayFrom("25"), 25ms);
  EXPECT_EQ(escapeDelayFrom("0"), 0ms);
  EXPECT_EQ(escapeDelayFrom("fast"), 100ms);
  EXPECT_EQ(escapeDelayFrom("-5"), 100ms);
  EXPECT_EQ(escapeDelayFrom("25ms"), 100ms);

  KeyDecoderSettings settings;
  settings.escapeDelay = escapeDelayFrom("25");
  KeyDecoder decoder(settings);
  decoder.feed("\x1b", t0);
  EXPECT_EQ(decoder.next(t0 + 24ms), std::nullopt);
  EXPECT_EQ(decoder.next(t0 + 25ms), escapeKey);
}

TEST(Utf8Input, ACharacterSplitAcrossReadsIsJoined) {
  KeyDecoder decoder;
  decoder.feed("\xc3", t0);
  // C3 can only start a two-byte character, so it is held rather than dropped as invalid; A9
  // completes it to é, CP437 code 82.
  EXPECT_EQ(decoder.next(t0 + 10ms), std::nullopt);
  decoder.feed("\xa9", t0 + 20ms);
  EXPECT_EQ(decoder.next(t0 + 20ms), KeyString("\x82"));
}

TEST(Utf8Input, AHalfCharacterThatNeverEndsIsDropped) {
  KeyDecoder decoder;
  decoder.feed("\xe2\x89", t0);
  // Two bytes of a three-byte character give no key, not even the unknown one, and idle confirms
  // that they are no longer held.
  EXPECT_EQ(decoder.next(t0 + 10s), std::nullopt);
  EXPECT_TRUE(decoder.idle());
}

TEST(SingleByteLocale, HighBytesAreTheLocalesCharacters) {
  KeyDecoderSettings settings;
  settings.utf8 = false;
  // The table covers bytes 80 to FF, so the index is the byte minus 0x80. EA has no entry, and a
  // byte without one gives the unknown key.
  settings.highBytes[0xE9 - 0x80] = U'\u00E9';
  KeyDecoder decoder(settings);
  EXPECT_EQ(decodeAll(decoder, "\xe9\xea"), (std::vector<KeyString>{"\x82", unknown}));
}

// Alt+1 with the eighth bit set: the byte B1, or C2 B1 from a UTF-8
// terminal, is "±" (CP437 241) in every locale, which the main menu takes for
// F1; the bytes around it keep their meaning.
TEST(EighthBitAltOne, TheByteAndThePairArePlusMinusInEveryLocale) {
  const KeyString plusMinus(1, static_cast<char>(241));
  KeyDecoderSettings ascii;  // the C locale: no high byte is a character
  ascii.utf8 = false;
  KeyDecoderSettings latin1 = ascii;
  // Latin-1 bytes from A0 up equal their Unicode code points. The entries for 80 to 9F stay unset,
  // as those are control characters.
  for (int byte = 0xA0; byte < 0x100; ++byte) latin1.highBytes[static_cast<std::size_t>(byte - 0x80)] = char32_t(byte);
  struct Locale {
    const char* name;
    KeyDecoderSettings settings;
  };
  for (const Locale& locale : {Locale{"UTF-8", {}}, Locale{"C", ascii}, Locale{"Latin-1", latin1}}) {
    for (std::string_view bytes : {"\xb1", "\xc2\xb1"}) {
      KeyDecoder decoder(locale.settings);
      EXPECT_EQ(decodeAll(decoder, bytes), std::vector<KeyString>{plusMinus}) << locale.name << " " << bytes.size();
    }
  }
  // Neighbours stay what they are.
  KeyDecoder utf8;
  // The first B1 completes C3 B1, which is ñ (CP437 A4), and only the second stands alone. A lone
  // B1 is thus an exception to the rule that stray continuation bytes are dropped.
  EXPECT_EQ(decodeAll(utf8, "1\xc3\xb1\xb1"), (std::vector<KeyString>{"1", "\xa4", plusMinus}));
  KeyDecoder inLatin1(latin1);
  // C2 followed by anything but B1 is an ordinary Latin-1 character, Â, which CP437 lacks. It
  // gives the unknown key and must not swallow the é after it.
  EXPECT_EQ(decodeAll(inLatin1, "\xe9\xc2\xe9"), (std::vector<KeyString>{"\x82", unknown, "\x82"}));
  KeyDecoder inAscii(ascii);
  EXPECT_EQ(decodeAll(inAscii, "\xc2"), std::vector<KeyString>{unknown});
  // A pair split across two reads is still one key.
  KeyDecoder split(ascii);
  split.feed("\xc2", t0);
  // C2 has to wait even in a locale without UTF-8, since the next byte may make it the pair.
  EXPECT_EQ(split.next(t0 + 10ms), std::nullopt);
  split.feed("\xb1", t0 + 20ms);
  EXPECT_EQ(split.next(t0 + 20ms), plusMinus);
}

TEST(DescribedSequences, TheTerminalsOwnDescriptionComesFirst) {
  KeyDecoderSettings settings;
  settings.extraSequences = {{"\x1b[25~", ext(60)}, {"\x1bxy", ext(61)}, {"q", ext(62)}};
  KeyDecoder decoder(settings);
  // Sequences without a leading Escape cannot be told from typing: ignored.
  EXPECT_EQ(decodeAll(decoder, "\x1b[25~q"), (std::vector<KeyString>{ext(60), "q"}));
  // Escape and x would be Alt+X at once, but a described sequence starts with the same bytes, so
  // the decoder has to wait for the next one.
  decoder.feed("\x1bx", t0);
  EXPECT_EQ(decoder.next(t0 + 10ms), std::nullopt);  // may still become the longer one
  decoder.feed("y", t0 + 10ms);
  EXPECT_EQ(decoder.next(t0 + 10ms), ext(61));
}

TEST(Robustness, RandomInputGivesWellFormedKeysAndSettles) {
  // With a fixed seed mt19937 yields the same numbers everywhere, so a failure can be repeated.
  std::mt19937 random(20240305);
  KeyDecoder decoder;
  TimePoint now = t0;
  const std::string alphabet = std::string("\x1b[O;~1259ABCDHPu\x7f\r\x80\xc3\xe2\xa9\xff a", 21);
  int keys = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string chunk;
    const int length = static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) chunk.push_back(alphabet[random() % alphabet.size()]);
    // Gaps run from 0 to 699 ms, so chunks land on both sides of the 100 ms Escape delay and
    // sequences are cut at arbitrary places.
    now += std::chrono::milliseconds(random() % 700);
    decoder.feed(chunk, now);
    while (auto key = decoder.next(now)) {
      ++keys;
      ASSERT_FALSE(key->empty());
      // Callers tell the two kinds of key apart by length, and a two-character key must start with
      // zero. The braces wrap the one key in a vector for show.
      ASSERT_TRUE(key->size() == 1 || (key->size() == 2 && (*key)[0] == '\0')) << show({*key});
    }
  }
  while (decoder.next(now + 10s)) ++keys;
  EXPECT_TRUE(decoder.idle());
  EXPECT_GT(keys, 0);
}

TEST(OverlongSequences, AreOneRefusedKeyAndDroppedUpToTheirFinalByte) {
  KeyDecoder decoder;
  // As the terminal reads them: 4 KiB at a time.
  const std::string bytes = "\x1b[" + std::string(70000, '5') + "~x";
  // The 70004 bytes arrive in 18 pieces before the first key is asked for, so dropping has to
  // carry on from one feed to the next. Otherwise the later digits would come out as typed fives.
  for (std::size_t at = 0; at < bytes.size(); at += 4096) decoder.feed(std::string_view(bytes).substr(at, 4096), t0);
  std::vector<KeyString> keys;
  while (auto key = decoder.next(t0 + 10ms)) keys.push_back(*key);
  EXPECT_EQ(keys, (std::vector<KeyString>{unknown, "x"})) << show(keys);
}

TEST(OverlongSequences, AControlByteEndsTheDroppingAndCounts) {
  KeyDecoder decoder;
  // Digits belong to a sequence and are dropped, but a carriage return cannot, so it ends the run
  // and still counts as Enter. The 7 after it is then ordinary typing.
  EXPECT_EQ(decodeAll(decoder, "\x1b[" + std::string(70000, '1') + "\r7"),
            (std::vector<KeyString>{unknown, "\r", "7"}));
}

TEST(OverlongSequences, APauseEndsTheDroppingOfASequenceCutOff) {
  KeyDecoder decoder;
  decoder.feed("\x1b[" + std::string(70000, '1'), t0);
  // The refusal comes at once, without waiting for a timeout, because the run is already too long
  // to become a valid sequence.
  EXPECT_EQ(decoder.next(t0), unknown);
  decoder.feed("x", t0 + 1s);
  // The final byte never came. After a second's pause the x must count as typed, though it would
  // have ended the sequence had it followed directly.
  EXPECT_EQ(decoder.next(t0 + 1s), KeyString("x"));
}

}  // namespace
}  // namespace pvns::key_decoder_test
