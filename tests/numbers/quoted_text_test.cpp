/*
 * Pins how quotedText and escapedText spell the bytes a terminal would act on. Tables fix the form
 * of chosen inputs, then a loop over the 256 one-byte strings checks that no raw control or high
 * byte gets out. Both functions use the same escapes, but quotedText adds surrounding quotes and
 * also escapes line ends, tabs, quotes and backslashes.
 */
#include "numbers/quoted_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace pvns::quoted_text_test {
namespace {

struct QuoteCase {
  std::string_view what;
  std::string_view text;
  std::string_view shown;
};

TEST(QuotedText, EscapesEverythingATerminalCouldActOn) {
  using namespace std::string_view_literals;
  // Octal escapes have three digits, so text after one stays readable: c2 9b and then 2J gives
  // \302\2332J. The input literals are split there because a C++ hex escape would swallow the 2.
  // The sv suffix keeps what follows an embedded NUL.
  const std::vector<QuoteCase> cases = {
      {"plain", "1000", "'1000'"},
      {"empty", "", "''"},
      {"a title and a clear", "\x1b]0;x\a\x1b[2J", "'\\033]0;x\\a\\033[2J'"},
      {"named C escapes", "\b\t\n\v\f\r", "'\\b\\t\\n\\v\\f\\r'"},
      {"other C0 controls", "\x01\x1f", "'\\001\\037'"},
      {"NUL inside", "a\0b"sv, "'a\\000b'"},
      {"DEL", "\x7f", "'\\177'"},
      {"the quote and the backslash", "it's \\", "'it\\'s \\\\'"},
      {"C1 control CSI as UTF-8",
       "\xc2\x9b"
       "2J",
       "'\\302\\2332J'"},
      {"C1 control NEL as UTF-8", "\xc2\x85", "'\\302\\205'"},
      {"a lone eight-bit CSI",
       "\x9b"
       "2J",
       "'\\2332J'"},
      {"printable UTF-8 kept", "\xc2\xb1 \xe2\x82\xac \xf0\x9f\x98\x80", "'\xc2\xb1 \xe2\x82\xac \xf0\x9f\x98\x80'"},
      {"a cut sequence", "\xe2\x82", "'\\342\\202'"},
      {"an overlong slash", "\xc0\xaf", "'\\300\\257'"},
      {"a surrogate", "\xed\xa0\x80", "'\\355\\240\\200'"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "'\\364\\220\\200\\200'"},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(quotedText(c.text), c.shown) << c.what;
}

TEST(QuotedText, NeverLetsAControlByteThrough) {
  for (int byte = 0; byte < 256; ++byte) {
    // The count form makes a one-character string even for byte 0.
    const std::string text(1, static_cast<char>(byte));
    for (const char c : quotedText(text)) {
      // Where char is signed, 0x80 and up would be negative and pass for values below 0x20.
      const auto u = static_cast<unsigned char>(c);
      EXPECT_FALSE(u < 0x20 || u == 0x7f || u >= 0x80) << "byte " << byte;
    }
  }
}

// A field written back as read, but for what a terminal would act on: line
// ends, tabs, quotes and backslashes stay, the rest is escaped as in a message.
TEST(EscapedText, KeepsAFieldButWhatATerminalWouldActOn) {
  using namespace std::string_view_literals;
  const std::vector<QuoteCase> cases = {
      {"plain", "1000", "1000"},
      {"empty", "", ""},
      {"line ends, quotes and backslashes", "two\r\nlines \"it's\" C:\\dir", "two\r\nlines \"it's\" C:\\dir"},
      {"a title and a clear", "\x1b]0;x\a\x1b[2J", "\\033]0;x\\a\\033[2J"},
      {"a tab kept, NUL escaped", "a\tb\0c"sv, "a\tb\\000c"},
      {"DEL", "\x7f", "\\177"},
      {"C1 CSI, as UTF-8 and alone",
       "\xc2\x9b"
       "2J\x9b",
       "\\302\\2332J\\233"},
      {"printable UTF-8 kept", "\xc2\xb1 \xe2\x82\xac", "\xc2\xb1 \xe2\x82\xac"},
      {"invalid UTF-8", "\xff\xe2\x82", "\\377\\342\\202"},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(escapedText(c.text), c.shown) << c.what;
  // A byte from 0x80 up is not valid UTF-8 by itself, so it too must come out escaped.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    for (const char c : escapedText(text)) {
      const auto u = static_cast<unsigned char>(c);
      EXPECT_FALSE((u < 0x20 && c != '\r' && c != '\n' && c != '\t') || u == 0x7f || u >= 0x80) << "byte " << byte;
    }
  }
}

}  // namespace
}  // namespace pvns::quoted_text_test
