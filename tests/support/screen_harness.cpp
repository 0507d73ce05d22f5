/*
 * Sets up the console as the menu leaves it, runs one screen function on keys typed ahead, and
 * maps a return or a known exception to an Ending; other exceptions pass through to the test.
 */
#include "support/screen_harness.h"

#include <gtest/gtest.h>

#include "numbers/real.h"
#include "screens/screen_kit.h"
#include "widgets/farewell.h"

namespace pvns::test {

ScreenHarness::ScreenHarness() {
  console.moveCursor(25, 2);
  console.setColour(lightBlue, blue);
  console.writeText(menuVersionLine);
  // What the menu's selection field leaves set.
  console.setColour(lightGreen, black);
}

Ending ScreenHarness::run(const ScreenFunction& screen, std::string_view keys) {
  terminal.type(keys);
  try {
    screen(ui);
  } catch (const ScriptExhausted&) {
    return Ending::waitingForKey;
  } catch (const ProgramEnd&) {
    return Ending::farewell;
  } catch (const CalculationError&) {
    return Ending::calculationError;
  } catch (const BackToMainMenu&) {
    return Ending::mainMenu;
  }
  // A screen that simply returns counts the same as one that throws BackToMainMenu, so tests
  // cannot tell the two apart.
  return Ending::mainMenu;
}

void ScreenHarness::runToKeyWait(const ScreenFunction& screen, std::string_view keys) {
  const Ending ending = run(screen, keys);
  EXPECT_EQ(ending, Ending::waitingForKey) << "keys: " << keys << "\n" << dump();
}

}  // namespace pvns::test
