#pragma once

// Helpers for the calculators that have no classic screen and so compute in
// binary64 (double) rather than the screens' binary32 model.

#include <stdexcept>
#include <string>

namespace pvns {

// A calculation whose inputs are fine one by one but admit no answer; what()
// is one line fit to print ("no solution: pv and fv have the same sign and pmt
// is 0").
class NoSolution : public std::runtime_error {
 public:
  explicit NoSolution(const std::string& why) : std::runtime_error("no solution: " + why) {}

 protected:
  struct WholeMessage {
    std::string text;
  };
  explicit NoSolution(WholeMessage message) : std::runtime_error(message.text) {}
};

// A calculation whose answer is not a number binary64 can give, or not to the
// cent: "no result: the payment overflows". Every number printed is finite.
class NoResult : public NoSolution {
 public:
  explicit NoResult(const std::string& why) : NoSolution(WholeMessage{"no result: " + why}) {}
};

// 1, -1 or 0, as the value is above, below or at 0.
inline int signOf(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// Raises NoResult "the <what> overflows" for a value that is not finite.
double finiteResult(const std::string& what, double value);

// An iteration that ran out of steps before reaching its tolerance.
class NoConvergence : public std::runtime_error {
 public:
  explicit NoConvergence(const std::string& what) : std::runtime_error("did not converge: " + what) {}
};

// Rounded to whole cents, ties away from zero, as a lender rounds: the tie is
// judged on the exact binary value (1.005 is just below a tie and rounds down).
double roundToCents(double amount);

// The shortest text that reads back as the same double ("5", "0.1", "-1200"),
// for messages about an input.
std::string numberWords(double value);

// Raises InputRefused for the field with the reason "<value> <why>", the shape
// every refusal takes ("principal 5 is below 10" when printed with its field).
[[noreturn]] void refuseInput(const std::string& field, double value, const std::string& why);

// Refuses a value that is not finite, so later comparisons mean what they say.
void requireFinite(const std::string& field, double value);

}  // namespace pvns
