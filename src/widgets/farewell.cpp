#include "widgets/farewell.h"

#include "console/cp437.h"
#include "console/tunes.h"

namespace pvns {

void farewellAndExit(Console& console) {
  console.setColour(yellow, black);
  console.clearScreen();
  for (const Tone& tone : farewellTune) console.playTone(tone.hertz, tone.ticks);

  int colour = 0;
  for (int write = 0; write < 500; ++write) {
    // Cycles through 1 to 10; the 500th write ends on 10.
    colour = colour % 10 + 1;
    console.moveCursor(13, 1);
    console.setCursorVisible(false);
    console.setForeground(colour);
    console.writeLine(concat("        ", thankYouLine));
    console.writeLine();
    console.writeLine();
  }
  console.present();
  throw ProgramEnd();
}

}  // namespace pvns
