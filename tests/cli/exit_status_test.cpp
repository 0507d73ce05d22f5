// One rule for the exit status, a single call and a batch alike: 2 when the
// command line or a file cannot be read as asked, 1 when the calculation
// refuses the values it was given. Every calculator, each mistake made of its
// own example.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "command_line_run.h"
#include "text_file.h"

namespace pvns::cli::exit_status_test {
namespace {

using catalogue::Calculator;
using catalogue::Input;
using catalogue::Kind;

// The inputs a call gives, by name: each one's values.
struct NamedCall {
  // Pointers into the calculator's own list, which must outlive the call. inputs[i] and values[i]
  // belong together, so the two lists grow in step.
  std::vector<const Input*> inputs;
  std::vector<std::vector<std::string>> values;
};

// A call's arguments as the same inputs given by name.
NamedCall byName(const Calculator& calculator, const std::vector<std::string>& words) {
  // The views point into the caller's words, which stay in place while the arguments are read.
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  const Request request = parseArguments(calculator, arguments);
  NamedCall call;
  for (std::size_t k = 0; k < calculator.inputs.size(); ++k) {
    const Input& input = calculator.inputs[k];
    // given runs parallel to the calculator's inputs, one entry for each, present or not.
    const catalogue::Given& given = request.given[k];
    if (!given.present) continue;
    std::vector<std::string> values;
    // A copy, because a typed choice is replaced below by its named form.
    for (std::string text : given.texts) {
      // A choice may be typed as a code when given by position, and the call by name needs the
      // word it stands for. An input that also takes other values keeps its text as typed.
      if (!input.otherValues)
        for (const catalogue::Choice& choice : input.choices)
          if (choice.typed == text) text = std::string(choice.named);
      values.push_back(text);
    }
    // A flag has no value on the command line, but a batch record needs something in its field.
    if (input.kind == Kind::flag) values = {"yes"};
    call.inputs.push_back(&input);
    call.values.push_back(values);
  }
  return call;
}

// Splits at white space without regard to quotes, which is enough for the calculators' examples as
// long as no value in them holds a blank.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A single call and a batch of one record with the same values.
struct BothWays {
  Printed single;
  Printed batch;
};

// Writes one call in two forms. A principal of 150000 and a rate of 6.5 become "--principal 150000
// --rate 6.5" and the records "principal,rate" and "150000,6.5". Fields are not quoted, so a value
// must not contain a comma.
BothWays runBothWays(const Calculator& calculator, const NamedCall& call) {
  std::vector<std::string> words{std::string(calculator.name)};
  std::string header;
  std::string record;
  for (std::size_t i = 0; i < call.inputs.size(); ++i) {
    const Input& input = *call.inputs[i];
    header += (i == 0 ? "" : ",") + std::string(input.name);
    std::string field;
    for (const std::string& value : call.values[i]) {
      // An input with several values repeats its option for each of them, while the batch has them
      // in one field with blanks between.
      words.push_back("--" + std::string(input.name));
      if (input.kind != Kind::flag) words.push_back(value);
      field += (field.empty() ? "" : " ") + value;
    }
    record += (i == 0 ? "" : ",") + field;
  }
  BothWays both;
  // The views are made once words is complete, since adding to it could move the strings they
  // point at.
  both.single = run(std::vector<std::string_view>(words.begin(), words.end()));
  TextFile records(header + "\n" + record + "\n");
  // The option --batch without a file name, so the records come from the stream handed to
  // runCommandLine.
  const std::vector<std::string_view> batch{calculator.name, "--batch"};
  std::ostringstream out;
  both.batch.status = runCommandLine(batch, out, both.batch.err, records.get());
  both.batch.out = out.str();
  return both;
}

// Its first input of one of these kinds, given by name in the call.
std::size_t firstOf(const NamedCall& call, std::initializer_list<Kind> kinds) {
  // Passes over an input with a closed list of choices. The number of inputs as the result means
  // that there is none.
  for (std::size_t i = 0; i < call.inputs.size(); ++i)
    for (const Kind kind : kinds)
      if (call.inputs[i]->kind == kind && (call.inputs[i]->choices.empty() || call.inputs[i]->otherValues)) return i;
  return call.inputs.size();
}

// Spoils one value at a time in each calculator's first example. The single call and the batch
// must both give exitUsage and quote the value; the batch must also name the record.
TEST(ExitStatus, AValueThatIsNoneIsTwoAndNamedInASingleCallAndABatchAlike) {
  struct Spoiler {
    std::initializer_list<Kind> kinds;
    std::string value;
  };
  // A date as the screens type it, so that a message quotes it as given.
  const Spoiler spoilers[] = {{{Kind::number, Kind::digits, Kind::text}, "abc"},
                              {{Kind::date}, "2/30/2023"},
                              {{Kind::word}, "xyz"},
                              {{Kind::datedFlow}, "2/30/2023"}};
  for (const Calculator* calculator : catalogue::calculators()) {
    const NamedCall example = byName(*calculator, wordsOf(calculator->examples.front()));
    const BothWays good = runBothWays(*calculator, example);
    // The unspoilt example has to work both ways first, or the failure after it would not be the
    // spoilt value's doing.
    ASSERT_EQ(good.single.status, exitOk) << calculator->name << good.single.err;
    ASSERT_EQ(good.batch.status, exitOk) << calculator->name << good.batch.err;
    for (const Spoiler& spoiler : spoilers) {
      const std::size_t at = firstOf(example, spoiler.kinds);
      // This calculator's example gives no value of these kinds.
      if (at == example.inputs.size()) continue;
      // A fresh copy, so that one spoiler does not carry over to the next.
      NamedCall spoilt = example;
      spoilt.values[at].front() = spoiler.value;
      SCOPED_TRACE(std::string(calculator->name) + " --" + std::string(spoilt.inputs[at]->name) + " " + spoiler.value);
      const BothWays bad = runBothWays(*calculator, spoilt);
      const std::string quoted = "'" + spoiler.value + "'";
      EXPECT_EQ(bad.single.status, exitUsage) << bad.single.err;
      EXPECT_NE(bad.single.err.find(quoted), std::string::npos) << bad.single.err;
      EXPECT_EQ(bad.single.out, "");
      EXPECT_EQ(bad.batch.status, exitUsage) << bad.batch.err;
      // Records are counted from the first one after the header.
      EXPECT_NE(bad.batch.err.find("record 1: "), std::string::npos) << bad.batch.err;
      EXPECT_NE(bad.batch.err.find(quoted), std::string::npos) << bad.batch.err;
    }
  }
}

// Adds each mistake to every calculator in turn, as these arguments are read the same way for all
// of them. The first line of stderr must start with the calculator's name and contain the message.
TEST(ExitStatus, AnArgumentOrAFileThatCannotBeReadAsAskedIsTwo) {
  const std::string directory = testing::TempDir();
  const std::string missing = directory + "pvns-no-such-file.csv";
  // A file left under this name would turn the missing file into one that can be read.
  std::filesystem::remove(missing);
  for (const Calculator* calculator : catalogue::calculators()) {
    const std::vector<std::string> example = wordsOf(calculator->examples.front());
    const std::string name(calculator->name);
    struct Mistake {
      std::vector<std::string> added;
      std::string message;  // a part of its first line
    };
    const Mistake mistakes[] = {
        {{"--no-such-option", "1"}, "unrecognized option '--no-such-option'"},
        {{"--format", "xml"}, "unknown format 'xml'"},
        {{"--format", "csv", "--format", "csv"}, "--format is given more than once"},
        {{"--input", "jsonl"}, "--input works only with --batch"},
        {{"--batch", "--format", "json"}, "unknown format 'json' (a batch writes csv, jsonl or text)"},
        {{"--batch", missing}, "cannot read '" + missing + "': No such file or directory"},
        {{"--batch", directory}, "cannot read '" + directory + "': Is a directory"},
        {{"--batch", "--input", "xml"}, "unknown input format 'xml'"},
        {{"--batch", "-", "--no-such-option"}, "unrecognized option '--no-such-option'"},
    };
    for (const Mistake& mistake : mistakes) {
      std::vector<std::string> words{name};
      const bool batch = mistake.added.front() == "--batch";
      // A batch takes its values from the records, so the example's values go just with a single
      // call.
      if (!batch) words.insert(words.end(), example.begin(), example.end());
      words.insert(words.end(), mistake.added.begin(), mistake.added.end());
      const Printed r = run(std::vector<std::string_view>(words.begin(), words.end()));
      EXPECT_EQ(r.status, exitUsage) << name << " " << mistake.message;
      EXPECT_EQ(r.out, "");
      // Position 0: the message starts the line, and is not merely somewhere in it.
      EXPECT_EQ(lines(r.err).front().find("pvns: " + name + ": "), 0u) << r.err;
      EXPECT_NE(lines(r.err).front().find(mistake.message), std::string::npos) << r.err;
    }
    // A header that names no input stops the batch before any record.
    TextFile records("no-such-input\n1\n");
    const std::vector<std::string_view> batch{calculator->name, "--batch"};
    std::ostringstream out;
    std::string err;
    EXPECT_EQ(runCommandLine(batch, out, err, records.get()), exitUsage) << name;
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.find("the header's 'no-such-input' names no input of " + name), std::string::npos) << err;
  }
}

// The same mistake made in two calculators, or two ways: one status.
TEST(ExitStatus, TheSameMistakeHasTheSameStatusEverywhere) {
  // Different ways for a value to be unreadable: a code or word outside its list, an empty value,
  // a file that is not there, and a day that does not exist, as 29 February in 1991 and 2023,
  // neither a leap year.
  const std::vector<std::vector<std::string_view>> mistakes = {
      {"loan", "7", "150000", "15", "6.5"},
      {"loan", "--per-year", "3", "--principal", "150000", "--years", "15", "--rate", "6.5"},
      {"day-count", "2024-01-31", "2024-03-01", "--basis", "xyz"},
      {"days-360", "2024-01-31", "2024-03-01", "--method", "xyz"},
      {"capm", "", "5", "10"},
      {"tvm", "--pv", "", "--rate", "6", "--n", "360", "--pmt", "-1000"},
      {"xirr", "--flows", "/nonexistent/flows.csv"},
      {"tvm", "--batch", "/nonexistent/records.csv"},
      {"days-between", "2/29/1991", "1/1/1992"},
      {"bond-price", "--settlement", "2023-02-29", "--maturity", "2030-01-01", "--coupon", "5", "--yield", "5"},
      {"rate-convert", "--nominal", "5", "--compounds-per-year", "often"},
  };
  for (const auto& arguments : mistakes) {
    const Printed r = run(arguments);
    EXPECT_EQ(r.status, exitUsage) << arguments.front() << ": " << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// Values each read whole that the calculation refuses: 1, single and batch.
TEST(ExitStatus, AValueTheCalculationRefusesIsOne) {
  // The first word is the calculator's name, the rest its arguments as typed. Here the values can
  // be read, and it is their meaning that is refused: a settlement after the maturity, or flows
  // that are all positive and so have no rate.
  const std::vector<std::string> refusals[] = {
      {"bond", "0.5", "8", "10", "10", "1"},
      {"loan", "5", "5", "15", "6.5"},
      {"days-between", "1/1/1992", "1/1/2079"},
      {"irr", "100", "200"},
      {"rate-convert", "--nominal", "5", "--compounds-per-year", "0"},
      {"bond-price", "--settlement", "2018-02-15", "--maturity", "2017-11-15", "--coupon", "5.75", "--yield", "6.5"},
      {"xirr", "2008-01-01", "10000", "2008-03-01", "2750"},
  };
  for (const auto& words : refusals) {
    const Calculator* calculator = catalogue::findCalculator(words.front());
    // Fatal, because the next line follows the pointer.
    ASSERT_NE(calculator, nullptr) << words.front();
    const BothWays r = runBothWays(*calculator, byName(*calculator, {words.begin() + 1, words.end()}));
    EXPECT_EQ(r.single.status, exitRefused) << words.front() << ": " << r.single.err;
    // A refusal is one line without the pointer to the help that a usage mistake brings.
    EXPECT_EQ(lines(r.single.err).size(), 1u) << r.single.err;
    EXPECT_EQ(r.batch.status, exitRefused) << words.front() << ": " << r.batch.err;
  }
}

// A calculation refused after its first values (a schedule whose totals pass
// what cents can hold, found once its rows are worked out) prints nothing
// but its refusal, in every format, as one refused before them.
TEST(ExitStatus, ARefusalAfterTheFirstValuesPrintsNoneOfThem) {
  // The formats are tried in turn because output written while the schedule is still being worked
  // out would show in stdout, and each format writes its own.
  for (const std::string_view format : {"text", "csv", "csv-results", "json"}) {
    const Printed r = run(with(
        {"amortize", "--principal", "152604", "--rate", "255555555555", "--years", "30", "--from", "1", "--to", "25"},
        format));
    EXPECT_EQ(r.status, exitRefused) << format;
    EXPECT_EQ(r.out, "") << format;
    // The whole of stderr, the same in the four formats.
    EXPECT_EQ(r.err, "pvns: amortize: no result: the total paid overflows\n") << format;
  }
}

}  // namespace
}  // namespace pvns::cli::exit_status_test
