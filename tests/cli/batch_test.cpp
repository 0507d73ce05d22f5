// pvns NAME --batch: records in, each record's result out as the single call
// with the same values gives it, a refused record noted and the run going on.

#include "cli/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/batch_catalogue.h"
#include "cli/batch_csv.h"
#include "cli/command_line.h"
#include "command_line_run.h"
#include "text_file.h"

namespace pvns::cli::batch_test {
namespace {

// Runs a batch inside the test's own process: the arguments are parsed for the named calculator,
// then runBatch reads the records from a file holding the input. A usage error from the parsing
// becomes a one-line message and exitUsage here, with nothing run and the output left empty. A
// fault met later, in the header or a record, comes back through batchErr and the status runBatch
// returns.
Printed batchRun(std::string_view name, std::vector<std::string_view> arguments, const std::string& input) {
  const catalogue::Calculator* calculator = catalogue::findCalculator(name);
  EXPECT_NE(calculator, nullptr) << name;
  const DeclaredBatch batch(*calculator);
  TextFile file(input);
  std::ostringstream out;
  Printed printed;
  CommandRequest request;
  try {
    request = parseCommand(*calculator, arguments);
  } catch (const UsageError& error) {
    printed.err = "pvns: " + std::string(name) + ": " + error.message + "\n";
    printed.status = exitUsage;
    return printed;
  }
  EXPECT_TRUE(request.batch);
  {
    // The two outputs have a block of their own, which ends before out.str() is read below, so
    // anything they write on destruction is in the result too. Results go through a stream and
    // messages straight into printed.err, so the tests can compare them apart.
    BatchOutput batchOut(out);
    BatchOutput batchErr(printed.err);
    printed.status = runBatch(batch, request.records, file.get(), batchOut, batchErr);
  }
  printed.out = out.str();
  return printed;
}

// The fields of one CSV line, or of one line split at `separator`.
std::vector<std::string> fieldsOf(const std::string& line, char separator = ',') {
  // Any separator but a comma means a plain split without quoting, the counterpart of joinedBy,
  // and empty fields are kept: "a||" split at '|' gives "a" and two empty fields. For the last
  // field find returns npos, and npos less the start is a count past the end, which substr cuts to
  // what is left.
  if (separator != ',') {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
      const std::size_t end = line.find(separator, at);
      fields.push_back(line.substr(at, end - at));
      if (end == std::string::npos) return fields;
      at = end + 1;
    }
  }
  // A comma means real CSV, so the line goes through CsvReader, which takes off the quotes and
  // keeps a comma inside them. An empty line is no record to that reader and gives no fields here,
  // where the plain split above gives one empty field.
  TextFile file(line + "\n");
  CsvReader reader(file.get());
  if (!reader.next()) return {};
  return {reader.fields().begin(), reader.fields().end()};
}

const std::string twoLoans = "pv,rate,n,per-year\n200000,6,360,12\n150000,6.5,180,12\n";

// The program gives a batch a stream for its messages, so that a million
// refused or noted records are not held until the end as a single call's
// messages are.
TEST(Batch, SendsItsMessagesToTheStreamGivenForThem) {
  TextFile file("pv,rate,n,per-year\n200000,abc,360,12\n150000,6.5,180,12\n");
  std::ostringstream out;
  std::ostringstream messages;
  std::string err;
  const std::vector<std::string_view> arguments{"tvm", "--batch", "--solve", "pmt"};
  // With a message stream passed in, the refusal goes there and err stays empty. The status is
  // that of the refused first record, although the second is computed.
  EXPECT_EQ(runCommandLine(arguments, out, err, file.get(), &messages), exitUsage);
  EXPECT_EQ(err, "");
  EXPECT_EQ(messages.str(), "pvns: tvm: record 1: rate 'abc' is not a number\n");
  // The header, the refused record's line and the computed record's line.
  EXPECT_EQ(lines(out.str(), "\r\n").size(), 3u) << out.str();
}

// The payments as a spreadsheet gives them: ROUND(PMT(6/1200, 360, 200000), 2)
// and ROUND(PMT(6.5/1200, 180, 150000), 2).
TEST(Batch, GivesAHeaderAndEachRecordsInputsAndResults) {
  const Printed r = batchRun("tvm", {"--batch", "--solve", "pmt"}, twoLoans);
  EXPECT_EQ(r.status, exitOk) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(lines(r.out, "\r\n"), (std::vector<std::string>{
                                      "input.pv,input.rate,input.n,input.per-year,n,rate,pv,pmt,fv,solved,notes,error",
                                      "200000,6,360,12,360,6.0000,200000.00,-1199.10,0.00,pmt,,",
                                      "150000,6.5,180,12,180,6.5000,150000.00,-1306.66,0.00,pmt,,",
                                  }));
}

// Blanks and tabs around a header name are dropped before it is matched, and the output column
// carries the trimmed name. An earlier name is matched to its input but echoed as the file has it:
// compound-per-year comes back as input.compound-per-year, although the input is
// compounds-per-year.
TEST(Batch, ReadsAHeaderTypedWithBlanksAndTheEarlierNames) {
  const Printed spaced = batchRun("tvm", {"--batch", "--solve", "pmt"}, "pv, rate ,n,\tper-year\n200000,6,360,12\n");
  EXPECT_EQ(lines(spaced.out, "\r\n")[0],
            "input.pv,input.rate,input.n,input.per-year,n,rate,pv,pmt,fv,solved,notes,error");
  EXPECT_EQ(lines(spaced.out, "\r\n")[1], "200000,6,360,12,360,6.0000,200000.00,-1199.10,0.00,pmt,,");
  const Printed earlier =
      batchRun("tvm", {"--batch", "--solve", "pmt"}, "pv,rate,n,per-year,compound-per-year\n200000,6,360,12,1\n");
  EXPECT_EQ(earlier.status, exitOk) << earlier.err;
  EXPECT_EQ(lines(earlier.out, "\r\n")[0],
            "input.pv,input.rate,input.n,input.per-year,input.compound-per-year,n,rate,pv,pmt,fv,solved,notes,error");
}

TEST(Batch, ARefusedRecordCarriesItsReasonAndTheOthersStillComeOut) {
  const Printed r = batchRun("tvm", {"--batch", "--solve", "pmt"},
                             "pv,rate,n,per-year\n200000,abc,360,12\n150000,6.5,180,12\n1,2\n\"5\"x,1,1,1\n");
  // A value that is no number gives the batch the single call's status.
  EXPECT_EQ(r.status, exitUsage);
  // Each line here has twelve fields, four inputs, six results, notes and error, whatever went
  // wrong with its record, so the columns stay aligned. A short record is padded after the fields
  // it has, and one with bad quoting shows what was read before the fault, here the 5. Records are
  // numbered from 1 after the header.
  EXPECT_EQ(lines(r.out, "\r\n"), (std::vector<std::string>{
                                      "input.pv,input.rate,input.n,input.per-year,n,rate,pv,pmt,fv,solved,notes,error",
                                      "200000,abc,360,12,,,,,,,,rate 'abc' is not a number",
                                      "150000,6.5,180,12,180,6.5000,150000.00,-1306.66,0.00,pmt,,",
                                      "1,2,,,,,,,,,,2 fields where the header has 4",
                                      "5,,,,,,,,,,,a quoted field goes on after its closing quote",
                                  }));
  EXPECT_EQ(lines(r.err), (std::vector<std::string>{
                              "pvns: tvm: record 1: rate 'abc' is not a number",
                              "pvns: tvm: record 3: 2 fields where the header has 4",
                              "pvns: tvm: record 4: a quoted field goes on after its closing quote",
                          }));
}

// A field is read whole, as the same value on the command line is: what the
// screen would read in part or with its blanks skipped is refused.
TEST(Batch, AFieldReadOnlyInPartIsRefused) {
  // The reason also tells what the screen would have made of the text: "1 2" with its blank
  // skipped is 12, and "2.5e" stops at the e and is 2.5. The third record is sound and adds no
  // message, so two lines on stderr are the whole of it.
  const Printed csv = batchRun("capm", {"--batch"}, "beta,risk-free,market-return\n1 2,5,10\n2.5e,5,10\n1.5,5,10\n");
  EXPECT_EQ(csv.status, exitUsage);
  EXPECT_EQ(lines(csv.err), (std::vector<std::string>{
                                "pvns: capm: record 1: beta '1 2' is not a number (the screen would read 12)",
                                "pvns: capm: record 2: beta '2.5e' is not a number (the screen would read 2.5)",
                            }));
  // A JSON string inside an array is held to the same rule as a CSV field, and one bad element
  // refuses the record. The key in the line is amount, while the reason names the input, flow.
  const Printed jsonl = batchRun("pv-stream", {"--batch", "--input", "jsonl"},
                                 "{\"years\": 2, \"rate\": 10, \"amount\": [100, \"3e\"]}\n");
  EXPECT_EQ(jsonl.status, exitUsage);
  EXPECT_EQ(jsonl.err, "pvns: pv-stream: record 1: flow '3e' is not a number (the screen would read 3)\n");
}

// The fields as read are written back, but nothing a terminal would act on:
// a title, a clear, NUL, a C1 control or invalid UTF-8 comes out escaped.
TEST(Batch, EchoesNoByteATerminalWouldActOn) {
  using namespace std::string_literals;
  // The s suffix makes this a std::string of the literal's full length. As a plain C string it
  // would end at the NUL inside "a\0b", and the bytes after it would never reach the batch.
  const Printed r = batchRun("capm", {"--batch"},
                             "beta,risk-free,market-return\n\"\x1b]0;x\a\x1b[2J\",5,10\n\"a\0b\",\xc2\x9b,\xff\n"s);
  EXPECT_EQ(r.status, exitUsage);  // no field is a number
  const auto records = lines(r.out, "\r\n");
  ASSERT_EQ(records.size(), 3u) << r.out;
  EXPECT_TRUE(records[1].starts_with("\\033]0;x\\a\\033[2J,5,10,")) << records[1];
  EXPECT_TRUE(records[2].starts_with("a\\000b,\\302\\233,\\377,")) << records[2];
  // Apart from the CR and LF that end lines, only bytes 0x20 to 0x7e may appear anywhere in the
  // output, messages in the error column included. The cast matters where char is signed: 0xff
  // would otherwise compare as -1 and be judged by the wrong half of the test.
  for (const char c : r.out) {
    const auto u = static_cast<unsigned char>(c);
    EXPECT_FALSE((u < 0x20 && c != '\r' && c != '\n') || u == 0x7f || u >= 0x80) << int{u};
  }
}

TEST(Batch, ARecordWithNoSolutionOrAMissingInputIsRefusedAlone) {
  const Printed r = batchRun("tvm", {"--batch", "--solve", "rate", "--format", "jsonl"},
                             "pv,pmt,n,fv\n100,0,10,100\n100,0,0,\n100,-10,10,\n");
  // The values are all well-formed numbers, so the status is exitRefused and not the exitUsage
  // that a value such as "abc" gives.
  EXPECT_EQ(r.status, exitRefused);
  const auto records = lines(r.out);
  ASSERT_EQ(records.size(), 3u) << r.out;
  EXPECT_EQ(nlohmann::json::parse(records[0]).at("error"), "no solution: pv and fv have the same sign and pmt is 0");
  EXPECT_EQ(nlohmann::json::parse(records[1]).at("error"), "no solution: n is 0, so no rate changes the balance");
  // Ten payments of 10 pay back exactly the 100 borrowed, and the empty fv leaves nothing over, so
  // the rate is 0. It is a real solution and must not be mistaken for the two refusals before it.
  EXPECT_EQ(nlohmann::json::parse(records[2]).at("results").at("rate").at("text"), "0.0000 %");
  EXPECT_EQ(r.err,
            "pvns: tvm: record 1: no solution: pv and fv have the same sign and pmt is 0\n"
            "pvns: tvm: record 2: no solution: n is 0, so no rate changes the balance\n");
}

// One mistaken run of tvm. The name becomes part of the test's name, so it must be unique and made
// of letters, digits and underscores only, as GoogleTest requires. The arguments are views of
// string literals, which outlive the test.
struct Mistake2 {
  std::string name;
  std::vector<std::string_view> arguments;
  std::string input;
  std::string err;  // the first line on stderr
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Mistake2. Without it a failure would show the bytes of the struct.
void PrintTo(const Mistake2& m, std::ostream* os) { *os << m.name; }

class BatchUsage : public testing::TestWithParam<Mistake2> {};

// A mistake in the header or the options stops the batch before it writes anything.
TEST_P(BatchUsage, IsRefusedBeforeAnyOutput) {
  // A mistake may surface while the arguments are parsed, where batchRun makes the message itself,
  // or inside runBatch once the header is read. The checks below are the same for both, so a case
  // need not say where its mistake is caught.
  const Printed r = batchRun("tvm", GetParam().arguments, GetParam().input);
  EXPECT_EQ(r.status, exitUsage);
  EXPECT_EQ(r.out, "");
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(lines(r.err).front(), GetParam().err);
}

// Several inputs have a good record after the header, so an empty output shows that the header was
// judged before that record was run. JSON Lines has no header to judge: in the last case the name
// to keep is set against the output's own names, and it is refused although the only record is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Batch, BatchUsage,
    testing::Values(
        Mistake2{"a_column_naming_no_input",
                 {"--batch"},
                 "pv,rate,\x1b[2Jx\n1,2,3\n",
                 "pvns: tvm: the header's '\\033[2Jx' names no input of tvm (solve, n, rate, pv, pmt, fv, per-year, "
                 "compounds-per-year, begin); --keep '\\033[2Jx' carries it through unchanged"},
        Mistake2{"a_column_named_twice", {"--batch"}, "pv,rate,pv\n", "pvns: tvm: the header names pv twice"},
        Mistake2{"the_same_input_by_an_earlier_name",
                 {"--batch"},
                 "compounds-per-year,compound-per-year\n",
                 "pvns: tvm: the header names compounds-per-year twice"},
        Mistake2{"a_header_not_well_formed",
                 {"--batch"},
                 "\"pv\"x,rate\n",
                 "pvns: tvm: the header: a quoted field goes on after its closing quote"},
        Mistake2{"an_unknown_option", {"--batch", "--bogus"}, "pv\n", "pvns: tvm: unrecognized option '--bogus'"},
        Mistake2{"an_ambiguous_option",
                 {"--batch", "--p", "1"},
                 "pv\n",
                 "pvns: tvm: option '--p' is ambiguous; possibilities: '--pv' '--pmt' '--per-year'"},
        Mistake2{"json_is_jsonl_in_a_batch",
                 {"--batch", "--format", "json"},
                 "pv\n",
                 "pvns: tvm: unknown format 'json' (a batch writes csv, jsonl or text)"},
        Mistake2{"an_unknown_input_format",
                 {"--batch", "--input", "xml"},
                 "pv\n",
                 "pvns: tvm: unknown input format 'xml' (csv or jsonl)"},
        Mistake2{
            "two_files", {"--batch", "a.csv", "b.csv"}, "", "pvns: tvm: a batch reads one file; 'b.csv' is a second"},
        Mistake2{"a_file_that_cannot_be_read",
                 {"--batch=/nonexistent/\x1b]0;x\a"},
                 "",
                 "pvns: tvm: cannot read '/nonexistent/\\033]0;x\\a': No such file or directory"},
        Mistake2{"an_option_given_twice",
                 {"--batch", "--rate", "1", "--rate", "2"},
                 "pv\n",
                 "pvns: tvm: --rate is given more than once"},
        Mistake2{
            "a_flag_with_a_value", {"--batch", "--begin=yes"}, "pv\n", "pvns: tvm: option '--begin' takes no value"},
        Mistake2{"a_column_to_keep_the_header_lacks",
                 {"--batch", "--keep", "id"},
                 "pv,rate\n1,2\n",
                 "pvns: tvm: --keep 'id': the header has no such column"},
        Mistake2{"an_input_to_keep",
                 {"--batch", "--keep", "pv"},
                 "pv,rate\n1,2\n",
                 "pvns: tvm: --keep 'pv': that is an input of tvm, and its column is echoed as read already"},
        Mistake2{"a_column_kept_twice",
                 {"--batch", "--keep", "id"},
                 "id,pv,id\n1,2,3\n",
                 "pvns: tvm: the header names 'id' twice"},
        Mistake2{"a_column_to_keep_named_as_an_output_column",
                 {"--batch", "--keep", "notes"},
                 "notes,pv\n1,2\n",
                 "pvns: tvm: --keep 'notes': the output has a column of that name already"},
        Mistake2{"a_column_to_keep_named_as_a_result_in_json_lines",
                 {"--batch", "--input", "jsonl", "--keep", "solved"},
                 "{}\n",
                 "pvns: tvm: --keep 'solved': the output has a column of that name already"}),
    [](const testing::TestParamInfo<Mistake2>& param) { return param.param.name; });

TEST(Batch, AnOptionOnTheCommandLineHoldsWhereARecordLeavesItsInputOut) {
  // per-year 1 where the record has none, its own where it has one; the
  // begin flag set by the command line and unset by a record's "no".
  const Printed r = batchRun("tvm", {"--batch", "--solve=pmt", "--per-year", "1", "--begin", "--format", "jsonl"},
                             "pv,rate,n,per-year,begin\n1000,10,2,,\n1000,10,24,12,\n1000,10,2,,no\n");
  ASSERT_EQ(r.status, exitOk) << r.err;
  const auto records = lines(r.out);
  ASSERT_EQ(records.size(), 3u);
  // Runs the same values as one call of the program and gives its JSON. The arguments are taken by
  // value because the command's name is put in front and the options common to the three calls are
  // added at the end.
  const auto single = [](std::vector<std::string_view> arguments) {
    arguments.insert(arguments.begin(), "tvm");
    arguments.insert(arguments.end(), {"--solve", "pmt", "--format", "json"});
    const Printed p = run(arguments);
    EXPECT_EQ(p.status, exitOk) << p.err;
    return nlohmann::json::parse(p.out);
  };
  // Takes off the two members that only a batch line has, the record's number and the error, after
  // checking that the error is null. What is left must equal the single call's JSON member for
  // member.
  const auto withoutRecord = [](const std::string& line) {
    auto json = nlohmann::json::parse(line);
    json.erase("record");
    EXPECT_TRUE(json.at("error").is_null()) << line;
    json.erase("error");
    return json;
  };
  EXPECT_EQ(withoutRecord(records[0]),
            single({"--pv", "1000", "--rate", "10", "--n", "2", "--per-year", "1", "--begin"}));
  // The record's own 12 wins over the 1 from the command line, while its empty begin field leaves
  // the command line's flag set.
  EXPECT_EQ(withoutRecord(records[1]),
            single({"--pv", "1000", "--rate", "10", "--n", "24", "--per-year", "12", "--begin"}));
  EXPECT_EQ(withoutRecord(records[2]), single({"--pv", "1000", "--rate", "10", "--n", "2", "--per-year", "1"}));
}

TEST(Batch, RepeatedInputsAreValuesSeparatedByBlanksOrAJsonArray) {
  // The flows -100, 230 and -132 have two rates of return: 230/1.1 - 132/1.21 and 230/1.2 -
  // 132/1.44 both come to 100, so 10 % and 20 % share one field. Without per-year there is no
  // annual rate. With 12 it is twelve times the rate before rounding, so 196.0867 stands beside
  // 16.3406, and not 196.0872.
  const std::string expected =
      "input.flow,input.per-year,irr,annual_rate,notes,error\r\n"
      "-100 230 -132,,10.0000 20.0000,,,\r\n"
      "-10000 3000 4200 6800,12,16.3406,196.0867,,\r\n";
  const Printed csv = batchRun("irr", {"--batch"}, "flow,per-year\n-100 230 -132,\n\"-10000 3000 4200 6800\",12\n");
  EXPECT_EQ(csv.status, exitOk) << csv.err;
  EXPECT_EQ(csv.out, expected);
  // Each root's rate and annual rate come in turn: each list in its own column.
  const Printed both = batchRun("irr", {"--batch"}, "flow,per-year\n-100 230 -132,12\n");
  EXPECT_EQ(both.out,
            "input.flow,input.per-year,irr,annual_rate,notes,error\r\n"
            "-100 230 -132,12,10.0000 20.0000,120.0000 240.0000,,\r\n");
  // The field as read, its blanks and all, beside the same rates.
  const Printed blanks = batchRun("irr", {"--batch"}, "flow\n -100\t 230  -132 \n");
  EXPECT_EQ(blanks.out,
            "input.flow,irr,annual_rate,notes,error\r\n"
            " -100\t 230  -132 ,10.0000 20.0000,,,\r\n");
  // The array is echoed as its values joined by single blanks, and a number given as a string
  // counts as the number, which lets this output equal the CSV one byte for byte. The first line
  // has no per-year, yet its column is there and empty.
  const Printed jsonl = batchRun("irr", {"--batch", "--input", "jsonl"},
                                 "{\"flow\": [-100, 230, -132]}\n{\"flow\": [\"-10000\", 3000, 4200, 6800], "
                                 "\"per-year\": 12}\n");
  EXPECT_EQ(jsonl.status, exitOk) << jsonl.err;
  EXPECT_EQ(jsonl.out, expected);
}

TEST(Batch, JsonLinesInputKeepsNumbersAsWrittenAndRefusesALineAlone) {
  const Printed r = batchRun("tvm", {"--batch", "--input", "jsonl", "--solve", "pmt"},
                             "{\"pv\": 200000, \"rate\": 6.0, \"n\": 360, \"per-year\": 12}\n"
                             "{\"pv\": 200000, \"rate\": [6]}\n"
                             "{\"pv\": 200000, \"rate\": 6, \"n\": 360, \"per-year\": 12, \"colour\": 1}\n"
                             "not json\n"
                             "{\"pv\": 150000, \"rate\": \"6.5\", \"n\": 180, \"per-year\": 12, \"fv\": null}\n");
  EXPECT_EQ(r.status, exitUsage);
  // JSON Lines has no header to take columns from, so all nine inputs of tvm get one, in the order
  // the calculator declares them, whichever keys the lines hold.
  const std::string header =
      "input.solve,input.n,input.rate,input.pv,input.pmt,input.fv,input.per-year,input.compounds-per-year,"
      "input.begin,n,rate,pv,pmt,fv,solved,notes,error";
  // What a refused line shows depends on how far it was understood. The list given for rate is
  // left blank beside its pv, the unknown colour leaves the known inputs in place, and a line that
  // is not JSON shows none. The null fv counts as left out. The reason with a comma in it comes
  // back quoted.
  EXPECT_EQ(lines(r.out, "\r\n"), (std::vector<std::string>{
                                      header,
                                      ",360,6.0,200000,,,12,,,360,6.0000,200000.00,-1199.10,0.00,pmt,,",
                                      ",,,200000,,,,,,,,,,,,,\"rate takes one value, not a list\"",
                                      ",360,6,200000,,,12,,,,,,,,,,'colour' names no input of tvm",
                                      ",,,,,,,,,,,,,,,,not JSON from character 2 of the line",
                                      ",180,6.5,150000,,,12,,,180,6.5000,150000.00,-1306.66,0.00,pmt,,",
                                  }));
}

TEST(Batch, ASchedulesRowsAreOneLineEachNumberedByTheirRecord) {
  const Printed r =
      batchRun("amortize", {"--batch", "--rate", "6"}, "principal,years,per-year\n1000,0.25,12\n1000,0.5,2\n");
  // The rate comes from the command line, so the output has no input.rate column. The single call
  // that the rows are compared with has to be given the rate itself.
  ASSERT_EQ(r.status, exitOk) << r.err;
  const auto single = lines(
      run({"amortize", "--principal", "1000", "--rate", "6", "--years", "0.25", "--per-year", "12", "--format", "csv"})
          .out,
      "\r\n");
  const auto batch = lines(r.out, "\r\n");
  ASSERT_EQ(single.size(), 5u);  // a header, three payments and the total
  // The header, then four lines for the first record and two for the second: 0.25 years at 12 a
  // year are three payments, 0.5 years at 2 a year are one, and each record has a total after its
  // payments.
  ASSERT_EQ(batch.size(), 1u + 4u + 2u);
  // The record, its fields as read and its results (the payment and the
  // count of payments, and blanks for what paying early would save) on each
  // row; the rows' columns named apart from the results they share names with.
  const std::string results =
      "payment,payments,last_payment,interest,payments_without,interest_without,payments_saved,interest_saved,";
  // The row columns are the single call's header names, each with "row." in front. The prefix
  // keeps a column such as the rows' interest apart from the result of the same name.
  std::string rowColumns;
  for (const std::string& column : fieldsOf(single[0])) rowColumns += (rowColumns.empty() ? "row." : ",row.") + column;
  EXPECT_EQ(batch[0], "record,input.principal,input.years,input.per-year," + results + rowColumns + ",notes,error");
  // The six blanks after the payment 336.67 and the count 3 are the results that this record has
  // no value for. The two commas at the end are the empty notes and error, so the single call's
  // row sits whole between the two parts.
  for (std::size_t k = 1; k < single.size(); ++k)
    EXPECT_EQ(batch[k], "1,1000,0.25,12,336.67,3,,,,,,," + single[k] + ",,") << k;
  // One payment after half a year at 6 % is 1000 with 3 % interest, 1030.00. The numbering of rows
  // starts again at 1 with the new record, while the record's own number goes on to 2.
  EXPECT_TRUE(batch[5].starts_with("2,1000,0.5,2,1030.00,1,,,,,,,1,")) << batch[5];
  EXPECT_TRUE(batch[6].starts_with("2,1000,0.5,2,1030.00,1,,,,,,,total,")) << batch[6];
}

// A record whose schedule is longer than a batch holds goes out as it is
// computed, and reads as the single call with the same values gives it, in
// every format, with the records around it whole.
TEST(Batch, ALongSchedulesRowsGoOutAsTheyComeAndReadAsASingleCall) {
  // The short record stands between two long ones, so a row written too early or too late would
  // show up under the wrong record. The long ones have 40 x 52 = 2080 and 30 x 52 = 1560 payments.
  const std::string input = "principal,years,per-year\n200000,40,52\n1000,0.25,12\n150000,30,52\n";
  const std::vector<std::vector<std::string_view>> singles = {
      {"amortize", "--principal", "200000", "--rate", "6", "--years", "40", "--per-year", "52"},
      {"amortize", "--principal", "1000", "--rate", "6", "--years", "0.25", "--per-year", "12"},
      {"amortize", "--principal", "150000", "--rate", "6", "--years", "30", "--per-year", "52"},
  };

  const Printed csv = batchRun("amortize", {"--batch", "--rate", "6"}, input);
  ASSERT_EQ(csv.status, exitOk) << csv.err;
  const auto batchLines = lines(csv.out, "\r\n");
  // The index runs on through the batch's lines over all three records, starting at 1 to pass the
  // one header. Each single call has a header of its own, so its lines are also taken from 1. The
  // check after the loops then shows that the batch has no line beyond those matched.
  std::size_t at = 1;
  for (std::size_t record = 0; record < singles.size(); ++record) {
    const auto single = lines(run(with(singles[record], "csv")).out, "\r\n");
    ASSERT_GT(single.size(), 2u);
    for (std::size_t k = 1; k < single.size(); ++k, ++at) {
      ASSERT_LT(at, batchLines.size());
      EXPECT_TRUE(batchLines[at].starts_with(std::to_string(record + 1) + ",")) << batchLines[at];
      // The row is looked for with a comma before it and two after. The commas behind it are the
      // empty notes and error, so a match has to be the end of the record's fields and not some
      // shorter run of digits among the results.
      EXPECT_NE(batchLines[at].find("," + single[k] + ",,"), std::string::npos) << batchLines[at];
    }
  }
  EXPECT_EQ(at, batchLines.size());
  // The three schedules come to 2081, 4 and 1561 lines with their totals, 3647 with the header.
  // The bound keeps the test from passing on inputs cut so short that the long case is no longer
  // reached.
  ASSERT_GT(batchLines.size(), 3000u);

  const Printed jsonl = batchRun("amortize", {"--batch", "--rate", "6", "--format", "jsonl"}, input);
  ASSERT_EQ(jsonl.status, exitOk) << jsonl.err;
  const auto records = lines(jsonl.out);
  ASSERT_EQ(records.size(), singles.size());
  for (std::size_t record = 0; record < singles.size(); ++record) {
    // Here the single call's JSON is brought to the form of a batch line by adding the record
    // number and a null error. The comparison is of parsed values, so the order of members and the
    // spacing do not matter.
    nlohmann::json expected = nlohmann::json::parse(run(with(singles[record], "json")).out);
    expected["record"] = record + 1;
    expected["error"] = nullptr;
    EXPECT_EQ(nlohmann::json::parse(records[record]), expected) << record + 1;
  }

  const Printed text = batchRun("amortize", {"--batch", "--rate", "6", "--format", "text"}, input);
  ASSERT_EQ(text.status, exitOk) << text.err;
  std::string expected;
  // In text form a record is a heading line and then the single call's output as it stands, with
  // no separator between one record's end and the next heading.
  for (std::size_t record = 0; record < singles.size(); ++record)
    expected += "== record " + std::to_string(record + 1) + "\n" + run(singles[record]).out;
  EXPECT_EQ(text.out, expected);
}

TEST(Batch, NotesGoBesideTheResultsAndToStandardError) {
  const Printed r = batchRun("loan", {"--batch"}, "per-year,principal,years,rate\n1,10000,55,0\n");
  // A value brought into range is a note and no refusal, so the status stays exitOk.
  EXPECT_EQ(r.status, exitOk);
  const auto batch = lines(r.out, "\r\n");
  // The 55 years are taken as 40 at one payment a year, which gives 40 rows between the header and
  // the total.
  ASSERT_EQ(batch.size(), 1u + 40u + 1u);
  // Each row repeats both notes, joined by "; " in the one notes field, so a row read alone still
  // tells which values were changed. The comma at the end begins the empty error field.
  for (std::size_t k = 1; k < batch.size(); ++k)
    EXPECT_TRUE(batch[k].ends_with(",years 55 taken as 40; rate 0 taken as 1,")) << batch[k];
  EXPECT_EQ(r.err,
            "pvns: loan: record 1: note: years 55 taken as 40\n"
            "pvns: loan: record 1: note: rate 0 taken as 1\n");
}

// An input every record needs, in no column of the header and given by no
// option: the header is refused, before any record is run or written.
TEST(Batch, RefusesAHeaderWithoutAColumnEveryRecordNeeds) {
  struct Case {
    std::string_view calculator;
    std::vector<std::string_view> arguments;
    std::string input;
    std::string err;  // "" where the batch runs
  };
  // Each input has one sound record after its header, so a refusal with no output must come from
  // the header alone. The fv-sum header appears twice, refused without a rate and accepted once
  // --rate supplies it. The accepted cases are calculators that give one line a record, because
  // the check below expects exactly two lines.
  const std::vector<Case> cases = {
      {"fv-sum",
       {"--batch"},
       "principal,years,compounds-per-year\n1000,1,1\n",
       "pvns: fv-sum: the header has no rate column, and every record needs one (or --rate on the command line, for "
       "all)"},
      {"fv-sum", {"--batch", "--rate", "10"}, "principal,years,compounds-per-year\n1000,1,1\n", ""},
      {"irr",
       {"--batch"},
       "per-year\n12\n",
       "pvns: irr: the header has no flow column, and every record needs one (or "
       "--flow on the command line, for all)"},
      {"loan",
       {"--batch"},
       "per-year,principal,rate\n1,10000,10\n",
       "pvns: loan: the header has no years column, and every record needs one (or --years on the command line, for "
       "all)"},
      // An earlier name is the input's column; what may be left out may be missing.
      {"fv-annuity", {"--batch"}, "payment,rate,years,payments-per-year\n100,10,10,1\n", ""},
      {"tvm", {"--batch", "--solve", "pmt"}, "pv,rate,n\n1000,6,12\n", ""},
      {"apt", {"--batch"}, "sensitivity-1,sensitivity-2,sensitivity-3,sensitivity-4\n1,1,1,1\n", ""},
      {"amortize",
       {"--batch"},
       "principal,years\n1000,1\n",
       "pvns: amortize: the header has no rate column, and every record needs one (or --rate on the command line, for "
       "all)"},
  };
  for (const Case& c : cases) {
    const Printed r = batchRun(c.calculator, c.arguments, c.input);
    if (c.err.empty()) {
      EXPECT_EQ(r.status, exitOk) << c.calculator << ": " << r.err;
      EXPECT_EQ(lines(r.out, "\r\n").size(), 2u) << r.out;
      continue;
    }
    EXPECT_EQ(r.status, exitUsage) << c.calculator;
    EXPECT_EQ(r.out, "") << c.calculator;
    EXPECT_EQ(lines(r.err).front(), c.err);
  }
}

// A column kept is carried through as it is written, beside every line of its
// record, computed or refused, in each format.
TEST(Batch, CarriesAColumnToKeepThroughUnchanged) {
  // The kept values are chosen to break if they are parsed or rewritten: 007 would lose its zeros
  // as a number, "North, 2" needs its quotes again in CSV, and the last branch is empty. The
  // second record is refused for its rate and must carry its kept columns all the same.
  const std::string loans = "id,pv,rate,n,branch\nA-1,200000,6,360,\"North, 2\"\n007,150000,abc,180,\n";
  const Printed csv =
      batchRun("tvm", {"--batch", "--keep", "id", "--keep=branch", "--solve", "pmt", "--per-year", "12"}, loans);
  EXPECT_EQ(csv.status, exitUsage);  // rate abc is no number
  // Kept columns stand first and under their own names, without the "input." prefix that marks the
  // calculator's inputs.
  EXPECT_EQ(lines(csv.out, "\r\n"), (std::vector<std::string>{
                                        "id,branch,input.pv,input.rate,input.n,n,rate,pv,pmt,fv,solved,notes,error",
                                        "A-1,\"North, 2\",200000,6,360,360,6.0000,200000.00,-1199.10,0.00,pmt,,",
                                        "007,,150000,abc,180,,,,,,,,rate 'abc' is not a number",
                                    }));
  const Printed jsonl =
      batchRun("tvm", {"--batch", "--keep", "id", "--keep", "branch", "--solve", "pmt", "--format", "jsonl"}, loans);
  const auto records = lines(jsonl.out);
  ASSERT_EQ(records.size(), 2u) << jsonl.err;
  // A field kept from CSV is a JSON string even when it looks like a number, so 007 stays "007".
  // An empty field is an empty string here, unlike a key missing from a JSON line, which is kept
  // as null.
  EXPECT_EQ(nlohmann::json::parse(records[0]).at("kept"),
            nlohmann::json::parse(R"({"id": "A-1", "branch": "North, 2"})"));
  EXPECT_EQ(nlohmann::json::parse(records[1]).at("kept"), nlohmann::json::parse(R"({"id": "007", "branch": ""})"));
  const Printed text =
      batchRun("tvm", {"--batch", "--keep", "id", "--keep", "branch", "--solve", "pmt", "--format", "text"}, loans);
  EXPECT_TRUE(text.out.starts_with("== record 1 (id A-1, branch North, 2)\n")) << text.out;
  EXPECT_NE(text.out.find("\n== record 2 (id 007, branch )\nerror: rate 'abc' is not a number\n"), std::string::npos)
      << text.out;

  // From JSON Lines, a kept key as written: a number's digits, a string, a
  // list, and null where a record has none.
  const Printed fromJson =
      batchRun("tvm", {"--batch", "--input", "jsonl", "--keep", "id", "--solve", "pmt", "--format", "jsonl"},
               "{\"id\": 1.50, \"pv\": 1000, \"rate\": 6, \"n\": 12}\n"
               "{\"pv\": 1000, \"rate\": 6, \"n\": 12, \"id\": [\"x\", 2]}\n{\"pv\": 1000, \"rate\": 6, \"n\": 12}\n");
  ASSERT_EQ(fromJson.status, exitOk) << fromJson.err;
  const auto kept = lines(fromJson.out);
  ASSERT_EQ(kept.size(), 3u);
  // Compared as raw text, because a parsed 1.50 would equal 1.5 and the lost digit would go
  // unseen.
  EXPECT_TRUE(kept[0].starts_with(R"({"record": 1, "kept": {"id": 1.50}, "command": "tvm")")) << kept[0];
  // The list keeps the kinds of its items, a string and a number. The id is the last key of its
  // line in the input but still comes out ahead of the results.
  EXPECT_TRUE(kept[1].starts_with(R"({"record": 2, "kept": {"id": ["x", 2]}, )")) << kept[1];
  EXPECT_TRUE(kept[2].starts_with(R"({"record": 3, "kept": {"id": null}, )")) << kept[2];
  const Printed jsonToCsv = batchRun("tvm", {"--batch", "--input", "jsonl", "--keep", "id", "--solve", "pmt"},
                                     "{\"id\": \"a,b\", \"pv\": 1000, \"rate\": 6, \"n\": 12}\n");
  // The inputs follow the calculator's order and not the line's: after the quoted id come an empty
  // solve, then n 12, rate 6 and pv 1000, although the line gives pv first.
  EXPECT_TRUE(lines(jsonToCsv.out, "\r\n").at(1).starts_with("\"a,b\",,12,6,1000,")) << jsonToCsv.out;
}

// Every calculator's batch CSV header names each column once, so that a
// reader keying fields by name keeps them all: the inputs as read, every
// result and every column of the rows.
TEST(Batch, NamesEveryColumnOnceForEveryCalculator) {
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    std::string header = "id";
    for (const catalogue::Input& input : calculator->inputs) header += "," + std::string(input.name);
    // The input is a header with no record after it. That is a complete batch: it succeeds and
    // still writes its output header, which is all this test needs.
    const Printed r = batchRun(calculator->name, {"--batch", "--keep", "id"}, header + "\n");
    ASSERT_EQ(r.status, exitOk) << calculator->name << ": " << r.err;
    const std::vector<std::string> names = fieldsOf(lines(r.out, "\r\n").front());
    std::vector<std::string> expected;
    // The record number is a column only where the calculator has rows, since there one record
    // fills several lines. Elsewhere a record has one line and its place tells its number.
    if (!calculator->columns.empty()) expected.emplace_back("record");
    expected.emplace_back("id");
    for (const catalogue::Input& input : calculator->inputs) expected.push_back("input." + std::string(input.name));
    for (const std::string_view result : calculator->results) expected.emplace_back(result);
    // A row column may share its name with a result, as interest does in amortize, so the prefix
    // is what keeps the names unique.
    for (const std::string_view column : calculator->columns) expected.push_back("row." + std::string(column));
    expected.emplace_back("notes");
    expected.emplace_back("error");
    EXPECT_EQ(names, expected) << calculator->name;
    std::vector<std::string> sorted = names;
    // adjacent_find sees only neighbours, so it needs a sorted copy to find a name used twice. The
    // order itself was compared just before, on the unsorted names.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << calculator->name;
  }
}

