// Day counts, dated cash flows, bonds between coupon dates and rate
// conversion as a script meets them: the published examples in text, JSON and
// CSV, the flows read from a file, and the refusals.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_line_run.h"

namespace pvns::cli::dated_commands_test {
namespace {

// One result of a command, expected twice: as the text format prints it, rounded, and as the JSON
// holds it. In DayCountUs the year fraction is "0.0861111" as text and 31.0 / 360 within 1e-15 in
// the JSON, so an error that the rounding hides still shows.
struct Figure {
  std::string key;
  // With its thousands separators and percent sign, as in "2,086.65" and "37.3363 %".
  std::string text;  // in the text format, after "key :"
  // A rate is in percent here too, 37.3362534 and not 0.373362534. Where the tolerance is 0 this
  // number is not looked at.
  double value;      // in the JSON, unrounded
  // The distance allowed from the value. For a whole count of days 0.5 is enough to tell it from
  // its neighbours; 0 is no distance but the sign that the JSON value is a string.
  double tolerance;
};

// A command line with the figures it must give. The figures need not cover what the command
// prints: results left out of the list are not checked.
struct Example {
  std::string name;
  // Views of string literals, which last as long as the program, so the examples can be copied
  // freely.
  std::vector<std::string_view> arguments;
  std::vector<Figure> figures;
};

// GoogleTest finds this by the argument's type and prints the name for a failed example, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class DatedExamples : public testing::TestWithParam<Example> {};

// Runs the same arguments three times, as text, JSON and CSV. The figures are compared in the
// first two; of the CSV only the status and the number of lines are checked.
TEST_P(DatedExamples, GiveTheirFiguresAsTextAndJson) {
  const Example& e = GetParam();
  const Printed text = run(e.arguments);
  // The status is a fatal check, as there are no figures to compare after a refusal; the figures
  // themselves are checked without stopping, so one run shows those that differ.
  ASSERT_EQ(text.status, exitOk) << text.err;
  // An example that works prints no note either.
  EXPECT_EQ(text.err, "");
  const Printed json = run(with(e.arguments, "json"));
  ASSERT_EQ(json.status, exitOk) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  for (const Figure& f : e.figures) {
    EXPECT_EQ(textOf(text.out, f.key), f.text) << f.key << "\n" << text.out;
    // A rate that may have been one of several is a list, here of one.
    const auto& found = parsed["results"][f.key];
    if (found.is_array()) {
      // The examples here have a single solution, so a second rate in the list is a failure even
      // when the first is right.
      EXPECT_EQ(found.size(), 1u) << f.key;
    }
    // From here on a plain result and a list of one are treated alike.
    const auto& result = found.is_array() ? found[0] : found;
    if (f.tolerance == 0) {
      // The JSON string must be the same as the printed text, as for previous_coupon,
      // "2007-11-15".
      EXPECT_EQ(result["value"], f.text) << f.key;
    } else {
      // get<double>() throws if the value is a string, so a figure that is a date needs the
      // tolerance 0 to take the other branch.
      EXPECT_NEAR(result["value"].get<double>(), f.value, f.tolerance) << f.key;
    }
  }
  const Printed csv = run(with(e.arguments, "csv"));
  ASSERT_EQ(csv.status, exitOk) << csv.err;
  // Two line ends, the header's and that of one record, however many results there are: the ten
  // figures of BondPrice stand side by side.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 2) << csv.out;
}

// Dates are words in JSON (tolerance 0: the value is the text).
const std::vector<Example> examples = {
    {"DayCountUs",
     {"day-count", "2024-01-31", "2024-03-01"},
     {{"days", "31", 31, 1e-12}, {"year_fraction", "0.0861111", 31.0 / 360, 1e-15}}},
    {"DayCountActualActual",
     {"day-count", "2024-01-31", "2024-03-01", "--basis", "actual-actual"},
     {{"days", "30", 30, 1e-12}, {"year_fraction", "0.0819672", 30.0 / 366, 1e-15}}},
    {"DayCountActual360ByNumber",
     {"day-count", "1/31/2024", "3/1/2024", "--basis", "2"},
     {{"year_fraction", "0.0833333", 30.0 / 360, 1e-15}}},
    {"DayCountActual365",
     {"day-count", "2024-01-31", "2024-03-01", "--basis", "actual-365"},
     {{"year_fraction", "0.0821918", 30.0 / 365, 1e-15}}},
    {"DayCountEuropean",
     {"day-count", "2024-01-31", "2024-03-01", "--basis", "european-30-360"},
     {{"year_fraction", "0.0861111", 31.0 / 360, 1e-15}}},
    {"Days360Us", {"days-360", "2023-02-28", "2023-03-31", "--method", "us"}, {{"days", "31", 31, 0.5}}},
    {"Days360European", {"days-360", "2023-02-28", "2023-03-31", "--method", "european"}, {{"days", "32", 32, 0.5}}},
    {"Days360Bond", {"days-360", "--method", "bond", "2023-02-28", "2023-03-31"}, {{"days", "33", 33, 0.5}}},
    {"Days360ToTheEndOfAugust", {"days-360", "2/28/2023", "2023-08-31"}, {{"days", "181", 181, 0.5}}},
    {"Days360BondBackwards", {"days-360", "2023-03-31", "2023-03-01", "--method", "bond"}, {{"days", "-30", -30, 0.5}}},
    // DAYS360 of a spreadsheet over the dated calculators' whole range.
    {"Days360To9999", {"days-360", "1900-01-01", "9999-12-31"}, {{"days", "2,916,000", 2916000, 0.5}}},
    {"Xirr",
     {"xirr", "2008-01-01", "-10000", "2008-03-01", "2750", "2008-10-30", "4250", "2009-02-15", "3250", "2009-04-01",
      "2750"},
     {{"xirr", "37.3363 %", 37.3362534, 1e-7}}},
    {"Xnpv",
     {"xnpv", "--rate", "9", "2008-01-01", "-10000", "2008-03-01", "2750", "2008-10-30", "4250", "2009-02-15", "3250",
      "2009-04-01", "2750"},
     {{"xnpv", "2,086.65", 2086.6476, 1e-4}}},
    {"BondPrice",
     {"bond-price", "--settlement", "2008-02-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--yield", "6.5"},
     {{"clean_price", "94.6344", 94.63436162, 1e-8},
      {"accrued", "1.4375", 1.4375, 1e-12},
      {"dirty_price", "96.0719", 96.07186162, 1e-8},
      {"macaulay_duration", "7.4165", 7.4164847, 1e-7},
      {"modified_duration", "7.1830", 7.1830360, 1e-7},
      {"previous_coupon", "2007-11-15", 0, 0},
      {"next_coupon", "2008-05-15", 0, 0},
      {"coupons_left", "20", 20, 1e-12},
      {"days_from_previous", "90", 90, 1e-12},
      {"days_in_period", "180", 180, 1e-12}}},
    {"BondPriceActualActual",
     {"bond-price", "--settlement", "2018-07-01", "--maturity", "2048-01-01", "--coupon", "8", "--yield", "9",
      "--basis", "actual-actual"},
     {{"clean_price", "89.7166", 89.71663349, 1e-8},
      {"macaulay_duration", "10.9191", 10.9191453, 1e-7},
      {"modified_duration", "10.4489", 10.4489429, 1e-7},
      {"days_in_period", "184", 184, 1e-12}}},
    // PRICE and COUPNUM of a spreadsheet (gnumeric) for a maturity after 2078.
    {"BondPriceBeyond2078",
     {"bond-price", "--settlement", "2024-02-15", "--maturity", "2080-01-01", "--coupon", "5", "--yield", "6"},
     {{"clean_price", "83.9392", 83.939183779493115, 1e-8}, {"coupons_left", "112", 112, 1e-12}}},
    // One coupon left: the price is simple interest, (100 + 2.5) / (1 + 0.5 * 0.03), and the
    // modified duration its -dP/dy / P, 0.25 / 1.015.
    {"BondPriceOneCouponLeft",
     {"bond-price", "--settlement", "2024-02-15", "--maturity", "2024-05-15", "--coupon", "5", "--yield", "6"},
     {{"clean_price", "99.7352", 99.735221674876847, 1e-10},
      {"macaulay_duration", "0.2500", 0.25, 1e-15},
      {"modified_duration", "0.2463", 0.24630541871921182, 1e-15}}},
    {"BondYieldDated",
     {"bond-yield", "--settlement", "2008-02-15", "--maturity", "2016-11-15", "--coupon", "5.75", "--price",
      "95.04287"},
     {{"yield", "6.5000 %", 6.50000069, 1e-8},
      {"accrued", "1.4375", 1.4375, 1e-12},
      {"coupons_left", "18", 18, 1e-12}}},
    {"BondPriceOddFirstPeriod",
     {"bond-price", "--settlement", "2008-11-11", "--maturity", "2021-03-01", "--issue", "2008-10-15", "--first-coupon",
      "2009-03-01", "--coupon", "7.85", "--yield", "6.25", "--basis", "actual-actual"},
     {{"clean_price", "113.5977", 113.597717, 1e-6},
      {"previous_coupon", "2008-10-15", 0, 0},
      {"next_coupon", "2009-03-01", 0, 0},
      {"coupons_left", "25", 25, 1e-12}}},
    {"BondYieldOddFirstPeriod",
     {"bond-yield", "--settlement", "2008-11-11", "--maturity", "2021-03-01", "--issue", "2008-10-15", "--first-coupon",
      "2009-03-01", "--coupon", "5.75", "--price", "84.5"},
     {{"yield", "7.7246 %", 7.724554, 1e-6}}},
    {"BondPriceOddLastPeriod",
     {"bond-price", "--settlement", "2008-02-07", "--maturity", "2008-06-15", "--last-coupon", "2007-10-15", "--coupon",
      "3.75", "--yield", "4.05"},
     {{"clean_price", "99.8783", 99.878286, 1e-6}, {"coupons_left", "1", 1, 1e-12}}},
    {"BondYieldOddLastPeriod",
     {"bond-yield", "--settlement", "2008-04-20", "--maturity", "2008-06-15", "--last-coupon", "2007-12-24", "--coupon",
      "3.75", "--price", "99.875"},
     {{"yield", "4.5192 %", 4.519224, 1e-6}}},
    {"BondYieldAsBefore",
     {"bond-yield", "--price", "950", "--coupon", "8", "--years", "10", "--per-year", "2"},
     {{"yield", "8.7608 %", 8.7608, 1e-4}}},
    {"RateConvertToEffective",
     {"rate-convert", "--nominal", "5.25", "--compounds-per-year", "4"},
     {{"effective", "5.3543 %", 5.35426674, 1e-8}, {"nominal", "5.2500 %", 5.25, 1e-12}}},
    {"RateConvertBack",
     {"rate-convert", "--effective", "5.3542667370758", "--compounds-per-year", "4"},
     {{"nominal", "5.2500 %", 5.25, 1e-11}}},
    {"RateConvertContinuous",
     {"rate-convert", "--nominal", "5.25", "--compounds-per-year", "continuous"},
     {{"effective", "5.3903 %", 5.39025621, 1e-8}}},
};

// The last argument names the tests, so that one can be run alone, as
// Dated/DatedExamples.GiveTheirFiguresAsTextAndJson/Xirr. GoogleTest needs these names to be
// unique and free of blanks and hyphens. The list stands above this line because objects of one
// file are set up in order, and ValuesIn reads it then.
INSTANTIATE_TEST_SUITE_P(Dated, DatedExamples, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<Example>& param) { return param.param.name; });

// Both periods are 365 days, so with g = 1 + r the flows give -100 g^2 + 230 g - 132 = 0, and g =
// (230 ± 10) / 200 is 1.1 or 1.2: 10 % and 20 %. A blank between them, and not a comma, keeps the
// record at one field under its one header.
TEST(DatedCommands, TwoRatesListedInOneFieldSeparatedByABlank) {
  EXPECT_EQ(run({"xirr", "2023-01-01", "-100", "2024-01-01", "230", "2024-12-31", "-132", "--format", "csv"}).out,
            "xirr\r\n10.0000 20.0000\r\n");
}

// Every "xirr" value of the JSON, wherever it is.
void collectRates(const nlohmann::json& j, std::vector<double>& rates) {
  // Goes down through objects and lists, and a plain value ends the descent. The rates are added
  // in the order met, and the caller compares them by position.
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      // A single rate is an object with a value; a list holds one such object for each rate. An
      // "xirr" of another shape is searched like the other keys.
      if (key == "xirr" && value.is_object() && value.contains("value")) {
        rates.push_back(value["value"].get<double>());
      } else if (key == "xirr" && value.is_array()) {
        for (const auto& rate : value) rates.push_back(rate["value"].get<double>());
      } else {
        collectRates(value, rates);
      }
    }
  } else if (j.is_array()) {
    for (const auto& value : j) collectRates(value, rates);
  }
}

