/*
 * Declares the input fields of the three calendar calculators. The first two are laid out for a
 * screen, and their checks refuse a bad date or offset before the calculation. The 30/360 count
 * has no screen layout and no checks on its fields: it keeps its dates as typed text, which is
 * read during the calculation.
 */
#pragma once

// The calendar: days between two dates, the date some days away, and the
// 30/360 day count.

#include <array>
#include <string>

#include "catalogue/declaration.h"
#include "console/cp437.h"
#include "finance/calendar.h"
#include "finance/iso_date.h"

namespace pvns::catalogue {

// Wording for the user only; refuseDate applies the actual rule, so a new range has to be changed
// in both places.
inline constexpr std::string_view dateRange = "a date from 1/1/1753 to 12/31/2078; empty: refused";
inline constexpr std::string_view dateFormatHint = " Date Format MM/DD/YEAR";

namespace daysBetween {
using In = DaysBetweenInputs;
// The width of 10 just fits a full date such as 12/25/1992. The name is passed again to refuseDate
// and should stay equal to .name, so that a refusal points to the right field.
inline constexpr Field<In> start{
    {.name = "start",
     .meaning = "the beginning date",
     .limits = dateRange,
     .kind = Kind::date,
     .width = 10,
     .screen = {.row = 12, .prompt = "Beginning Date : ", .hint = dateFormatHint, .upperCase = false}},
    &In::start,
    nullptr,
    nullptr,
    [](const In& in) { return refuseDate("start", in.start); }};
inline constexpr Field<In> end{{.name = "end",
                                .meaning = "the ending date",
                                .limits = dateRange,
                                .kind = Kind::date,
                                .width = 10,
                                .screen = {.row = 13, .prompt = "Ending Date    : ", .upperCase = false}},
                               &In::end,
                               nullptr,
                               nullptr,
                               [](const In& in) { return refuseDate("end", in.end); }};
const Calculator& calculator();
}  // namespace daysBetween

namespace dateOffset {
using In = DateOffsetInputs;
// Split into pieces so that the two signs can have their own colour. Together they are 19
// characters long, like the start date prompt above, which keeps the two answers in line.
inline constexpr Piece daysPrompt[] = {
    {"# of days to ", yellow}, {"+", lightCyan}, {"/", yellow}, {"-", lightCyan}, {" : ", yellow}};
inline constexpr Field<In> start{
    {.name = "start",
     .meaning = "the start date",
     .limits = dateRange,
     .kind = Kind::date,
     .width = 10,
     .screen = {.row = 12, .prompt = "Start Date       : ", .hint = dateFormatHint, .upperCase = false}},
    &In::start,
    nullptr,
    nullptr,
    [](const In& in) { return refuseDate("start", in.start); }};
// The width of 6 fits the longest value in range, -10000 with its sign, and the text kind lets the
// sign be typed. An empty answer is refused, but by the limits text one that is too large is cut
// back: 25000 becomes 10000.
inline constexpr Field<In> days{{.name = "days",
                                 .meaning = "the days to add; a minus sign goes back",
                                 .limits = "empty: refused; beyond 10000 either way: 10000",
                                 .kind = Kind::text,
                                 .width = 6,
                                 .screen = {.row = 13,
                                            .promptPieces = daysPrompt,
                                            .hint = "Limit: -10,000 ≥ x ≤ 10,000"_cp,
                                            .hintColumn = 36,
                                            .upperCase = false}},
                                &In::days,
                                nullptr,
                                nullptr,
                                [](const In& in) { return refuseDayOffset(in.days); }};
const Calculator& calculator();
}  // namespace dateOffset

namespace days360 {
// Holds text throughout, so a date that cannot be read is found only when the calculation runs.
struct In {
  std::string start;
  std::string end;
  std::string method;
};
// The calculation compares against these words as literals. A word added here without a branch
// there would be accepted and then counted by the us method.
inline constexpr std::array<std::string_view, 3> methods{"us", "european", "bond"};
inline constexpr Field<In> start{
    {.name = "start", .meaning = "the first date", .limits = datedRangeWords, .kind = Kind::date}, &In::start};
inline constexpr Field<In> end{
    {.name = "end", .meaning = "the second date", .limits = datedRangeWords, .kind = Kind::date}, &In::end};
// Not part of the positional order: it is given by name, as in --method european, and starts as us
// when left out.
inline constexpr Field<In> method{{.name = "method",
                                   .meaning = "how the ends of months count: us, european or bond",
                                   .kind = Kind::word,
                                   .initialText = "us",
                                   .leftOut = "the us method",
                                   .inOrder = false,
                                   .words = methods},
                                  &In::method};
const Calculator& calculator();
}  // namespace days360

}  // namespace pvns::catalogue
