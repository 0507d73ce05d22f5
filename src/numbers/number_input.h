#pragma once

#include <optional>
#include <string_view>

#include "numbers/real.h"

namespace pvns {

// The value that a typed text begins with; a text without a number gives 0.
// Blanks, tabs and line breaks are skipped anywhere; "&H" / "&O" / "&digit"
// read hexadecimal or octal integers. A magnitude beyond the Real range raises.
Real parseNumber(std::string_view text);

// Whether parseNumber reads all of the text, so that nothing typed is dropped
// in silence: not "1,2" or "1.5.5" (read in part), "abc", "1 2" (read as 12:
// parseNumber skips blanks, so a text with any is refused), "1e", "2.5E+" or
// "e5" (an exponent without the digits on both sides), "&" or "&H". The empty
// text, and one with no digit that parseNumber reads to its end ("-", "."),
// read whole, as 0.
bool readsWhole(std::string_view text);

// readsWhole and parseNumber in one reading of the text: whether it reads
// whole, and then its value, none where its magnitude is beyond the Real range.
struct WholeReading {
  bool whole = false;
  std::optional<Real> value;
};
WholeReading readWhole(std::string_view text);

}  // namespace pvns
