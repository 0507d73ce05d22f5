#pragma once

// Numbers to text, and powers, by the program's own rules: digits come from the
// exact binary value taken to 16 significant digits, then rounded half away from
// zero at the digit a text needs.

#include <string>
#include <string_view>

#include "numbers/real.h"

namespace pvns {

// " 100", "-7", " .5", " 1.234568E+07": a blank or minus sign, then the number.
std::string numberText(Real value);
std::string numberText(int value);

// The picture's literals around its numeric field, e.g. " ###.###%" of 12.5
// gives "  12.500%"; a value that does not fit is marked with a leading "%".
std::string formatUsing(std::string_view picture, Real value);

// formatUsing's text, and beside it the same rounding in plain digits: no
// separators, fill or literals, and as many integer digits as the value has
// (a "0" before the point below 1), as a CSV field writes it. The value's
// digits are found once for both.
struct PicturedText {
  std::string shown;
  std::string plain;
};
PicturedText formatUsingAndPlain(std::string_view picture, Real value);

// base ^ exponent with the program's error cases; the base may be an
// unrounded chain.
Real powReal(Extended base, Extended exponent);
// The same power before it is stored, for a formula that goes on with it in
// the same chain.
Extended powUnrounded(Extended base, Extended exponent);

}  // namespace pvns
