#pragma once

// What a classic screen shows and asks, as plain constant data beside its
// calculator's declaration: the title bar, each input's line (row, prompt,
// hint, the lines drawn before it) and the lines of the result, each a run of
// coloured pieces. One generic screen draws and asks from it.

#include <optional>
#include <span>
#include <string_view>

#include "console/colours.h"

namespace pvns::catalogue {

// What one piece of a line shows.
enum class Shows {
  text,          // `text` itself
  picture,       // the result named `text`, formatted in `picture`
  number,        // the result named `text` as the console writes a number (" 359")
  words,         // the result named `text`, in the words the calculation gives
  inputPicture,  // the input named `text`, as typed, formatted in `picture`
};

struct Piece {
  std::string_view text;
  int colour;
  Shows shows = Shows::text;
  std::string_view picture = {};
  int background = black;
};

// Pieces one after another from (row, column), then a line end if asked.
struct ScreenLine {
  int row;
  int column;
  std::span<const Piece> pieces;
  bool lineEnd = false;
};

// An input's line on its screen. The hint comes first (with a line end), then
// the prompt in yellow, then the field right after it.
struct FieldLayout {
  int row = 0;  // 0: the input has no line (the loan's type menu asks it)
  std::string_view prompt = {};
  // A prompt in several colours, in place of `prompt`.
  std::span<const Piece> promptPieces = {};
  int promptColumn = 2;
  std::string_view hint = {};
  int hintColour = lightRed;
  int hintColumn = 35;
  // Drawn before the hint and prompt: a heading over a column of fields, a
  // list of choices.
  std::span<const ScreenLine> before = {};
  bool upperCase = true;  // letters become capitals when the edit ends
  // A refusal right after this field goes back to the main menu even from a
  // submenu that shows itself again after a refusal.
  bool refusalToMainMenu = false;
};

struct ScreenTitle {
  // Empty: the screen draws over what stands (the calendar's, over its submenu).
  std::string_view text = {};
  int foreground = yellow;
  // The foreground the screen goes on in, where the title sets one.
  std::optional<int> next = std::nullopt;
};

struct ScreenLayout {
  ScreenTitle title = {};
  // A result on a page of its own: cleared, this banner on row 1.
  std::string_view banner = {};
  std::span<const ScreenLine> results = {};
};

}  // namespace pvns::catalogue
