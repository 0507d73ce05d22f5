#pragma once

// What a calculation says about its inputs, stated once for both front ends:
// the screens turn a refusal into their silent return and ignore the notes;
// the command line prints them in words.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pvns {

// An input the calculation cannot work with: the field it concerns (its name on
// the command line, e.g. "principal") and why, in words ("5 is below 10").
struct Refusal {
  std::string field;
  std::string reason;
  // The value is none at all (empty, no date, a file that cannot be read):
  // a mistake in how it was given rather than a value the calculation refuses.
  bool unreadable = false;
};

// Raised by a calculation given inputs that one of its own checks refuses, for
// callers that did not check field by field first.
class InputRefused : public std::runtime_error {
 public:
  explicit InputRefused(Refusal r) : std::runtime_error(r.field + ": " + r.reason), refusal(std::move(r)) {}
  Refusal refusal;
};

// An input the calculation changed before using it: a clamp or a default
// ("55 taken as 40").
struct Adjustment {
  std::string field;
  std::string note;
};
using Adjustments = std::vector<Adjustment>;

}  // namespace pvns
