/*
 * Supplies a filled-in TerminalCodes from a header-only function, so that tests compare bytes
 * against fixed codes and not against the terminfo of the machine they run on.
 */
#pragma once

// The codes terminfo gives for xterm-256color, for the screen writer's tests.

#include "terminal/screen_writer.h"

namespace pvns {

inline TerminalCodes xtermCodes() {
  TerminalCodes c;
  c.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
  c.columnAddress = "\x1b[%i%p1%dG";
  c.rowAddress = "\x1b[%i%p1%dd";
  c.cursorRightBy = "\x1b[%p1%dC";
  // Below 8 the code is 3 and n, from 8 to 15 it is 9 and n - 8, above that 38;5;n: 2 gives 32, 9
  // gives 91, 227 gives 38;5;227.
  c.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  c.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  c.home = "\x1b[H";
  c.carriageReturn = "\r";
  c.cursorRight = "\x1b[C";
  c.cursorLeft = "\b";
  c.clearScreen = "\x1b[H\x1b[2J";
  c.clearToLineEnd = "\x1b[K";
  c.exitAttributes = "\x1b(B\x1b[m";
  c.originalColours = "\x1b[39;49m";
  c.bold = "\x1b[1m";
  c.blink = "\x1b[5m";
  c.reverse = "\x1b[7m";
  c.enterLineDrawing = "\x1b(0";
  c.exitLineDrawing = "\x1b(B";
  c.showCursor = "\x1b[?25h";
  c.hideCursor = "\x1b[?25l";
  c.backColourErase = true;
  c.moveInAttributes = true;
  c.autoMargin = true;
  c.wrapPending = true;
  return c;
}

}  // namespace pvns
