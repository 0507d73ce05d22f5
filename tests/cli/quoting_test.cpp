// Nothing typed reaches the terminal raw: each kind of outside value a
// message quotes, given each kind of character a terminal could act on, comes
// back in single quotes with that character escaped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line_run.h"

namespace pvns::cli::quoting_test {
namespace {

struct Hostile {
  std::string name;
  std::string text;     // put where a message quotes it
  std::string escaped;  // how the message shows it
};

// An escape sequence that retitles and clears the terminal, DEL, a C1
// control in UTF-8 (U+009B, a CSI on some terminals) and a byte that is no
// UTF-8.
const std::vector<Hostile> hostiles = {
    {"EscapeSequences", "\x1b]0;x\a\x1b[2J", "'\\033]0;x\\a\\033[2J'"},
    {"Delete", "1\x7f", "'1\\177'"},
    {"C1Control",
     "\xc2\x9b"
     "2J",
     "'\\302\\2332J'"},
    {"InvalidUtf8", "\xff\xfe", "'\\377\\376'"},
};

// Where a message quotes what was typed: the text goes in for "@".
struct Place {
  std::string name;
  std::vector<std::string> arguments;
  int status = exitUsage;
};

const std::vector<Place> places = {
    {"CalculatorName", {"@"}},
    {"Option", {"fv-sum", "--@", "1"}},
    {"FormatName", {"fv-sum", "1000", "--format", "@"}},
    {"ScreenField", {"fv-sum", "@"}},
    {"Date", {"days-between", "@", "1/1/1992"}},
    {"DateOfABinary64Calculator", {"days-360", "@", "1/1/1992"}},
    {"SolveFor", {"tvm", "--solve", "@", "--pv", "1"}},
    {"Flow", {"irr", "-100", "@"}},
    {"ValueGivenToNothing", {"tvm", "@"}},
    {"Choice", {"loan", "--per-year", "@", "--principal", "1000", "--years", "1", "--rate", "1"}},
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

class Quoting : public testing::TestWithParam<std::tuple<Place, Hostile>> {};

TEST_P(Quoting, EscapesEveryControlAndStrayByte) {
  const auto& [place, hostile] = GetParam();
  std::vector<std::string> texts;
  for (const std::string& argument : place.arguments) {
    std::string text = argument;
    if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, hostile.text);
    texts.push_back(text);
  }
  const Printed r = run(std::vector<std::string_view>(texts.begin(), texts.end()));
  EXPECT_EQ(r.status, place.status) << r.err;
  EXPECT_EQ(r.out, "");
  for (const char c : r.err) {
    const auto code = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (code >= 0x20 && code < 0x7f)) << "raw byte " << int(code) << " in " << r.err;
  }
  const std::string shown = place.name == "Option" ? "'--" + hostile.escaped.substr(1) : hostile.escaped;
  EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Messages, Quoting, testing::Combine(testing::ValuesIn(places), testing::ValuesIn(hostiles)),
                         [](const auto& param) {
                           return std::get<0>(param.param).name + "With" + std::get<1>(param.param).name;
                         });

}  // namespace
}  // namespace pvns::cli::quoting_test
