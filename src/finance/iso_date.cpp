#include "finance/iso_date.h"

#include <cstdio>

namespace pvns {

namespace {

bool digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  for (std::size_t k = from; k < from + count; ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  return true;
}

}  // namespace

std::variant<int, DateFault> readDateIsoOrScreen(std::string_view text) {
  std::string_view date = text;
  while (!date.empty() && date.front() == ' ') date.remove_prefix(1);
  while (!date.empty() && date.back() == ' ') date.remove_suffix(1);
  if (date.size() == 10 && digitsAt(date, 0, 4) && date[4] == '-' && digitsAt(date, 5, 2) && date[7] == '-' &&
      digitsAt(date, 8, 2)) {
    const std::string screenForm =
        std::string(date.substr(5, 2)) + "/" + std::string(date.substr(8, 2)) + "/" + std::string(date.substr(0, 4));
    return readDate(screenForm, firstDatedDayNumber, lastDatedDayNumber);
  }
  return readDate(date, firstDatedDayNumber, lastDatedDayNumber);
}

std::string_view dateFaultWords(DateFault fault) {
  switch (fault) {
    case DateFault::unreadable: break;
    case DateFault::noSuchDay: return "is no such day";
    case DateFault::outOfRange: return "is outside the dates known, 1900-01-01 to 9999-12-31";
  }
  return "is no date: write YYYY-MM-DD or M/D/YYYY";
}

std::string isoDate(int dayNumber) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", yearOf(dayNumber), monthOf(dayNumber), dayOf(dayNumber));
  return text;
}

}  // namespace pvns
