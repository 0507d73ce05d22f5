#pragma once

#include "console/console.h"
#include "finance/depreciation.h"
#include "numbers/real.h"
#include "widgets/ui.h"

namespace pvns {

// Straight-line, declining-balance and sum-of-the-years'-digits schedules (menu 8).
void depreciationScreen(Ui& ui);

// Draws one whole schedule screen, one row per year from row 5; the key wait
// belongs to the caller.
class DepreciationSchedule {
 public:
  explicit DepreciationSchedule(Console& console) : console_(console) {}

  // Relies on cost >= 10 and a whole life of 1 to 20 years. Writes back the
  // normalised inputs: a method above 3 becomes 1 (straight-line), a residual
  // at or above the cost becomes 0; the heading shows them so.
  void run(Real& method, Real& cost, Real& residual, Real& life);

  void draw(const DepreciationResult& schedule);

 private:
  Console& console_;
};

}  // namespace pvns
