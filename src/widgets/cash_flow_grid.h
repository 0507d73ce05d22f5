#pragma once

// The grid through which the uneven-stream, net-present-value and
// accounting-rate-of-return screens take up to twenty yearly amounts; each
// screen owns the amounts it asks for.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

// Amounts by year number, years 1-20; element 0 is unused.
using CashFlows = std::array<Real, 21>;
inline constexpr int maximumCashFlowYears = 20;

// The element of a year counted by a whole-numbered Real.
inline std::size_t yearIndex(Real year) { return static_cast<std::size_t>(roundToInt(year)); }

// The lower half of the screen (rows 12-22) with a field per year and the
// confirmation on row 10.
class CashFlowGrid {
 public:
  explicit CashFlowGrid(Ui& ui) : ui_(ui) {}

  // Clears `flows`, then edits the whole years 1, 2, ... up to `years` (1-20;
  // 3.7 edits three) until the user confirms. On return those years hold the
  // last pass's amounts and the rest are 0; the grid is left on screen.
  void run(const Real& years, CashFlows& flows);

  // The texts typed in the last pass, one a year edited, year 1 first.
  const std::vector<std::string>& typed() const { return typed_; }

 private:
  void editPass(const Real& years, CashFlows& flows);
  bool confirmed();

  Ui& ui_;
  std::vector<std::string> typed_;
};

// The grid as one pass and its confirmation leave it, the amounts typed as
// `texts`, year 1 first.
void drawEnteredCashFlows(Console& console, std::span<const std::string> texts);

// The same way of entry for a worksheet's repeated input: any number of
// entries, twenty a page in two columns of ten, each an amount or a date and
// an amount, with the confirmation on row 10.
class EntryGrid {
 public:
  explicit EntryGrid(Ui& ui) : ui_(ui) {}

  // Edits entries 1 to `count` until the user confirms, each typed afresh in
  // every pass beside what the pass before took. Yields the texts in order
  // (a date, then its amount, when `dated`); an amount left empty is 0. The
  // caller has drawn rows 1-9; the grid is left on screen.
  std::vector<std::string> run(std::string_view caption, int count, bool dated);

 private:
  void drawPage(std::string_view caption, int first, const std::vector<std::string>& texts, bool dated);

  Ui& ui_;
};

// Blanks row 10 from column 2 (the confirmation line) for the caller's results.
void eraseConfirmationLine(Console& console);

}  // namespace pvns
