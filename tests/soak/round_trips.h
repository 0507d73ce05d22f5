/*
 * Pairs a readable name with a key script that begins and ends at the main menu's empty selection
 * field. The soak test parses each script once through ScriptedTerminal, plays them in rotation
 * and uses the same index to find the name for a failure message. The key that dismisses the title
 * is sent by that test's driver, so no script includes it.
 */
#pragma once

// Key scripts that go from the main menu through one calculator to its result
// and back (the last key answers the result's key wait), one or more for
// every calculator. fuzz/seeds.py holds the same list for the fuzzers' seeds.

#include <string_view>

namespace pvns::test {

struct RoundTrip {
  std::string_view name;
  // In "1\r1\r1000\r10\r1\r1\r " the first two answers choose the calculator, the next four fill
  // its fields and the blank answers the result.
  std::string_view keys;
};

// Each script must be exact: the soak test fails one that reaches the menu with keys left over or
// needs an extra Enter. So the 40-year loan ends in two blanks, while the out-of-range date ends
// on its Enter.
inline constexpr RoundTrip roundTrips[] = {
    {"future value of a sum", "1\r1\r1000\r10\r1\r1\r "},
    {"future value, continuous", "1\r1\r1000\r10\r5\r99\r "},
    {"future value of an annuity", "1\r2\r100\r5\r10\r12\r "},
    {"savings account", "1\r3\r1000\r12\r6\r100\r12\r10\r "},
    {"present value of a sum", "2\r1\r1000\r10\r5\r1\r "},
    {"present value of an annuity", "2\r2\r100\r8\r10\r12\r "},
    {"perpetuity", "2\r3\r100\r5\r "},
    {"uneven stream", "2\r4\r3\r10\r100\r200\r300\ry\r "},
    {"uneven stream, second pass", "2\r4\r2\r10\r100\r200\rn\r-50\r1e3\ry\r "},
    {"stock, single period", "3\r1\r110\r5\r10\r "},
    {"stock, growth", "3\r2\r5\r2\r10\r "},
    {"stock, expected return", "3\r3\r2\r50\r3\r5\r "},
    {"stock, perpetuity", "3\r4\r100\r5\r "},
    {"bond", "4\r1000\r8\r10\r10\r2\r "},
    {"net present value", "5\r1\r1000\r3\r10\r500\r500\r500\ry\r "},
    {"accounting rate of return", "5\r2\r1000\r100\r3\r300\r300\r300\ry\r "},
    {"capital asset pricing", "6\r1\r1.2\r5\r12\r "},
    {"arbitrage pricing", "6\r2\r\r1\r-1\r.5\r2\r\r\r\r\r "},
    {"loan, annual", "7\r1\r10000\r10\r10\r "},
    {"loan, monthly over 3 years", "7\r5\r10000\r3\r12\r "},
    {"loan, monthly over 40 years", "7\r5\r100000\r40\r8\r  "},
    {"loan, overflowing rate", "7\r5\r100000\r40\r99999\r"},
    {"depreciation, straight line", "8\r1000\r100\r5\r1\r "},
    {"depreciation, declining balance", "8\r1000\r100\r5\r2\r "},
    {"depreciation, years' digits", "8\r1000\r100\r20\r3\r "},
    {"inventory", "9\r1000\r2\r50\r52\r2\r10\r "},
    {"savings planning", "10\r10000\r5\r10\r12\r "},
    {"annual percentage rate", "11\r1\r12\r12\r "},
    {"cost of credit", "11\r2\r1000\r50\r90\r "},
    {"trade discounts", "11\r3\r30\r10\r2\r "},
    {"days between dates", "12\r1\r1/1/1992\r12/25/1992\r "},
    {"date offset", "12\r2\r1/1/1992\r-1\r "},
    {"date out of range", "12\r2\r12/31/2078\r+1\r"},
    {"reference card", "{F1} "},
    {"loan type refused", "7\r9\r"},
};

}  // namespace pvns::test
