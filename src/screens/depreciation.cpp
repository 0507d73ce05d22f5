/*
 * Shows a depreciation schedule as one screen: a banner, a line of terms, a heading bar and a row
 * per year. The interactive screen, the `run` method and the text output all end in the same
 * `draw` on a `ResultRecord`. A schedule computed directly is first reported into such a record,
 * so there is one drawing to maintain.
 */
#include "screens/depreciation.h"

#include <stdexcept>
#include <string>

#include "catalogue/depreciation.h"
#include "console/cp437.h"
#include "numbers/number_text.h"
#include "screens/column_headings.h"
#include "screens/screen_kit.h"

namespace pvns {

void depreciationScreen(Ui& ui) {
  const catalogue::Calculator& depreciation = catalogue::depreciation::calculator();
  drawScreenTitle(ui, depreciation.screen.title.text);
  catalogue::Givens given;
  askInputs(ui, depreciation, given);
  // Only the drawing is special to this screen; asking and computing are the generic steps, and a
  // refusal in either leaves before the schedule is drawn.
  DepreciationSchedule(ui.console).draw(computeOnScreen(depreciation, given));
  waitAndReturnToMenu(ui);
}

void DepreciationSchedule::run(Real& method, Real& cost, Real& residual, Real& life) {
  const DepreciationResult schedule = computeDepreciation({cost, residual, life, method});
  // Only these two are written back; `cost` and `life` stay as the caller passed them.
  method = schedule.terms.method;
  residual = schedule.terms.residual;
  draw(schedule);
}

void DepreciationSchedule::draw(const DepreciationResult& schedule) {
  ResultRecord values;
  catalogue::depreciation::reportDepreciation(schedule, values);
  draw(values);
}

void DepreciationSchedule::draw(const ResultRecord& schedule) {
  using catalogue::depreciation::schedulePicture;
  Console& c = console_;
  drawBanner(c, concat(" Depreciation Schedule : ", schedule.result("method").text(), " "));
  writeColoured(c, 3, 1,
                {{"  Cost : ", yellow},
                 {termText(schedule.number("cost")), lightGreen},
                 {"    Residual Value : ", yellow},
                 {termText(schedule.number("salvage")), lightGreen},
                 {"    Life : ", yellow},
                 {termText(schedule.number("life")) + " Years", lightGreen}},
                true);
  drawColumnHeadings(c, 4, {{3, "Years"}, {15, "Acc. Depreciation"}, {38, "Residual Value"}, {58, "Depr. for Year"}});
  // The heading bar leaves blue on cyan set, so the colour must be changed before the rows.
  c.setColour(lightGreen, black);
  for (const std::vector<catalogue::Value>& y : schedule.rows()) {
    const Real year = numberIn(y, "year");
    // The row comes from the year's own number, not from its place in the list: year 1 lands on
    // row 5, year 20 on row 24.
    drawColumns(c, 4 + roundToInt(year),
                {{3, consoleNumber, year},
                 {18, schedulePicture, numberIn(y, "accumulated")},
                 {38, schedulePicture, numberIn(y, "remaining")},
                 {58, schedulePicture, numberIn(y, "depreciation")}});
  }
}

void drawDepreciationResult(Console& console, const catalogue::Calculator&, const catalogue::Givens&,
                            const ResultRecord& result, const NextPage&) {
  DepreciationSchedule(console).draw(result);
}

}  // namespace pvns
