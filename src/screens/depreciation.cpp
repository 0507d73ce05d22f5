#include "screens/depreciation.h"

#include "screens/column_headings.h"
#include "numbers/number_text.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

constexpr std::string_view schedulePicture = " #,###,###.##";

}  // namespace

void depreciationScreen(Ui& ui) {
  Console& c = ui.console;
  drawScreenTitle(ui, " Depreciation Schedules ");
  Real cost = askNumber(ui, 5, "Cost of item      : ", 6);
  if (cost < 10) returnToMenu();
  Real residual = askNumber(ui, 6, "Residual value    : ", 6);
  Real life = askNumber(ui, 7, "Estimated life    : ", 2, Hint{"in Years  [20 Maximum]", lightCyan});
  if (life < 1 || life > 20) returnToMenu();

  struct MethodLine {
    std::string_view number;
    std::string_view text;
  };
  constexpr MethodLine methods[] = {
      {" 1", " = Straight-Line method (default)"},
      {" 2", " = Declining-Balance method"},
      {" 3", " = Sum-of-the-years-digits method"},
  };
  int row = 9;
  for (const MethodLine& method : methods) {
    c.moveCursor(row++, 5);
    c.setForeground(lightRed);
    c.writeText(method.number);
    c.setForeground(lightGrey);
    c.writeLine(method.text);
  }
  Real method = askNumber(ui, 13, "Depr. Method     : ", 1);

  DepreciationSchedule(c).run(method, cost, residual, life);
  waitAndReturnToMenu(ui);
}

void DepreciationSchedule::run(Real& method, Real& cost, Real& residual, Real& life) {
  if (method > 3) method = 1;
  if (residual >= cost) residual = 0;
  if (method < 2) {
    straightLine(cost, residual, life);
  } else if (method == 2) {
    decliningBalance(cost, residual, life);
  } else {
    sumOfYearsDigits(cost, residual, life);
  }
}

void DepreciationSchedule::drawHeading(std::string_view title, Real cost, Real residual, Real life) {
  Console& c = console_;
  c.clearScreen();
  c.moveCursor(1, 1);
  c.setColour(blue, lightGrey);
  c.writeLine(title);

  c.setColour(yellow, black);
  c.moveCursor(3, 1);
  c.writeText("  Cost : ");
  c.setForeground(lightGreen);
  c.writeNumber(cost);
  c.setForeground(yellow);
  c.writeText("    Residual Value : ");
  c.setForeground(lightGreen);
  c.writeNumber(residual);
  c.setForeground(yellow);
  c.writeText("    Life : ");
  c.setForeground(lightGreen);
  c.writeNumber(life);
  c.writeLine(" Years");

  drawColumnHeadings(c, 4, {{3, "Years"}, {15, "Acc. Depreciation"}, {38, "Residual Value"}, {58, "Depr. for Year"}});

  c.setColour(lightGreen, black);
}

void DepreciationSchedule::drawRow(Real year, Real accumulated, Real remaining, Real charge) {
  Console& c = console_;
  const int row = 4 + roundToInt(year);
  c.moveCursor(row, 3);
  c.writeNumber(year);
  c.moveCursor(row, 18);
  c.writeText(formatUsing(schedulePicture, accumulated));
  c.moveCursor(row, 38);
  c.writeText(formatUsing(schedulePicture, remaining));
  c.moveCursor(row, 58);
  c.writeText(formatUsing(schedulePicture, charge));
}

void DepreciationSchedule::straightLine(Real cost, Real residual, Real life) {
  drawHeading(" Depreciation Schedule : Straight-Line ", cost, residual, life);
  Real depreciable = cost - residual;
  Real charge = depreciable / life;
  Real accumulated = 0;
  Real remaining = cost;
  Real year = 0;
  do {
    year = year + 1;
    if (life > year) {
      remaining = remaining - charge;
      accumulated = charge + accumulated;
    } else {
      // The last year takes whatever the earlier ones left, so the schedule
      // ends exactly at the residual.
      remaining = residual;
      charge = cost - residual - accumulated;
      accumulated = cost - residual;
    }
    drawRow(year, accumulated, remaining, charge);
  } while (!(remaining <= residual) && !(year == life));
}

void DepreciationSchedule::decliningBalance(Real cost, Real residual, Real life) {
  drawHeading(" Depreciation Schedule : Declining-Balance ", cost, residual, life);
  Real rate = (1 / life) * 2;
  Real remaining = cost;
  Real accumulated = 0;
  Real depreciable = cost - residual;
  Real charged = 0;
  for (Real year = 1; year <= life; year = year + 1) {
    Real charge = rate * remaining;
    accumulated = charge + accumulated;
    remaining = cost - accumulated;
    // Never below the residual: the year that would cross it takes only
    // what is left to depreciate.
    if (residual > remaining) {
      remaining = residual;
      accumulated = depreciable;
      charge = depreciable - charged;
    }
    charged = charge + charged;
    drawRow(year, accumulated, remaining, charge);
    if (residual >= remaining) break;
  }
}

void DepreciationSchedule::sumOfYearsDigits(Real cost, Real residual, Real life) {
  drawHeading(" Depreciation Schedule : Sum-of-the-years-digits ", cost, residual, life);
  Real digitsTotal = (life + 1) * life / 2;
  Real depreciable = cost - residual;
  Real accumulated = 0;
  Real year = 0;
  for (Real digit = life; digit >= 1; digit = digit - 1) {
    Real share = digit / digitsTotal;
    Real charge = share * depreciable;
    accumulated = charge + accumulated;
    Real remaining = cost - accumulated;
    year = year + 1;
    drawRow(year, accumulated, remaining, charge);
  }
}

}  // namespace pvns
