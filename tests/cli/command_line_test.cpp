// The command line as a script meets it: exit status, what it prints and
// what it says on stderr.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/loan.h"
#include "command_line_run.h"
#include "finance/loan.h"
#include "numbers/number_input.h"

namespace pvns::cli::command_line_test {
namespace {

using catalogue::Calculator;
using catalogue::calculators;
using catalogue::Input;

// Runs whole command lines through the in-process `run` and compares exit status, stdout and
// stderr with exact text, so a change of wording or column counts as a change of behaviour. The
// tests that loop over `calculators()` read names, descriptions and inputs from the catalogue,
// which holds a newly added calculator to the same rules. Others run two spellings of one request
// and compare their output, with no figure of their own. Refusals are kept as data in `mistakes`,
// and a single parameterized test checks them all.
TEST(Subcommands, PrintsTheScreensResultLineAtItsColumns) {
  const Printed r = run({"fv-sum", "1000", "10", "1", "1"});
  EXPECT_EQ(r.status, exitOk);
  // The values in order are principal, rate, years and compounds per year: 1000 at 10 percent,
  // compounded once in one year, is 1000 * 1.1 = 1,100. The blanks are part of the expectation,
  // because `hasLine` compares whole lines.
  EXPECT_TRUE(hasLine(r.out, " Future Value       :     1,100.000")) << r.out;
  EXPECT_TRUE(hasLine(r.out, " Principle Amount   : 1000")) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST(Subcommands, IsForCalculatorNamesAndListOnly) {
  // With no arguments at all there is no calculator to name, so the answer must be false rather
  // than a read of a first element.
  const std::vector<std::string_view> none;
  EXPECT_FALSE(isCommandLine(none));
  for (std::string_view name : {"fv-sum", "days-between", "list"}) {
    const std::vector<std::string_view> arguments{name};
    EXPECT_TRUE(isCommandLine(arguments)) << name;
  }
  // "fv" is the start of several calculator names and still does not count: options may be
  // shortened, calculator names may not.
  for (std::string_view other : {"--help", "--version", "-V", "fv", "--bogus"}) {
    const std::vector<std::string_view> arguments{other};
    EXPECT_FALSE(isCommandLine(arguments)) << other;
  }
}

// The catalogue finds a calculator by the name it lists it under, before
// building it: a listed name that is not the declaration's own would run
// another calculator, or none.
TEST(Subcommands, EveryCalculatorIsFoundByItsOwnName) {
  // Pointers are compared, not names, so a lookup that lands on a different declaration fails even
  // if the two look alike.
  for (const Calculator* c : calculators()) EXPECT_EQ(catalogue::findCalculator(c->name), c) << c->name;
  // The match is exact: a trailing blank, other case or a mere beginning finds nothing, and "list"
  // is a command of its own, not a calculator.
  for (std::string_view other : {"", "fv", "fv-sum ", "FV-SUM", "list"})
    EXPECT_EQ(catalogue::findCalculator(other), nullptr) << other;
}

TEST(Subcommands, ListNamesEveryCalculatorWithADescriptionInOneColumn) {
  const Printed r = run({"list"});
  EXPECT_EQ(r.status, exitOk);
  const auto listed = lines(r.out);
  // Stops the test on a mismatch, since the loop below indexes `listed` by the calculator's
  // position.
  ASSERT_EQ(listed.size(), calculators().size());
  // The first line sets the column for all the others. Each name must be shorter than this column:
  // `column - name.size()` is unsigned, and a longer name would wrap it to a huge count of blanks.
  const std::size_t column = listed.front().find(calculators().front()->description);
  for (std::size_t i = 0; i < calculators().size(); ++i) {
    const Calculator& c = *calculators()[i];
    const std::string name(c.name);
    EXPECT_EQ(listed[i], name + std::string(column - name.size(), ' ') + std::string(c.description));
    EXPECT_LE(listed[i].size(), 80u) << "one line on an 80-column terminal: " << listed[i];
  }
  // Apart from --help, `list` takes no argument, and an extra one is a usage error rather than
  // ignored.
  EXPECT_EQ(run({"list", "x"}).status, exitUsage);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // help begins with the usage line.
  EXPECT_EQ(run({"list", "--help"}).out.rfind("Usage: pvns list\n", 0), 0u);
}

TEST(Subcommands, HelpGivesTheInputsAndAnExample) {
  const Printed r = run({"fv-sum", "--help"});
  EXPECT_EQ(r.status, exitOk);
  EXPECT_NE(r.out.find("--compounds-per-year"), std::string::npos) << r.out;
  // An input that is adjusted rather than refused has to say so in the help, with the limit and
  // the value used instead.
  EXPECT_NE(r.out.find("Below 1: taken as 1."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("pvns fv-sum 1000 10 1 1\n"), std::string::npos) << r.out;
}

TEST(Subcommands, EveryHelpFitsIntoEightyColumnsAndNamesEveryInput) {
  for (const Calculator* c : calculators()) {
    const Printed r = run({c->name, "--help"});
    EXPECT_EQ(r.status, exitOk) << c->name;
    // Counts bytes, not displayed characters, so a character of several bytes in a help text uses
    // up more than one of the 80.
    for (const std::string& line : lines(r.out)) EXPECT_LE(line.size(), 80u) << c->name << ": " << line;
    for (const Input& field : c->inputs)
      EXPECT_NE(r.out.find("\n  --" + std::string(field.name) + " "), std::string::npos)
          << c->name << " " << field.name;
  }
}

// The help with every run of blanks and line ends made one blank, so that a
// phrase is found whatever the wrapping.
std::string unwrapped(const std::string& text) {
  std::string out;
  // `std::isspace` is undefined for negative values other than EOF, which a plain char can hold
  // for a byte above 127; hence the cast.
  for (const char ch : text)
    if (!std::isspace(static_cast<unsigned char>(ch))) out += ch;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  return out;
}

// A field that opens with a text keeps it when left empty or out, so its help
// may promise no refusal of an empty value, nor ask for it by name.
TEST(Subcommands, HelpOfAFieldThatOpensWithATextSaysAnEmptyValueKeepsIt) {
  for (const Calculator* c : calculators()) {
    const std::string help = unwrapped(run({c->name, "--help"}).out);
    bool anyOpensWithText = false;
    for (const Input& field : c->inputs) {
      // Inputs without an initial text, or with width 0, are not held to this promise and may word
      // their help otherwise.
      if (field.initialText.empty() || field.width == 0) continue;
      anyOpensWithText = true;
      // Starts at "Inputs," so that an option in the usage text above is not taken for the entry.
      // If that heading is gone, the search begins at npos, finds nothing and the assertion below
      // reports it.
      const std::size_t from = help.find(" --" + std::string(field.name) + " ", help.find("Inputs,"));
      ASSERT_NE(from, std::string::npos) << c->name << " " << field.name;
      // The entry runs up to the next " --". For the last one there is none, and npos minus `from`
      // is still more than what remains, so `substr` takes the rest. An entry that mentioned
      // another option in its text would be cut short there.
      const std::string entry = help.substr(from, help.find(" --", from + 1) - from);
      EXPECT_NE(entry.find("Empty or left out: " + std::string(field.initialText) + "."), std::string::npos) << entry;
      EXPECT_EQ(entry.find("Empty: refused"), std::string::npos) << entry;
    }
    if (anyOpensWithText) {
      // A blanket statement that every input must be given would contradict the entries just
      // checked, so a single such field rules it out.
      EXPECT_EQ(help.find("every input the screen asks for must be given."), std::string::npos) << help;
    }
  }
}

TEST(Subcommands, HelpsExampleByNameGivesTheSameAsInOrder) {
  // In order, the 5 is the fifth choice of the type menu; by name, 12 is the number of payments
  // itself. The help must show both forms, and both must print the same schedule.
  const Printed help = run({"loan", "--help"});
  EXPECT_NE(help.out.find("\n  pvns loan 5 150000 15 6.5\n  pvns loan --per-year 12 --principal 150000 --years 15 "
                          "--rate 6.5\n"),
            std::string::npos)
      << help.out;
  EXPECT_EQ(run({"loan", "--per-year", "12", "--principal", "150000", "--years", "15", "--rate", "6.5"}).out,
            run({"loan", "5", "150000", "15", "6.5"}).out);
}

// Each choice carries two spellings: `typed` is the menu number, `named` the payments a year. The
// calculation's own mapping from the first must give the second, so typed 5 has to yield 12.
// Changing one side alone breaks the agreement between the two forms.
TEST(Subcommands, TheLoansNamedPaymentsAYearAreTheTypeMenusChoices) {
  const Input& perYear = catalogue::loan::perYear;
  ASSERT_EQ(perYear.choices.size(), 5u);
  for (const catalogue::Choice& choice : perYear.choices) {
    const std::optional<Real> payments = loanPerYearOfChoice(parseNumber(choice.typed));
    // Ends the test before the optional is dereferenced, should a choice have no number of
    // payments.
    ASSERT_TRUE(payments) << choice.typed;
    EXPECT_EQ(payments->value(), parseNumber(choice.named).value()) << choice.typed;
  }
}

TEST(Subcommands, NamedOptionsGiveTheSameResultAsValuesInOrder) {
  const Printed inOrder = run({"fv-sum", "1000", "10", "1", "12", "--format", "json"});
  // The options stand in another order than the fields and mix `--name=value` with `--name value`;
  // neither may affect the result.
  const Printed named = run(
      {"fv-sum", "--years=1", "--principal", "1000", "--compounds-per-year", "12", "--rate", "10", "--format=json"});
  EXPECT_EQ(named.status, exitOk) << named.err;
  EXPECT_EQ(named.out, inOrder.out);
}

TEST(Subcommands, DatesAlsoReadAsIso8601) {
  const Printed iso = run({"days-between", "1992-01-01", "1992-12-25", "--format", "csv"});
  EXPECT_EQ(iso.status, exitOk) << iso.err;
  // 1992 is a leap year, so 25 December is its day 360, and 360 - 1 = 359 days after 1 January.
  // CSV records end in CRLF, the header included.
  EXPECT_EQ(iso.out, "days\r\n359\r\n");
}

TEST(Subcommands, NotesEachAdjustmentOnStderrAndPrintsTheResult) {
  // In order these are menu choice 1, principal 10000, 55 years and rate 0. The last two are out
  // of range but are adjusted, not refused, so the status stays `exitOk` and the notes leave
  // stdout free for the CSV.
  const Printed r = run({"loan", "1", "10000", "55", "0", "--format", "csv"});
  EXPECT_EQ(r.status, exitOk);
  EXPECT_EQ(r.err, "pvns: loan: note: years 55 taken as 40\npvns: loan: note: rate 0 taken as 1\n");
  // Splitting at CRLF adds no empty record after the final line end, so the count below is exact:
  // 1 + 40 + 1 = 42, with the total at index 41.
  const auto records = lines(r.out, "\r\n");
  ASSERT_EQ(records.size(), 42u);  // a header, 40 years and the total
  EXPECT_TRUE(records[41].starts_with("total,")) << records[41];
}

TEST(Subcommands, AValueThatStartsWithAMinusIsAValue) {
  // Two years at 10 percent: -500 / 1.1 = -454.545 for the first. The lone minus is accepted as
  // the second amount and adds nothing to the sum.
  const Printed r = run({"pv-stream", "2", "10", "-500", "-", "--format", "csv"});
  EXPECT_EQ(r.status, exitOk) << r.err;
  EXPECT_EQ(r.out, "present_value\r\n-454.545\r\n");
}

TEST(Subcommands, AnEmptyValueIsAnEmptyField) {
  EXPECT_EQ(run({"fv-sum", "1000", "10", "", "", "--format", "csv"}).out,
            run({"fv-sum", "1000", "10", "--format", "csv"}).out);
}

TEST(Subcommands, TakeAnyUnambiguousStartOfAnOption) {
  // The full spelling is the reference. The short forms work because each fits one option of `tvm`
  // only; `--p` would fit three and is refused in `mistakes`.
  const Printed full =
      run({"tvm", "--solve", "pmt", "--pv", "200000", "--rate", "6", "--n", "360", "--per-year", "12"});
  const Printed shortened = run({"tvm", "--sol", "pmt", "--pv", "200000", "--ra", "6", "--n", "360", "--per-y=12"});
  EXPECT_EQ(shortened.status, exitOk) << shortened.err;
  // 200000 over 360 months at 6 / 12 = 0.5 percent a month takes 1,199.10 each. The payment is
  // negative because it flows the opposite way to the positive present value.
  EXPECT_TRUE(hasLine(shortened.out, "pmt    : -1,199.10")) << shortened.out;
  EXPECT_EQ(shortened.out, full.out);
  // --comp is --compounds-per-year, the one option that starts so.
  EXPECT_EQ(run({"fv-sum", "--principal", "1000", "--rate", "10", "--years", "1", "--comp", "1"}).out,
            run({"fv-sum", "1000", "10", "1", "1"}).out);
}

// The names of 2.00 are read as they were, and --help shows only the new ones.
TEST(Subcommands, ReadTheEarlierNamesButShowOnlyTheNewOnes) {
  // Both members are complete argument lists, calculator name first, that must print the same.
  struct Rename {
    std::vector<std::string_view> before;
    std::vector<std::string_view> after;
  };
  // The last row sets named options against values in order, which also fixes which field each
  // name fills.
  const Rename renames[] = {
      {{"tvm", "--compound-per-year", "12", "--pv", "200000", "--rate", "6", "--n", "360", "--per-year", "12", "--fv",
        "0"},
       {"tvm", "--compounds-per-year", "12", "--pv", "200000", "--rate", "6", "--n", "360", "--per-year", "12", "--fv",
        "0"}},
      {{"bond", "--principal", "1000", "--coupon-rate", "8", "--market-rate", "10", "--years", "10",
        "--payments-per-year", "2"},
       {"bond", "--face", "1000", "--coupon", "8", "--market-rate", "10", "--years", "10", "--per-year", "2"}},
      {{"arr", "--outlay", "1000", "--residual", "200", "--life", "1", "--amount", "300"},
       {"arr", "--outlay", "1000", "--salvage", "200", "--life", "1", "--amount", "300"}},
      {{"fv-account", "--balance", "10000", "--compounds-per-year", "12", "--rate", "8", "--deposit", "2000",
        "--deposits-per-year", "1", "--years", "10"},
       {"fv-account", "10000", "12", "8", "2000", "1", "10"}},
  };
  for (const Rename& r : renames) {
    const Printed before = run(r.before);
    // Checked first because a refused command prints nothing on stdout: two refusals would
    // otherwise compare as equal.
    EXPECT_EQ(before.status, exitOk) << before.err;
    EXPECT_EQ(before.out, run(r.after).out) << r.before.front();
  }
  // The blank after the alias matters: without it, an old name that begins a current one would be
  // found inside that one.
  for (const Calculator* c : calculators()) {
    const std::string help = run({c->name, "--help"}).out;
    for (const Input& input : c->inputs)
      for (const std::string_view alias : input.aliases)
        EXPECT_EQ(help.find("--" + std::string(alias) + " "), std::string::npos) << c->name << " " << alias;
  }
  EXPECT_NE(run({"tvm", "--help"}).out.find("--compounds-per-year"), std::string::npos);
  EXPECT_EQ(run({"tvm", "--help"}).out.find("--compound-per-year"), std::string::npos);
}

class Mistakes : public testing::TestWithParam<Mistake> {};

// Only the first line of stderr is compared, so further lines may follow it. `at(0)` throws when
// stderr is empty, which fails the case instead of reading past the end. Stdout must stay empty,
// so a script never takes part of a result for a whole one.
TEST_P(Mistakes, AreNamedOnStderrWithTheirStatus) {
  const Mistake& m = GetParam();
  const Printed r = run(m.arguments);
  EXPECT_EQ(r.status, m.status);
  EXPECT_EQ(lines(r.err).at(0), m.err);
  EXPECT_EQ(r.out, "");
}

// `exitUsage` marks arguments that cannot be taken as typed, `exitRefused` readable values that
// the calculation turns down. Counts depend on earlier values: `npv` with a life of 2 reads 3 + 2
// = 5 values, so a sixth is too many. For a number read in part, the message shows what the screen
// would make of it: '12,500' stops at 12, while '1 2' closes up to 12. A new row needs a name of
// its own made of letters and digits, because it becomes the test's name.
const std::vector<Mistake> mistakes = {
    {"UnknownOption", {"fv-sum", "--bogus", "1"}, exitUsage, "pvns: fv-sum: unrecognized option '--bogus'"},
    {"UnknownFormat",
     {"fv-sum", "--format", "xml"},
     exitUsage,
     "pvns: fv-sum: unknown format 'xml' (text, csv, csv-results or json)"},
    {"OptionWithoutValue", {"fv-sum", "--rate"}, exitUsage, "pvns: fv-sum: option '--rate' requires a value"},
    {"TooManyValues",
     {"fv-sum", "1", "2", "3", "4", "5"},
     exitUsage,
     "pvns: fv-sum: 5 values given; with these the screen reads 4"},
    {"BothForms",
     {"fv-sum", "1000", "--rate", "10"},
     exitUsage,
     "pvns: fv-sum: give the values either in order or by name, not both"},
    {"MissingOption",
     {"fv-sum", "--principal", "1", "--rate", "1", "--years", "1"},
     exitUsage,
     "pvns: fv-sum: missing --compounds-per-year"},
    {"RepeatedOption",
     {"fv-sum", "--rate", "1", "--rate", "2"},
     exitUsage,
     "pvns: fv-sum: --rate is given more than once"},
    {"SignInADigitsField",
     {"fv-sum", "-5"},
     exitUsage,
     "pvns: fv-sum: principal '-5': the field takes only digits and a point"},
    {"LongerThanTheField",
     {"fv-sum", "1234567"},
     exitUsage,
     "pvns: fv-sum: principal '1234567': longer than the field's 6 characters"},
    {"EscapeInAValue",
     {"days-between", "1/1/1992\x1b"},
     exitUsage,
     "pvns: days-between: start '1/1/1992\\033': a control character cannot be typed into a field"},
    {"NotADate",
     {"days-between", "2/29/1991", "1/1/1992"},
     exitUsage,
     "pvns: days-between: start '2/29/1991' does not exist"},
    {"UnknownCalculator", {"fv-summ"}, exitUsage, "pvns: unknown calculator 'fv-summ'; 'pvns list' names them"},
    {"NoSuchPaymentsAYear",
     {"loan", "--per-year", "3", "--principal", "1", "--years", "1", "--rate", "1"},
     exitUsage,
     "pvns: loan: per-year '3' is not one of 1, 2, 4, 6, 12"},
    {"GrowthOfAPreferredStock",
     {"expected-return", "--type", "0", "--price", "50", "--dividend", "4", "--growth-rate", "5"},
     exitUsage,
     "pvns: expected-return: --growth-rate: the screen does not ask for it with these values"},
    {"TooFewAmounts",
     {"npv", "--outlay", "1000", "--life", "3", "--rate", "10", "--flow", "1", "--flow", "2"},
     exitUsage,
     "pvns: npv: 3 years need 3 --flow options; 2 given"},
    {"MoreAmountsThanYears",
     {"npv", "1000", "2", "10", "1", "2", "3"},
     exitUsage,
     "pvns: npv: 6 values given; with these the screen reads 5"},
    {"LoanPrincipalRefused", {"loan", "2", "5", "30", "6"}, exitRefused, "pvns: loan: principal 5 is below 10"},
    {"LoanChoiceRefused",
     {"loan", "7", "10000", "30", "6"},
     exitUsage,
     "pvns: loan: per-year '7' is not one of 1, 2, 3, 4, 5"},
    {"BondFaceRefused", {"bond", "0.5"}, exitRefused, "pvns: bond: face 0.5 is below 1"},
    {"PerpetuityRateRefused", {"perpetuity", "100", "0.5"}, exitRefused, "pvns: perpetuity: rate 0.5 is below 1"},
    {"NpvLifeRefused", {"npv", "1000", "0"}, exitRefused, "pvns: npv: life 0 is below 1"},
    {"EqualTradeDaysDivideByZero",
     {"trade-discount", "30", "30", "2"},
     exitRefused,
     "pvns: trade-discount: no result: the calculation overflows or divides by zero"},
    {"ABetaReadInPart",
     {"capm", "1,2", "5", "10"},
     exitUsage,
     "pvns: capm: beta '1,2' is not a number (the screen would read 1)"},
    {"NoNumberAtAll",
     {"capm", "abc", "5", "10"},
     exitUsage,
     "pvns: capm: beta 'abc' is not a number (the screen would read 0)"},
    {"TwoPoints",
     {"fv-sum", "1.5.5", "10", "1", "1"},
     exitUsage,
     "pvns: fv-sum: principal '1.5.5' is not a number (the screen would read 1.5)"},
    {"AnAmountReadInPart",
     {"pv-stream", "3", "10", "1000", "12,500", "abc"},
     exitUsage,
     "pvns: pv-stream: flow '12,500' is not a number (the screen would read 12)"},
    // What the screen would read in part or skip in silence, refused whole.
    {"BlanksInsideABeta",
     {"capm", "1 2", "5", "10"},
     exitUsage,
     "pvns: capm: beta '1 2' is not a number (the screen would read 12)"},
    {"ABetaWithADanglingExponent",
     {"capm", "1e", "5", "10"},
     exitUsage,
     "pvns: capm: beta '1e' is not a number (the screen would read 1)"},
    {"AnExponentWithASignAndNoDigits",
     {"capm", "2.5E+", "5", "10"},
     exitUsage,
     "pvns: capm: beta '2.5E+' is not a number (the screen would read 2.5)"},
    {"BlanksInsideADayOffset",
     {"date-offset", "1/1/1992", "1 0"},
     exitUsage,
     "pvns: date-offset: days '1 0' is not a number (the screen would read 10)"},
    {"AnAmountWithADanglingExponent",
     {"pv-stream", "3", "10", "100", "200", "3e"},
     exitUsage,
     "pvns: pv-stream: flow '3e' is not a number (the screen would read 3)"},
    {"AnAptFactorWithABlankBefore",
     {"apt", "6.2", " 1.5"},
     exitUsage,
     "pvns: apt: sensitivity-1 ' 1.5' is not a number (the screen would read 1.5)"},
    {"AmbiguousAbbreviation",
     {"tvm", "--p", "1"},
     exitUsage,
     "pvns: tvm: option '--p' is ambiguous; possibilities: '--pv' '--pmt' '--per-year'"},
    {"AbbreviationOfNothing", {"fv-sum", "--x", "1"}, exitUsage, "pvns: fv-sum: unrecognized option '--x'"},
    {"OverflowingPower",
     {"fv-sum", "999999", "99999", "99", "98"},
     exitRefused,
     "pvns: fv-sum: no result: the calculation overflows or divides by zero"},
};

// Names each case after its row instead of its index, so a failure or a filter keeps pointing at
// the same mistake when rows are added.
INSTANTIATE_TEST_SUITE_P(Subcommands, Mistakes, testing::ValuesIn(mistakes),
                         [](const testing::TestParamInfo<Mistake>& param) { return param.param.name; });

}  // namespace
}  // namespace pvns::cli::command_line_test
