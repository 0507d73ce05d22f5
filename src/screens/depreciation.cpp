#include "screens/depreciation.h"

#include <string>

#include "catalogue/depreciation.h"
#include "numbers/number_text.h"
#include "screens/column_headings.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr std::string_view schedulePicture = " #,###,###.##";

std::string_view titleOf(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::decliningBalance: return " Depreciation Schedule : Declining-Balance ";
    case DepreciationMethod::sumOfYearsDigits: return " Depreciation Schedule : Sum-of-the-years-digits ";
    case DepreciationMethod::straightLine: break;
  }
  return " Depreciation Schedule : Straight-Line ";
}

}  // namespace

void depreciationScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Depreciation Schedules ");
  DepreciationInputs in;
  in.cost = askNumber(ui, 5, "Cost of item      : ", catalogue::depreciation::cost.width);
  leaveIf(refuseDepreciationCost(in.cost));
  in.residual = askNumber(ui, 6, "Residual value    : ", catalogue::depreciation::salvage.width);
  in.life = askNumber(ui, 7, "Estimated life    : ", catalogue::depreciation::life.width,
                      Hint{"in Years  [20 Maximum]", lightCyan});
  leaveIf(refuseDepreciationLife(in.life));

  int row = 9;
  for (const std::string_view method :
       {" = Straight-Line method (default)", " = Declining-Balance method", " = Sum-of-the-years-digits method"}) {
    const std::string number = " " + std::to_string(row - 8);
    writeColoured(c, row++, 5, {{number, lightRed}, {method, lightGrey}}, true);
  }
  in.method = askNumber(ui, 13, "Depr. Method     : ", catalogue::depreciation::method.width);

  DepreciationSchedule(c).draw(computeDepreciation(in));
  waitAndReturnToMenu(ui);
}

void DepreciationSchedule::run(Real& method, Real& cost, Real& residual, Real& life) {
  const DepreciationResult schedule = computeDepreciation({cost, residual, life, method});
  method = schedule.terms.method;
  residual = schedule.terms.residual;
  draw(schedule);
}

void DepreciationSchedule::draw(const DepreciationResult& schedule) {
  Console& c = console_;
  const DepreciationInputs& terms = schedule.terms;
  drawBanner(c, titleOf(schedule.method));
  writeColoured(c, 3, 1,
                {{"  Cost : ", yellow},
                 {termText(terms.cost), lightGreen},
                 {"    Residual Value : ", yellow},
                 {termText(terms.residual), lightGreen},
                 {"    Life : ", yellow},
                 {termText(terms.life) + " Years", lightGreen}},
                true);
  drawColumnHeadings(c, 4, {{3, "Years"}, {15, "Acc. Depreciation"}, {38, "Residual Value"}, {58, "Depr. for Year"}});
  c.setColour(lightGreen, black);
  for (const DepreciationYear& y : schedule.years) {
    drawColumns(c, 4 + roundToInt(y.year),
                {{3, consoleNumber, y.year},
                 {18, schedulePicture, y.accumulated},
                 {38, schedulePicture, y.remaining},
                 {58, schedulePicture, y.charge}});
  }
}

}  // namespace pvns
