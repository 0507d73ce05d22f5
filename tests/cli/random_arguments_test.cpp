// Random argument lists for every calculator: whatever is given, in order or
// by name, in any format, the exit status, standard output and standard error
// agree. A result comes only with status 0 (JSON that parses, no inf or nan);
// a message only with 1 (one line, the reason) or 2 (a usage error and the
// pointer to --help); and nothing typed reaches stderr raw.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/command_line.h"

namespace pvns::cli::random_arguments_test {
namespace {

// Values around the limits the calculators check, dates, words, and some no
// field takes.
const std::vector<std::string> sampleValues = {
    "",          "0",         "1",          "0.5",        ".",        "2",          "3",       "5",
    "7",         "9.99",      "10",         "12",         "20",       "21",         "40",      "50",
    "52",        "55",        "60",         "90",         "99",       "100",        "300",     "301",
    "360",       "400",       "999",        "12345",      "99999",    "999999",     "9999999", "-1",
    "-5",        "-0.5",      "1e3",        "1E30",       "&H10",     "abc",        "1,000",   "1/1/1992",
    "2/29/1991", "2/29/1992", "13/45/1990", "12/31/2078", "1/1/1753", "2024-01-15", "20000",   "-20000",
    "1.5.5",     "1e308",     "-1e308",     "1e-300",     "1e999",    "200000",     "-1500",   "pmt",
    "rate",      "n",         "\x1b[2J",    "\xc2\x9b",   "\xff",     "-100",       "1000",    "4.9e-324",
};

const std::vector<std::string> numbers = {"0",    "1",     "-1",     "2",        "12",       "360",
                                          "0.5",  "-100",  "1e308",  "-1e308",   "1e-300",   "4.9e-324",
                                          "1000", "-1500", "200000", "99999999", "100000.5", "7"};
const std::vector<std::string> digitsOnly = {"0", "1", "2", "5", "7", "10", "12", "40", "99", "360", "0.5", "1000"};
const std::vector<std::string> dates = {"1/1/1992", "2/29/1991", "2024-01-31", "12/31/2078", "1/1/1753", "2079-01-01"};

class RandomArguments : public testing::Test {
 protected:
  std::mt19937 random{20261230};
  const std::string& pick() { return sampleValues[below(sampleValues.size())]; }
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

  // Mostly a value of the input's kind, so that runs get past the checks of
  // the arguments.
  // The t-th value of the input (a dated flow's dates and amounts alternate).
  std::string valueFor(const catalogue::Input& input, std::size_t t) {
    if (below(4) == 0) return pick();
    if (!input.choices.empty()) return std::string(input.choices[below(input.choices.size())].named);
    switch (input.kind) {
      case catalogue::Kind::word: return std::string(input.words[below(input.words.size())]);
      case catalogue::Kind::date: return dates[below(dates.size())];
      case catalogue::Kind::number:
      case catalogue::Kind::text: return numbers[below(numbers.size())];
      case catalogue::Kind::digits: return digitsOnly[below(digitsOnly.size())];
      case catalogue::Kind::datedFlow: return t % 2 == 0 ? dates[below(dates.size())] : numbers[below(numbers.size())];
      default: return pick();
    }
  }

  // Either values in order or options by name (now and then an abbreviation
  // or a value where a flag stands), and a format.
  std::vector<std::string> argumentsFor(const catalogue::Calculator& c) {
    std::vector<std::string> arguments{std::string(c.name)};
    if (below(2) == 0) {
      const std::size_t count = below(c.inputs.size() + 4);
      for (std::size_t k = 0; k < count; ++k) arguments.push_back(pick());
    } else {
      for (const catalogue::Input& input : c.inputs) {
        const std::size_t times = input.repeated ? below(5) : (below(input.optional ? 2 : 6) == 0 ? 0 : 1);
        for (std::size_t t = 0; t < times; ++t) {
          std::string name(input.name);
          if (below(8) == 0 && name.size() > 2) name.resize(2 + below(name.size() - 2));
          arguments.push_back("--" + name);
          if (input.kind != catalogue::Kind::flag) arguments.push_back(valueFor(input, t));
        }
      }
    }
    static const char* const formats[] = {"text", "csv", "json"};
    arguments.push_back("--format");
    arguments.push_back(formats[below(3)]);
    return arguments;
  }
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

bool holdsRawControl(const std::string& text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if ((code < 0x20 && c != '\n') || code == 0x7f || code == 0xff) return true;
  }
  return text.find("\xc2\x9b") != std::string::npos;
}

TEST_F(RandomArguments, AgreeInExitStatusOutputAndMessages) {
  const std::regex nonFinite(R"((^|[^a-z])(inf|nan)([^a-z]|$))", std::regex::icase);
  std::array<int, 3> statuses{};
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    std::array<int, 3> own{};
    for (int run = 0; run < 300; ++run) {
      const std::vector<std::string> texts = argumentsFor(*calculator);
      const std::vector<std::string_view> arguments(texts.begin(), texts.end());
      const bool json = texts.back() == "json";
      std::string shown;
      for (const std::string& a : texts) shown += " [" + a + "]";
      SCOPED_TRACE(shown);

      std::string out, err;
      const int status = runCommandLine(arguments, out, err);
      ASSERT_TRUE(status >= 0 && status <= 2) << status;
      ++own.at(static_cast<std::size_t>(status));
      EXPECT_FALSE(holdsRawControl(err)) << err;
      const std::string prefix = "pvns: " + std::string(calculator->name) + ": ";
      const auto messages = linesOf(err);
      for (const std::string& line : messages) {
        if (!line.starts_with("Try ")) {
          EXPECT_TRUE(line.starts_with(prefix)) << err;
        }
      }
      switch (status) {
        case exitOk:
          ASSERT_FALSE(out.empty());
          for (const std::string& line : messages) {
            EXPECT_TRUE(line.starts_with(prefix + "note: ")) << err;
          }
          EXPECT_FALSE(std::regex_search(out, nonFinite)) << out;
          if (json) {
            const auto parsed = nlohmann::json::parse(out, nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << out;
            EXPECT_TRUE(parsed.contains("command") && parsed.contains("inputs") && parsed.contains("notes") &&
                        parsed.contains("results"))
                << out;
          }
          break;
        case exitRefused:
          EXPECT_EQ(out, "");
          EXPECT_EQ(messages.size(), 1u) << err;
          EXPECT_EQ(err.find("internal error"), std::string::npos) << err;
          break;
        default:
          EXPECT_EQ(out, "");
          ASSERT_FALSE(messages.empty());
          EXPECT_EQ(messages.back(), "Try 'pvns " + std::string(calculator->name) + " --help' for more information.");
      }
    }
    // Each calculator is reached past its argument checks, or the test proves little of it.
    EXPECT_GT(own[exitOk] + own[exitRefused], 5) << calculator->name;
    for (std::size_t s = 0; s < own.size(); ++s) statuses.at(s) += own[s];
  }
  EXPECT_GT(statuses[exitOk], 400);
  EXPECT_GT(statuses[exitRefused], 300);
  EXPECT_GT(statuses[exitUsage], 1000);
}

}  // namespace
}  // namespace pvns::cli::random_arguments_test
