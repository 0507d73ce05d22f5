// One description holds every calculator's JSON: each example of each --help
// gives an object with the same top-level keys in the same order, inputs as
// plain values named after the calculator's inputs, and every value of the
// results, rows and totals as {"value", "text"}, named as its declaration
// names them. The CSV of a schedule ends with its total.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/writer.h"
#include "command_line_run.h"

namespace pvns::cli::json_schema_test {
namespace {

using nlohmann::ordered_json;

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

bool declared(const std::vector<std::string_view>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void expectValue(const ordered_json& value, const std::string& where) {
  ASSERT_TRUE(value.is_object()) << where;
  EXPECT_EQ(value.size(), 2u) << where;
  ASSERT_TRUE(value.contains("value") && value.contains("text")) << where;
  const ordered_json& v = value["value"];
  EXPECT_TRUE(v.is_number() || v.is_string() || v.is_boolean()) << where;
  EXPECT_TRUE(value["text"].is_string()) << where;
}

// {"key": {"value": number, string or boolean, "text": string}, ...}, each key
// declared; a listed key's a list of them.
void expectValues(const ordered_json& values, const std::vector<std::string_view>& keys, const std::string& where,
                  const std::vector<std::string_view>& listed = {}) {
  ASSERT_TRUE(values.is_object()) << where;
  for (const auto& [key, value] : values.items()) {
    EXPECT_TRUE(declared(keys, key)) << where << ": " << key << " is not declared";
    const std::string place = where + ": " += key;
    if (!declared(listed, key)) {
      expectValue(value, place);
      continue;
    }
    ASSERT_TRUE(value.is_array()) << place;
    EXPECT_FALSE(value.empty()) << place;
    for (const auto& item : value) expectValue(item, place);
  }
}

struct Run {
  const catalogue::Calculator* calculator;
  std::string example;
};

void PrintTo(const Run& r, std::ostream* os) { *os << r.calculator->name << " " << r.example; }

std::vector<Run> everyExample() {
  std::vector<Run> runs;
  for (const catalogue::Calculator* c : catalogue::calculators())
    for (const std::string_view example : c->examples) runs.push_back({c, std::string(example)});
  return runs;
}

class EveryExample : public testing::TestWithParam<Run> {
 protected:
  Printed runAs(std::string_view format) const {
    std::vector<std::string_view> arguments{GetParam().calculator->name};
    for (const std::string_view word : words(GetParam().example)) arguments.push_back(word);
    arguments.push_back("--format");
    arguments.push_back(format);
    return run(arguments);
  }
};

TEST_P(EveryExample, GivesJsonOfTheOneShape) {
  const catalogue::Calculator& c = *GetParam().calculator;
  const Printed r = runAs("json");
  ASSERT_EQ(r.status, exitOk) << r.err;
  const ordered_json json = ordered_json::parse(r.out);
  std::vector<std::string> top;
  for (const auto& [key, value] : json.items()) top.push_back(key);
  EXPECT_EQ(top, (std::vector<std::string>{"command", "inputs", "notes", "results", "rows", "totals"}));

  EXPECT_EQ(json["command"], std::string(c.name));
  const ordered_json& inputs = json["inputs"];
  ASSERT_EQ(inputs.size(), c.inputs.size());
  std::size_t k = 0;
  for (const auto& [key, value] : inputs.items()) {
    const catalogue::Input& input = c.inputs[k++];
    EXPECT_EQ(key, snakeCase(input.name));
    switch (input.kind) {
      case catalogue::Kind::flag: EXPECT_TRUE(value.is_boolean()) << key; break;
      case catalogue::Kind::date:
        EXPECT_TRUE(value.is_null() ||
                    (value.is_string() && value.get<std::string>().size() == 10 && value.get<std::string>()[4] == '-'))
            << key << " " << value;
        break;
      case catalogue::Kind::word:
        // One of its words, or a number where it takes one (4 compoundings a year).
        if (value.is_string()) {
          EXPECT_TRUE(declared({input.words.begin(), input.words.end()}, value.get<std::string>())) << key << value;
        } else {
          EXPECT_TRUE(value.is_null() || value.is_number()) << key << " " << value;
        }
        break;
      case catalogue::Kind::file: EXPECT_TRUE(value.is_null() || value.is_string()) << key; break;
      case catalogue::Kind::datedFlow:
        ASSERT_TRUE(value.is_null() || value.is_array()) << key;
        for (const auto& flow : value) {
          ASSERT_TRUE(flow.is_object()) << key << " " << flow;
          EXPECT_EQ(flow.size(), 2u) << key << " " << flow;
          EXPECT_TRUE(flow["date"].is_string() && flow["date"].get<std::string>().size() == 10) << key << " " << flow;
          EXPECT_TRUE(flow["amount"].is_number()) << key << " " << flow;
        }
        break;
      default:
        if (input.repeated) {
          ASSERT_TRUE(value.is_null() || value.is_array()) << key;
          // Numbers, or the texts of an input of text (amortize's N:AMOUNT lumps).
          for (const auto& item : value)
            EXPECT_TRUE(item.is_number() || (input.kind == catalogue::Kind::text && item.is_string())) << key;
        } else {
          EXPECT_TRUE(value.is_null() || value.is_number()) << key << " " << value;
        }
    }
  }
  ASSERT_TRUE(json["notes"].is_array());
  for (const auto& note : json["notes"]) {
    EXPECT_TRUE(note["field"].is_string() && note["note"].is_string()) << note;
  }
  expectValues(json["results"], c.results, "results", c.listed);
  ASSERT_TRUE(json["rows"].is_array());
  for (const auto& row : json["rows"]) expectValues(row, c.columns, "a row");
  expectValues(json["totals"], c.totals, "totals");
}

TEST_P(EveryExample, EndsASchedulesCsvWithItsTotal) {
  const catalogue::Calculator& c = *GetParam().calculator;
  const Printed r = runAs("csv");
  ASSERT_EQ(r.status, exitOk) << r.err;
  const auto records = lines(r.out, "\r\n");
  ASSERT_GE(records.size(), 2u) << r.out;
  const std::string& last = records.back();
  EXPECT_EQ(last.starts_with("total,"), !c.totals.empty()) << r.out;
}

// Where a result is found never depends on how many times it is: one rate
// or two, it is a list under the same key.
TEST(JsonShape, PutsEveryRateInOnePlaceHoweverManyThereAre) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string key;
    std::vector<double> rates;
  };
  const std::vector<Case> cases = {
      {{"irr", "--format", "json", "--", "-10000", "3000", "4200", "6800"}, "irr", {16.3405600688989}},
      {{"irr", "--format", "json", "--", "-100", "230", "-132"}, "irr", {10, 20}},
      // An option after "--" is still an option: no value starts with two dashes and a letter.
      {{"irr", "--", "-100", "230", "-132", "--format", "json"}, "irr", {10, 20}},
      {{"irr", "--", "-10000", "3000", "4200", "6800", "--format=json"}, "irr", {16.3405600688989}},
      {{"irr", "--per-year", "2", "--format", "json", "--", "-100", "230", "-132"}, "annual_rate", {20, 40}},
      {{"xirr", "2008-01-01", "-10000", "2008-03-01", "2750", "2008-10-30", "4250", "2009-02-15", "3250", "2009-04-01",
        "2750", "--format", "json"},
       "xirr",
       {37.3362534}},
      {{"xirr", "2023-01-01", "-100", "2024-01-01", "230", "2024-12-31", "-132", "--format", "json"}, "xirr", {10, 20}},
  };
  for (const Case& c : cases) {
    const Printed r = run(c.arguments);
    ASSERT_EQ(r.status, exitOk) << r.err;
    const ordered_json json = ordered_json::parse(r.out);
    EXPECT_EQ(json["rows"], ordered_json::array()) << r.out;
    const ordered_json& found = json["results"][c.key];
    ASSERT_TRUE(found.is_array()) << r.out;
    ASSERT_EQ(found.size(), c.rates.size()) << r.out;
    for (std::size_t k = 0; k < c.rates.size(); ++k) EXPECT_NEAR(found[k]["value"].get<double>(), c.rates[k], 1e-6);
  }
}

// A note names its field as `inputs` does, by the input's name in snake case,
// whether the calculation spells it with dashes or by an earlier name.
TEST(JsonShape, NamesANotesFieldAsItsInputsDo) {
  const std::vector<std::vector<std::string_view>> runs = {
      {"fv-sum", "1000", "10", "1", "0"},          {"apr", "12", "0"},
      {"loan", "1", "10000", "50", "10"},          {"bond", "1000", "8", "10", "10", "0"},
      {"eoq", "1000", "2", "50", "0", "60", "10"},
  };
  for (const auto& arguments : runs) {
    const Printed r = run(with(arguments, "json"));
    ASSERT_EQ(r.status, exitOk) << r.err;
    const ordered_json json = ordered_json::parse(r.out);
    ASSERT_FALSE(json["notes"].empty()) << arguments.front() << " gives no note to check";
    for (const auto& note : json["notes"])
      EXPECT_TRUE(json["inputs"].contains(note["field"].get<std::string>())) << note << " in " << json["inputs"];
  }
}

std::string readmeText() {
  std::ifstream in(PVNS_SOURCE_DIR "/README.md");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README shows the shape by commands and what they print, each block in
// its list item (indented by two); each prints it still.
TEST(JsonShape, IsTheReadmesWordForWord) {
  const std::string readme = readmeText();
  const std::size_t start = readme.find("- `--format json` gives one object of the same shape");
  ASSERT_NE(start, std::string::npos);
  const std::string item = readme.substr(start, readme.find("\n- ", start) - start);
  const std::string_view opening = "\n  ```console\n  $ ";
  std::vector<std::string> commands;
  for (std::size_t at = item.find(opening); at != std::string::npos; at = item.find(opening, at + 1)) {
    const std::size_t from = at + opening.size();
    const std::size_t commandEnd = item.find('\n', from);
    const std::size_t close = item.find("\n  ```\n", commandEnd);
    ASSERT_NE(close, std::string::npos);
    commands.push_back(item.substr(from, commandEnd - from));
    std::string shown;
    for (const std::string& line : lines(item.substr(commandEnd + 1, close - commandEnd)))
      shown += line.substr(std::min<std::size_t>(2, line.size())) + "\n";
    std::vector<std::string_view> arguments = words(commands.back());
    arguments.erase(arguments.begin());  // pvns
    const Printed r = run(arguments);
    EXPECT_EQ(r.status, exitOk) << commands.back() << ": " << r.err;
    EXPECT_EQ(r.out, shown) << commands.back();
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"pvns loan 1 10000 2 10 --format json",
                                                "pvns irr --format json -- -100 230 -132"}));
}

