/*
 * Turns the text given for an input into a binary32, binary64 or decimal number, or refuses it
 * with an InputRefused that names the input and quotes the text. readNumber does the same reading
 * ahead of time but records a failure instead of throwing it. The overloads that take a Given use
 * such a record when it matches, raising its failure only then, and otherwise read the text
 * itself. The remaining functions recognise a number given in place of a word and convert dates
 * between ISO 8601 and the screens' form.
 */
#include "catalogue/declaration.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "finance/date_value.h"
#include "finance/iso_date.h"
#include "numbers/number_input.h"
#include "numbers/quoted_text.h"

namespace pvns::catalogue {

namespace {

[[noreturn]] void beyondTheRange(const Input& input, std::string_view text) {
  throw InputRefused({std::string(input.name), quotedText(text) + " is beyond the range of numbers"});
}

[[noreturn]] void refuseReading(const Input& input, std::string_view text, Decimal::Fault fault) {
  switch (fault) {
    // No break is needed: beyondTheRange never returns, so control cannot fall into the next case.
    case Decimal::Fault::tooLarge: beyondTheRange(input, text);
    case Decimal::Fault::tooSmall:
      // An underflow is refused rather than read as 0: a value typed as not 0
      // is not taken for 0.
      throw InputRefused({std::string(input.name),
                          quotedText(text) + " is too small a number: not 0, but below 2.2250738585072014e-308"});
    case Decimal::Fault::notANumber: break;
  }
  throw InputRefused({std::string(input.name), quotedText(text) + " is not a number"});
}

// A missing text reads as empty; the static string keeps the returned reference valid after the
// call.
const std::string& textOf(const Given& given, std::size_t k) {
  static const std::string none;
  return k < given.texts.size() ? given.texts[k] : none;
}

// Text k as read already, read as `reads`, if it was.
const ReadNumber* readAlready(const Given& given, std::size_t k, Reads reads) {
  // Records pair with texts by index, so differing sizes make them unusable, as does a record made
  // for another Reads; null sends the caller back to the text.
  if (given.read.size() != given.texts.size() || k >= given.read.size() || given.read[k].reads != reads) return nullptr;
  return &given.read[k];
}

}  // namespace

Real binary32Of(const Input& input, const std::string& text) {
  try {
    return parseNumber(text);
  } catch (const CalculationError&) {
    beyondTheRange(input, text);
  }
}

Decimal decimalOf(const Input& input, const std::string& text) {
  Decimal::Reading read = Decimal::read(text);
  if (!read.number) refuseReading(input, text, read.fault);
  return std::move(*read.number);
}

double binary64Of(const Input& input, const std::string& text) {
  const Decimal::ValueReading read = Decimal::readValue(text);
  if (!read.number) refuseReading(input, text, read.fault);
  return read.value;
}

// Every outcome lands in `read`, which may be reused: number, fault and decimal are reset first.
// After a failure binary32 can still hold an earlier value, so check `number` before taking it.
void readNumber(Reads reads, std::string_view text, ReadNumber& read) {
  read.reads = reads;
  read.number = false;
  read.fault = Decimal::Fault::notANumber;
  read.decimal.reset();
  switch (reads) {
    case Reads::binary32:
      try {
        read.binary32 = parseNumber(text);
        read.number = true;
      } catch (const CalculationError&) {
        read.fault = Decimal::Fault::tooLarge;
      }
      break;
    case Reads::binary64: {
      const Decimal::ValueReading value = Decimal::readValue(text);
      read.number = value.number;
      read.fault = value.fault;
      read.binary64 = value.value;
      break;
    }
    case Reads::decimal: {
      Decimal::Reading decimal = Decimal::read(text);
      read.number = decimal.number.has_value();
      read.fault = decimal.fault;
      if (decimal.number) {
        read.decimal = std::move(*decimal.number);
        read.binary64 = read.decimal->value();
      }
      break;
    }
    // Nothing to parse: number stays false, and the text itself is what gets used.
    case Reads::text: break;
  }
}

Real binary32Of(const Input& input, const Given& given, std::size_t k) {
  const ReadNumber* read = readAlready(given, k, Reads::binary32);
  if (read == nullptr) return binary32Of(input, textOf(given, k));
  // A binary32 record fails only as tooLarge, so the fault needs no look.
  if (!read->number) beyondTheRange(input, textOf(given, k));
  return read->binary32;
}

double binary64Of(const Input& input, const Given& given, std::size_t k) {
  const ReadNumber* read = readAlready(given, k, Reads::binary64);
  if (read == nullptr) return binary64Of(input, textOf(given, k));
  if (!read->number) refuseReading(input, textOf(given, k), read->fault);
  return read->binary64;
}

Decimal decimalOf(const Input& input, const Given& given, std::size_t k) {
  const ReadNumber* read = readAlready(given, k, Reads::decimal);
  if (read == nullptr) return decimalOf(input, textOf(given, k));
  if (!read->number) refuseReading(input, textOf(given, k), read->fault);
  // number is true only where readNumber also set decimal, so the dereference holds.
  return *read->decimal;
}

std::optional<double> numberAmongWords(const Input& input, std::string_view text) {
  if (input.kind != Kind::word || text.empty()) return std::nullopt;
  // The words come first, so a text that is itself a word is never taken for a number.
  for (const std::string_view word : input.words)
    if (word == text) return std::nullopt;
  double number = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: 4 gives 4, while 4x stops at the x and gives none. Infinities
  // and NaN, which from_chars accepts, are turned away too.
  if (read.ec != std::errc{} || read.ptr != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::string> screenDateOf(std::string_view text) {
  const auto digitsAt = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k)
      if (k >= text.size() || text[k] < '0' || text[k] > '9') return false;
    return true;
  };
  // The length test comes first and keeps text[4] and text[7] in bounds. Only the shape is
  // checked, not the calendar: 2024-13-45 passes and becomes 13/45/2024.
  if (text.size() != 10 || !digitsAt(0, 4) || text[4] != '-' || !digitsAt(5, 2) || text[7] != '-' || !digitsAt(8, 2))
    return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t count) {
    // Going through an integer drops the leading zero, so 2024-01-15 becomes 1/15/2024; two digits
    // cannot overflow.
    return std::to_string(std::stoi(std::string(text.substr(from, count))));
  };
  return number(5, 2) + "/" + number(8, 2) + "/" + std::string(text.substr(0, 4));
}

std::string isoDateOf(std::string_view text) {
  // Any date either face reads: the screens' from 1753, the dated ones' to 9999.
  const auto day = readDate(text, firstDayNumber, lastDatedDayNumber);
  if (!std::holds_alternative<int>(day)) return std::string(text);
  return isoDate(std::get<int>(day));
}

}  // namespace pvns::catalogue
