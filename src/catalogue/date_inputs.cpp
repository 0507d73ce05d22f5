/*
 * Turns typed dates and basis words into the numbers and enum values the finance functions take,
 * and throws InputRefused with the field's name and the quoted text when it cannot.
 */
#include "catalogue/date_inputs.h"

#include <variant>

#include "finance/iso_date.h"
#include "finance/refusal.h"
#include "numbers/quoted_text.h"

namespace pvns::catalogue {

int dayNumberTyped(std::string_view field, const std::string& text) {
  const auto date = readDateIsoOrScreen(text);
  // The flag after the message is false just for a date that was understood but lies out of range.
  if (const auto* fault = std::get_if<DateFault>(&date))
    throw InputRefused({std::string(field), quotedText(text) + " " + std::string(dateFaultWords(*fault)),
                        *fault != DateFault::outOfRange});
  return std::get<int>(date);
}

DayBasis basisOf(const std::string& text) {
  // Empty text means the input was left out, so it has to be caught before the lookup, whose
  // failure is a refusal.
  if (text.empty()) return DayBasis::us30360;
  if (const auto basis = dayBasisNamed(text)) return *basis;
  // As the command line refuses a word not among an input's words.
  throw InputRefused(
      {"basis",
       quotedText(text) +
           " is not one of us-30-360, actual-actual, actual-360, actual-365, european-30-360, 0, 1, 2, 3, 4",
       true});
}

}  // namespace pvns::catalogue
