/*
 * Lets the user fill a grid of amounts in the lower half of the screen, pass after pass, until the
 * question above it is answered with something other than N. CashFlowGrid parses each text into
 * the caller's array as it is typed and keeps the last pass's texts, from which
 * drawEnteredCashFlows can paint the same picture without running the editor. EntryGrid works on
 * texts alone and turns to a new page after every twenty entries. Both share the rows, the
 * question and the frame's look.
 */
#include "widgets/cash_flow_grid.h"

#include <algorithm>
#include <string>

#include "numbers/number_input.h"
#include "numbers/number_text.h"

namespace pvns {

namespace {

constexpr int confirmationRow = 10;
constexpr int frameRow = 12;
constexpr int yearsPerColumn = 10;

struct YearPlace {
  int row;
  int labelColumn;
  int numberColumn;
  int fieldColumn;
  int valueColumn;
  // Blanks after the previous amount: the left column's wipe what a longer
  // earlier amount left; the right column's amount runs on unwiped.
  std::string_view valueTail;
};

constexpr int amountWidth = 6;
constexpr std::string_view question = "Are you satisfied with your entries [y/n] : ";

// Both columns use rows 13 to 22: year 10 ends the left one on row 22 and year 11 starts the right
// one on row 13.
YearPlace placeOf(int year) {
  if (year <= yearsPerColumn) return {year + frameRow, 10, 16, 22, 30, "   "};
  return {year - yearsPerColumn + frameRow, 40, 46, 52, 60, ""};
}

void drawFrame(Console& c) {
  c.moveCursor(frameRow, 1);
  c.setColour(black, cyan);
  c.writeText(std::string(80, static_cast<char>(205)));
  c.moveCursor(frameRow, 4);
  c.setColour(blue, cyan);
  c.writeText("[Input Cash Flows]");
}

void drawLabels(Console& c) {
  for (Real year = 1; year <= maximumCashFlowYears; year = year + 1) {
    const YearPlace place = placeOf(roundToInt(year));
    c.moveCursor(place.row, place.labelColumn);
    c.setColour(lightCyan, black);
    c.writeText(" Year     : ");
    // The number is written into the gap inside the label: from column 10 the label runs to column
    // 21, the number starts at 16 and the field follows at 22.
    c.moveCursor(place.row, place.numberColumn);
    c.setColour(white, black);
    c.writeText(numberText(year));
  }
}

// The year's amount so far, then the cursor on its field.
YearPlace drawYear(Console& c, std::size_t year, Real amount) {
  const YearPlace place = placeOf(static_cast<int>(year));
  c.moveCursor(place.row, place.valueColumn);
  c.setColour(lightGrey, black);
  c.writeText(numberText(amount) + std::string(place.valueTail));
  c.moveCursor(place.row, place.fieldColumn);
  return place;
}

void drawQuestion(Console& c) {
  c.moveCursor(confirmationRow, 4);
  c.setColour(lightGreen, black);
  c.writeText(question);
}

}  // namespace

void CashFlowGrid::run(const Real& years, CashFlows& flows) {
  drawFrame(ui_.console);
  // Cleared once, outside the loop, so a repeated pass shows the amounts of the pass before, and
  // years past the count stay 0.
  flows.fill(0);
  do {
    drawLabels(ui_.console);
    editPass(years, flows);
  } while (!confirmed());
}

void CashFlowGrid::editPass(const Real& years, CashFlows& flows) {
  // Each pass starts the list again, or a second pass would append its texts to the first's.
  typed_.clear();
  // The bound of twenty keeps a count beyond the grid from writing past it.
  for (Real year = 1; year <= years && year <= maximumCashFlowYears; year = year + 1) {
    const std::size_t index = yearIndex(year);
    // Has to come before the editor runs: it leaves the cursor on the year's field, and the editor
    // is given no row or column here.
    drawYear(ui_.console, index, flows[index]);
    // Any text is taken, so amounts may carry a minus sign.
    const EditResult typed = ui_.editor.run({.numericOnly = false, .upperCase = false, .width = amountWidth});
    flows[index] = parseNumber(typed.text);
    typed_.push_back(typed.text);
  }
}

bool CashFlowGrid::confirmed() {
  drawQuestion(ui_.console);
  const EditResult answer = ui_.editor.run({.numericOnly = false, .upperCase = true, .width = 1});
  // Only a capital N asks for another pass, hence the upper-case setting; an empty answer counts
  // as yes.
  return answer.text != "N";
}

void drawEnteredCashFlows(Console& c, std::span<const std::string> texts) {
  drawFrame(c);
  drawLabels(c);
  std::size_t year = 0;
  for (const std::string& text : texts) {
    // Texts after the twentieth are ignored, as the grid has no place for them.
    if (++year > static_cast<std::size_t>(maximumCashFlowYears)) break;
    // The amount beside a field is the one from before its edit, which in a first pass is 0.
    const YearPlace place = drawYear(c, year, 0);
    drawEndedField(c, place.row, place.fieldColumn, amountWidth, text);
  }
  drawQuestion(c);
  // The answer's field starts where the question's text has left the cursor.
  drawEndedField(c, c.cursorRow(), c.cursorColumn(), 1, "");
}

namespace {

constexpr int entriesPerPage = 2 * yearsPerColumn;
constexpr int entryDateWidth = 10;
constexpr int entryAmountWidth = 14;

// An entry's place on its page: its label's row and column.
struct EntryPlace {
  int row;
  int column;
};

// Entries count from 1 and places repeat on each page: entry 11 has slot 10, so row 13, column 42;
// entry 21 has slot 0 again, so row 13, column 2.
EntryPlace entryPlace(int entry) {
  const int slot = (entry - 1) % entriesPerPage;
  return {frameRow + 1 + slot % yearsPerColumn, slot < yearsPerColumn ? 2 : 42};
}

std::string rightAligned(const std::string& text, std::size_t width) {
  // Text longer than the width is kept whole; the test also keeps the unsigned subtraction from
  // wrapping.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

bool entriesConfirmed(Ui& ui) {
  drawQuestion(ui.console);
  return ui.editor.run({.numericOnly = false, .upperCase = true, .width = 1}).text != "N";
}

}  // namespace

// `first` must be the first entry of a page (1, 21, 41), since entryPlace works out the rows from
// the entry number alone.
void EntryGrid::drawPage(std::string_view caption, int first, const std::vector<std::string>& texts, bool dated) {
  Console& c = ui_.console;
  const std::size_t perEntry = dated ? 2 : 1;
  const int count = static_cast<int>(texts.size() / perEntry);
  c.moveCursor(frameRow, 1);
  c.setColour(black, cyan);
  c.writeText(std::string(80, static_cast<char>(205)));
  c.moveCursor(frameRow, 4);
  c.setColour(blue, cyan);
  c.writeText(std::string("[") + std::string(caption) + "]");
  c.setColour(lightGrey, black);
  // A last page may be shorter than the one before it: of 25 entries the second page holds five,
  // and the old rows would show below them.
  for (int row = frameRow + 1; row < frameRow + 1 + yearsPerColumn; ++row) {
    c.moveCursor(row, 1);
    c.writeText(std::string(80, ' '));
  }
  for (int entry = first; entry <= count && entry < first + entriesPerPage; ++entry) {
    const EntryPlace place = entryPlace(entry);
    c.moveCursor(place.row, place.column);
    c.setColour(lightCyan, black);
    c.writeText(" ");
    c.setForeground(white);
    c.writeText(rightAligned(std::to_string(entry), 3));
    c.setForeground(lightCyan);
    c.writeText(" : ");
    // What the pass before took, for reference until its field opens.
    c.setForeground(lightGrey);
    const std::size_t at = static_cast<std::size_t>(entry - 1) * perEntry;
    // Pads the date to eleven columns so the amount stands where its field will open; an empty
    // date gives eleven blanks, a full one a single blank.
    if (dated)
      c.writeText(texts[at] +
                  std::string(entryDateWidth + 1 - std::min<std::size_t>(texts[at].size(), entryDateWidth), ' '));
    // The amount is the last text of its entry: for entry 3 that is element 2 undated, and element
    // 5 when dated, after the date in element 4.
    c.writeText(texts[at + perEntry - 1]);
  }
}

std::vector<std::string> EntryGrid::run(std::string_view caption, int count, bool dated) {
  const std::size_t perEntry = dated ? 2 : 1;
  // Sized in full before the first page is drawn, because drawPage takes the number of entries
  // from it. The texts outlive a pass, so the next one can show them.
  std::vector<std::string> texts(static_cast<std::size_t>(count) * perEntry);
  do {
    for (int entry = 1; entry <= count; ++entry) {
      if ((entry - 1) % entriesPerPage == 0) drawPage(caption, entry, texts, dated);
      const EntryPlace place = entryPlace(entry);
      const std::size_t at = static_cast<std::size_t>(entry - 1) * perEntry;
      // Skips the label: a blank, three places for the number and the three characters of the
      // colon part.
      int column = place.column + 7;
      // Every entry is typed again in each pass, as in the yearly grid.
      if (dated) {
        texts[at] = ui_.editor
                        .run({.numericOnly = false,
                              .upperCase = false,
                              .width = entryDateWidth,
                              .row = place.row,
                              .column = column})
                        .text;
        column += entryDateWidth + 1;
      }
      const std::string amount = ui_.editor
                                     .run({.numericOnly = false,
                                           .upperCase = false,
                                           .width = entryAmountWidth,
                                           .row = place.row,
                                           .column = column})
                                     .text;
      texts[at + perEntry - 1] = amount.empty() ? "0" : amount;
    }
  } while (!entriesConfirmed(ui_));
  return texts;
}

void eraseConfirmationLine(Console& console) {
  // The question starts at column 4 and its answer field at column 48, so seventy blanks from
  // column 2 cover both.
  console.moveCursor(confirmationRow, 2);
  console.writeLine(std::string(70, ' '));
}

}  // namespace pvns
