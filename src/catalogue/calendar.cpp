/*
 * Builds the three calendar calculators from the fields declared in the header. Each accessor
 * holds its calculator in a function-local static, made on the first call and returned by
 * reference afterwards. The first two hand their inputs to a finance function together with the
 * notes, where it can record adjustments, while the 30/360 count reads its dates from text itself
 * and refuses bad ones by throwing.
 */
#include "catalogue/calendar.h"

#include "catalogue/values.h"
#include "finance/date_value.h"
#include "finance/day_count_360.h"
#include "finance/iso_date.h"
#include "numbers/quoted_text.h"

namespace pvns::catalogue {

namespace {

// Turns a typed date into a day number, or throws InputRefused with the field's name, the quoted
// text and the reason. The flag passed last is false for a date out of range and true for every
// other fault.
int dayNumberOf(const Input& input, const std::string& text) {
  const auto day = readDateIsoOrScreen(text);
  if (const auto* fault = std::get_if<DateFault>(&day))
    throw InputRefused({std::string(input.name), quotedText(text) + " " + std::string(dateFaultWords(*fault)),
                        *fault != DateFault::outOfRange});
  // Reached only when no fault was found, so the variant holds the day number and std::get does
  // not throw.
  return std::get<int>(day);
}

// A piece marked with Shows holds the name of a result instead of text to print. "days" must
// therefore match the name used in .results and in the report.
constexpr Piece daysShown[] = {{"Days between   : ", white}, {"days", yellow, Shows::number}, {" ", yellow}};
constexpr ScreenLine daysLines[] = {{16, 2, daysShown}};
constexpr Piece dateShown[] = {{"Date  (answer)   : ", white}, {"date", yellow, Shows::words}};
constexpr ScreenLine dateLines[] = {{16, 2, dateShown}};

}  // namespace

const Calculator& daysBetween::calculator() {
  static const Calculator built{Declaration<daysBetween::In>{
      .name = "days-between",
      .description = "Days from one date to another",
      .inputs = {daysBetween::start, daysBetween::end},
      .results = {"days"},
      .compute = [](const DaysBetweenInputs& in, Adjustments& notes,
                    Report& report) { report.results({consoleNumber("days", computeDaysBetween(in, &notes).days)}); },
      .examples = {"1/1/1992 12/25/1992"},
      .screen = {.results = daysLines},
  }};
  return built;
}

const Calculator& dateOffset::calculator() {
  static const Calculator built{Declaration<dateOffset::In>{
      .name = "date-offset",
      .description = "The date a number of days before or after another",
      .inputs = {dateOffset::start, dateOffset::days},
      .results = {"date"},
      .compute =
          [](const DateOffsetInputs& in, Adjustments& notes, Report& report) {
            // The finance function returns month, day and year separately, and dateOf joins them
            // into one result. For the example, one day back from 1/1/1992 crosses both a month
            // and a year, to 12/31/1991.
            const DateOffsetResult r = computeDateOffset(in, &notes);
            report.results({dateOf("date", r.month, r.day, r.year)});
          },
      .examples = {"1/1/1992 -1"},
      .screen = {.results = dateLines},
  }};
  return built;
}

const Calculator& days360::calculator() {
  static const Calculator built{Declaration<days360::In>{
      .name = "days-360",
      .description = "Days between dates on a 30/360 count: US, European or bond",
      .precision = Precision::binary64,
      .inputs = {days360::start, days360::end, days360::method},
      .results = {"days"},
      .compute =
          [](const days360::In& in, Adjustments&, Report& report) {
            // Anything other than the two words tested falls to the us method. For 2023-02-28 to
            // 2023-03-31 the rules in .about give 30 days with us (both dates count as the 30th),
            // 32 with european (28 to 30) and 33 with bond (28 to 31).
            const Method360 method = in.method == "european" ? Method360::european
                                     : in.method == "bond"   ? Method360::bond
                                                             : Method360::us;
            // The pvns:: is needed: inside this namespace, plain days360 finds the namespace of
            // that name and not the function.
            const int days =
                pvns::days360(dayNumberOf(days360::start, in.start), dayNumberOf(days360::end, in.end), method);
            report.results({count("days", days)});
          },
      .examples = {"1/15/2024 7/15/2024", "2023-02-28 2023-03-31 --method european"},
      .about = "Every month counts 30 days. us, the US (NASD) method: a first date on the 31st or the last of "
               "February counts as the 30th (and then a second date at the end of February too), and a second "
               "date on the 31st counts as the 30th when the first is the 30th or 31st, else as the 1st of the next "
               "month. european: "
               "every 31st counts as the 30th. bond, the 30/360 bond basis: a first day of 31 counts as 30, and a "
               "second day of 31 counts as 30 when the first day then is 30; February has no rule. With us and bond, "
               "a second date before the first gives the count the other way round, negated (european counts both "
               "dates alike either way).",
  }};
  return built;
}

}  // namespace pvns::catalogue
