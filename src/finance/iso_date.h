#pragma once

// Dates as the command line reads and writes them: ISO 8601 (2024-01-15)
// beside the screens' month/day/year (1/15/2024).

#include <string>
#include <string_view>
#include <variant>

#include "finance/date_value.h"

namespace pvns {

// The day number of a date written YYYY-MM-DD, or as readDate reads it, from
// 1900-01-01 to 9999-12-31, the dates of the dated calculators.
std::variant<int, DateFault> readDateIsoOrScreen(std::string_view text);

// Those dates' range in words, for a calculator's help.
inline constexpr std::string_view datedRangeWords = "from 1900-01-01 to 9999-12-31";

// What is wrong, in words that follow the date as typed ("is no such day").
std::string_view dateFaultWords(DateFault fault);

// YYYY-MM-DD; a day number before 1753-01-01 or after 9999-12-31 raises
// CalculationError.
std::string isoDate(int dayNumber);

// The same written at `to`, isoDateSize characters, for an output buffer;
// returns the end.
inline constexpr int isoDateSize = 10;
char* writeIsoDate(char* to, int dayNumber);

}  // namespace pvns
