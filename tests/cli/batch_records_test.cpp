// The batch's record readers: CSV as RFC 4180 writes it and spreadsheets save
// it, JSON Lines with numbers kept as written, and a malformed record refused
// alone, the records after it still read.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch_csv.h"
#include "cli/batch_jsonl.h"
#include "text_file.h"

namespace pvns::cli::batch_records_test {
namespace {

// Each record as its fields, or as "fault: ..." when it is not well formed.
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
  TextFile file(text);
  CsvReader reader(file.get());
  std::vector<std::vector<std::string>> records;
  while (reader.next()) {
    if (!reader.fault().empty()) {
      records.push_back({"fault: " + reader.fault()});
    } else {
      records.emplace_back(reader.fields().begin(), reader.fields().end());
    }
  }
  return records;
}

using Records = std::vector<std::vector<std::string>>;

struct CsvCase {
  std::string name;
  std::string text;
  Records records;
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvReading : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReading, GivesEachRecordsFields) { EXPECT_EQ(csvRecords(GetParam().text), GetParam().records); }

INSTANTIATE_TEST_SUITE_P(
    Records, CsvReading,
    testing::Values(
        CsvCase{"line_feeds", "pv,rate\n200000,6\n150000,6.5\n", {{"pv", "rate"}, {"200000", "6"}, {"150000", "6.5"}}},
        CsvCase{"returns_and_line_feeds", "pv,rate\r\n200000,6\r\n", {{"pv", "rate"}, {"200000", "6"}}},
        CsvCase{"no_end_of_line_after_the_last", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        CsvCase{"empty_fields", ",x,\n,,\n", {{"", "x", ""}, {"", "", ""}}},
        CsvCase{"quoted_fields",
                "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"\"\r\n",
                {{"a,b", "say \"hi\"", "two\r\nlines", ""}}},
        CsvCase{"a_quoted_field_last_on_its_line", "\"x\"\n\"y\"", {{"x"}, {"y"}}},
        CsvCase{"blank_lines_are_no_records", "\n\na\r\n\r\n\nb\n\n", {{"a"}, {"b"}}},
        CsvCase{"a_spreadsheets_byte_order_mark", "\xef\xbb\xbfpv,n\n1,2\n", {{"pv", "n"}, {"1", "2"}}},
        CsvCase{"a_return_inside_a_field_is_kept", "a\rb,c\n\rd\n", {{"a\rb", "c"}, {"\rd"}}},
        CsvCase{"a_quote_inside_an_unquoted_field_is_kept", "6\"5,x\n", {{"6\"5", "x"}}},
        CsvCase{"text_after_a_closing_quote",
                "a,\"b\"c,d\nnext\n",
                {{"fault: a quoted field goes on after its closing quote"}, {"next"}}},
        CsvCase{"a_quote_never_closed",
                "a\n\"b,c\nd\n",
                {{"a"}, {"fault: a quoted field opened on line 2 has no closing quote"}}},
        CsvCase{"nothing", "", {}}),
    [](const testing::TestParamInfo<CsvCase>& param) { return param.param.name; });

TEST(CsvReading, ReadsAFieldLongerThanABlockOfInput) {
  const std::string longField(200 * 1024, '7');
  EXPECT_EQ(csvRecords("a,b\n\"" + longField + "\"," + longField + "\n1,2\n"),
            (Records{{"a", "b"}, {longField, longField}, {"1", "2"}}));
}

TEST(CsvReading, RefusesARecordLongerThanAMebibyteAndReadsOn) {
  const std::string tooLong(1024 * 1024 + 1, '7');
  EXPECT_EQ(
      csvRecords("a\n" + tooLong + "\n\"" + tooLong + "\"\n1\n"),
      (Records{{"a"}, {"fault: the record is longer than 1 MiB"}, {"fault: the record is longer than 1 MiB"}, {"1"}}));
}

// The line's end counts too: a field of 1 MiB less one byte, and its line
// feed, is read whole, in any column; one byte more is refused.
TEST(CsvReading, KeepsARecordOfAMebibyteToTheByte) {
  const std::string longest(1024 * 1024 - 1, '7');
  EXPECT_EQ(csvRecords("a\n" + longest + "\n1\n"), (Records{{"a"}, {longest}, {"1"}}));
  const std::string last = longest.substr(3);
  EXPECT_EQ(csvRecords("a,b\n12," + last + "\n"), (Records{{"a", "b"}, {"12", last}}));
  EXPECT_EQ(csvRecords("a\n" + longest + "7\n1\n"),
            (Records{{"a"}, {"fault: the record is longer than 1 MiB"}, {"1"}}));
  EXPECT_EQ(csvRecords("a\n" + longest + "\r\n1\n"),
            (Records{{"a"}, {"fault: the record is longer than 1 MiB"}, {"1"}}));
}

// Separators and quotes count towards the limit as much as the text does, so
// a record of commas alone is refused too, and the reader goes on at the
// first line end outside quotes.
TEST(CsvReading, CountsSeparatorsTowardsTheLimit) {
  // 4,000 fields of 262 bytes: 1,048,000 bytes of text, 1 MiB less 576, and
  // 3,999 commas.
  std::string fields = std::string(262, '7');
  for (int k = 1; k < 4000; ++k) fields += "," + std::string(262, '7');
  EXPECT_EQ(csvRecords("a\n" + fields + "\n1\n"), (Records{{"a"}, {"fault: the record is longer than 1 MiB"}, {"1"}}));
  const std::string commas(2 * 1024 * 1024, ',');
  EXPECT_EQ(csvRecords("a\n" + commas + "\n1\n"),
            (Records{{"a"}, {"fault: the record has more than 4096 fields"}, {"1"}}));
  EXPECT_EQ(csvRecords("a\n" + std::string(mostFields, ',') + "\n1\n"),
            (Records{{"a"}, {"fault: the record has more than 4096 fields"}, {"1"}}));
  EXPECT_EQ(csvRecords(std::string(mostFields - 1, ',') + "\n").front().size(), mostFields);
}

// What a quoted field holds stays in it, however long: its line breaks and
// the text between them never come out as records.
TEST(CsvReading, NoRecordComesOutOfALongQuotedField) {
  std::string lookalikes;
  while (lookalikes.size() <= 1024 * 1024) lookalikes += "1,2,3\n";
  EXPECT_EQ(csvRecords("a,b\n1,\"" + lookalikes + "\"\n5,6\n"),
            (Records{{"a", "b"}, {"fault: the record is longer than 1 MiB"}, {"5", "6"}}));
  // Never closed: one record, from the line where the quote opened to the end.
  const std::string unclosed = "a,b\n1,2\n3,\"" + lookalikes;
  EXPECT_EQ(csvRecords(unclosed),
            (Records{{"a", "b"},
                     {"1", "2"},
                     {"fault: the record from line 3 is longer than 1 MiB: a quoted field opened on line 3 has no "
                      "closing quote, and its " +
                      std::to_string(lookalikes.size() + 3) + " bytes to the end are skipped"}}));
}

TEST(CsvReading, NamesTheLineEachRecordBeginsOn) {
  TextFile file("a\n\n\"b\nc\",d\r\ne\n\"f\n");
  CsvReader reader(file.get());
  std::vector<std::size_t> starts;
  std::vector<std::string> faults;
  while (reader.next()) {
    starts.push_back(reader.line());
    faults.push_back(reader.fault());
  }
  EXPECT_EQ(starts, (std::vector<std::size_t>{1, 3, 5, 6}));
  EXPECT_EQ(faults.back(), "a quoted field opened on line 6 has no closing quote");
}

// Each member as "key=kind:text" (arrays as "key=[...]"), or the fault.
std::vector<std::string> jsonRecords(const std::string& text) {
  TextFile file(text);
  JsonLinesReader reader(file.get());
  std::vector<std::string> records;
  const auto item = [](const JsonItem& i) {
    const char* kind = i.kind == JsonScalar::number    ? "number"
                       : i.kind == JsonScalar::boolean ? "boolean"
                       : i.kind == JsonScalar::null    ? "null"
                                                       : "text";
    return std::string(kind) + ":" + i.text;
  };
  while (reader.next()) {
    if (!reader.fault().empty()) {
      records.push_back("fault: " + reader.fault());
      continue;
    }
    std::string record;
    for (const JsonMember& member : reader.members()) {
      record += (record.empty() ? "" : " ") + member.key + "=";
      if (!member.array) {
        record += item(member.items()[0]);
        continue;
      }
      record += "[";
      for (std::size_t k = 0; k < member.items().size(); ++k) record += (k ? "," : "") + item(member.items()[k]);
      record += "]";
    }
    records.push_back(record);
  }
  return records;
}

TEST(JsonLinesReading, KeepsNumbersAsWrittenAndEveryKindOfValue) {
  EXPECT_EQ(jsonRecords("{\"pv\": 200000, \"rate\": 6.50, \"fv\": -1e3, \"n\": 1E2}\n"
                        "{\"date\": \"2024-01-15\", \"begin\": true, \"end\": false, \"x\": null}\r\n"
                        "{\"flows\": [-100, 230.0, \"-132\"], \"none\": []}\n"
                        "{}\n"),
            (std::vector<std::string>{
                "pv=number:200000 rate=number:6.50 fv=number:-1e3 n=number:1E2",
                "date=text:2024-01-15 begin=boolean:true end=boolean:false x=null:",
                "flows=[number:-100,number:230.0,text:-132] none=[]",
                "",
            }));
}

TEST(JsonLinesReading, RefusesALineLongerThanAMebibyteAndReadsOn) {
  EXPECT_EQ(jsonRecords("{\"pv\": \"" + std::string(1024 * 1024, '7') + "\"}\n{\"pv\": 1}\n"),
            (std::vector<std::string>{"fault: the line is longer than 1 MiB", "pv=number:1"}));
}

// A line of a mebibyte of keys is refused in one pass, and a number beyond
// binary64 is JSON still, refused as out of range.
TEST(JsonLinesReading, RefusesTooManyMembersAndNumbersBeyondBinary64) {
  std::string keys = "{";
  for (int k = 0; keys.size() < 1000 * 1000; ++k) keys += "\"k" + std::to_string(k) + "\": 1, ";
  keys += "\"last\": 1}\n";
  EXPECT_EQ(jsonRecords(keys + "{\"pv\": 1e400}\n{\"pv\": 1" + std::string(400, '0') +
                        "}\n{\"flow\": [1, -1e309]}\n{\"pv\": 1e-400}\n"),
            (std::vector<std::string>{
                "fault: the line has more than 4096 members",
                "fault: 'pv' '1e400' is out of range (beyond binary64)",
                "fault: 'pv' '1000000000000000000000000000000000000000...' is out of range (beyond binary64)",
                "fault: 'flow' '-1e309' is out of range (beyond binary64)",
                "pv=number:1e-400",
            }));
}

TEST(JsonLinesReading, RefusesALineThatIsNoObjectOfValuesAndReadsOn) {
  EXPECT_EQ(jsonRecords("{\"pv\": 1\n"
                        "[1, 2]\n"
                        "5\n"
                        "{\"pv\": {\"a\": 1}}\n"
                        "{\"flows\": [[1]]}\n"
                        "{\"pv\": 1, \"pv\": 2}\n"
                        "{\"\\u001b[2J\": 1, \"\\u001b[2J\": 2}\n"
                        "{\"pv\": 1} {\"pv\": 2}\n"
                        "\n"
                        "  \t\n"
                        "{\"pv\": 3}"),
            (std::vector<std::string>{
                "fault: not JSON: the line ends inside its object",
                "fault: a line must hold one object, not an array",
                "fault: a line must hold one object",
                "fault: 'pv' takes a number, a string, true, false or null, or an array of them, not an object",
                "fault: 'flows' takes an array of numbers or strings, not of arrays",
                "fault: 'pv' is given twice",
                "fault: '\\033[2J' is given twice",
                "fault: not JSON from character 11 of the line",
                "pv=number:3",
            }));
}

}  // namespace
}  // namespace pvns::cli::batch_records_test
