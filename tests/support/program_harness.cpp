/*
 * Types the whole script ahead, runs the program on it and turns the exception that stops the
 * program into an Ending.
 */
#include "support/program_harness.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "widgets/farewell.h"

namespace pvns::test {

Ending ProgramHarness::run(std::string_view keys) {
  terminal.type(keys);
  try {
    runProgram(console);
  } catch (const ScriptExhausted&) {
    return Ending::waitingForKey;
  } catch (const ProgramEnd&) {
    return Ending::farewell;
  }
}

void ProgramHarness::runToKeyWait(std::string_view keys) {
  const Ending ending = run(keys);
  EXPECT_EQ(ending, Ending::waitingForKey) << "keys: " << keys << "\n" << dump();
}

// Thirteen cells from column 3 take in the caption with its frame ends, counted in cells, not
// UTF-8 bytes.
bool ProgramHarness::onMainMenu() const { return text(7, 3, 13) == "╡ MAIN MENU ╞"; }

}  // namespace pvns::test
