// The whole program from the title screen under any key stream: every run
// ends waiting for a key (the keys ran out), or in the farewell after Escape
// in a field. Nothing else may escape the program, nothing may crash, and it
// may neither spin nor loop without waiting for keys (libFuzzer's time-out
// catches a loop that never asks for a key at all). No screen shows a number
// the way only broken arithmetic does.

#include <cstdint>
#include <exception>
#include <string>

#include "console/console.h"
#include "fuzz/fuzz_support.h"
#include "shell/program.h"
#include "widgets/farewell.h"

using namespace pvns;

namespace {

// Timed waits without a key (the title screen's clock) before the run counts
// as waiting.
constexpr int idleLimit = 3;
// Enough for the longest screens; more only makes runs slower.
constexpr std::size_t keyBudget = 4096;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What a number that went wrong looks like in library formatting: "nan",
// "inf" as words, or a small-letter exponent ("1e+10"); the program's own
// number texts never show any of them.
bool showsBrokenNumber(const std::string& row) {
  for (std::size_t i = 0; i + 3 <= row.size(); ++i) {
    const std::string word = row.substr(i, 3);
    const bool alone = (i == 0 || !isLetter(row[i - 1])) && (i + 3 == row.size() || !isLetter(row[i + 3]));
    if (alone && (word == "nan" || word == "inf")) return true;
    if (i > 0 && isDigit(row[i - 1]) && row[i] == 'e' && (row[i + 1] == '+' || row[i + 1] == '-') && isDigit(row[i + 2]))
      return true;
  }
  return false;
}

void checkScreen(const Screen& screen) {
  const int row = screen.rawCursorRow();
  const int column = screen.rawCursorColumn();
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns + 1) fuzz::fail("the cursor is off the screen", &screen);
  for (int r = 1; r <= screenRows; ++r)
    if (showsBrokenNumber(fuzz::rowCodes(screen, r))) fuzz::fail("a number is shown as nan, inf or 1e+NN", &screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::KeyReader bytes(data, size);
  fuzz::WatchedTerminal terminal;
  terminal.setIdleLimit(idleLimit);
  for (std::size_t keys = 0; keys < keyBudget && !bytes.done(); ++keys) {
    KeyString key = bytes.next();
    // Typed text stays on screen: keep it from spelling "nan", "inf" or 1e+5.
    if (key == "a" || key == "i" || key == "e") key[0] = static_cast<char>(key[0] - 32);
    terminal.press(key);
  }
  terminal.onPresent = checkScreen;

  Console console(terminal);
  try {
    runProgram(console);
  } catch (const ScriptExhausted&) {
    // Waiting for a key: where every unfinished run must end.
  } catch (const ProgramEnd&) {
    const Screen& screen = console.screen();
    if (fuzz::rowCodes(screen, 13).rfind("        Thank you for using Parvensa by Voskel", 0) != 0)
      fuzz::fail("the program ended without the farewell", &screen);
  } catch (const std::exception& error) {
    fuzz::fail(std::string("the program let an exception out: ") + error.what(), &console.screen());
  } catch (...) {
    fuzz::fail("the program let an unknown exception out", &console.screen());
  }
  return 0;
}