TEST(Batch, TextIsEachRecordsTextAfterItsNumber) {
  const Printed r = batchRun("fv-sum", {"--batch", "--format", "text"},
                             "principal,rate,years,compounds-per-year\n1000,10,1,1\n1000,x,1,1\n");
  EXPECT_EQ(r.status, exitUsage);
  const Printed single = run({"fv-sum", "1000", "10", "1", "1"});
  // The single call is given its values by position and the batch by column, and both must give
  // the same text. A refused record has one error line in place of its results.
  EXPECT_EQ(r.out,
            "== record 1\n" + single.out + "== record 2\nerror: rate 'x': the field takes only digits and a point\n");
}

// --- every calculator, both ways

// Values around the limits the calculators check, and some no input takes.
const std::vector<std::string> oddValues = {"",    "0",   "1",     "0.5",   "-1",         "-5.25",      "99",
                                            "1e3", "abc", "1,000", "1.5.5", "13/45/1990", "2024-01-15", "12/31/2078"};

// Records made from a calculator's examples, each value kept, scaled, replaced
// by an odd one or left out, as named values in the declaration's order.
class RecordMaker {
 public:
  // Turns each example of the calculator into a base record, indexed by the input's place in the
  // declaration, so that the random records start from values that are known to make sense
  // together. Examples are split at blanks with no regard for quotes. The calculator and the
  // random engine are kept by reference and must outlive the maker.
  RecordMaker(const catalogue::Calculator& calculator, std::mt19937& random)
      : calculator_(calculator), random_(random) {
    for (const std::string_view example : calculator.examples) {
      std::vector<std::string> words;
      std::istringstream in{std::string(example)};
      for (std::string word; in >> word;) words.push_back(word);
      // These are views into words, so words must be complete before they are made and must not
      // change while the request is parsed.
      const std::vector<std::string_view> arguments(words.begin(), words.end());
      const Request request = parseArguments(calculator, arguments);
      std::vector<std::vector<std::string>> values(calculator.inputs.size());
      for (std::size_t k = 0; k < calculator.inputs.size(); ++k) {
        const catalogue::Input& input = calculator.inputs[k];
        const catalogue::Given& given = request.given[k];
        // An input the example leaves out keeps an empty list, and next() passes it on as an empty
        // field.
        if (!given.present) continue;
        if (input.kind == catalogue::Kind::flag) {
          values[k] = {"yes"};
          continue;
        }
        // Each text is copied, so that a choice given in its typed form can be replaced by its
        // name without changing the request. Records hold choices by name only.
        for (std::string text : given.texts) {
          for (const catalogue::Choice& choice : input.choices)
            if (choice.typed == text) text = std::string(choice.named);
          values[k].push_back(text);
        }
      }
      bases_.push_back(values);
    }
  }

