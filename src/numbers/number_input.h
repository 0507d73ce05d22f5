#pragma once

#include <string_view>

#include "numbers/real.h"

namespace pvns {

// The value that a typed text begins with; a text without a number gives 0.
// Blanks, tabs and line breaks are skipped anywhere; "&H" / "&O" / "&digit"
// read hexadecimal or octal integers. A magnitude beyond the Real range raises.
Real parseNumber(std::string_view text);

// Whether parseNumber reads all of the text (blanks aside): "1,2" and "1.5.5"
// it reads only in part, "abc" not at all. The empty text reads whole, as 0.
bool readsWhole(std::string_view text);

}  // namespace pvns
