/*
 * Describes the inputs of the dated calculators and the structs that receive them. In each
 * calculator's namespace In holds the values, and Field constants tie a name, a meaning and a kind
 * to one member of it. Dates and bases stay text here and become day numbers and a DayBasis only
 * when dated.cpp computes. An empty string or an empty optional means that an input was left out,
 * and the choice between the two forms of bond-yield rests on that. Texts, word lists and fields
 * that several calculators use are declared once and shared.
 */
#pragma once

// The calculators of dates as a bond desk and an investor count them: day
// counts under five bases, cash flows on dates, a bond between coupon dates
// and a rate's nominal and effective forms. Binary64.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "finance/iso_date.h"

namespace pvns::catalogue {

inline constexpr std::string_view basisMeaning =
    "the day count: us-30-360, actual-actual, actual-360, actual-365 or european-30-360, or its spreadsheet number "
    "0-4";
// The five numbers follow the order of the five names, so 0 is us-30-360 and 4 is european-30-360.
// The list has to agree with what dayBasisNamed accepts and with the words spelt out in the
// refusal of basisOf.
inline constexpr std::array<std::string_view, 10> basisWords{
    "us-30-360", "actual-actual", "actual-360", "actual-365", "european-30-360", "0", "1", "2", "3", "4"};
// Tells the user what an omitted basis means, so it must change together with the value basisOf
// returns for empty text.
inline constexpr std::string_view basisLeftOut = "the us-30-360 basis";

namespace dayCount {
// All three are kept as typed; dayNumberTyped and basisOf read them in compute and name the field
// when they refuse one.
struct In {
  std::string start;
  std::string end;
  std::string basis;
};
// start and end are the inputs that may be typed without their names, in the order .inputs lists
// them, as in the example "2024-01-31 2024-03-01".
inline constexpr Field<In> start{
    {.name = "start", .meaning = "the first date", .limits = datedRangeWords, .kind = Kind::date}, &In::start};
inline constexpr Field<In> end{
    {.name = "end", .meaning = "the second date", .limits = datedRangeWords, .kind = Kind::date}, &In::end};
// Not taken in order: it is given as --basis, so two bare dates are a complete input.
inline constexpr Field<In> basis{{.name = "basis",
                                  .meaning = basisMeaning,
                                  .kind = Kind::word,
                                  .initialText = "us-30-360",
                                  .leftOut = basisLeftOut,
                                  .inOrder = false,
                                  .words = basisWords},
                                 &In::basis};
const Calculator& calculator();
}  // namespace dayCount

// Counts flows, not typed values. A flow is a date and an amount, so the shared input below allows
// twice as many values, 200000.
inline constexpr std::size_t mostDatedFlows = 100000;
inline constexpr std::string_view datedFlowMeaning =
    "the flows as DATE AMOUNT pairs, in any order, dates from 1900-01-01 to 9999-12-31; a negative amount is paid "
    "out";
// The header rule and the single dash are told to the user here; the reading itself is done before
// compute sees any flow.
inline constexpr std::string_view flowsFileMeaning =
    "a CSV file of date,amount records (a first line of two names is a header) to read the flows from; - reads "
    "standard input";
// xnpv's and xirr's flows: as arguments, or read from a file.
inline constexpr Input datedFlowInput{.name = "flow",
                                      .meaning = datedFlowMeaning,
                                      .kind = Kind::datedFlow,
                                      .repeated = true,
                                      .fewest = 0,
                                      .most = 2 * mostDatedFlows};
// Optional because the flows may be typed instead. The typed flows in turn have a fewest of 0 so
// that a file alone is enough; when neither gives a flow, datedFlowsOf throws.
inline constexpr Input flowsFileInput{.name = "flows",
                                      .meaning = flowsFileMeaning,
                                      .kind = Kind::file,
                                      .optional = true,
                                      .leftOut = "the flows are the values given",
                                      .inOrder = false};

namespace xnpv {
// The rate is in percent, and the flows wait as plain text until datedFlowsOf reads them.
struct In {
  double rate = 0;
  // Dates and amounts alternate: flow[0] is the first date, flow[1] its amount, flow[2] the second
  // date. An odd length means an amount is missing.
  std::vector<std::string> flow;
  // The file's name or a dash, not its contents; compute does not look at it.
  std::string flows;
};
// Given by name, because the bare values on the command line are the flows and a bare rate could
// not be told from one.
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the annual discount rate in percent", .kind = Kind::number, .inOrder = false},
    &In::rate};
// The description is shared with xirr and only the member pointer differs, so the two calculators
// take their flows in the same way.
inline constexpr Field<In> flow{datedFlowInput, &In::flow};
inline constexpr Field<In> flows{flowsFileInput, &In::flows};
const Calculator& calculator();
}  // namespace xnpv

