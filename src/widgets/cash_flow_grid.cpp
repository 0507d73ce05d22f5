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

YearPlace placeOf(int year) {
  if (year <= yearsPerColumn) return {year + frameRow, 10, 16, 22, 30, "   "};
  return {year - yearsPerColumn + frameRow, 40, 46, 52, 60, ""};
}

}  // namespace

void CashFlowGrid::run(const Real& years, CashFlows& flows) {
  drawFrame();
  flows.fill(0);
  do {
    drawLabels();
    editPass(years, flows);
  } while (!confirmed());
}

void CashFlowGrid::drawFrame() {
  Console& c = ui_.console;
  c.moveCursor(frameRow, 1);
  c.setColour(black, cyan);
  c.writeText(std::string(80, static_cast<char>(205)));
  c.moveCursor(frameRow, 4);
  c.setColour(blue, cyan);
  c.writeText("[Input Cash Flows]");
}

void CashFlowGrid::drawLabels() {
  Console& c = ui_.console;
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

void CashFlowGrid::editPass(const Real& years, CashFlows& flows) {
  Console& c = ui_.console;
  // The bound of twenty keeps a count beyond the grid from writing past it.
  for (Real year = 1; year <= years && year <= maximumCashFlowYears; year = year + 1) {
    const std::size_t index = yearIndex(year);
    const YearPlace place = placeOf(static_cast<int>(index));
    c.moveCursor(place.row, place.valueColumn);
    c.setColour(lightGrey, black);
    c.writeText(numberText(flows[index]) + std::string(place.valueTail));
    c.moveCursor(place.row, place.fieldColumn);
    // Any text is taken, so amounts may carry a minus sign.
    const EditResult typed = ui_.editor.run({.numericOnly = false, .upperCase = false, .width = 6});
    flows[index] = parseNumber(typed.text);
  }
}

bool CashFlowGrid::confirmed() {
  Console& c = ui_.console;
  c.moveCursor(confirmationRow, 4);
  c.setColour(lightGreen, black);
  c.writeText("Are you satisfied with your entries [y/n] : ");
  const EditResult answer = ui_.editor.run({.numericOnly = false, .upperCase = true, .width = 1});
  return answer.text != "N";
}

void eraseConfirmationLine(Console& console) {
  console.moveCursor(confirmationRow, 2);
  console.writeLine(std::string(70, ' '));
}

}  // namespace pvns
