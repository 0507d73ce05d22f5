#pragma once

// The twenty yearly amounts shared by the uneven-stream, net-present-value and
// accounting-rate-of-return screens, and the grid that fills them.

#include <array>

#include "console/real.h"
#include "shell/ui.h"

namespace pvns {

// cashFlows[year] for years 1-20; index 0 is unused.
extern std::array<Real, 21> cashFlows;

class CashFlowGrid {
 public:
  explicit CashFlowGrid(Ui& ui) : ui_(ui) {}
  // Clears cashFlows, then edits the first `years` of them (whole years; the
  // caller's count is only read) until the user confirms.
  void run(const Real& years);

 private:
  Ui& ui_;
};

}  // namespace pvns
