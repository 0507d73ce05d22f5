#pragma once

// The words every calculator's checks share, so that a refusal or a note reads
// the same whichever calculator makes it: "5 is below 10", "55 taken as 40".

#include <optional>
#include <string>
#include <string_view>

#include "finance/refusal.h"
#include "numbers/real.h"

namespace pvns {

// A number as a sentence shows it: no leading blank, a zero before a bare
// point ("0.5", "-0.25", "1.234568E+07").
std::string plainNumber(Real value);

std::optional<Refusal> refuseBelow(std::string_view field, Real value, Real least);
std::optional<Refusal> refuseAbove(std::string_view field, Real value, Real most);
// "must not be 0".
std::optional<Refusal> refuseZero(std::string_view field, Real value);
// For the fields whose emptiness itself sends the screen back.
std::optional<Refusal> refuseEmpty(std::string_view field, const std::optional<Real>& value);

// A field's text as a number, or none when it was left empty.
std::optional<Real> numberUnlessEmpty(std::string_view text);

// `replacement`, noting "<value> taken as <replacement>" when that changes the
// input.
Real takenAs(std::string_view field, Real value, Real replacement, Adjustments* adjustments);

// For computeX: a refusal found by a field's own rule becomes the exception.
void throwIfRefused(const std::optional<Refusal>& refusal);

}  // namespace pvns
