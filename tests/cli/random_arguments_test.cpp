// Random argument lists for every calculator that has a screen: whatever is
// given, the command line answers with a result, a refusal in words or a usage
// error, and it never finds the screen disagreeing with the calculation (a
// refusal the calculation missed, a result the screen does not reach).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/catalogue.h"
#include "cli/command_line.h"

namespace pvns::cli {
namespace {

// Values around the limits the calculators check, and some no field takes.
const std::vector<std::string> sampleValues = {
    "",          "0",         "1",          "0.5",        ".",        "2",          "3",       "5",
    "7",         "9.99",      "10",         "12",         "20",       "21",         "40",      "50",
    "52",        "55",        "60",         "90",         "99",       "100",        "300",     "301",
    "360",       "400",       "999",        "12345",      "99999",    "999999",     "9999999", "-1",
    "-5",        "-0.5",      "1e3",        "1E30",       "&H10",     "abc",        "1,000",   "1/1/1992",
    "2/29/1991", "2/29/1992", "13/45/1990", "12/31/2078", "1/1/1753", "2024-01-15", "20000",   "-20000",
};

class RandomArguments : public testing::Test {
 protected:
  std::mt19937 random{20261230};
  std::string pick() {
    std::uniform_int_distribution<std::size_t> at(0, sampleValues.size() - 1);
    return sampleValues[at(random)];
  }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
};

TEST_F(RandomArguments, GiveAResultARefusalOrAUsageErrorAndNeverAnInternalError) {
  int results = 0;
  int refusals = 0;
  for (const Calculator* calculator : calculators()) {
    if (calculator->screen == nullptr) continue;
    for (int run = 0; run < 400; ++run) {
      std::vector<std::string> texts;
      const int count = below(static_cast<int>(calculator->fields.size()) + 4);
      for (int k = 0; k < count; ++k) texts.push_back(pick());
      std::vector<std::string_view> arguments{calculator->name};
      arguments.insert(arguments.end(), texts.begin(), texts.end());
      const std::string_view formats[] = {"text", "csv", "json"};
      arguments.push_back("--format");
      arguments.push_back(formats[below(3)]);

      std::string out, err;
      const int status = runCommandLine(arguments, out, err);
      std::string shown;
      for (std::string_view a : arguments) shown += " '" + std::string(a) + "'";
      ASSERT_EQ(err.find("internal error"), std::string::npos) << shown << "\n" << err;
      const std::string prefix = "pvns: " + std::string(calculator->name) + ": ";
      switch (status) {
        case exitOk:
          ++results;
          EXPECT_FALSE(out.empty()) << shown;
          break;
        case exitRefused:
          ++refusals;
          EXPECT_EQ(out, "") << shown;
          EXPECT_EQ(err.rfind(prefix, 0), 0u) << shown << "\n" << err;
          break;
        case exitUsage:
          EXPECT_EQ(out, "") << shown;
          EXPECT_NE(err.find("Try 'pvns " + std::string(calculator->name) + " --help'"), std::string::npos) << shown;
          break;
        default: ADD_FAILURE() << shown << " exit status " << status;
      }
    }
  }
  // The samples reach both ends, or the test proves little.
  EXPECT_GT(results, 500) << refusals;
  EXPECT_GT(refusals, 300);
}

}  // namespace
}  // namespace pvns::cli
