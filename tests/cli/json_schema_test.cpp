// One description holds every calculator's JSON: each example of each --help
// gives an object with the same top-level keys in the same order, inputs as
// plain values named after the calculator's inputs, and every value of the
// results, rows and totals as {"value", "text"}, named as its declaration
// names them. The CSV of a schedule ends with its total.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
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

// {"key": {"value": number, string or boolean, "text": string}, ...}, each key declared.
void expectValues(const ordered_json& values, const std::vector<std::string_view>& keys, const std::string& where) {
  ASSERT_TRUE(values.is_object()) << where;
  for (const auto& [key, value] : values.items()) {
    EXPECT_TRUE(declared(keys, key)) << where << ": " << key << " is not declared";
    ASSERT_TRUE(value.is_object()) << where << ": " << key;
    EXPECT_EQ(value.size(), 2u) << where << ": " << key;
    ASSERT_TRUE(value.contains("value") && value.contains("text")) << where << ": " << key;
    const ordered_json& v = value["value"];
    EXPECT_TRUE(v.is_number() || v.is_string() || v.is_boolean()) << where << ": " << key;
    EXPECT_TRUE(value["text"].is_string()) << where << ": " << key;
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
  std::vector<std::string> expected{"command", "inputs", "notes", "results"};
  if (!c.columns.empty()) expected.push_back("rows");
  if (!c.totals.empty()) expected.push_back("totals");
  EXPECT_EQ(top, expected);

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
      case catalogue::Kind::file: EXPECT_TRUE(value.is_null() || value.is_string()) << key; break;
      case catalogue::Kind::datedFlow:
        ASSERT_TRUE(value.is_null() || value.is_array()) << key;
        for (const auto& text : value) EXPECT_TRUE(text.is_string()) << key;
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
  expectValues(json["results"], c.results, "results");
  if (json.contains("rows")) {
    ASSERT_TRUE(json["rows"].is_array());
    for (const auto& row : json["rows"]) expectValues(row, c.columns, "a row");
  }
  if (json.contains("totals")) expectValues(json["totals"], c.totals, "totals");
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

INSTANTIATE_TEST_SUITE_P(Calculators, EveryExample, testing::ValuesIn(everyExample()),
                         [](const testing::TestParamInfo<Run>& param) {
                           std::string name;
                           for (const char ch : std::string(param.param.calculator->name))
                             if (ch != '-') name.push_back(ch);
                           return name + std::to_string(param.index);
                         });

}  // namespace
}  // namespace pvns::cli::json_schema_test
