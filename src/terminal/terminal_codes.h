#pragma once

// What a terminal's description says it can do, as plain data: the strings
// the screen writer sends and the flags that decide how it may move. Loaded
// from terminfo by the real terminal; written out by hand in tests.

#include <array>
#include <string>
#include <string_view>

namespace pvns {

// When padding ("$<5>", "$<2*/>") becomes pad characters, as the terminal
// description asks: a terminal with XON/XOFF flow control, or slower than
// its padding baud rate, needs none unless the padding is mandatory ("/").
struct PaddingRule {
  bool delays = false;  // ordinary padding is sent
  int baud = 0;         // characters per second times ten
  char padCharacter = '\0';
  bool hasPadCharacter = true;  // false: the terminal takes no pad characters at all
};

// The capability with its padding expanded: each "$<...>" becomes the pad
// characters its delay takes at the terminal's speed, or nothing.
std::string expandPadding(std::string_view capability, const PaddingRule& rule, int linesAffected = 1);

// A parameterised capability (tparm) with its parameters, padding expanded.
std::string withParameters(std::string_view pattern, const PaddingRule& rule, int first, int second = 0);

// The terminal's characters for the VT100 line-drawing keys ('q' a
// horizontal line, 'a' the stipple), from its "acsc" pairs; 0 where none.
std::array<char, 128> lineDrawingCharacters(std::string_view acsc);

// Whether an attribute reset also gives the terminal's own colours back, as
// the ANSI reset "ESC [ m" or "ESC [ 0 m" does.
bool resetsColours(std::string_view exitAttributes);

struct TerminalCodes {
  // Parameterised patterns, as terminfo writes them.
  std::string cursorAddress;  // cup: row, column from 0
  std::string columnAddress;  // hpa
  std::string rowAddress;     // vpa
  std::string cursorRightBy;  // cuf
  std::string foreground;     // setaf
  std::string background;     // setab
  // Plain strings, padding expanded.
  std::string home;
  std::string carriageReturn;
  std::string cursorRight;  // cuf1
  std::string cursorLeft;   // cub1
  std::string clearScreen;
  std::string clearToLineEnd;   // el
  std::string exitAttributes;   // sgr0
  std::string originalColours;  // op
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string enterLineDrawing;   // smacs
  std::string exitLineDrawing;    // rmacs
  std::string showCursor;         // cnorm, with the cursor's shape
  std::string hideCursor;         // civis
  bool backColourErase = false;   // bce: erasing takes the current background
  bool moveInAttributes = false;  // msgr: moving with attributes on is safe
  bool autoMargin = false;        // am: writing the last column wraps
  bool wrapPending = false;       // xenl: ... only once the next character comes
  PaddingRule padding;
};

}  // namespace pvns