  // One record: for each input, its values.
  std::vector<std::vector<std::string>> next() {
    // Picks a base record at random and varies it input by input. The steps are in order: a
    // repeated input first gets its new number of values, then each value is varied by itself, and
    // last the whole input may be dropped.
    const auto& base = bases_[below(bases_.size())];
    std::vector<std::vector<std::string>> record(base.size());
    for (std::size_t k = 0; k < base.size(); ++k) {
      const catalogue::Input& input = calculator_.inputs[k];
      if (input.kind == catalogue::Kind::flag) {
        // A flag ignores the example and is drawn afresh: set, unset or left empty, each as likely
        // as the others.
        const char* flags[] = {"yes", "no", ""};
        record[k] = {flags[below(3)]};
        continue;
      }
      std::vector<std::string> values = base[k];
      // One time in four a repeated input changes length. Three values may become any number from
      // 1 to 5, since below(5) gives 0 to 4 and one is added. Added places are copies of one
      // existing value, which the next loop may then vary each in its own way.
      if (input.repeated && !values.empty() && below(4) == 0) {
        const std::size_t count = 1 + below(values.size() + 2);
        values.resize(count, values[below(values.size())]);
      }
      for (std::string& value : values) value = varied(value, input);
      // One input in twenty is left out altogether, so that records missing something they need
      // are tried as well.
      if (below(20) == 0) values.clear();
      record[k] = values;
    }
    // A record that gives nothing has no single call by name to compare with.
    if (std::all_of(record.begin(), record.end(), [](const auto& values) {
          // An input with no values passes this test too, since all_of is true for an empty list.
          // When every input is blank the record is thrown away and another is drawn by the
          // recursive call.
          return std::all_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); });
        }))
      return next();
    return record;
  }

 private:
  // Gives a number from 0 to n - 1, so n must be at least 1: with 0 the upper bound would wrap
  // round to the largest size_t. For next() this means that the calculator must have an example.
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  std::string varied(const std::string& value, const catalogue::Input& input) {
    // A schedule's length is always shortened: a thousand 30-year schedules
    // would tell no more than shorter ones, and take minutes under the
    // sanitizers.
    const bool length = !calculator_.columns.empty() && (input.name == "years" || input.name == "life");
    // One draw in ten decides the value's fate: 0 to 4 keep it, 5 to 8 scale it and 9 takes an odd
    // value. A schedule's length is scaled on 0 to 4 as well. Inputs that take a choice or a word
    // are returned as they are on any draw, since scaling has no meaning for them.
    const std::size_t choice = below(10);
    if ((choice < 5 && !length) || !input.choices.empty() || !input.words.empty()) return value;
    if (choice == 9) return oddValues[below(oddValues.size())];
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // The whole text has to be a number. A date such as 12/31/2078 stops strtod at the first
    // slash, and it is returned as it was instead of being cut down to 12.
    if (value.empty() || *end != '\0') return value;
    const auto point = value.find('.');
    // Keeps the number of decimals the example has: "6.50" has 4 - 1 - 1 = 2, so scaled by 1.5 it
    // is written "9.75". A value without a point is written without one, so a whole count of years
    // or payments stays whole after scaling.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
    const double scaled =
        number * std::uniform_real_distribution<double>(length ? 0.02 : 0.2, length ? 0.4 : 2.0)(random_);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, scaled);
    return text;
  }

  const catalogue::Calculator& calculator_;
  // A reference to the test's engine, so the draws made here continue its one seeded sequence.
  std::mt19937& random_;
  // Indexed by example, then by input, then by value. The innermost list has more than one entry
  // only where the input is repeated.
  std::vector<std::vector<std::vector<std::string>>> bases_;
};

