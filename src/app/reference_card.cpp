/*
 * Paints a card of ten ratios, five rows of two, and then waits for the way back to the menu.
 * Positions and wording come from cardTexts and the fraction bars from barRows; the two tables
 * share one row grid and have to be changed together. The background is laid down first, since
 * clearing later would wipe the rest.
 */
#include "app/reference_card.h"

#include <string>

#include "console/cp437.h"
#include "screens/screen_kit.h"

namespace pvns {

namespace {

struct CardText {
  int row;
  int column;
  int colour;
  std::string_view text;
};

// A numerator stands one row above its bar and the denominator one row below: Net Operating Income
// on row 5, the bar on row 6, Total Assets on row 7. The yellow names at columns 2 and 44 end
// before the "=" at columns 16 and 58.
constexpr CardText cardTexts[] = {
    {5, 18, blue, "Net Operating Income"},
    {5, 60, blue, "Net Operating Income"},
    {6, 2, yellow, "Operating"},
    {6, 44, yellow, "Operating"},
    {7, 2, yellow, "Income (ROI)"},
    {7, 23, blue, "Total Assets"},
    {7, 44, yellow, "Profit Margin"},
    {7, 67, blue, "Sales"},
    {9, 22, blue, "Gross Profit"},
    {9, 65, blue, "Net Income"},
    {10, 2, yellow, "Gross"},
    {10, 44, yellow, "Net"},
    {11, 2, yellow, "Profit Margin"},
    {11, 25, blue, "Sales"},
    {11, 44, yellow, "Profit Margin"},
    {11, 67, blue, "Sales"},
    {13, 23, blue, "Net Income"},
    {13, 67, blue, "Sales"},
    {14, 2, yellow, "Return on"},
    {14, 44, yellow, "Total Asset"},
    {15, 2, yellow, "Total Assets"},
    {15, 23, blue, "Total Assets"},
    {15, 44, yellow, "Turnover"},
    {15, 64, blue, "Total Assets"},
    {17, 22, blue, "Credit Sales"},
    {17, 67, blue, "Sales"},
    {18, 2, yellow, "Accounts Rec."},
    {18, 44, yellow, "Fixed Asset"},
    {19, 2, yellow, "Turnover"},
    {19, 19, blue, "Accounts Receivable"},
    {19, 44, yellow, "Turnover"},
    {19, 64, blue, "Fixed Assets"},
    {21, 19, blue, "Total Liabilities"},
    {21, 63, blue, "Current Assets"},
    {22, 2, yellow, "Debt Ratio"},
    {22, 44, yellow, "Current Ratio"},
    {23, 22, blue, "Total Assets"},
    {23, 61, blue, "Current Liabilities"},
};

constexpr int barRows[] = {6, 10, 14, 18, 22};

}  // namespace

void referenceCardScreen(Ui& ui) {
  Console& c = ui.console;
  c.setColour(white, cyan);
  c.clearScreen();

  c.moveCursor(2, 23);
  c.setColour(lightCyan, blue);
  c.writeText(" Accounting Ratio Reference Card ");

  // This sets the cyan background for all that follows; the loops below change only the
  // foreground.
  c.setColour(black, cyan);
  c.moveCursor(4, 1);
  c.writeLine(std::string(80, static_cast<char>(205)));

  // "= " and 20 line characters make 22 columns, so the bars fill columns 18-37 and 60-79.
  std::string bar = "= ";
  for (int i = 0; i < 20; ++i) bar += "─"_cp;
  for (int row : barRows) {
    c.setForeground(black);
    c.moveCursor(row, 16);
    c.writeText(bar);
    c.moveCursor(row, 58);
    c.writeText(bar);
  }
  for (const CardText& text : cardTexts) {
    c.moveCursor(text.row, text.column);
    c.setForeground(text.colour);
    c.writeText(text.text);
  }
  // This call must not come back, because the function is declared noreturn.
  waitAndReturnToMenu(ui);
}

}  // namespace pvns
