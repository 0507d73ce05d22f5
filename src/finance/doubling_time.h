#pragma once

// How long a sum takes to double at a rate a period: the rule of 72's
// estimate beside the exact count, in binary64.

namespace pvns {

struct DoublingTime {
  double byRuleOf72;  // 72 / the rate in percent
  double periods;     // ln 2 / ln(1 + rate), the exact count
};

// Raises InputRefused for a rate that is not above 0, at which a sum never
// doubles, and NoResult for one so small that the periods are too many for a
// number.
DoublingTime doublingTime(double ratePercent);

}  // namespace pvns
