#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

// The number the main menu's field yields.
using MenuSelection = Real;
inline constexpr MenuSelection referenceCardSelection = 100;
inline constexpr MenuSelection noSelection = 9999;

struct MenuEntry {
  MenuSelection selection;  // 1-99 stand in the menu's two columns; F1 has its own line
  std::string_view label;   // the text after "]  " (after "[F1]  " for the card)
  std::function<void(Ui&)> screen;
  std::string_view source = {};  // where the screen lives, for the README's table
};

class MainMenu {
 public:
  // Entries are drawn, and compared in order with the selection, exactly.
  MainMenu(Ui& ui, std::vector<MenuEntry> entries) : ui_(ui), entries_(std::move(entries)) {}

  // Draws the menu, runs the chosen screens and comes back, for ever; only
  // the farewell ends it.
  [[noreturn]] void run();

  void draw();
  // Prompts until a selection matches an entry.
  const MenuEntry& readSelection();

 private:
  Ui& ui_;
  std::vector<MenuEntry> entries_;
};

}  // namespace pvns
