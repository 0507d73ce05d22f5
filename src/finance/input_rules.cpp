/*
 * Holds the shared checks and wording for calculator inputs. The refuse functions return a Refusal
 * or nothing, and throwIfRefused turns a returned one into an exception. takenAs instead replaces
 * a value and records the change, with plainNumber writing the numbers in both kinds of message.
 */
#include "finance/input_rules.h"

#include "numbers/number_input.h"
#include "numbers/number_text.h"

namespace pvns {

std::string plainNumber(Real value) {
  std::string text = numberText(value);
  if (text.starts_with(' ')) text.erase(0, 1);
  // The zero goes after a minus sign: "-.25" has its point at index 1 and becomes "-0.25".
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  if (text.compare(digits, 1, ".") == 0) text.insert(digits, "0");
  return text;
}

std::optional<Refusal> refuseZero(std::string_view field, Real value) {
  if (!(value == 0)) return std::nullopt;
  return Refusal{std::string(field), "must not be 0"};
}

std::optional<Refusal> refuseBelow(std::string_view field, Real value, Real least) {
  // The limit itself is accepted: with a least of 1, 1 passes and 0.5 is refused.
  if (!(value < least)) return std::nullopt;
  return Refusal{std::string(field), plainNumber(value) + " is below " + plainNumber(least)};
}

std::optional<Refusal> refuseAbove(std::string_view field, Real value, Real most) {
  if (!(value > most)) return std::nullopt;
  return Refusal{std::string(field), plainNumber(value) + " is above " + plainNumber(most)};
}

std::optional<Refusal> refuseEmpty(std::string_view field, const std::optional<Real>& value) {
  if (value) return std::nullopt;
  return Refusal{std::string(field), "is empty", true};
}

std::optional<Real> numberUnlessEmpty(std::string_view text) {
  // Only a text of no characters counts as empty; a typed 0 is a number.
  if (text.empty()) return std::nullopt;
  return parseNumber(text);
}

Real takenAs(std::string_view field, Real value, Real replacement, Adjustments* adjustments) {
  // The replacement is returned either way; equality or a null list only leaves out the note.
  const bool changed = !(value == replacement);
  if (changed && adjustments != nullptr)
    adjustments->push_back({std::string(field), plainNumber(value) + " taken as " + plainNumber(replacement)});
  return replacement;
}

void throwIfRefused(const std::optional<Refusal>& refusal) {
  if (refusal) throw InputRefused(*refusal);
}

}  // namespace pvns
