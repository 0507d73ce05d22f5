#pragma once

// The sixteen text colours by their numbers, for the screen and for the
// screen layouts the catalogue declares beside each calculator.

namespace pvns {

enum Colour : int {
  black = 0,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  lightGrey,
  darkGrey,
  lightBlue,
  lightGreen,
  lightCyan,
  lightRed,
  lightMagenta,
  yellow,
  white,
};
// Added to a foreground colour for blinking (30 is blinking yellow).
inline constexpr int blinking = 16;

}  // namespace pvns
