#pragma once

// The building blocks of every calculator screen, so that a screen states only
// its texts, rows, fields, checks and the call into finance/: a title, a
// numbered submenu, prompted input lines, labelled results, schedule rows and
// the ways a screen ends.
//
// Every screen ends in one of three ways, all of which unwind to whoever
// opened it: waitAndReturnToMenu (after a result, any key), leaveScreen (an
// input the calculator refuses, at once) or a CalculationError raised by the
// arithmetic. A screen that simply returns counts as left early.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/pictures.h"
#include "console/screen.h"
#include "finance/refusal.h"
#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

// A schedule's term as its heading shows it: the number and a blank.
std::string termText(Real value);

// In place of a picture: the number as the console prints it (a blank or a
// minus, the digits, one blank after).
inline constexpr std::string_view consoleNumber = {};

// Thrown to end a screen and go back to the main menu, which draws itself
// afresh. Only the main menu catches it.
class BackToMainMenu : public std::exception {
 public:
  const char* what() const noexcept override { return "back to the main menu"; }
};

// Thrown by leaveScreen: the screen gives up on an input. A submenu that comes
// back after a refusal (runSubmenu with SubmenuEnd::showAgain) catches it and
// shows itself again; everywhere else it is a way back to the main menu.
class ScreenLeft : public BackToMainMenu {
 public:
  const char* what() const noexcept override { return "screen left early"; }
};

// ---- Titles -------------------------------------------------------------

struct TitleBar {
  std::string_view text;
  int foreground = yellow;
  int background = blue;
  // A second text straight after the first, on the same background.
  std::string_view tail = {};
  int tailForeground = lightGreen;
};

// Clears rows 1-24, writes the bar at row 2, column 2 with a line end, then
// sets the background to black and, if given, the foreground the screen goes
// on in.
void drawTitleBar(Ui& ui, const TitleBar& bar, std::optional<int> nextForeground = std::nullopt);
void drawTitleBar(Console& console, const TitleBar& bar, std::optional<int> nextForeground = std::nullopt);
// The usual title: yellow on blue.
void drawScreenTitle(Ui& ui, std::string_view title, std::optional<int> nextForeground = std::nullopt);

// A schedule's or result page's banner: clears rows 1-24, writes the text at
// row 1, column 1 in blue on light grey, and goes on in yellow on black.
void drawBanner(Console& console, std::string_view text);

// ---- Submenus -----------------------------------------------------------

struct SubmenuColours {
  int text;
  int number;
};

// Items are the texts after the number, each starting with "]  ". Yields the
// typed number; an empty field gives 0.
Real showSubmenu(Ui& ui, std::string_view title, std::initializer_list<std::string_view> items, int textColour,
                 int numberColour);

// The submenu as it stands before its selection is typed, and as it stands
// once `choice` has been typed into it.
void drawSubmenu(Console& console, std::string_view title, std::span<const std::string_view> items,
                 SubmenuColours colours);
void drawSubmenuChosen(Console& console, std::string_view title, std::span<const std::string_view> items,
                       SubmenuColours colours, std::string_view choice);

struct SubmenuItem {
  std::string_view text;  // starting with "]  "
  std::function<void(Ui&)> open;
};

enum class SubmenuEnd {
  mainMenu,   // a refused input leaves for the main menu
  showAgain,  // a refused input (leaveScreen) shows the submenu again
};

struct SubmenuOptions {
  SubmenuEnd afterRefusal = SubmenuEnd::mainMenu;
  // Given the typed number when it matches no item; unset, such a number
  // goes back to the main menu at once.
  std::function<void(Ui&, Real)> otherSelection = {};
};

// Shows the submenu and opens the item whose number was typed, compared
// exactly. Does not return.
[[noreturn]] void runSubmenu(Ui& ui, std::string_view title, SubmenuColours colours,
                             std::initializer_list<SubmenuItem> items, const SubmenuOptions& options = {});

// ---- Input lines --------------------------------------------------------

struct Hint {
  std::string_view text;
  int colour;
  int column = 35;
};

struct InputField {
  bool numericOnly = true;
  bool upperCase = true;
  std::string_view initialText = {};
  int promptColumn = 2;
  // An empty field ends the screen (leaveScreen) instead of giving "" or 0.
  bool leaveIfEmpty = false;
};
using NumberField = InputField;

// An input line up to its field: the hint (if any) at (row, hint column) with
// a line end, then the prompt at (row, prompt column) in yellow; the field
// goes at the cursor.
void drawPrompt(Console& console, int row, std::string_view prompt, const std::optional<Hint>& hint = std::nullopt,
                int promptColumn = 2);

// drawPrompt, then a field of `width` at the cursor. Yields the text as the
// field returns it.
std::string askText(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint = std::nullopt,
                    const InputField& field = {});

// parseNumber of askText: an empty field gives 0.
Real askNumber(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint = std::nullopt,
               const InputField& field = {});

// ---- Results ------------------------------------------------------------

// From (row, column): the label in `labelColour`, then the text in
// `textColour`; no line end.
void writeLabelled(Console& console, int row, int column, std::string_view label, int labelColour,
                   std::string_view text, int textColour);

struct ColouredText {
  std::string_view text;
  int colour;
};
// The texts one after another from (row, column), each in its own foreground.
void writeColoured(Console& console, int row, int column, std::initializer_list<ColouredText> texts,
                   bool lineEnd = false);

// The label at (row, 2) in white, the value in the picture in `valueColour`;
// no line end, no key wait.
void showResult(Console& console, int row, std::string_view label, std::string_view picture, Real value,
                int valueColour = lightCyan);
inline void showResult(Ui& ui, int row, std::string_view label, std::string_view picture, Real value,
                       int valueColour = lightCyan) {
  showResult(ui.console, row, label, picture, value, valueColour);
}

// showResult, then one key and back to the main menu.
[[noreturn]] void showResultAndWait(Ui& ui, int row, std::string_view label, std::string_view picture, Real value,
                                    int valueColour = lightCyan);

struct ColumnValue {
  int column;
  std::string_view picture;  // consoleNumber: as the console prints a number
  Real value;
  std::optional<int> colour = std::nullopt;  // the foreground from here on, if it changes
};
// One schedule row: each value at its column of `row`, in its picture.
void drawColumns(Console& console, int row, std::initializer_list<ColumnValue> columns);

// ---- Ending a screen ----------------------------------------------------

// One key of any kind, discarded; then back to the main menu.
[[noreturn]] void waitAndReturnToMenu(Ui& ui);

// The screen gives up at once, without a key: the calculator cannot work with
// an input. Goes back to the main menu, or to a submenu that shows itself
// again after a refusal.
[[noreturn]] void leaveScreen();
// leaveScreen when a rule refused the input; a screen calls it right after
// reading the field the rule concerns.
inline void leaveIf(const std::optional<Refusal>& refusal) {
  if (refusal) leaveScreen();
}

// Straight back to the main menu, without a key, even from a submenu that
// shows itself again.
[[noreturn]] void returnToMenu();

}  // namespace pvns
