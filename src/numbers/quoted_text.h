#pragma once

// The one set of escapes every writer uses: outside text (an argument, an
// environment value, a line of a file) as a message shows it, in single quotes
// with everything a terminal could act on written as an escape, so that no
// typed byte reaches the terminal raw; and a CSV field and a JSON string.

#include <string>
#include <string_view>

namespace pvns {

// 'text', with \a \b \t \n \v \f \r, the quote and the backslash escaped
// C-style and every other control character, DEL, C1 control (U+0080 to
// U+009F) and byte of invalid UTF-8 written as a three-digit octal escape of
// its bytes, as GNU programs quote: '\033]0;x\a\033[2J'. Printable UTF-8 is
// kept as it is.
std::string quotedText(std::string_view text);

// A field of a file as output that echoes it writes it back (a batch's CSV):
// every control character but the blanks a field may hold (CR, LF, tab), DEL,
// C1 control and byte of invalid UTF-8 escaped as quotedText escapes them
// ("\033]0;x\a"); the rest, quotes and backslashes included, as it is.
std::string escapedText(std::string_view text);

// One CSV field (RFC 4180): in double quotes, its quotes doubled, only when it
// holds a comma, a quote or a line break.
std::string csvField(std::string_view text);
void appendCsvField(std::string& out, std::string_view text);

// A JSON string literal, quotes included: the quote and the backslash escaped,
// and every control character and DEL as \u00XX.
std::string jsonString(std::string_view text);
void appendJsonString(std::string& out, std::string_view text);

}  // namespace pvns
