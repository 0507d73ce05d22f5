// The field editor under any key stream, on a screen painted all over: while
// it edits, nothing changes outside the field's cells and the cursor stays in
// the field or the cell after it; when an edit ends, the text fits the width,
// the field shows it in light green on black with blanks after it up to and
// including the cell after the field, and the rest of the screen is as it was.
// Escape ends in the farewell.

#include <algorithm>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "fuzz/fuzz_support.h"
#include "widgets/farewell.h"
#include "widgets/field_editor.h"

using namespace pvns;

namespace {

constexpr std::string_view farewellLine = "        Thank you for using Parvensa by Voskel";

bool showsFarewell(const Screen& screen) { return fuzz::rowCodes(screen, 13).rfind(farewellLine, 0) == 0; }

struct Layout {
  int row;
  int column;
  int width;
  bool numericOnly;
  bool upperCase;
  bool explicitPlace;  // row and column in the options instead of at the cursor
  std::string initialText;
};

Layout readLayout(fuzz::KeyReader& bytes) {
  Layout layout{};
  layout.width = 1 + bytes.byte() % 80;
  layout.row = 1 + bytes.byte() % 25;
  layout.column = 1 + bytes.byte() % (81 - layout.width);
  const std::uint8_t flags = bytes.byte();
  layout.numericOnly = flags & 1;
  layout.upperCase = flags & 2;
  layout.explicitPlace = flags & 4;
  const int initialLength = (flags >> 3) % (layout.width + 1);
  for (int i = 0; i < initialLength; ++i) {
    const std::uint8_t b = bytes.byte();
    layout.initialText += layout.numericOnly ? "0123456789."[b % 11] : static_cast<char>(32 + b % 95);
  }
  return layout;
}

void paint(Console& console) {
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column) {
      console.moveCursor(row, column);
      console.setColour((row + column) % 16, (row + 2 * column) % 8);
      console.writeText(std::string(1, static_cast<char>('!' + (row * 7 + column * 3) % 90)));
    }
  console.setColour(lightGrey, black);
}

bool inField(const Layout& layout, int row, int column, int extra) {
  return row == layout.row && column >= layout.column && column < layout.column + layout.width + extra;
}

void checkOutside(const Layout& layout, const Screen& before, const Screen& now, int extra, std::string_view when) {
  // Cells are stored row by row: compare the runs before and after the field
  // at once (this runs for every key), and find the cell only on a failure.
  const auto runEqual = [&](int firstIndex, int endIndex) {
    const Cell* a = &before.cell(1, 1) + firstIndex;
    const Cell* b = &now.cell(1, 1) + firstIndex;
    return fuzz::sameCells(a, b, endIndex - firstIndex);
  };
  const int fieldStart = (layout.row - 1) * screenColumns + layout.column - 1;
  const int fieldEnd = std::min(fieldStart + layout.width + extra, layout.row * screenColumns);
  if (runEqual(0, fieldStart) && runEqual(fieldEnd, screenRows * screenColumns)) return;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      if (!inField(layout, row, column, extra) && !(now.cell(row, column) == before.cell(row, column)))
        fuzz::fail(std::string(when) + ": a cell outside the field changed at row " + std::to_string(row) +
                       ", column " + std::to_string(column),
                   &now);
}

void checkEditing(const Layout& layout, const Screen& before, const Screen& now) {
  if (showsFarewell(now)) return;  // Escape: checked once the program has ended
  checkOutside(layout, before, now, 0, "while editing");
  for (int column = layout.column; column < layout.column + layout.width; ++column) {
    const Cell& cell = now.cell(layout.row, column);
    if (cell.foreground != blue || cell.background != lightGrey)
      fuzz::fail("a field cell is not blue on light grey", &now);
  }
  const int cursor = now.rawCursorColumn();
  if (now.rawCursorRow() != layout.row || cursor < layout.column ||
      cursor > std::min(layout.column + layout.width, screenColumns) || !now.cursorVisible())
    fuzz::fail("the cursor left the field while editing", &now);
}

void checkEnded(const Layout& layout, const Screen& before, const Screen& now, const EditResult& result) {
  checkOutside(layout, before, now, 1, "after the edit");
  const int length = static_cast<int>(result.text.size());
  if (length > layout.width) fuzz::fail("the text is longer than the field", &now);
  if (result.exit != "" && result.exit != "F" && result.exit != "P") fuzz::fail("an unknown exit", &now);
  for (char c : result.text) {
    if (layout.numericOnly && !((c >= '0' && c <= '9') || c == '.'))
      fuzz::fail("a numeric field returned a non-digit", &now);
    if (layout.upperCase && c >= 'a' && c <= 'z') fuzz::fail("an upper-case field returned a small letter", &now);
  }
  for (int i = 0; i <= layout.width; ++i) {
    const int column = layout.column + i;
    if (column > screenColumns) break;
    const Cell& cell = now.cell(layout.row, column);
    const unsigned char expected =
        i < length ? static_cast<unsigned char>(result.text[static_cast<std::size_t>(i)]) : ' ';
    if (cell.code != expected || cell.foreground != lightGreen || cell.background != black)
      fuzz::fail("the ended field does not show its text in light green with blanks after it", &now);
  }
  if (now.foreground() != lightGreen || now.background() != black)
    fuzz::fail("the colours after the edit are not 10 on 0", &now);
  if (now.rawCursorRow() != layout.row || now.rawCursorColumn() != layout.column + length || !now.cursorVisible())
    fuzz::fail("the cursor is not just after the text", &now);
}

}  // namespace

// Input: width, row, column, flags and initial text, then the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  fuzz::KeyReader bytes(data, size);
  const Layout layout = readLayout(bytes);
  fuzz::WatchedTerminal terminal;
  while (!bytes.done()) terminal.feed(bytes.next());

  Console console(terminal);
  FieldEditor editor(console);
  paint(console);

  // Edits follow one another on the same place, insert mode carried over,
  // until the keys run out.
  for (bool first = true;; first = false) {
    const Screen before = console.screen();
    console.moveCursor(layout.row, layout.column);
    FieldOptions options{.numericOnly = layout.numericOnly, .upperCase = layout.upperCase, .width = layout.width};
    if (layout.explicitPlace) {
      options.row = layout.row;
      options.column = layout.column;
      console.moveCursor(1, 1);
    }
    if (first) options.initialText = layout.initialText;
    terminal.onPresent = [&](const Screen& now) { checkEditing(layout, before, now); };
    EditResult result;
    try {
      result = editor.run(options);
    } catch (const ScriptExhausted&) {
      return 0;
    } catch (const ProgramEnd&) {
      const Screen& now = console.screen();
      if (!showsFarewell(now)) fuzz::fail("Escape did not end in the farewell", &now);
      return 0;
    }
    terminal.onPresent = nullptr;
    checkEnded(layout, before, console.screen(), result);
  }
}
