#include "widgets/cash_flow_grid.h"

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
  flows.fill(0);
  do {
    drawLabels(ui_.console);
    editPass(years, flows);
  } while (!confirmed());
}

void CashFlowGrid::editPass(const Real& years, CashFlows& flows) {
  typed_.clear();
  // The bound of twenty keeps a count beyond the grid from writing past it.
  for (Real year = 1; year <= years && year <= maximumCashFlowYears; year = year + 1) {
    const std::size_t index = yearIndex(year);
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
  return answer.text != "N";
}

void drawEnteredCashFlows(Console& c, std::span<const std::string> texts) {
  drawFrame(c);
  drawLabels(c);
  std::size_t year = 0;
  for (const std::string& text : texts) {
    if (++year > static_cast<std::size_t>(maximumCashFlowYears)) break;
    const YearPlace place = drawYear(c, year, 0);
    drawEndedField(c, place.row, place.fieldColumn, amountWidth, text);
  }
  drawQuestion(c);
  drawEndedField(c, c.cursorRow(), c.cursorColumn(), 1, "");
}

void eraseConfirmationLine(Console& console) {
  console.moveCursor(confirmationRow, 2);
  console.writeLine(std::string(70, ' '));
}

}  // namespace pvns