namespace xirr {
// Has the flow members of xnpv's struct but no rate, since the rate is what is looked for.
struct In {
  std::vector<std::string> flow;
  std::string flows;
};
inline constexpr Field<In> flow{datedFlowInput, &In::flow};
inline constexpr Field<In> flows{flowsFileInput, &In::flows};
const Calculator& calculator();
}  // namespace xirr

// The dates of a bond's odd first or last coupon period, for bond-price and
// bond-yield alike.
template <class In>
inline constexpr Field<In> issueField{
    {.name = "issue",
     .meaning = "with --first-coupon: the date interest starts, before an odd first coupon",
     .kind = Kind::date,
     .optional = true,
     .leftOut = "no odd first period",
     .inOrder = false},
    &In::issue};
// A template because a pointer to a member belongs to one struct: bond-price and bond-yield have
// separate In types, each of which must have a std::string member of this name. Given without
// --issue, it is refused by oddPeriodOf.
template <class In>
inline constexpr Field<In> firstCouponField{
    {.name = "first-coupon",
     .meaning = "with --issue: the first coupon, paying the odd first period (a coupon date of the maturity)",
     .kind = Kind::date,
     .optional = true,
     .leftOut = "no odd first period",
     .inOrder = false},
    &In::firstCoupon};
// Excludes the two fields above: oddPeriodOf throws when it is given together with --issue or
// --first-coupon.
template <class In>
inline constexpr Field<In> lastCouponField{
    {.name = "last-coupon",
     .meaning = "the last regular coupon, before the settlement: the maturity ends an odd last period",
     .kind = Kind::date,
     .optional = true,
     .leftOut = "no odd last period",
     .inOrder = false},
    &In::lastCoupon};

// The terms of a bond between coupon dates, shared by bond-price and the dated
// form of bond-yield.
namespace bondPrice {
// Plain numbers with defaults are enough here, as bond-price has one form and need not know
// whether a value was typed or left at its default.
struct In {
  std::string settlement;
  std::string maturity;
  double coupon = 0;
  double yield = 0;
  // This default and the next one repeat the initialText of their fields, "100" and "2", and
  // bond-yield fills in the same numbers for a dated bond.
  double redemption = 100;
  double perYear = 2;
  // Stays empty when no basis is set, which basisOf reads as us-30-360.
  std::string basis;
  // The three odd-period dates are empty for a regular bond, and oddPeriodOf decides from that
  // alone.
  std::string issue;
  std::string firstCoupon;
  std::string lastCoupon;
};
// None of this calculator's inputs is taken in order: with so many dates and numbers, a bare value
// would not show which one it is.
inline constexpr Field<In> settlement{{.name = "settlement",
                                       .meaning = "the date the buyer pays and gets the bond",
                                       .limits = datedRangeWords,
                                       .kind = Kind::date,
                                       .inOrder = false},
                                      &In::settlement};
inline constexpr Field<In> maturity{{.name = "maturity",
                                     .meaning = "the date the bond is redeemed",
                                     .limits = datedRangeWords,
                                     .kind = Kind::date,
                                     .inOrder = false},
                                    &In::maturity};
// The rate is for a whole year and is split over the coupons: 5.75 with 2 coupons a year pays
// 2.875 per 100 of face each time.
inline constexpr Field<In> coupon{{.name = "coupon",
                                   .meaning = "the yearly coupon in percent of the face value",
                                   .kind = Kind::number,
                                   .inOrder = false},
                                  &In::coupon};
inline constexpr Field<In> yield{{.name = "yield",
                                  .meaning = "the yield in percent, nominal a year, compounded at each coupon",
                                  .kind = Kind::number,
                                  .inOrder = false},
                                 &In::yield};
inline constexpr Field<In> redemption{{.name = "redemption",
                                       .meaning = "paid at maturity, per 100 of face",
                                       .kind = Kind::number,
                                       .initialText = "100",
                                       .inOrder = false},
                                      &In::redemption};
// Kept as a double like the other numbers; bondTermsOf refuses anything but 1, 2 or 4 and only
// then makes it an int.
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "coupons a year: 1, 2 or 4",
                                    .kind = Kind::number,
                                    .initialText = "2",
                                    .inOrder = false},
                                   &In::perYear};
