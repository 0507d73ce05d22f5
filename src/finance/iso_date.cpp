/*
 * Converts between date text and day numbers. Reading trims blanks, tries the fixed ISO layout and
 * leaves other text to readDate, both within the same range of days. Writing goes through
 * civilDateOf and fills fixed positions, with isoDate wrapping writeIsoDate in a string.
 */
#include "finance/iso_date.h"

namespace pvns {

namespace {

// The number the digits from `from` spell, or -1 when one is no digit.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  // The caller must make sure that from + count lies within the text, as no bounds are checked
  // here.
  int value = 0;
  for (std::size_t k = from; k < from + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return -1;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

void writeDigits(char* to, int value, int count) {
  // Filling from the right pads with zeros: 7 in two places gives "07". Digits beyond count are
  // dropped.
  for (int k = count - 1; k >= 0; --k, value /= 10) to[k] = static_cast<char>('0' + value % 10);
}

}  // namespace

std::variant<int, DateFault> readDateIsoOrScreen(std::string_view text) {
  std::string_view date = text;
  while (!date.empty() && date.front() == ' ') date.remove_prefix(1);
  while (!date.empty() && date.back() == ' ') date.remove_suffix(1);
  // The length is tested first, which makes the fixed positions below valid to read.
  if (date.size() == 10 && date[4] == '-' && date[7] == '-') {
    const int year = digitsAt(date, 0, 4);
    const int month = digitsAt(date, 5, 2);
    const int day = digitsAt(date, 8, 2);
    // A non-digit in a field gives -1, and the text then goes on to readDate.
    if (year >= 0 && month >= 0 && day >= 0) {
      // As the screens read a year of four digits: below 100 is no year.
      if (year < 100) return DateFault::unreadable;
      return dateOfFields(year, month, day, firstDatedDayNumber, lastDatedDayNumber);
    }
  }
  return readDate(date, firstDatedDayNumber, lastDatedDayNumber);
}

std::string_view dateFaultWords(DateFault fault) {
  switch (fault) {
    // Leaves the switch for the general words at the end.
    case DateFault::unreadable: break;
    case DateFault::noSuchDay: return "is no such day";
    case DateFault::outOfRange: return "is outside the dates known, 1900-01-01 to 9999-12-31";
  }
  return "is no date: write YYYY-MM-DD or M/D/YYYY";
}

char* writeIsoDate(char* to, int dayNumber) {
  const CivilDate date = civilDateOf(dayNumber);
  writeDigits(to, date.year, 4);
  to[4] = '-';
  writeDigits(to + 5, date.month, 2);
  to[7] = '-';
  writeDigits(to + 8, date.day, 2);
  // Exactly ten characters are written, with no terminating null; the returned end lets a caller
  // continue from there.
  return to + isoDateSize;
}

std::string isoDate(int dayNumber) {
  std::string text(isoDateSize, '\0');
  writeIsoDate(text.data(), dayNumber);
  return text;
}

}  // namespace pvns
