/*
 * Checks how each CP437 code is shown, in two stages. chooseGlyph decides between a character and
 * a key of the terminal's line-drawing set, asking a predicate what the locale can show.
 * glyphTable then turns such choices into the bytes to send for all codes, given the terminal's
 * set and an encoder for the locale. The predicates and encoders here are small lambdas, so the
 * results do not depend on the locale the tests run in.
 */
#include "terminal/glyphs.h"

#include <gtest/gtest.h>

#include <string_view>

#include "console/cp437.h"
#include "terminal/terminal_codes.h"

namespace pvns::glyphs_test {
namespace {

// These stand for the two extreme locales, one that can show every character in one cell and one
// that can show none.
const auto showsAll = [](char32_t) { return true; };
const auto showsNone = [](char32_t) { return false; };

TEST(Utf8Glyphs, EveryCodeIsItsUnicodeGlyphAndNoneIsAControlCharacter) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const Glyph glyph = chooseGlyph(c, true, showsAll);
    ASSERT_EQ(glyph.kind, Glyph::Kind::character) << code;
    EXPECT_EQ(glyph.character, cp437ToUnicode[c]) << code;
    // The range 0x7F to 0x9F is DEL and the C1 controls, which a terminal may act on instead of
    // drawing, just like the codes below 0x20.
    EXPECT_TRUE(glyph.character >= 0x20 && !(glyph.character >= 0x7F && glyph.character < 0xA0))
        << "code " << code << " would reach the terminal as a control character";
  }
}

TEST(Utf8Glyphs, TypedControlCodesShowAsThePcPictures) {
  EXPECT_EQ(chooseGlyph(1, true, showsAll).character, U'\u263A');   // ☺
  EXPECT_EQ(chooseGlyph(27, true, showsAll).character, U'\u2190');  // ←, never ESC
  EXPECT_EQ(chooseGlyph(13, true, showsAll).character, U'\u266A');  // ♪, never CR
}

TEST(Utf8Glyphs, AGlyphTheLocaleCannotShowInOneCellFallsBack) {
  const auto noSmiley = [](char32_t c) { return c != U'\u263A'; };
  // Code 1 is the smiley, the one character this predicate refuses, so a plain letter takes its
  // place even though UTF-8 is on.
  EXPECT_EQ(chooseGlyph(1, true, noSmiley), (Glyph{Glyph::Kind::character, 'o', 0}));
}

// Pairs a CP437 character with the VT100 line-drawing key that must draw it.
struct LineCase {
  std::string_view glyph;  // as the program writes it
  char key;
};

// GoogleTest finds this by argument lookup and uses it in failure messages. It prints the code as
// a number because the raw CP437 byte is not valid UTF-8 text.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << "code " << static_cast<int>(static_cast<unsigned char>(c.glyph[0]));
}

class LineDrawingWithoutUtf8 : public testing::TestWithParam<LineCase> {};

TEST_P(LineDrawingWithoutUtf8, BoxAndShadeCharactersUseTheTerminalsLineDrawingSet) {
  const LineCase& c = GetParam();
  const auto code = static_cast<unsigned char>(c.glyph[0]);
  EXPECT_EQ(chooseGlyph(code, false, showsNone), (Glyph{Glyph::Kind::lineDrawing, ' ', c.key}));
}

// Several characters share a key because the VT100 set has only single lines and one shade. The
// double line and the single one both become q, mixed corners such as ╒ become the plain corner l,
// and all three shades become a.
INSTANTIATE_TEST_SUITE_P(ProgramTexts, LineDrawingWithoutUtf8,
                         testing::Values(LineCase{"─"_cp, 'q'}, LineCase{"│"_cp, 'x'}, LineCase{"┌"_cp, 'l'},
                                         LineCase{"┐"_cp, 'k'}, LineCase{"└"_cp, 'm'}, LineCase{"┘"_cp, 'j'},
                                         LineCase{"├"_cp, 't'}, LineCase{"┤"_cp, 'u'}, LineCase{"┬"_cp, 'w'},
                                         LineCase{"┴"_cp, 'v'}, LineCase{"═"_cp, 'q'}, LineCase{"╒"_cp, 'l'},
                                         LineCase{"╕"_cp, 'k'}, LineCase{"╘"_cp, 'm'}, LineCase{"╛"_cp, 'j'},
                                         LineCase{"╞"_cp, 't'}, LineCase{"╡"_cp, 'u'}, LineCase{"╠"_cp, 't'},
                                         LineCase{"╣"_cp, 'u'}, LineCase{"░"_cp, 'a'}, LineCase{"▒"_cp, 'a'},
                                         LineCase{"▓"_cp, 'a'}, LineCase{"≤"_cp, 'y'}, LineCase{"≥"_cp, 'z'}));

