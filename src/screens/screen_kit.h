#pragma once

// The building blocks of every calculator screen: a title, a numbered submenu,
// a prompted input line, a labelled result and the return to the main menu.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

inline constexpr std::string_view percentPicture = " ###.###%";
inline constexpr std::string_view moneyPicture = " #,###,###.###";

// Thrown to end a screen and go back to the main menu, which draws itself
// afresh. Only the main menu catches it.
class BackToMainMenu : public std::exception {
 public:
  const char* what() const noexcept override { return "back to the main menu"; }
};

// Clears rows 1-24, writes the title at row 2, column 2 in 14 on 1 with a line
// end, then sets the background to black and, if given, the foreground the
// screen goes on in.
void drawScreenTitle(Ui& ui, std::string_view title, std::optional<int> nextForeground = std::nullopt);

// Items are the texts after the number, each starting with "]  ". Yields the
// typed number; an empty field gives 0.
Real showSubmenu(Ui& ui, std::string_view title, std::initializer_list<std::string_view> items, int textColour,
                 int numberColour);

struct Hint {
  std::string_view text;
  int colour;
  int column = 35;
};

struct NumberField {
  bool numericOnly = true;
  bool upperCase = true;
  std::string_view initialText = {};
};

// Hint (if any) at (row, hint column) with a line end; the prompt at (row, 2) in
// yellow; then a field of `width` at the cursor. An empty field gives 0.
Real askNumber(Ui& ui, int row, std::string_view prompt, int width, std::optional<Hint> hint = std::nullopt,
               NumberField field = {});

// The label at (row, 2) in white, the value in the picture in `valueColour`,
// then one key and back to the main menu.
[[noreturn]] void showResultAndWait(Ui& ui, int row, std::string_view label, std::string_view picture, Real value,
                                    int valueColour = lightCyan);

// One key of any kind, discarded; then back to the main menu.
[[noreturn]] void waitAndReturnToMenu(Ui& ui);

// Straight back to the main menu, without a key.
[[noreturn]] void returnToMenu();

}  // namespace pvns