// The rates of -a + b / (1 + r)^(days / 365) are (b / a)^(365 / days) - 1; a
// touch of 0 that no precision settles leaves the proven rates listed and
// is named in a note.
TEST(DatedCommands, XirrListsEveryRateItProvesAndNamesWhatItCannotDecide) {
  // The rates are in percent and in the order printed. noteStart is the beginning of what stderr
  // must hold, or empty where it must hold nothing.
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<double> rates;
    std::string noteStart;
  };
  // The first flow grows 101-fold in 365 days, a rate of 100 or 10000 %; the second gives 1.5^(365
  // / 30) - 1, about 137.817. In the third the flows are 365 days apart and, with g = 1 + r, come
  // to 1000 (g - 1)(g - 11)(g - 2)^2. The simple roots are 0 % and 1000 %; at g = 2, 100 %, the
  // curve touches 0 without crossing, and the note names the place.
  const Case cases[] = {
      {{"xirr", "2009-07-19", "-100", "2010-07-19", "10100"}, {10000}, ""},
      {{"xirr", "2024-01-01", "-100", "2024-01-31", "150"}, {13781.731877375481}, ""},
      {{"xirr", "2023-02-28", "1000", "2024-02-28", "-16000", "2025-02-27", "63000", "2026-02-27", "-92000",
        "2027-02-27", "44000"},
       {0, 1000},
       "pvns: xirr: note: flow rates between 99.99"},
  };
  for (const Case& c : cases) {
    // The second argument is the first flow's date, which differs from case to case and so tells
    // them apart.
    SCOPED_TRACE(c.arguments[1]);
    const Printed r = run(with(c.arguments, "json"));
    // A rate left undecided is a note and no refusal: the third case must end with exitOk too.
    ASSERT_EQ(r.status, exitOk) << r.err;
    std::vector<double> rates;
    collectRates(nlohmann::json::parse(r.out), rates);
    // A fatal check, since the loop below uses one index for both lists.
    ASSERT_EQ(rates.size(), c.rates.size()) << r.out;
    // The tolerance grows with the rate, from 1e-7 at 0 % to about 1e-3 at 10000 %. The 1 in it
    // keeps the rate of 0 from asking for an exact match.
    for (std::size_t k = 0; k < rates.size(); ++k) EXPECT_NEAR(rates[k], c.rates[k], 1e-7 * (1 + c.rates[k]));
    EXPECT_TRUE(r.err.starts_with(c.noteStart)) << r.err;
    // Every text starts with the empty string, so the line above checks nothing in a case without
    // a note; this asks that stderr is empty.
    if (c.noteStart.empty()) {
      EXPECT_EQ(r.err, "");
    }
  }
}