// Writes one field for the batch's input. Quotes are added only where the text needs them, and a
// quote inside is doubled: 1,000 becomes "1,000" in quotes, while 2024-01-15 goes out bare.
// Without this the odd value 1,000 would split into two fields and shift the columns after it.
std::string csvOf(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::vector<std::string> csvLinesOf(const std::string& text) { return lines(text); }

// Adds no quotes and keeps empty values as empty places, so fieldsOf can split the result again at
// the same separator, provided no value contains it.
std::string joinedBy(const std::vector<std::string>& values, std::string_view separator) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) text += (k ? std::string(separator) : "") + values[k];
  return text;
}

// The single call's stdout for a record, or "error: " and its reason.
std::string singleCall(const catalogue::Calculator& calculator, const std::vector<std::vector<std::string>>& record,
                       std::string_view format, std::vector<std::string>& notes) {
  // Builds the call by name: each value gets its option in front, so a repeated input gives its
  // option several times. The strings are gathered here and viewed only once the list is complete,
  // since growing the vector could move them and leave the views dangling.
  std::vector<std::string> words;
  for (std::size_t k = 0; k < record.size(); ++k) {
    const catalogue::Input& input = calculator.inputs[k];
    for (const std::string& value : record[k]) {
      // An empty value is left out of the call, as an empty field in a batch counts as an input
      // not given.
      if (value.empty()) continue;
      if (input.kind == catalogue::Kind::flag) {
        // A flag can only be set by naming it, so "no" adds nothing to the call.
        if (value == "yes") words.push_back("--" + std::string(input.name));
        continue;
      }
      words.push_back("--" + std::string(input.name));
      words.push_back(value);
    }
  }
  std::vector<std::string_view> arguments{calculator.name};
  arguments.insert(arguments.end(), words.begin(), words.end());
  arguments.insert(arguments.end(), {"--format", format});
  const Printed p = run(arguments);
  const std::string prefix = "pvns: " + std::string(calculator.name) + ": ";
  notes.clear();
  const auto errLines = lines(p.err);
  // On failure the first line of stderr is the reason. The "pvns: NAME: " in front is cut off,
  // because a batch's error column holds the bare reason, and "error: " is put there to match the
  // batch's text form and to mark the refusal for the caller.
  if (p.status != exitOk) return "error: " + errLines.front().substr(prefix.size());
  // On success each stderr line is a note. Its prefix and "note: " are cut off, which leaves the
  // words as the notes column has them. The list was cleared above, so the caller sees the notes
  // of this call only.
  for (const std::string& line : errLines) notes.push_back(line.substr(prefix.size() + std::string("note: ").size()));
  return p.out;
}

