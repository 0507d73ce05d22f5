#include "support/program_harness.h"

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

}  // namespace pvns::test
