#pragma once

// The core routines replace a zero count of years or periods by 1 in the
// caller's variable; a calculator that wants to say so compares its copy
// before and after the call, so the rule stays stated in the routines alone.

#include <string_view>

#include "finance/input_rules.h"
#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

inline void noteRewrite(std::string_view field, Real before, Real after, Adjustments* adjustments) {
  if (!(before == after)) takenAs(field, before, after, adjustments);
}

}  // namespace pvns