class EveryCalculator : public testing::TestWithParam<std::string_view> {};

// A thousand records of each calculator, each run in CSV, JSON Lines and
// text, and each record run as a single call in the same format.
TEST_P(EveryCalculator, GivesForEachRecordTheDigitsOfASingleCall) {
  // The fixed seed gives the same records on every run with the same standard library, so a
  // failing record can be found again. Another library may draw others, because the standard
  // leaves the distributions' method open.
  std::mt19937 random(20261230);
  constexpr int recordCount = 1000;
  int refused = 0;
  int given = 0;
  {
    const catalogue::Calculator* calculator = catalogue::findCalculator(GetParam());
    RecordMaker maker(*calculator, random);
    std::vector<std::vector<std::vector<std::string>>> records;
    std::string input;
    // The header names every input in the declaration's order, the order in which next() gives the
    // values, so a field's place is enough to match the two.
    for (const catalogue::Input& i : calculator->inputs) input += (input.empty() ? "" : ",") + std::string(i.name);
    input += "\n";
    for (int r = 0; r < recordCount; ++r) {
      records.push_back(maker.next());
      std::string line;
      // The values of a repeated input share one field, separated by blanks. Joining comes before
      // quoting, so the quotes go round the whole field.
      for (std::size_t k = 0; k < records.back().size(); ++k)
        line += (k ? "," : "") + csvOf(joinedBy(records.back()[k], " "));
      input += line + "\n";
    }
    const std::string name(calculator->name);
    const Printed csv = batchRun(name, {"--batch"}, input);
    const Printed jsonl = batchRun(name, {"--batch", "--format", "jsonl"}, input);
    const Printed text = batchRun(name, {"--batch", "--format", "text"}, input);

    // The batch's CSV lines by record, without the fields read.
    const auto csvLines = lines(csv.out, "\r\n");
    const bool schedule = !calculator->columns.empty();
    std::vector<std::vector<std::string>> csvByRecord(recordCount);
    for (std::size_t k = 1; k < csvLines.size(); ++k) {
      // The line is read as CSV again to take off the quotes, because reasons and notes may
      // contain commas.
      TextFile line(csvLines[k] + "\n");
      CsvReader reader(line.get());
      ASSERT_TRUE(reader.next());
      const auto fields = reader.fields();
      // A schedule fills several lines for one record, so the record is read from the first column
      // and brought from 1-based to 0-based. Elsewhere there is one line a record, and the line's
      // place after the header is enough.
      const std::size_t record = schedule ? std::stoul(fields[0]) - 1 : k - 1;
      ASSERT_LT(record, csvByRecord.size()) << name;
      // Counts the fields to skip so that only what the single call also gives is left. For a
      // schedule these are the row's columns with notes and error, counted back from the end. For
      // the others they are the results with notes and error, which follow the inputs.
      const std::size_t first = schedule ? fields.size() - calculator->columns.size() - 2 : calculator->inputs.size();
      ASSERT_GE(fields.size(), first + 2) << csvLines[k];
      csvByRecord[record].push_back(joinedBy({fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end()}, "|"));
    }
    const auto jsonLines = lines(jsonl.out);
    ASSERT_EQ(jsonLines.size(), static_cast<std::size_t>(recordCount)) << name;

    // The batch's text, record by record.
    std::vector<std::string> textByRecord;
    for (std::size_t at = 0; at < text.out.size();) {
      // The search starts one past the current heading, so it finds the next one. In "== record
      // 1\nabc\n== record 2\n" the first heading is at 0, the next at 16 and the body begins at
      // 12, which gives "abc" with its line feed. The last record has no heading after it and runs
      // to the end.
      const std::size_t next = text.out.find("== record ", at + 1);
      const std::size_t end = next == std::string::npos ? text.out.size() : next;
      const std::size_t body = text.out.find('\n', at) + 1;
      textByRecord.push_back(text.out.substr(body, end - body));
      at = end;
    }
    ASSERT_EQ(textByRecord.size(), static_cast<std::size_t>(recordCount)) << name;

    const auto inputLines = csvLinesOf(input);
    for (int r = 0; r < recordCount; ++r) {
      // Puts the record's input line into the message of any check that fails below. The 1 added
      // to the index passes the header.
      SCOPED_TRACE(name + " record " + std::to_string(r + 1) + ": " + inputLines[static_cast<std::size_t>(r) + 1]);
      const auto at = static_cast<std::size_t>(r);
      std::vector<std::string> notes;
      const std::string singleJson = singleCall(*calculator, records[at], "json", notes);
      const std::string singleText = singleCall(*calculator, records[at], "text", notes);
      // Each of the three calls replaces notes, so those compared below are from this one, the CSV
      // call.
      const std::string singleCsv = singleCall(*calculator, records[at], "csv", notes);
      const bool refusedHere = singleJson.starts_with("error: ");
      refused += refusedHere ? 1 : 0;
      ++given;

      // A computed text already ends in a line feed. A refusal comes from singleCall without one,
      // so it is added to match the line the batch writes.
      EXPECT_EQ(textByRecord[at], singleText.ends_with("\n") ? singleText : singleText + "\n");
      auto batchJson = nlohmann::json::parse(jsonLines[at]);
      EXPECT_EQ(batchJson.at("record"), r + 1);
      batchJson.erase("record");
      if (refusedHere) {
        EXPECT_EQ("error: " + batchJson.at("error").get<std::string>(), singleJson);
        // A refused record's line has the members of a computed one, empty.
        EXPECT_EQ(batchJson.at("command"), name);
        EXPECT_EQ(batchJson.at("inputs"), nlohmann::json::object());
        EXPECT_EQ(batchJson.at("notes"), nlohmann::json::array());
        EXPECT_EQ(batchJson.at("results"), nlohmann::json::object());
        EXPECT_EQ(batchJson.at("rows"), nlohmann::json::array());
        EXPECT_EQ(batchJson.at("totals"), nlohmann::json::object());
        // A refused record has exactly one line, even for a schedule, which would otherwise have
        // one for each row.
        ASSERT_EQ(csvByRecord[at].size(), 1u);
        // The substr drops the seven characters of "error: ", and the '|' in front makes sure that
        // the reason fills the whole last field.
        EXPECT_TRUE(csvByRecord[at].front().ends_with("|" + singleJson.substr(7))) << csvByRecord[at].front();
        continue;
      }
      EXPECT_TRUE(batchJson.at("error").is_null());
      batchJson.erase("error");
      EXPECT_EQ(batchJson, nlohmann::json::parse(singleJson));
      // The single call's CSV: a header, then its results or its rows and total.
      const auto singleLines = lines(singleCsv, "\r\n");
      const auto& batchLines = csvByRecord[at];
      if (!schedule) {
        ASSERT_EQ(batchLines.size(), 1u);
        std::string expected;
        TextFile single(singleCsv);
        CsvReader reader(single.get());
        ASSERT_TRUE(reader.next());
        // The names are copied out before the reader moves on, because after the second next()
        // fields() gives the results line.
        const std::vector<std::string> header(reader.fields().begin(), reader.fields().end());
        ASSERT_TRUE(reader.next());
        // The batch has a column for each result the calculator declares, the single call perhaps
        // fewer, so values are matched by name and an absent one is expected empty. Each value is
        // followed by '|', then come the notes, one more '|' and the empty error. For the 200000
        // loan at 6 % that is 360|6.0000|200000.00|-1199.10|0.00|pmt||.
        for (const std::string_view column : calculator->results) {
          const auto found = std::find(header.begin(), header.end(), column);
          expected += (found == header.end() ? "" : reader.fields()[static_cast<std::size_t>(found - header.begin())]) +
                      std::string("|");
        }
        EXPECT_EQ(batchLines.front(), expected + joinedBy(notes, "; ") + "|");
        continue;
      }
      // Each row as the single call writes it, under the same columns; the
      // batch's columns the single call leaves out are empty.
      ASSERT_EQ(batchLines.size(), singleLines.size() > 1 ? singleLines.size() - 1 : 1u) << singleCsv;
      const auto header = fieldsOf(singleLines[0]);
      for (std::size_t k = 1; k < singleLines.size(); ++k) {
        const auto row = fieldsOf(singleLines[k]);
        // The fields of the batch were unquoted and joined with '|' above, so they are split at
        // '|' here, while the single call's line is still CSV. The two fields beyond the row's
        // columns are notes and error.
        const auto batchRow = fieldsOf(batchLines[k - 1], '|');
        ASSERT_EQ(batchRow.size(), calculator->columns.size() + 2) << batchLines[k - 1];
        for (std::size_t c = 0; c < calculator->columns.size(); ++c) {
          const auto found = std::find(header.begin(), header.end(), calculator->columns[c]);
          EXPECT_EQ(batchRow[c], found == header.end() ? "" : row[static_cast<std::size_t>(found - header.begin())])
              << calculator->columns[c];
        }
        // The notes stand on every row of the record, the total's row included.
        EXPECT_EQ(batchRow[calculator->columns.size()], joinedBy(notes, "; "));
      }
    }
  }
  // The records reach results and refusals alike, or the test proves little.
  EXPECT_GT(refused, 0);
  // Of a thousand records, more than 250 have to be computed. If the odd values or the scaling
  // came to refuse nearly everything, the comparisons of results above would pass with little
  // compared.
  EXPECT_GT(given - refused, given / 4) << refused;
}

// Reads the names from the catalogue itself, so a calculator added there gets this test without a
// change here.
std::vector<std::string_view> calculatorNames() {
  std::vector<std::string_view> names;
  for (const catalogue::Calculator* calculator : catalogue::calculators()) names.push_back(calculator->name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Batch, EveryCalculator, testing::ValuesIn(calculatorNames()),
                         [](const testing::TestParamInfo<std::string_view>& param) {
                           std::string name(param.param);
                           // GoogleTest allows no hyphen in a test's name, so pv-stream becomes
                           // pv_stream. Two calculators whose names differ only in that character
                           // would clash.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace pvns::cli::batch_test