// Without dates a price is read against a face of 1000, as 2.00 read it; one
// far from that face gets a note naming it, and --face says another.
TEST(DatedCommands, APriceWithoutDatesIsReadAgainstTheFaceItNames) {
  // The whole of stdout and of stderr, so a note too many fails as well as one that is missing.
  struct Case {
    std::vector<std::string_view> arguments;
    std::string out;
    std::string err;
  };
  // Against a face of 1000 a coupon of 8 % pays 80 a year, which on a price of 95 is a yield near
  // 85 %. Against a face of 100 the same 95 is the first case's 950 per 1000, and the yield is
  // again 8.7608 %.
  const Case cases[] = {
      {{"bond-yield", "--price", "950", "--coupon", "8", "--years", "10", "--per-year", "2"}, "yield : 8.7608 %\n", ""},
      {{"bond-yield", "--price", "95", "--coupon", "8", "--years", "10", "--per-year", "2"},
       "yield : 84.8946 %\n",
       "pvns: bond-yield: note: price 95 is read against a face of 1000; --face 100 reads it per 100\n"},
      {{"bond-yield", "--price", "95", "--coupon", "8", "--years", "10", "--per-year", "2", "--face", "100"},
       "yield : 8.7608 %\n",
       ""},
  };
  for (const Case& c : cases) {
    const Printed r = run(c.arguments);
    // The note about the face goes with a result, so the status is exitOk in the three cases.
    EXPECT_EQ(r.status, exitOk) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// The flows of the Xirr and Xnpv examples above, now from a file with a header, CRLF line ends,
// one date as M/D/YYYY and the first date not on top. The same figures must come out.
TEST(DatedCommands, ReadTheFlowsFromAFileWithAHeader) {
  const std::string path = testing::TempDir() + "pvns-dated-flows.csv";
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // command opens it.
  std::ofstream(path) << "date,amount\r\n2008-10-30,4250\r\n2008-01-01,-10000\r\n3/1/2008,2750\r\n"
                         "2009-02-15,3250\r\n2009-04-01,2750\r\n";
  EXPECT_EQ(run({"xirr", "--flows", path}).out, "xirr : 37.3363 %\n");
  // The value is as of the earliest date, wherever it stands in the file: as of the first line's
  // 2008-10-30 it would be 303 days of growth more, about 2,241.
  EXPECT_EQ(run({"xnpv", "--rate", "9", "--flows", path}).out, "xnpv : 2,086.65\n");
  std::ofstream(path) << "2008-01-01,-10000\n2008-02-30,5\n";
  const Printed bad = run({"xirr", "--flows", path});
  EXPECT_EQ(bad.status, exitUsage);
  // The whole of stderr: a mistake in a file's contents is one of usage, and the pointer to the
  // help follows it.
  EXPECT_EQ(bad.err,
            "pvns: xirr: flows line 2: '2008-02-30' is no such day\nTry 'pvns xirr --help' for more information.\n");
  // The checks above are not fatal, so this is reached even when one of them fails.
  std::remove(path.c_str());
}

// A name must begin a line and be followed by a blank, so one that is merely part of a longer name
// or of a description does not count.
TEST(DatedCommands, ListShowsThem) {
  const Printed r = run({"list"});
  for (const std::string name : {"day-count", "days-360", "xnpv", "xirr", "bond-price", "bond-yield", "rate-convert"})
    EXPECT_NE(r.out.find("\n" + name + " "), std::string::npos) << name << "\n" << r.out;
}

// The refusals, one test for each; the Mistake type comes from command_line_run.h.
class DatedMistakes : public testing::TestWithParam<Mistake> {};

// A mistake leaves stdout empty, so a script that reads it cannot take part of an answer for the
// whole.
TEST_P(DatedMistakes, AreNamedOnStderrWithTheirStatus) {
  const Mistake& m = GetParam();
  const Printed r = run(m.arguments);
  EXPECT_EQ(r.status, m.status);
  // Compares the first line whole and leaves out what may follow, such as the pointer to the help.
  // Without a line end find() gives npos, and substr() then takes the entire text.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), m.err);
  EXPECT_EQ(r.out, "");
}

// The status depends on whether a value could be read. 2008-02-30 is no day and gives exitUsage;
// 1899-12-31 is a day but outside the known range and gives exitRefused. In the same way basis 7
// is not a word of its list, a mistake of usage, while 12 for per-year is read as a number and
// then refused.
const std::vector<Mistake> mistakes = {
    {"SettlementAfterMaturity",
     {"bond-price", "--settlement", "2018-02-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--yield", "6.5"},
     exitRefused,
     "pvns: bond-price: settlement 2018-02-15 is not before the maturity, 2017-11-15"},
    {"SettlementOnMaturity",
     {"bond-yield", "--settlement", "2017-11-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--price", "99"},
     exitRefused,
     "pvns: bond-yield: settlement 2017-11-15 is not before the maturity, 2017-11-15"},
    {"NoSuchDay",
     {"day-count", "2/30/2023", "2023-03-31"},
     exitUsage,
     "pvns: day-count: start '2/30/2023' is no such day"},
    {"NoSuchIsoDay",
     {"bond-price", "--settlement", "2023-02-29", "--maturity", "2030-01-01", "--coupon", "5", "--yield", "5"},
     exitUsage,
     "pvns: bond-price: settlement '2023-02-29' is no such day"},
    {"BasisOutsideTheList",
     {"day-count", "2024-01-31", "2024-03-01", "--basis", "7"},
     exitUsage,
     "pvns: day-count: basis '7' is not one of us-30-360, actual-actual, actual-360, actual-365, european-30-360, 0, "
     "1, "
     "2, 3, 4"},
    {"BondBasisOutsideTheList",
     {"bond-price", "--settlement", "2008-02-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--yield", "6.5",
      "--basis", "7"},
     exitUsage,
     "pvns: bond-price: basis '7' is not one of us-30-360, actual-actual, actual-360, actual-365, european-30-360, 0, "
     "1, 2, 3, 4"},
    {"FrequencyOutsideTheList",
     {"bond-price", "--settlement", "2008-02-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--yield", "6.5",
      "--per-year", "12"},
     exitRefused,
     "pvns: bond-price: per-year 12 is not 1, 2 or 4"},
    {"MethodOutsideTheList",
     {"days-360", "2023-02-28", "2023-03-31", "--method", "nasd"},
     exitUsage,
     "pvns: days-360: method 'nasd' is not one of us, european, bond"},
    {"FlowWithoutAnAmount",
     {"xirr", "2008-01-01", "-100", "2009-01-01"},
     exitUsage,
     "pvns: xirr: the flows come in DATE AMOUNT pairs, and '2009-01-01' has no amount"},
    {"FlowsBothWays",
     {"xirr", "2008-01-01", "-100", "2009-01-01", "110", "--flows", "-"},
     exitUsage,
     "pvns: xirr: give the flows either as values or with --flows, not both"},
    {"NoFlows", {"xnpv", "--rate", "5"}, exitUsage, "pvns: xnpv: no flows: give DATE AMOUNT pairs, or --flows FILE"},
    {"FlowsFileMissing",
     {"xirr", "--flows", "/nonexistent/flows.csv"},
     exitUsage,
     "pvns: xirr: flows '/nonexistent/flows.csv' cannot be read: No such file or directory"},
    {"AmountNotANumber",
     {"xnpv", "--rate", "5", "2008-01-01", "-100", "2009-01-01", "1O0"},
     exitUsage,
     "pvns: xnpv: flow 2 amount '1O0' is not a number"},
    {"FlowDateAfterTheSameDateTwice",
     {"xnpv", "--rate", "5", "2008-01-01", "-100", "2008-01-01", "50", "2008-02-30", "100"},
     exitUsage,
     "pvns: xnpv: flow 3 date '2008-02-30' is no such day"},
    {"FlowDateRefused",
     {"xnpv", "--rate", "5", "2008-01-01", "-100", "1899-12-31", "100"},
     exitRefused,
     "pvns: xnpv: flow 2 date '1899-12-31' is outside the dates known, 1900-01-01 to 9999-12-31"},
    {"DateAfter9999",
     {"days-360", "2008-01-01", "10000-01-01"},
     exitUsage,
     "pvns: days-360: end '10000-01-01' is no date: write YYYY-MM-DD or M/D/YYYY"},
    {"XirrOneSign",
     {"xirr", "2008-01-01", "100", "2009-01-01", "100"},
     exitRefused,
     "pvns: xirr: no solution: the amounts never change sign"},
    {"DatedBondGivenYears",
     {"bond-yield", "--settlement", "2008-02-15", "--maturity", "2016-11-15", "--coupon", "5.75", "--price", "95",
      "--years", "8"},
     exitRefused,
     "pvns: bond-yield: years 8 is for a bond without dates: the maturity gives the years"},
    {"DatedBondHalfDated",
     {"bond-yield", "--settlement", "2008-02-15", "--coupon", "5.75", "--price", "95"},
     exitUsage,
     "pvns: bond-yield: a dated bond needs both --settlement and --maturity"},
    {"BondWithoutDatesOrYears",
     {"bond-yield", "--coupon", "5.75", "--price", "95"},
     exitUsage,
     "pvns: bond-yield: missing --years, or --settlement and --maturity"},
    {"OddFirstAndLastAtOnce",
     {"bond-price", "--settlement", "2008-11-11", "--maturity", "2021-03-01", "--issue", "2008-10-15", "--first-coupon",
      "2009-03-01", "--last-coupon", "2020-09-01", "--coupon", "7", "--yield", "6"},
     exitUsage,
     "pvns: bond-price: --last-coupon is for an odd last period, --issue with --first-coupon for an odd first one"},
    {"OddFirstWithoutItsCoupon",
     {"bond-yield", "--settlement", "2008-11-11", "--maturity", "2021-03-01", "--issue", "2008-10-15", "--coupon", "7",
      "--price", "99"},
     exitUsage,
     "pvns: bond-yield: an odd first period needs --first-coupon beside --issue"},
    {"OddFirstCouponOffTheSchedule",
     {"bond-price", "--settlement", "2008-11-11", "--maturity", "2021-03-01", "--issue", "2008-10-15", "--first-coupon",
      "2009-02-01", "--coupon", "7", "--yield", "6"},
     exitRefused,
     "pvns: bond-price: first-coupon 2009-02-01 is not a coupon date of the maturity, every 6 months back from "
     "2021-03-01"},
    {"OddPeriodWithoutDates",
     {"bond-yield", "--price", "950", "--coupon", "8", "--years", "10", "--per-year", "2", "--last-coupon",
      "2020-01-01"},
     exitUsage,
     "pvns: bond-yield: an odd coupon period is for a bond with --settlement and --maturity"},
    {"RateConvertBoth",
     {"rate-convert", "--nominal", "5", "--effective", "5", "--compounds-per-year", "4"},
     exitUsage,
     "pvns: rate-convert: give one of --nominal and --effective"},
    {"RateConvertHalfACompounding",
     {"rate-convert", "--nominal", "5", "--compounds-per-year", "2.5"},
     exitRefused,
     "pvns: rate-convert: compounds-per-year '2.5' is not a whole number from 1, nor continuous"},
};

// As with the examples, the name becomes part of the test's name, so a new entry needs one of its
// own, made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Dated, DatedMistakes, testing::ValuesIn(mistakes),
                         [](const testing::TestParamInfo<Mistake>& param) { return param.param.name; });

}  // namespace
}  // namespace pvns::cli::dated_commands_test
