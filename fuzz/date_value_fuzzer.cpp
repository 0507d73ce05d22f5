// dateValue on any text and the month/day/year of any day number: a date that
// reads is a day of the screens' range; a day from 1753 to 9999 has a month,
// day and year that read back to the same day; everything else raises
// CalculationError and nothing else.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "finance/date_value.h"
#include "fuzz/fuzz_support.h"
#include "numbers/real.h"

using namespace pvns;

namespace {

struct Date {
  int month;
  int day;
  int year;
};

bool partsOf(double dayNumber, Date& date) {
  try {
    date = {monthOf(dayNumber), dayOf(dayNumber), yearOf(dayNumber)};
    return true;
  } catch (const CalculationError&) {
    return false;
  }
}

void checkDayNumber(double dayNumber) {
  Date date{};
  const bool known = partsOf(dayNumber, date);
  const bool inRange = std::isfinite(dayNumber) && dayNumber >= firstDayNumber && dayNumber < lastDatedDayNumber + 1;
  if (known != inRange) fuzz::fail(known ? "a day outside the known range has a date" : "a known day has no date");
  if (!known) return;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 1753 || date.year > 9999)
    fuzz::fail("a day's month, day or year is out of its range");
  const std::string text =
      std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year);
  const auto read = readDate(text, firstDayNumber, lastDatedDayNumber);
  if (!std::holds_alternative<int>(read)) fuzz::fail("the date of a known day does not read back: " + text);
  const int readBack = std::get<int>(read);
  if (readBack != static_cast<int>(std::floor(dayNumber)))
    fuzz::fail("the date of a day reads back as another day: " + text);
}

}  // namespace

// Input: a text for dateValue; its first eight bytes are also taken as a
// double day number, and its first three as a day from 1753 to 9999.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const int day = dateValue(text);
    if (day < firstDayNumber || day > lastDayNumber) fuzz::fail("dateValue gave a day outside the known range");
    checkDayNumber(day);
  } catch (const CalculationError&) {
  }

  if (size >= sizeof(double)) {
    double dayNumber;
    std::memcpy(&dayNumber, data, sizeof dayNumber);
    checkDayNumber(dayNumber);
  }
  if (size >= 3) {
    const int offset = (data[0] << 16 | data[1] << 8 | data[2]) % (lastDatedDayNumber - firstDayNumber + 1);
    checkDayNumber(firstDayNumber + offset + (data[0] & 1 ? 0.75 : 0.0));
  }
  return 0;
}