// csv-results: every result the JSON has, under the same names, in one
// record, for a schedule too.
TEST_P(EveryExample, GivesEveryResultAsOneCsvRecord) {
  const Printed json = runAs("json");
  const Printed csv = runAs("csv-results");
  ASSERT_EQ(csv.status, exitOk) << csv.err;
  const ordered_json results = ordered_json::parse(json.out)["results"];
  const auto records = lines(csv.out, "\r\n");
  // A calculator whose figures are all rows and totals has no record to give.
  ASSERT_EQ(records.size(), results.empty() ? 0u : 2u) << csv.out;
  if (results.empty()) return;
  std::string keys;
  for (const auto& [key, value] : results.items()) keys += (keys.empty() ? "" : ",") + key;
  EXPECT_EQ(records[0], keys);
  EXPECT_EQ(std::count(records[1].begin(), records[1].end(), ','), std::count(keys.begin(), keys.end(), ','))
      << records[1];
}

INSTANTIATE_TEST_SUITE_P(Calculators, EveryExample, testing::ValuesIn(everyExample()),
                         [](const testing::TestParamInfo<Run>& param) {
                           std::string name;
                           for (const char ch : std::string(param.param.calculator->name))
                             if (ch != '-') name.push_back(ch);
                           return name + std::to_string(param.index);
                         });

}  // namespace
}  // namespace pvns::cli::json_schema_test
