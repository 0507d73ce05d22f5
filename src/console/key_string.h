#pragma once

#include <string>

namespace pvns {

// A key press as text: empty for no key, one character for an ordinary key,
// NUL plus the PC scan code for an extended key.
using KeyString = std::string;

namespace scanCode {
inline constexpr char f1 = 59;
inline constexpr char f2 = 60;
inline constexpr char f5 = 63;
inline constexpr char home = 71;
inline constexpr char up = 72;
inline constexpr char pageUp = 73;
inline constexpr char left = 75;
inline constexpr char right = 77;
inline constexpr char end = 79;
inline constexpr char down = 80;
inline constexpr char pageDown = 81;
inline constexpr char insert = 82;
inline constexpr char del = 83;
inline constexpr char ctrlLeft = 115;
inline constexpr char altX = 45;
}  // namespace scanCode

inline KeyString extendedKey(char scan) { return KeyString{'\0', scan}; }

namespace keyCode {
inline constexpr char backspace = 8;
inline constexpr char enter = 13;
inline constexpr char escape = 27;
}  // namespace keyCode

}  // namespace pvns