inline constexpr Field<In> basis{{.name = "basis",
                                  .meaning = basisMeaning,
                                  .kind = Kind::word,
                                  .initialText = "us-30-360",
                                  .leftOut = basisLeftOut,
                                  .inOrder = false,
                                  .words = basisWords},
                                 &In::basis};
// Gives the shared template its form for this struct under a plain name, so .inputs can list
// bondPrice::issue like the fields written out above.
inline constexpr Field<In> issue = issueField<In>;
inline constexpr Field<In> firstCoupon = firstCouponField<In>;
inline constexpr Field<In> lastCoupon = lastCouponField<In>;
const Calculator& calculator();
}  // namespace bondPrice

// A bond's yield from its price: between coupon dates with --settlement and
// --maturity, or a whole number of coupon periods from now with --years.
namespace bondYield {
// One struct serves both forms of the calculator. Members that belong to one form, or whose
// default depends on the form, are optionals or strings that may be empty, so a value given to the
// wrong form can be refused instead of ignored.
struct In {
  double price = 0;
  double coupon = 0;
  // Required without dates and refused with them, as the maturity then gives the time left.
  std::optional<double> years;
  // With dates an empty value becomes 2; without them it is an error.
  std::optional<double> perYear;
  // Empty stands for 1000 in the form without dates, and being empty also allows the note about a
  // price far from that face.
  std::optional<double> face;
  std::string settlement;
  std::string maturity;
  std::optional<double> redemption;
  std::string basis;
  std::string issue;
  std::string firstCoupon;
  std::string lastCoupon;
};
// The same number is read on two scales: against the face, 1000 unless given, in the form without
// dates, and per 100 of face in the dated one. A price of 95 therefore means very different bonds
// in the two.
inline constexpr Field<In> price{{.name = "price",
                                  .meaning = "the price paid; with dates, the clean price per 100 of face",
                                  .kind = Kind::number,
                                  .inOrder = false},
                                 &In::price};
inline constexpr Field<In> coupon{{.name = "coupon",
                                   .meaning = "the yearly coupon in percent of the face value",
                                   .kind = Kind::number,
                                   .inOrder = false},
                                  &In::coupon};
// The text for leaving it out points to the other form, because omitting it is right only when
// both dates are given.
inline constexpr Field<In> years{{.name = "years",
                                  .meaning = "without dates: the years to maturity, a whole number of coupon periods",
                                  .kind = Kind::number,
                                  .optional = true,
                                  .leftOut = "the bond is dated: give --settlement and --maturity",
                                  .inOrder = false},
                                 &In::years};
// Cannot carry one initial value, since what leaving it out means depends on the form.
inline constexpr Field<In> perYear{
    {.name = "per-year",
     .meaning = "coupons a year; each is face times coupon % divided by this; with dates 1, 2 or 4",
     .kind = Kind::number,
     .optional = true,
     .leftOut = "2 with dates; without, it must be given",
     .inOrder = false},
    &In::perYear};
inline constexpr Field<In> face{{.name = "face",
                                 .meaning = "without dates: the face value, repaid at maturity",
                                 .kind = Kind::number,
                                 .optional = true,
                                 .leftOut = "1000",
                                 .inOrder = false},
                                &In::face};
// Optional to the command line only. Giving either this or --maturity selects the dated form, and
// datedBondYield then insists on both.
inline constexpr Field<In> settlement{{.name = "settlement",
                                       .meaning = "the date the buyer pays and gets the bond",
                                       .limits = datedRangeWords,
                                       .kind = Kind::date,
                                       .optional = true,
                                       .leftOut = "the form with --years",
                                       .inOrder = false},
                                      &In::settlement};
inline constexpr Field<In> maturity{{.name = "maturity",
                                     .meaning = "the date the bond is redeemed",
                                     .limits = datedRangeWords,
                                     .kind = Kind::date,
                                     .optional = true,
                                     .leftOut = "the form with --years",
                                     .inOrder = false},
                                    &In::maturity};
// Has no initialText, unlike the same input of bond-price: a filled-in 100 could not be told from
// a typed one, and the form without dates refuses a redemption.
inline constexpr Field<In> redemption{{.name = "redemption",
                                       .meaning = "with dates: paid at maturity, per 100 of face",
                                       .kind = Kind::number,
                                       .optional = true,
                                       .leftOut = "100",
                                       .inOrder = false},
                                      &In::redemption};
// Must stay empty unless the user gives it, because periodicBondYield refuses any basis text. With
// dates, basisOf turns the empty text into us-30-360.
inline constexpr Field<In> basis{{.name = "basis",
                                  .meaning = basisMeaning,
                                  .kind = Kind::word,
                                  .optional = true,
                                  .leftOut = basisLeftOut,
                                  .inOrder = false,
                                  .words = basisWords},
                                 &In::basis};
inline constexpr Field<In> issue = issueField<In>;
inline constexpr Field<In> firstCoupon = firstCouponField<In>;
inline constexpr Field<In> lastCoupon = lastCouponField<In>;
const Calculator& calculator();
}  // namespace bondYield

