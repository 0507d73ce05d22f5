// The command line reads each value once, as it checks it, and the
// calculation takes that reading: it must compute exactly what a reading of
// the texts themselves (as a screen hands them over) computes, refusals and
// their words included.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/declaration.h"
#include "cli/arguments.h"
#include "cli/runner.h"
#include "cli/writer.h"

namespace pvns::cli::read_once_test {
namespace {

using catalogue::Calculator;
using catalogue::Givens;

struct Outcome {
  int status = 0;
  std::vector<std::string> messages;
  std::string json;
};

Outcome outcomeOf(const Calculator& calculator, const Givens& given) {
  std::ostringstream out;
  const auto writer = jsonWriter(out);
  const RunEnd end = runCalculation(calculator, given, *writer);
  return {end.status, end.messages, out.str()};
}

// The same inputs with no text read yet.
Givens textsAlone(Givens given) {
  for (catalogue::Given& g : given) g.read.clear();
  return given;
}

void expectReadOnceAsTheTexts(const Calculator& calculator, const std::vector<std::string>& words) {
  std::string call(calculator.name);
  for (const std::string& word : words) call += " " + word;
  SCOPED_TRACE(call);
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  Request request;
  try {
    request = parseArguments(calculator, arguments);
  } catch (const UsageError&) {
    return;  // refused before anything is computed: nothing to compare
  }
  for (std::size_t k = 0; k < request.given.size(); ++k) {
    const catalogue::Given& given = request.given[k];
    // Cash flows keep their digits, read by the calculation from the texts
    // alone: a reading beside each would hold them twice.
    if (calculator.reads(k) == catalogue::Reads::decimal && calculator.inputs[k].repeated) {
      EXPECT_TRUE(given.read.empty()) << calculator.inputs[k].name;
      continue;
    }
    ASSERT_EQ(given.read.size(), given.texts.size()) << calculator.inputs[k].name;
    for (const catalogue::ReadNumber& read : given.read) EXPECT_EQ(read.reads, calculator.reads(k));
  }
  const Outcome once = outcomeOf(calculator, request.given);
  const Outcome texts = outcomeOf(calculator, textsAlone(request.given));
  EXPECT_EQ(once.status, texts.status);
  EXPECT_EQ(once.messages, texts.messages);
  EXPECT_EQ(once.json, texts.json);
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(ReadOnce, EveryCalculatorsExamplesComputeAsFromTheirTexts) {
  for (const Calculator* calculator : catalogue::calculators())
    for (const std::string_view example : calculator->examples) expectReadOnceAsTheTexts(*calculator, wordsOf(example));
}

// Texts at the edges of reading: zeros and signs, ties between neighbouring
// binary64 and binary32 values, the ends of the ranges and past them, forms
// only one of the readers takes.
const std::vector<std::string> edgeValues = {
    "0",
    "-0",
    "+0",
    "0.000",
    "+5",
    "5.",
    ".5",
    "-.5",
    "007.50",
    "1e3",
    "2.5E-3",
    "12.5e+2",
    "9007199254740993",
    "0.1000000000000000055511151231257827021181583404541015625",
    "16777217",
    "1.00000006",
    "3.4028235e38",
    "3.4028236e38",
    "1e39",
    "1.7976931348623157e308",
    "1.7976931348623159e308",
    "1e309",
    "2.2250738585072014e-308",
    "2.2250738585072011e-308",
    "1e-400",
    "1e-46",
    "1e99999999",
    "",
    "-",
    ".",
    "&H1F",
    "1d2",
};

TEST(ReadOnce, ValuesAtTheEdgesOfReadingComputeAsFromTheirTexts) {
  struct Call {
    std::string_view calculator;
    std::vector<std::string> before;  // the arguments before the value
    std::vector<std::string> after;
  };
  const std::vector<Call> calls = {
      // binary64
      {"tvm", {"--pv"}, {"--rate", "6", "--n", "360", "--pmt", "-1000"}},
      {"tvm", {"--pv", "100000", "--rate", "6", "--pmt", "-1000", "--n"}, {}},
      {"bond-price", {"--settlement", "2008-02-15", "--maturity", "2017-11-15", "--coupon"}, {"--yield", "6.5"}},
      // the digits kept: rates proven on them, money worked out on them
      {"irr", {"--", "-100"}, {"60", "60"}},
      {"amortize", {"--principal"}, {"--rate", "6", "--years", "1"}},
      // binary32 screen fields: digits only, and any printable character
      {"fv-sum", {}, {"10", "1", "1"}},
      {"npv", {"10000", "3", "10"}, {"4000", "5000"}},
  };
  for (const Call& call : calls) {
    const Calculator* calculator = catalogue::findCalculator(call.calculator);
    ASSERT_NE(calculator, nullptr) << call.calculator;
    for (const std::string& value : edgeValues) {
      std::vector<std::string> words = call.before;
      words.push_back(value);
      words.insert(words.end(), call.after.begin(), call.after.end());
      expectReadOnceAsTheTexts(*calculator, words);
    }
  }
}

}  // namespace
}  // namespace pvns::cli::read_once_test
