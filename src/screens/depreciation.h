#pragma once

#include "catalogue/declaration.h"
#include "console/console.h"
#include "finance/depreciation.h"
#include "numbers/real.h"
#include "screens/classic_screen.h"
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
  // The schedule from the values its calculation reports.
  void draw(const ResultRecord& schedule);

 private:
  Console& console_;
};

// The schedule screen of a computed depreciation.
void drawDepreciationResult(Console& console, const catalogue::Calculator& calculator, const catalogue::Givens& given,
                            const ResultRecord& result, const NextPage& nextPage);

}  // namespace pvns