namespace rateConvert {
// The only word accepted besides a number; compoundsOf compares with the same spelling, so the two
// change together.
inline constexpr std::array<std::string_view, 1> continuously{"continuous"};
// The two rates are optionals because exactly one of them must be given, and a plain 0 could not
// be told from a rate of 0 %.
struct In {
  std::optional<double> nominal;
  std::optional<double> effective;
  std::string compoundsPerYear;
};
// Each of the two rates is marked optional by itself; the rule that one and only one is given
// spans both fields, so compute checks it.
inline constexpr Field<In> nominal{{.name = "nominal",
                                    .meaning = "a nominal annual rate in percent, to give its effective rate",
                                    .kind = Kind::number,
                                    .optional = true,
                                    .leftOut = "--effective is given",
                                    .inOrder = false},
                                   &In::nominal};
inline constexpr Field<In> effective{{.name = "effective",
                                      .meaning = "an effective annual rate in percent, to give its nominal rate",
                                      .kind = Kind::number,
                                      .optional = true,
                                      .leftOut = "--nominal is given",
                                      .inOrder = false},
                                     &In::effective};
// A word input that also lets numbers through, since the value is either "continuous" or a count
// such as 4. It stays text until compoundsOf reads it and refuses 0, fractions and empty text. It
// has no default, as the conversion means nothing without it.
inline constexpr Field<In> compoundsPerYear{
    {.name = "compounds-per-year",
     .meaning = "times a year the nominal rate compounds: a whole number from 1, or continuous",
     .kind = Kind::word,
     .inOrder = false,
     .words = continuously,
     .numbersToo = true},
    &In::compoundsPerYear};
const Calculator& calculator();
}  // namespace rateConvert

}  // namespace pvns::catalogue
