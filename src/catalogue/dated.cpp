/*
 * Declares the calculators that work from dates and binary64 numbers: day counts, dated cash
 * flows, bond price and yield, and rate conversion. A compute lambda turns typed text into day
 * numbers, a basis, flows or a compounding count with the helpers here and in date_inputs, calls
 * the finance functions and reports the figures under the keys named in .results. Input that a
 * helper rejects leaves as InputRefused or InputsConflict before report.results is reached, so no
 * partial result appears. bond-price and the dated form of bond-yield share bondTermsOf,
 * oddPeriodOf and bondFigures, so both check and show a bond alike.
 */
#include "catalogue/dated.h"

#include <charconv>
#include <variant>

#include "catalogue/date_inputs.h"
#include "catalogue/values.h"
#include "finance/binary64.h"
#include "finance/bond_dates.h"
#include "finance/bond_yield.h"
#include "finance/date_value.h"
#include "finance/dated_flows.h"
#include "finance/day_count.h"
#include "finance/iso_date.h"
#include "finance/odd_coupon.h"
#include "finance/rate_convert.h"
#include "numbers/decimal.h"
#include "numbers/quoted_text.h"

namespace pvns::catalogue {

namespace {

// The flows given as DATE AMOUNT values; a file's (--flows), the command line
// has read into the same values.
std::vector<DatedFlow> datedFlowsOf(const std::vector<std::string>& pairs) {
  // Tested apart from the pair check below, which an empty list would pass because 0 is even.
  if (pairs.empty()) throw InputsConflict("no flows: give DATE AMOUNT pairs, or --flows FILE");
  // With an odd count the last value is the one left without a partner: of five values, the fifth
  // is quoted.
  if (pairs.size() % 2 != 0)
    throw InputsConflict("the flows come in DATE AMOUNT pairs, and " + quotedText(pairs.back()) + " has no amount");
  std::vector<DatedFlow> flows;
  // A list may hold up to mostDatedFlows pairs, so the space is taken once instead of growing with
  // the loop.
  flows.reserve(pairs.size() / 2);
  // Flows in date order repeat their dates: a date written as the one before
  // is that day again.
  const std::string* lastDate = nullptr;
  // Holds a real day only once lastDate is set; the null test in the loop makes sure the first
  // date is read.
  int lastDay = 0;
  for (std::size_t k = 0; k < pairs.size(); k += 2) {
    // Numbers the flows from 1 for messages: the pair at k = 4 is "flow 3". As a lambda it builds
    // the string only when a message needs it.
    const auto name = [k] { return "flow " + std::to_string(k / 2 + 1); };
    // The comparison is of text, not of days. 2008-01-01 followed by 1/1/2008 is read twice and
    // gives the same day, so the shortcut saves work without changing a result. lastDate points
    // into pairs, which stays unchanged during the loop.
    if (lastDate == nullptr || pairs[k] != *lastDate) {
      const auto date = readDateIsoOrScreen(pairs[k]);
      // dayNumberTyped would do for both cases, but it needs the field name built first. It is
      // called only after the first reading has failed, to read the text again and throw the
      // refusal in words.
      lastDay = std::holds_alternative<int>(date) ? std::get<int>(date) : dayNumberTyped(name() + " date", pairs[k]);
      lastDate = &pairs[k];
    }
    const std::string& amountText = pairs[k + 1];
    const Decimal::ValueReading amount = Decimal::readValue(amountText);
    // The fault is looked at only when there is no number. Too large and too small get their own
    // wording, and any other fault falls to "is not a number".
    if (!amount.number) {
      const std::string_view why = amount.fault == Decimal::Fault::tooLarge   ? " is beyond the range of numbers"
                                   : amount.fault == Decimal::Fault::tooSmall ? " is too small a number"
                                                                              : " is not a number";
      throw InputsConflict(name() + " amount " + quotedText(amountText) + std::string(why));
    }
    // Flows keep the order they were given in, and two on the same day stay two entries. Nothing
    // is sorted here, so a function that needs the earliest date has to find it itself.
    flows.push_back({lastDay, amount.value});
  }
  return flows;
}

// ISO 8601 in every format, as the dates are best typed.
Value dateValueOf(std::string_view key, int dayNumber) { return words(key, isoDate(dayNumber)); }

// Builds the terms shared by bond-price and the dated form of bond-yield. The checks run in the
// order written, so when several inputs are bad the settlement is reported first, then the
// maturity, the coupons a year and the basis.
DatedBondTerms bondTermsOf(const std::string& settlement, const std::string& maturity, double coupon, double redemption,
                           double perYear, const std::string& basis) {
  DatedBondTerms terms;
  terms.settlement = dayNumberTyped("settlement", settlement);
  terms.maturity = dayNumberTyped("maturity", maturity);
  terms.couponPercent = coupon;
  terms.redemption = redemption;
  // The exact comparison comes before the cast so that the cast loses nothing: 2.5 is refused
  // here, where a cast alone would make it 2.
  if (perYear != 1 && perYear != 2 && perYear != 4) refuseInput("per-year", perYear, "is not 1, 2 or 4");
  terms.perYear = static_cast<int>(perYear);
  terms.basis = basisOf(basis);
  return terms;
}

// The odd first or last period, when its dates are given.
std::optional<OddCouponTerms> oddPeriodOf(const DatedBondTerms& bond, const std::string& issue,
                                          const std::string& firstCoupon, const std::string& lastCoupon) {
  // True when either date of an odd first period is given, so that a lone one reaches the checks
  // below and is not passed over in silence.
  const bool first = !issue.empty() || !firstCoupon.empty();
  if (!first && lastCoupon.empty()) return std::nullopt;
  // Settles that just one end of the bond can be odd. Coming before the two checks for a missing
  // partner, it reports --issue with --last-coupon as a clash and not as a missing --first-coupon.
  if (first && !lastCoupon.empty())
    throw InputsConflict("--last-coupon is for an odd last period, --issue with --first-coupon for an odd first one");
  if (first && issue.empty()) throw InputsConflict("an odd first period needs --issue beside --first-coupon");
  if (first && firstCoupon.empty()) throw InputsConflict("an odd first period needs --first-coupon beside --issue");
  // Only the dates of the odd end are filled in below; the others keep the defaults of
  // OddCouponTerms.
  OddCouponTerms odd{.bond = bond};
  if (first) {
    odd.issue = dayNumberTyped("issue", issue);
    odd.firstCoupon = dayNumberTyped("first-coupon", firstCoupon);
  } else {
    odd.lastCoupon = dayNumberTyped("last-coupon", lastCoupon);
  }
  // The order of the dates among themselves, such as issue before first coupon, is not compared
  // here; this function settles only which dates are present and that they can be read.
  return odd;
}

// Joined to the end of both the bond-price and the bond-yield text, so the wording has to hold for
// either calculator.
constexpr std::string_view oddPeriods =
    "An odd first period runs from --issue to --first-coupon, a coupon date of the maturity, short or long; an "
    "odd last one from --last-coupon, before the settlement, to the maturity. The odd period is cut into the "
    "regular periods it spans, each counted on the basis over its own normal length, its coupon paid in full at "
    "its end; the last period is discounted at simple interest, as the published odd-period price formulas do. "
    "Past the first coupon the bond is priced as a regular one. The previous and next coupon are then the odd "
    "period's start and end.";

// Made on the first use of the declarations that hold views of them, and kept.
const std::string& bondPriceAbout() {
  static const std::string about =
      "Per 100 of face. Coupons fall every 12 / per-year months back from the maturity (on the last day of each "
      "month when the maturity is the last of its month). The clean price is the coupons and the redemption "
      "discounted at yield / per-year a period, the fraction of the first period counted on the basis, less the "
      "accrued interest; with one coupon left, the discount is simple interest. That fraction is the days from the "
      "settlement to the next coupon over the days in the period: on the 30/360 bases the days to the next coupon "
      "are E - A, the period's days (360 / per-year) less the accrued days A from the previous coupon, not a 30/360 "
      "count of their own; on the others, the calendar days. The durations are in years and measured from the "
      "settlement on the dirty price: the Macaulay duration weighs each payment's years from the settlement by its "
      "share of the dirty price, and the modified duration is -dP/dy / P of that price (with one coupon left, of the "
      "simple-interest price). " +
      std::string(oddPeriods);
  return about;
}
const std::string& bondYieldAbout() {
  static const std::string about =
      "The yield is nominal annual, compounded as often as the coupons are paid. With --settlement and --maturity "
      "the price is the clean price per 100 of face, and the figures are those of bond-price at the yield found: the "
      "days to the next coupon on the 30/360 bases are E - A (the period's days less the accrued days), and the "
      "durations are in years from the settlement, the modified one -dP/dy / P of the dirty price. " +
      std::string(oddPeriods);
  return about;
}

// Lists the figures in the order of bond-price's .results, which is also the order of bond-yield's
// after its leading "yield". A figure added here needs its key in both lists. Money and durations
// are given to four decimals, coupon dates as ISO text and the rest as whole counts.
std::vector<Value> bondFigures(const DatedBondFigures& f) {
  return {decimals("clean_price", f.cleanPrice, 4),
          decimals("accrued", f.accrued, 4),
          decimals("dirty_price", f.dirtyPrice, 4),
          decimals("macaulay_duration", f.macaulayYears, 4),
          decimals("modified_duration", f.modifiedYears, 4),
          dateValueOf("previous_coupon", f.period.previous),
          dateValueOf("next_coupon", f.period.next),
          count("coupons_left", f.period.couponsLeft),
          count("days_from_previous", f.period.daysFromPrevious),
          count("days_in_period", f.period.daysInPeriod)};
}

// The yield of a bond between coupon dates, with the figures its price gives.
void datedBondYield(const bondYield::In& in, Report& report) {
  // The caller comes here when at least one of the two dates is given, so this catches the case of
  // just one.
  if (in.settlement.empty() || in.maturity.empty())
    throw InputsConflict("a dated bond needs both --settlement and --maturity");
  // Values of the form without dates, which the dates contradict or leave unused.
  if (in.years) refuseInput("years", *in.years, "is for a bond without dates: the maturity gives the years");
  if (in.face) refuseInput("face", *in.face, "is for a bond without dates: a dated bond is priced per 100 of face");
  // The defaults of 100 and 2 are filled in here and not in the struct, because the struct must
  // still show whether the user gave a value. They match the defaults of bondPrice::In, so both
  // calculators describe the same bond when these inputs are left out.
  const DatedBondTerms terms =
      bondTermsOf(in.settlement, in.maturity, in.coupon, in.redemption.value_or(100), in.perYear.value_or(2), in.basis);
  const auto odd = oddPeriodOf(terms, in.issue, in.firstCoupon, in.lastCoupon);
  // Both branches return the same figures type, with the yield that was found in yieldPercent, so
  // the reporting below does not depend on which kind of bond it was.
  const DatedBondFigures figures = odd ? oddBondAtPrice(*odd, in.price) : bondAtPrice(terms, in.price);
  // The yield goes first to match .results. The other figures are moved out of the temporary
  // vector, which lives until the loop ends.
  std::vector<Value> values{percent("yield", figures.yieldPercent)};
  for (Value& value : bondFigures(figures)) values.push_back(std::move(value));
  report.results(std::move(values));
}

// The yield of a bond a whole number of coupon periods from maturity.
void periodicBondYield(const bondYield::In& in, Adjustments& notes, Report& report) {
  // Mirrors the refusals in datedBondYield: a value that belongs only to the dated form is an
  // error here, so the user is told that it would have no effect.
  if (in.redemption) refuseInput("redemption", *in.redemption, "is for a bond with --settlement and --maturity");
  if (!in.basis.empty())
    throw InputRefused({"basis", quotedText(in.basis) + " is for a bond with --settlement and --maturity"});
  if (!in.issue.empty() || !in.firstCoupon.empty() || !in.lastCoupon.empty())
    throw InputsConflict("an odd coupon period is for a bond with --settlement and --maturity");
  // years and perYear are optional in the declaration because the dated form can do without them,
  // so this form has to demand them itself. The two checks must stay ahead of the dereferences
  // below.
  if (!in.years) throw InputsConflict("missing --years, or --settlement and --maturity");
  if (!in.perYear) throw InputsConflict("missing --per-year");
  // A face left out becomes 1000, and the check below then compares the price with a fifth and
  // with five times that, 200 and 5000. A price of 95 therefore adds a note and 950 does not; the
  // yield is worked out either way. Coupons a year are not held to 1, 2 or 4 here, as they are in
  // bondTermsOf.
  const BondTerms terms{.price = in.price,
                        .couponPercent = in.coupon,
                        .years = *in.years,
                        .perYear = *in.perYear,
                        .face = in.face.value_or(1000)};
  // 2.00 read a price without dates against a face of 1000, and a script may
  // count on it; one far from that face was likely meant per 100, as with dates.
  if (!in.face && (in.price < terms.face / 5 || in.price > terms.face * 5))
    notes.push_back({"price", numberWords(in.price) + " is read against a face of 1000; --face 100 reads it per 100"});
  // This form reports the yield alone; the other keys in bond-yield's .results come only from the
  // dated form.
  report.results({percent("yield", bondYieldPercent(terms))});
}

// An empty result stands for continuous compounding, so it is a valid answer and not a failure;
// text that cannot be read throws instead.
CompoundsPerYear compoundsOf(const std::string& text) {
  if (text == "continuous") return std::nullopt;
  int times = 0;
  // from_chars takes no leading space or plus sign, ignores the locale and reports overflow
  // through the error code instead of throwing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), times);
  // The whole text must be used up: "2.5" stops at the point with 2 read and is refused because
  // end is short of the text's end. "0" reads well but fails the lower bound, and a number too big
  // for int fails on the error code.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || times < 1)
    throw InputRefused({"compounds-per-year", quotedText(text) + " is not a whole number from 1, nor continuous"});
  return times;
}

}  // namespace

const Calculator& dayCount::calculator() {
  static const Calculator built{Declaration<dayCount::In>{
      .name = "day-count",
      .description = "Days and year fraction between dates on a day-count basis",
      .precision = Precision::binary64,
      .inputs = {dayCount::start, dayCount::end, dayCount::basis},
      .results = {"days", "year_fraction"},
      .compute =
          [](const dayCount::In& in, Adjustments&, Report& report) {
            // The dates are not swapped when the second is the earlier one: the sign of the count
            // tells the direction.
            const int from = dayNumberTyped("start", in.start);
            const int to = dayNumberTyped("end", in.end);
            const DayBasis basis = basisOf(in.basis);
            // Both figures come from the same two days and basis. For 2024-01-31 to 2024-03-01,
            // us-30-360 moves the 31st to the 30th and counts 60 - 29 = 31 days, a fraction of
            // 31/360 = 0.0861111. actual-actual counts 30 calendar days and, with a 29 February
            // between the dates, divides by 366 to give 0.0819672.
            report.results({count("days", basisDays(from, to, basis)),
                            decimals("year_fraction", yearFraction(from, to, basis), 7)});
          },
      .examples = {"2024-01-31 2024-03-01", "2024-01-31 2024-03-01 --basis actual-actual"},
      .about = "The bases are a spreadsheet's year-fraction bases 0-4. The 30/360 ones count every month "
               "as 30 days: us-30-360 counts a first date on the 31st or the last of February as the 30th (and then a "
               "second date at the end of February too), "
               "and a second date on the 31st as the 30th only when the first is the 30th or 31st; "
               "european-30-360 counts every 31st as the 30th. actual-360 and actual-365 divide the "
               "calendar days by 360 and 365. actual-actual divides them by 366 for dates a year or less "
               "apart with a 29 February between them, by 365 for others, and for dates further apart by "
               "the average length of the calendar years they span. A second date before the first gives "
               "the count the other way round, negated.",
  }};
  return built;
}

const Calculator& xnpv::calculator() {
  static const Calculator built{Declaration<xnpv::In>{
      .name = "xnpv",
      .description = "Net present value of cash flows on dates",
      .precision = Precision::binary64,
      .inputs = {xnpv::rate, xnpv::flow, xnpv::flows},
      .results = {"xnpv"},
      .compute =
          [](const xnpv::In& in, Adjustments&, Report& report) {
            // Only in.flow is read, not in.flows: the records of a file are already among these
            // values by now.
            const std::vector<DatedFlow> flows = datedFlowsOf(in.flow);
            // The rate is passed in percent, 9 for 9 %. In the example the flow of -10000 on the
            // earliest date counts in full, and the 2750 due 60 days later is worth 2750 /
            // 1.09^(60/365), about 2711.32.
            report.results({money("xnpv", datedNetPresentValue(flows, in.rate))});
          },
      .examples = {"--rate 9 2008-01-01 -10000 2008-03-01 2750 2008-10-30 4250 2009-02-15 3250 2009-04-01 2750"},
      .about = "Each amount is discounted to the earliest date at (1 + rate)^(days / 365), days being the "
               "calendar days from that date. The flows come as values (2008-01-01 -10000 2008-03-01 2750 ...) "
               "or from a CSV file of date,amount records, one a line, in any order: --flows flows.csv, or "
               "--flows - for standard input.",
  }};
  return built;
}

const Calculator& xirr::calculator() {
  static const Calculator built{Declaration<xirr::In>{
      .name = "xirr",
      .description = "Internal rate of return of cash flows on dates",
      .precision = Precision::binary64,
      .inputs = {xirr::flow, xirr::flows},
      .results = {"xirr"},
      .listed = {"xirr"},
      .compute =
          [](const xirr::In& in, Adjustments& notes, Report& report) {
            // Several rates may solve the same flows, and each goes in under the one key "xirr".
            // That is why the key is named in .listed as well as in .results.
            std::vector<Value> found;
            // The notes go along because the search may leave a stretch of rates undecided, which
            // is told there beside the rates that were proven.
            for (const double rate : datedIrrPercents(datedFlowsOf(in.flow), &notes))
              found.push_back(percent("xirr", rate));
            report.results(std::move(found));
          },
      .examples = {"2008-01-01 -10000 2008-03-01 2750 2008-10-30 4250 2009-02-15 3250 2009-04-01 2750"},
      .about = "Every annual rate above -100 % at which the flows, discounted on actual days over 365 from "
               "the earliest date, are worth 0, however large, each one proven. Flows whose amounts, in date "
               "order, change sign more than once can have more than one: all are listed, lowest first. Where "
               "the value may only touch 0 at a rate no precision can settle, the rates proven are listed and a "
               "note names the stretch left undecided. The flows come as xnpv takes them: DATE AMOUNT values, or "
               "--flows FILE (- for standard input).",
  }};
  return built;
}

const Calculator& bondPrice::calculator() {
  static const Calculator built{Declaration<bondPrice::In>{
      .name = "bond-price",
      .description = "A bond's price, accrued and durations between coupons",
      .precision = Precision::binary64,
      .inputs = {bondPrice::settlement, bondPrice::maturity, bondPrice::coupon, bondPrice::yield, bondPrice::redemption,
                 bondPrice::perYear, bondPrice::basis, bondPrice::issue, bondPrice::firstCoupon, bondPrice::lastCoupon},
      .results = {"clean_price", "accrued", "dirty_price", "macaulay_duration", "modified_duration", "previous_coupon",
                  "next_coupon", "coupons_left", "days_from_previous", "days_in_period"},
      .compute =
          [](const bondPrice::In& in, Adjustments&, Report& report) {
            // Redemption and coupons a year go straight from the struct, whose own defaults are
            // 100 and 2, with no value_or as in bond-yield.
            const DatedBondTerms terms =
                bondTermsOf(in.settlement, in.maturity, in.coupon, in.redemption, in.perYear, in.basis);
            // The regular terms are checked first, since the odd terms carry a copy of them. Of
            // the three examples, the first has no odd dates and gives an empty result, the second
            // has an odd first period and the third an odd last one.
            const auto odd = oddPeriodOf(terms, in.issue, in.firstCoupon, in.lastCoupon);
            // The yield is given here, so bondFigures leaves it out and reports only what follows
            // from it.
            report.results(bondFigures(odd ? oddBondAtYield(*odd, in.yield) : bondAtYield(terms, in.yield)));
          },
      .examples = {"--settlement 2008-02-15 --maturity 2017-11-15 --coupon 5.75 --yield 6.5",
                   "--settlement 2008-11-11 --maturity 2021-03-01 --issue 2008-10-15 --first-coupon 2009-03-01 "
                   "--coupon 7.85 --yield 6.25 --basis actual-actual",
                   "--settlement 2008-02-07 --maturity 2008-06-15 --last-coupon 2007-10-15 --coupon 3.75 --yield 4.05"},
      .about = bondPriceAbout(),
  }};
  return built;
}

const Calculator& bondYield::calculator() {
  static const Calculator built{Declaration<bondYield::In>{
      .name = "bond-yield",
      .description = "A bond's yield from its price, also between coupon dates",
      .precision = Precision::binary64,
      .inputs = {bondYield::price, bondYield::coupon, bondYield::years, bondYield::perYear, bondYield::face,
                 bondYield::settlement, bondYield::maturity, bondYield::redemption, bondYield::basis, bondYield::issue,
                 bondYield::firstCoupon, bondYield::lastCoupon},
      .results = {"yield", "clean_price", "accrued", "dirty_price", "macaulay_duration", "modified_duration",
                  "previous_coupon", "next_coupon", "coupons_left", "days_from_previous", "days_in_period"},
      .compute =
          [](const bondYield::In& in, Adjustments& notes, Report& report) {
            // Either date selects the dated form. Testing for both would send a bond with only
            // --maturity to the other form, which would ask for --years instead of the missing
            // settlement. Only the periodic form takes the notes, for its remark on a price far
            // from the face.
            if (!in.settlement.empty() || !in.maturity.empty()) {
              datedBondYield(in, report);
            } else {
              periodicBondYield(in, notes, report);
            }
          },
      .examples =
          {"--price 950 --coupon 8 --years 10 --per-year 2",
           "--settlement 2008-02-15 --maturity 2016-11-15 --coupon 5.75 --price 95.04287",
           "--settlement 2008-11-11 --maturity 2021-03-01 --issue 2008-10-15 --first-coupon 2009-03-01 "
           "--coupon 5.75 --price 84.5",
           "--settlement 2008-04-20 --maturity 2008-06-15 --last-coupon 2007-12-24 --coupon 3.75 --price 99.875"},
      .about = bondYieldAbout(),
  }};
  return built;
}

const Calculator& rateConvert::calculator() {
  static const Calculator built{Declaration<rateConvert::In>{
      .name = "rate-convert",
      .description = "A nominal rate's effective annual rate, or the reverse",
      .precision = Precision::binary64,
      .inputs = {rateConvert::nominal, rateConvert::effective, rateConvert::compoundsPerYear},
      .results = {"nominal", "effective"},
      .compute =
          [](const rateConvert::In& in, Adjustments&, Report& report) {
            // The two flags are equal when both rates are given and when neither is, so one test
            // covers both mistakes. After it exactly one of the optionals holds a value, which the
            // dereferences below depend on.
            if (in.nominal.has_value() == in.effective.has_value())
              throw InputsConflict("give one of --nominal and --effective");
            const CompoundsPerYear compounds = compoundsOf(in.compoundsPerYear);
            // The rate that was given is reported as it came, and only the other is computed, so
            // no rounding from a conversion there and back creeps in. For 5.25 compounded 4 times,
            // the effective rate is 1.013125^4 - 1, or 5.3543 %, the figure the second example
            // converts back.
            const double nominal = in.nominal ? *in.nominal : nominalPercent(*in.effective, compounds);
            const double effective = in.effective ? *in.effective : effectivePercent(*in.nominal, compounds);
            report.results({percent("nominal", nominal), percent("effective", effective)});
          },
      .examples = {"--nominal 5.25 --compounds-per-year 4", "--effective 5.3543 --compounds-per-year 4",
                   "--nominal 5 --compounds-per-year continuous"},
      .about = "Effective = (1 + nominal / m)^m - 1, or e^nominal - 1 compounded continuously.",
  }};
  return built;
}

}  // namespace pvns::catalogue
