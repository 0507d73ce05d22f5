#pragma once

// The one classic screen, drawn and asked from a calculator's declaration:
// its title bar, each input's line in the declaration's order with the checks
// between them, the calculation, and its result lines. The same drawing
// serves the command line's text output, from the computed result and the
// inputs as given, without a key typed.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "catalogue/declaration.h"
#include "console/console.h"
#include "widgets/ui.h"

namespace pvns {

// What a calculation reported, kept for drawing.
class ResultRecord : public catalogue::Report {
 public:
  void results(std::span<const catalogue::Value> values) override { results_.assign(values.begin(), values.end()); }
  void row(std::span<const catalogue::Value> values) override { rows_.emplace_back(values.begin(), values.end()); }
  void totals(std::span<const catalogue::Value> values) override { totals_.assign(values.begin(), values.end()); }

  const std::vector<catalogue::Value>& results() const { return results_; }
  const std::vector<std::vector<catalogue::Value>>& rows() const { return rows_; }
  // The result named `key`; raises std::out_of_range when there is none.
  const catalogue::Value& result(std::string_view key) const;
  // A binary32 result as the number it is.
  Real number(std::string_view key) const;

 private:
  std::vector<catalogue::Value> results_;
  std::vector<std::vector<catalogue::Value>> rows_;
  std::vector<catalogue::Value> totals_;
};

// A binary32 value as the number it is.
Real numberOf(const catalogue::Value& value);
// The binary32 value named `key` among `values`; raises std::out_of_range
// when there is none.
Real numberIn(const std::vector<catalogue::Value>& values, std::string_view key);

// Called where a screen of several pages waits for a key before the next.
using NextPage = std::function<void()>;

// The whole screen: the title, the inputs asked one by one, the calculation,
// the result, one key and back to the main menu. A check that refuses leaves
// at once; a value the calculation refuses leaves as well.
[[noreturn]] void runClassicScreen(Ui& ui, const catalogue::Calculator& calculator);

// Asks inputs `from` onwards into `given` (one Given per input), each as its
// line says, and runs the check after each.
void askInputs(Ui& ui, const catalogue::Calculator& calculator, catalogue::Givens& given, std::size_t from = 0);

// Runs the calculation on the inputs the screen took; a refusal leaves the
// screen, silently.
ResultRecord computeOnScreen(const catalogue::Calculator& calculator, const catalogue::Givens& given);

// The title bar, then each input the screen asks as its line stands once
// typed: what the screen shows before its result.
void drawTypedInputs(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given);

// The result lines (on a page of their own if the declaration says so), from
// the computed result and the inputs as given.
void drawResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                const ResultRecord& result);

// The declaration's lines, each of its pieces from the result or the inputs.
void drawLines(Console& console, std::span<const catalogue::ScreenLine> lines, const catalogue::Calculator& calculator,
               const catalogue::Givens& given, const ResultRecord* result);

}  // namespace pvns
