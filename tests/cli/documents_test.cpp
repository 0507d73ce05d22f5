// The manual page's COMMANDS section and the README keep up with the table of
// calculators.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/catalogue.h"

namespace pvns::cli::documents_test {
namespace {

using catalogue::Calculator;
using catalogue::calculators;

// A file that cannot be opened reads as empty text, so what shows it is a search that finds
// nothing.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// roff spells a hyphen "\-".
std::string roff(std::string_view text) {
  // So "day-count" becomes "day\-count", as the page has it.
  std::string out;
  for (const char c : text) {
    if (c == '-') out += "\\";
    out.push_back(c);
  }
  return out;
}

TEST(ManualPage, NamesEveryCalculatorAndItsInputsInCommands) {
  const std::string page = fileText(PVNS_SOURCE_DIR "/docs/pvns.1");
  const auto start = page.find("\n.SH COMMANDS\n");
  ASSERT_NE(start, std::string::npos);
  // Ends at the next section: the search starts one past this heading so as not to find it again.
  // For a last section the count is huge, and substr() stops at the end of the page.
  const std::string commands = page.substr(start, page.find("\n.SH ", start + 1) - start);
  for (const Calculator* c : calculators()) {
    // With the font marks on both sides "bond" does not match the entry of "bond-price".
    const auto entry = commands.find("\n\\fB" + roff(c->name) + "\\fR");
    ASSERT_NE(entry, std::string::npos) << c->name;
    // The entry's first line alone, so an input named just in the description below it does not
    // count.
    const std::string synopsis = commands.substr(entry, commands.find('\n', entry + 1) - entry);
    for (const catalogue::Input& field : c->inputs)
      EXPECT_NE(synopsis.find(roff(field.name)), std::string::npos) << c->name;
  }
}

TEST(ManualPage, SynopsisShowsTheCommandLine) {
  const std::string page = fileText(PVNS_SOURCE_DIR "/docs/pvns.1");
  const std::string synopsis =
      page.substr(page.find(".SH SYNOPSIS"), page.find(".SH DESCRIPTION") - page.find(".SH SYNOPSIS"));
  EXPECT_NE(synopsis.find(".B pvns list"), std::string::npos);
  EXPECT_NE(synopsis.find(".I name"), std::string::npos);
}

}  // namespace
}  // namespace pvns::cli::documents_test
