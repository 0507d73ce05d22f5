#pragma once

namespace pvns {

// Whether the terminal database knows $TERM, asked without starting curses
// (whose start-up on an unknown type cannot be undone cleanly).
bool terminalTypeKnown(int terminalFd);

}  // namespace pvns
