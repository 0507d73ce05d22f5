#pragma once

// The values a calculation reports, each as its number (or words) for JSON
// and what the text the screen shows and the plain digits for CSV are
// written from.

#include <string_view>

#include "catalogue/value.h"
#include "numbers/real.h"

namespace pvns::catalogue {

// A number shown in one of the screen's pictures (" #,###,###.###").
Value pictured(std::string_view key, Real value, std::string_view picture);
// A number written as the console writes one (" 359").
Value consoleNumber(std::string_view key, Real value);
// Words, such as "Declining-Balance".
Value words(std::string_view key, std::string_view text);
// A yes or no that the screen shows in words: "(Accept Proposal)".
Value verdict(std::string_view key, bool yes, std::string_view text);
// A date, shown as the screen shows it (1/31/1992), as ISO 8601 for JSON and CSV.
Value dateOf(std::string_view key, int month, int day, int year);

// Binary64 values, with every digit for JSON: money rounded to cents, ties
// away from zero, as printed amounts are; rates in percent with four
// decimals; whole counts (four decimals when they are not whole); and a
// number with a given count of decimals (and a unit after them on the
// screen); and one with no more decimals than it needs, up to `most`.
Value money(std::string_view key, double amount);
Value percent(std::string_view key, double rate);
Value count(std::string_view key, double value);
Value decimals(std::string_view key, double value, int places, std::string_view unit = {});
Value shortest(std::string_view key, double value, int most);

}  // namespace pvns::catalogue
