/*
 * Declares, for each solving calculator, a struct of input values and the fields that fill it,
 * grouped in a namespace per calculator. A field ties an option's name, meaning and rules to a
 * member of that struct through a member pointer, and the declaration returned by calculator()
 * lists the fields it uses. Optional members keep "left out" apart from a typed 0, which decides
 * the unknown in the time-value solver and whether IRR adds an annual rate. The namespaces let
 * calculators reuse names such as rate, flow and perYear without clashing.
 */
#pragma once

// The calculators that solve for a rate or a value, in binary64: any one of
// the time-value registers, IRR and MIRR (a bond's yield is with the dated
// calculators).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "catalogue/names.h"

namespace pvns::catalogue {

// Upper limit on the number of flows, shared by the irr and mirr flow fields.
inline constexpr std::size_t mostFlows = 100000;

namespace tvm {
// An empty solve means no unknown was named, and the unknown is then found from which of the five
// registers is empty.
struct In {
  std::string solve;
  // Optional rather than defaulting to 0: a register set to 0 is a known value, an empty one can
  // be the unknown.
  std::optional<double> n, rate, pv, pmt, fv;
  double perYear = 1;
  // Empty means "same as perYear", which a fixed default could not express: --per-year 12 alone
  // also compounds 12 times a year.
  std::optional<double> compoundsPerYear;
  bool begin = false;
};
// Spelled exactly like the names of the five register fields below, because the conflict messages
// put "--" before a variable's name to point at its option.
inline constexpr std::array<std::string_view, 5> unknowns{"n", "rate", "pv", "pmt", "fv"};
// Not taken in order, like the other tvm fields: with registers free to be left out, a bare
// number's position could not tell which one it fills.
inline constexpr Field<In> solve{{.name = "solve",
                                  .meaning = "the unknown: n, rate, pv, pmt or fv",
                                  .kind = Kind::word,
                                  .optional = true,
                                  .leftOut = "the one of the five not given",
                                  .inOrder = false,
                                  .words = unknowns},
                                 &In::solve};
inline constexpr Field<In> n{
    {.name = "n", .meaning = "the number of payments", .kind = Kind::number, .optional = true, .inOrder = false},
    &In::n};
inline constexpr Field<In> rate{{.name = "rate",
                                 .meaning = "the nominal annual rate in percent",
                                 .kind = Kind::number,
                                 .optional = true,
                                 .inOrder = false},
                                &In::rate};
inline constexpr Field<In> pv{
    {.name = "pv", .meaning = "the present value", .kind = Kind::number, .optional = true, .inOrder = false}, &In::pv};
inline constexpr Field<In> pmt{
    {.name = "pmt", .meaning = "the payment each period", .kind = Kind::number, .optional = true, .inOrder = false},
    &In::pmt};
inline constexpr Field<In> fv{
    {.name = "fv", .meaning = "the future value", .kind = Kind::number, .optional = true, .inOrder = false}, &In::fv};
// The initial text matches the default of In::perYear; change both together.
inline constexpr Field<In> perYear{
    {.name = "per-year", .meaning = "payments a year", .kind = Kind::number, .initialText = "1", .inOrder = false},
    &In::perYear};
inline constexpr Field<In> compoundsPerYear{{.name = "compounds-per-year",
                                             .meaning = "times a year the rate compounds",
                                             .kind = Kind::number,
                                             .optional = true,
                                             .leftOut = "as --per-year",
                                             .inOrder = false,
                                             .aliases = compoundPerYearAlias},
                                            &In::compoundsPerYear};
inline constexpr Field<In> begin{{.name = "begin",
                                  .meaning = "payments at the start of each period",
                                  .kind = Kind::flag,
                                  .optional = true,
                                  .leftOut = "at the end",
                                  .inOrder = false},
                                 &In::begin};
const Calculator& calculator();
}  // namespace tvm

// Shared by irr and mirr so that both describe the sign and timing of flows the same way.
inline constexpr std::string_view flowMeaning = "the cash flows, the first one now; a negative one is paid out";

namespace irr {
// Flows stay Decimal here, unlike mirr's doubles, so that no digit is rounded away before the
// solver sees them.
struct In {
  std::vector<Decimal> flows;  // as typed: the rates are those of these digits
  std::optional<double> perYear;
};
inline constexpr Field<In> flow{
    {.name = "flow", .meaning = flowMeaning, .kind = Kind::number, .repeated = true, .fewest = 1, .most = mostFlows},
    &In::flows};
// The annual rate is a plain product, not compounded: 1 % a period with 12 periods is 12 %, not
// about 12.68 %.
inline constexpr Field<In> perYear{{.name = "per-year",
                                    .meaning = "periods a year: adds the nominal annual rate, irr times P",
                                    .kind = Kind::number,
                                    .optional = true,
                                    .leftOut = "no annual rate",
                                    .inOrder = false},
                                   &In::perYear};
const Calculator& calculator();
}  // namespace irr

namespace mirr {
// Both rates are per period, so they must match the spacing of the flows. Their fields are not
// optional, so the zeros are just starting values.
struct In {
  std::vector<double> flows;
  double financeRate = 0;
  double reinvestRate = 0;
};
inline constexpr Field<In> flow{
    {.name = "flow", .meaning = flowMeaning, .kind = Kind::number, .repeated = true, .fewest = 1, .most = mostFlows},
    &In::flows};
inline constexpr Field<In> financeRate{
    {.name = "finance-rate",
     .meaning = "the rate per period, in percent, that the negative flows are discounted at",
     .kind = Kind::number,
     .inOrder = false},
    &In::financeRate};
inline constexpr Field<In> reinvestRate{
    {.name = "reinvest-rate",
     .meaning = "the rate per period, in percent, that the positive flows earn until the end",
     .kind = Kind::number,
     .inOrder = false},
    &In::reinvestRate};
const Calculator& calculator();
}  // namespace mirr

namespace doublingTime {
struct In {
  double ratePercent = 0;
};
// Left in order, so the rate can be typed bare, as in "8", or by name, as in "--rate 0.5".
inline constexpr Field<In> rate{
    {.name = "rate", .meaning = "the rate a period in percent, compounded each period", .kind = Kind::number},
    &In::ratePercent};
const Calculator& calculator();
}  // namespace doublingTime

}  // namespace pvns::catalogue