TEST(GlyphsWithoutUtf8, EverythingElseIsPrintableAsciiOrTheLocalesOwn) {
  // The keys a terminal description may map to line-drawing characters; a key outside this list
  // could not be looked up in the terminal's set.
  constexpr std::string_view lineDrawingKeys = "`afgjklmnqtuvwxyz{|}~+,-.";
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const Glyph glyph = chooseGlyph(c, false, showsNone);
    if (glyph.kind == Glyph::Kind::lineDrawing) {
      EXPECT_NE(lineDrawingKeys.find(glyph.lineDrawingKey), std::string_view::npos) << code;
    } else {
      EXPECT_TRUE(glyph.character >= 0x20 && glyph.character < 0x7F) << code;
    }
  }
  // The locale shows nothing here, so the sharp s gets the ASCII letter that looks most like it.
  EXPECT_EQ(chooseGlyph(static_cast<unsigned char>("ß"_cp[0]), false, showsNone).character, U'B');
  // A Latin-1 locale has its own sharp s.
  EXPECT_EQ(chooseGlyph(static_cast<unsigned char>("ß"_cp[0]), false, showsAll).character, U'\u00DF');
}

// What reaches the terminal where its line-drawing set lacks a character.
TEST(GlyphTableWithoutUtf8, AMissingLineDrawingCharacterFallsBackToTheLocaleThenAStandIn) {
  const auto none = [](char32_t) { return std::string(); };
  // Latin-1 bytes equal the first 256 Unicode code points, so encoding is a plain cast; an empty
  // string means that the locale has no bytes for the character.
  const auto latin1 = [](char32_t c) { return c < 0x100 ? std::string(1, static_cast<char>(c)) : std::string(); };
  const auto showsLatin1 = [](char32_t c) { return c < 0x100; };
  const GlyphTable withoutSet = glyphTable(false, lineDrawingCharacters(""), showsNone, none);
  // A ShownGlyph holds the bytes to send, whether they belong to the line-drawing set, and whether
  // they are drawn in reverse video.
  EXPECT_EQ(withoutSet[static_cast<unsigned char>("─"_cp[0])], (ShownGlyph{"-", false, false}));
  EXPECT_EQ(withoutSet[static_cast<unsigned char>("▓"_cp[0])], (ShownGlyph{"#", false, false}));
  // A locale's own character comes first.
  const GlyphTable inLatin1 = glyphTable(false, lineDrawingCharacters(""), showsLatin1, latin1);
  // ± is code 241 in CP437 but byte B1 in Latin-1, so this also shows that the table holds the
  // locale's bytes and not the PC's.
  EXPECT_EQ(inLatin1[static_cast<unsigned char>("±"_cp[0])], (ShownGlyph{"\xB1", false, false}));
}

// Without UTF-8 the full and half blocks are blanks in reverse video, whatever
// the set claims: a multiplexer's "solid block" reaches the terminal outside
// as a plain "0", or as a narrow bar. A locale that has blocks of its own
// (KOI8-R) does not change that, nor does UTF-8 with a font that has them.
TEST(GlyphTableWithoutUtf8, FullAndHalfBlocksAreReverseBlanksWhateverTheSetOrLocaleClaims) {
  const auto none = [](char32_t) { return std::string(); };
  const auto anything = [](char32_t c) { return utf8Bytes(c); };
  // Pairs of a key and the byte that draws it, here each key mapped to itself. The pair 00 claims
  // a solid block, which is the claim the table must not believe.
  const std::string everyKey = "``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~00++,,--..";
  struct Setting {
    const char* name;
    GlyphTable table;
  };
  const Setting settings[] = {
      {"no set, no locale glyphs", glyphTable(false, lineDrawingCharacters(""), showsNone, none)},
      {"a set with a solid block", glyphTable(false, lineDrawingCharacters(everyKey), showsNone, none)},
      {"a locale with blocks", glyphTable(false, lineDrawingCharacters(everyKey), showsAll, anything)},
  };
  for (const Setting& setting : settings)
    for (std::string_view block : {"█"_cp, "▄"_cp, "▌"_cp, "▐"_cp, "▀"_cp})
      EXPECT_EQ(setting.table[static_cast<unsigned char>(block[0])], (ShownGlyph{" ", false, true}))
          << setting.name << ", code " << static_cast<int>(static_cast<unsigned char>(block[0]));
  // The shades beside them still come from the set.
  EXPECT_EQ(settings[1].table[static_cast<unsigned char>("▓"_cp[0])], (ShownGlyph{"a", true, false}));
  // With UTF-8 on, the block goes out as its own character and needs no reverse video.
  const GlyphTable utf8 = glyphTable(true, lineDrawingCharacters(everyKey), showsAll, anything);
  EXPECT_EQ(utf8[static_cast<unsigned char>("▄"_cp[0])], (ShownGlyph{"▄", false, false}));
}

}  // namespace
}  // namespace pvns::glyphs_test
