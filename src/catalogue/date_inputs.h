#pragma once

// Dates and day-count bases as the dated calculators read them from their
// inputs, with the refusals in words.

#include <string>
#include <string_view>

#include "finance/day_count.h"

namespace pvns::catalogue {

// The day number of a date typed ISO 8601 or month/day/year; InputRefused
// for the field otherwise.
int dayNumberTyped(std::string_view field, const std::string& text);

// The basis named or numbered; us-30-360 when none is given.
DayBasis basisOf(const std::string& text);

}  // namespace pvns::catalogue
