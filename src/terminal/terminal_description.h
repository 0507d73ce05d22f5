#pragma once

// The terminal's description from the terminfo database: the only place that
// asks it (setupterm, tigetstr, tigetnum, tigetflag, tparm).

#include <optional>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/terminal_codes.h"

namespace pvns {

struct TerminalDescription {
  TerminalCodes codes;
  int colours = 0;
  int describedRows = 0;  // as the description gives them, for a terminal that cannot say
  int describedColumns = 0;
  std::string enterScreen;        // smcup: the alternate screen
  std::string exitScreen;         // rmcup
  std::string eraseBelow;         // ed: to the end of the screen
  std::string enableLineDrawing;  // enacs
  std::string lineDrawingPairs;   // acsc
  std::string cursorStyle;        // the nearest to the PC's lower-half block
  std::string cursorStyleReset;
  std::string ring;  // bel
  bool canPosition = false;
  bool canClear = false;
  std::vector<KeySequence> keys;  // the keys' sequences it names
};

// The description of $TERM for the terminal on `fd`, padding expanded for
// its speed; nullopt when terminfo does not know the type.
std::optional<TerminalDescription> readTerminalDescription(int fd);

}  // namespace pvns
