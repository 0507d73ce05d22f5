#include "terminal/terminal_type.h"

// Apart from the rest: term.h defines lower-case macros (lines, columns, ...).
#include <curses.h>
#include <term.h>

namespace pvns {

bool terminalTypeKnown(int terminalFd) {
  int error = 0;
  if (setupterm(nullptr, terminalFd, &error) != OK) return false;
  del_curterm(cur_term);
  return true;
}

}  // namespace pvns
