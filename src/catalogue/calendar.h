#pragma once

// The calendar: days between two dates, the date some days away, and the
// 30/360 day count.

#include <array>
#include <string>

#include "catalogue/declaration.h"
#include "finance/calendar.h"
#include "finance/iso_date.h"

namespace pvns::catalogue {

inline constexpr std::string_view dateRange = "a date from 1/1/1753 to 12/31/2078; empty: refused";

namespace daysBetween {
using In = DaysBetweenInputs;
inline constexpr Field<In> start{
    {.name = "start", .meaning = "the beginning date", .limits = dateRange, .kind = Kind::date, .width = 10},
    &In::start};
inline constexpr Field<In> end{
    {.name = "end", .meaning = "the ending date", .limits = dateRange, .kind = Kind::date, .width = 10}, &In::end};
extern const Calculator calculator;
}  // namespace daysBetween

namespace dateOffset {
using In = DateOffsetInputs;
inline constexpr Field<In> start{
    {.name = "start", .meaning = "the start date", .limits = dateRange, .kind = Kind::date, .width = 10}, &In::start};
inline constexpr Field<In> days{{.name = "days",
                                 .meaning = "the days to add; a minus sign goes back",
                                 .limits = "empty: refused; beyond 10000 either way: 10000",
                                 .kind = Kind::text,
                                 .width = 6},
                                &In::days};
extern const Calculator calculator;
}  // namespace dateOffset

namespace days360 {
struct In {
  std::string start;
  std::string end;
  std::string method;
};
inline constexpr std::array<std::string_view, 3> methods{"us", "european", "bond"};
inline constexpr Field<In> start{
    {.name = "start", .meaning = "the first date", .limits = datedRangeWords, .kind = Kind::date}, &In::start};
inline constexpr Field<In> end{
    {.name = "end", .meaning = "the second date", .limits = datedRangeWords, .kind = Kind::date}, &In::end};
inline constexpr Field<In> method{{.name = "method",
                                   .meaning = "how the ends of months count: us, european or bond",
                                   .kind = Kind::word,
                                   .initialText = "us",
                                   .leftOut = "the us method",
                                   .inOrder = false,
                                   .words = methods},
                                  &In::method};
extern const Calculator calculator;
}  // namespace days360

}  // namespace pvns::catalogue
