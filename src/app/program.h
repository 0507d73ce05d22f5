#pragma once

#include "console/console.h"

namespace pvns {

// Start-up, the title screen and the main menu; ends only by the farewell,
// which unwinds out of here as ProgramEnd.
[[noreturn]] void runProgram(Console& console);

}  // namespace pvns
