#pragma once

// terminfo's functions, from its library, loaded on the first call rather
// than by the dynamic loader at every start: a run on the command line never
// asks terminfo, and the library binds all of its symbols when it is loaded,
// which every such run would pay for nothing. Each raises TerminalUnavailable
// when the library cannot be loaded.

namespace pvns::terminfo {

// setupterm for the terminal on `fd` and $TERM; false when terminfo does not
// know the type.
bool setUp(int fd);
// tigetstr, tigetnum and tigetflag of the terminal set up.
const char* text(const char* name);
int number(const char* name);
int flag(const char* name);
// The terminal set up, let go (del_curterm).
void letGo();
// tiparm: the pattern's parameters filled in; null when it cannot be.
const char* withParameters(const char* pattern, int first, int second);

}  // namespace pvns::terminfo
