// The whole program from the title screen under any key stream: every run
// ends waiting for a key (the keys ran out), or in the farewell after Escape
// in a field. Nothing else may escape the program, nothing may crash, and it
// may neither spin nor loop without waiting for keys (libFuzzer's time-out
// catches a loop that never asks for a key at all). Each key is typed at a
// presented screen, and every such screen is checked: no number shown the way
// only broken arithmetic shows it, the main menu the same each time it is
// come back to, the version line kept on row 25.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "app/program.h"
#include "console/console.h"
#include "fuzz/fuzz_support.h"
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
// number texts never show any of them. Read from the cells: this runs at
// every key.
bool showsBrokenNumber(const Screen& screen, int row) {
  const auto at = [&](int column) -> char {
    return column >= 1 && column <= screenColumns ? static_cast<char>(screen.cell(row, column).code) : ' ';
  };
  for (int c = 1; c <= screenColumns - 2; ++c) {
    const char a = at(c), b = at(c + 1), d = at(c + 2);
    if (a == 'e' && isDigit(at(c - 1)) && (b == '+' || b == '-') && isDigit(d)) return true;
    if (!((a == 'n' && b == 'a' && d == 'n') || (a == 'i' && b == 'n' && d == 'f'))) continue;
    if (!isLetter(at(c - 1)) && !isLetter(at(c + 3))) return true;
  }
  return false;
}

// The main menu waiting for a selection, with up to two characters typed.
bool atMainMenuPrompt(const Screen& screen) {
  return fuzz::rowCodes(screen, 7).substr(4, 9) == "MAIN MENU" &&
         fuzz::rowCodes(screen, 20).substr(4, 16) == "Your Selection [" && screen.rawCursorRow() == 20 &&
         screen.rawCursorColumn() >= 26 && screen.rawCursorColumn() <= 28;
}

// Checks every screen the program shows; the main menu, however it is come
// back to, is the same screen every time but for its selection field (row 20
// from column 26, and the cell after it), and row 25 shows the version line
// (or blanks, where the loan schedule's second page wipes it) on every screen
// after it.
class ScreenWatch {
 public:
  void operator()(const Screen& screen) {
    const int row = screen.rawCursorRow();
    const int column = screen.rawCursorColumn();
    if (row < 1 || row > screenRows || column < 1 || column > screenColumns + 1)
      fuzz::fail("the cursor is off the screen", &screen);
    // Only rows that changed since the last key need reading again.
    for (int r = 1; r <= screenRows; ++r) {
      const Cell* cells = &screen.cell(r, 1);
      if (last_ && fuzz::sameCells(cells, &last_->cell(r, 1), screenColumns)) continue;
      if (showsBrokenNumber(screen, r)) fuzz::fail("a number is shown as nan, inf or 1e+NN", &screen);
    }
    last_ = screen;

    if (atMainMenuPrompt(screen)) {
      if (!menu_) menu_ = screen;
      // Row 25 keeps what earlier screens left around the version text.
      // Cells are stored row by row: the runs around the field and the
      // version text are compared at once, cell by cell only to report.
      const auto same = [&](int fromRow, int fromColumn, int toRow, int toColumn) {
        const Cell* first = &menu_->cell(fromRow, fromColumn);
        return fuzz::sameCells(first, &screen.cell(fromRow, fromColumn), &menu_->cell(toRow, toColumn) + 1 - first);
      };
      if (!(same(1, 1, 20, 25) && same(20, 29, 24, 80) && same(25, 2, 25, 14)))
        for (int r = 1; r <= screenRows; ++r)
          for (int c = 1; c <= screenColumns; ++c)
            if (!(r == 20 && c >= 26 && c <= 28) && !(r == 25 && (c < 2 || c > 14)) &&
                !(screen.cell(r, c) == menu_->cell(r, c)))
              fuzz::fail("the main menu differs from its first drawing at row " + std::to_string(r) + ", column " +
                             std::to_string(c),
                         &screen);
    }
    if (menu_) {
      std::string versionRow = fuzz::rowCodes(screen, 25);
      versionRow.erase(versionRow.find_last_not_of(' ') + 1);
      if (versionRow != " Version: 2.00" && !versionRow.empty()) fuzz::fail("row 25 lost the version line", &screen);
    }
  }

 private:
  std::optional<Screen> menu_;
  std::optional<Screen> last_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::KeyReader bytes(data, size);
  fuzz::WatchedTerminal terminal;
  terminal.setIdleLimit(idleLimit);
  for (std::size_t keys = 0; keys < keyBudget && !bytes.done(); ++keys) {
    KeyString key = bytes.next();
    // Typed text stays on screen: keep it from spelling "nan", "inf" or 1e+5.
    if (key == "a" || key == "i" || key == "e") key[0] = static_cast<char>(key[0] - 32);
    terminal.feed(key);
  }
  terminal.onPresent = ScreenWatch();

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
