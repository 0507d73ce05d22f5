#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace pvns::tmux::flow_test {
namespace {

constexpr std::string_view farewellLine = "Thank you for using Parvensa by Voskel";

// The field of the main menu: row 20, from column 26, two cells wide.
std::string menuField(const Capture& c) { return c.text(20, 26, 2); }

TEST(ProgramFlow, TitleMenuCardInvalidSelectionAndFarewell) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();

  t.keys({"F1"});
  ASSERT_TRUE(t.waitForText("Accounting Ratio Reference Card")) << t.capture().dump();
  t.keys({"x"});
  Capture menu = t.waitFor([](const Capture& c) { return c.contains("MAIN MENU") && menuField(c) == "░░"; });
  ASSERT_TRUE(menu.contains("MAIN MENU")) << menu.dump();

  t.type("99");
  ASSERT_TRUE(t.waitFor([](const Capture& c) { return menuField(c) == "99"; }).contains("MAIN MENU"));
  t.keys({"Enter"});
  // Not a selection: the prompt comes again with an empty field, the menu stays.
  menu = t.waitFor([](const Capture& c) { return menuField(c) == "░░"; });
  EXPECT_EQ(menuField(menu), "░░") << menu.dump();
  EXPECT_EQ(menu.row(20), "    Your Selection [#] : ░░");
  EXPECT_EQ(menu.row(10), "  [ 1]  Future Value Functions         [ 2]  Present Value Functions");

  t.keys({"Escape"});
  ASSERT_EQ(t.waitForExit(), 0) << t.capture().dump();
  const Capture after = t.waitFor([](const Capture& c) { return c.contains("pvns ended"); });
  // The program's screen has gone with the alternate screen; its farewell
  // line is printed once more on the user's own.
  EXPECT_EQ(after.row(1), farewellLine) << after.dump();
  EXPECT_EQ(after.row(2), "pvns ended") << after.dump();
  EXPECT_FALSE(after.contains("Version: 2.00")) << after.dump();
  EXPECT_EQ(t.modesAfter(), t.modesBefore());
  EXPECT_EQ(t.format("#{cursor_flag} #{alternate_on}"), "1 0");
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> rowsOf(const Capture& c, int first, int last) {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) rows.push_back(c.row(r));
  return rows;
}

// The program at its main menu.
void openMainMenu(TmuxSession& t) {
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
}

// Each value typed into its field, Enter after each.
void typeFields(TmuxSession& t, const std::vector<std::string>& values) {
  for (const std::string& value : values) {
    if (!value.empty()) t.type(value);
    t.keys({"Enter"});
  }
}

// The screen a user types and the command line's text show the same rows:
// the net present value's fields, its cash-flow grid and its result.
TEST(ProgramFlow, AClassicScreenShowsWhatItsTextOutputShows) {
  NEED_TMUX();
  const Ran text = runCommand({TmuxSession::programPath(), "npv", "1000", "3", "10", "500", "400", "300"});
  ASSERT_EQ(text.status, 0) << text.output;
  const std::vector<std::string> lines = linesOf(text.output);
  ASSERT_EQ(lines.size(), 21u) << text.output;

  TmuxSession t;
  openMainMenu(t);
  typeFields(t, {"5", "1"});
  ASSERT_TRUE(t.waitForText("Initial outlay")) << t.capture().dump();
  typeFields(t, {"1000", "3", "10", "500", "400", "300", ""});
  const Capture result = t.waitFor([](const Capture& c) { return c.contains("(Accept Proposal)"); });
  EXPECT_EQ(rowsOf(result, 2, 22), lines) << result.dump();

  t.keys({"x"});
  EXPECT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
}

// A schedule of two pages: any key turns the page, and each page shows the
// text output's rows.
TEST(ProgramFlow, ALoanScheduleTurnsItsPageAsItsTextOutputLists) {
  NEED_TMUX();
  const Ran text = runCommand({TmuxSession::programPath(), "loan", "5", "150000", "25", "6.5"});
  ASSERT_EQ(text.status, 0) << text.output;
  const std::vector<std::string> lines = linesOf(text.output);
  ASSERT_EQ(lines.size(), 24u + 5u) << text.output;

  TmuxSession t;
  openMainMenu(t);
  typeFields(t, {"7", "5"});
  ASSERT_TRUE(t.waitForText("Principle         :")) << t.capture().dump();
  typeFields(t, {"150000", "25", "6.5"});
  const std::string& year20 = lines[23];
  const Capture first = t.waitFor([&](const Capture& c) { return c.row(24) == year20; });
  EXPECT_EQ(rowsOf(first, 1, 24), std::vector<std::string>(lines.begin(), lines.begin() + 24)) << first.dump();

  t.keys({"x"});
  const std::string& year25 = lines[28];
  const Capture second = t.waitFor([&](const Capture& c) { return c.row(9) == year25; });
  EXPECT_EQ(rowsOf(second, 5, 9), std::vector<std::string>(lines.begin() + 24, lines.end())) << second.dump();
  EXPECT_EQ(second.row(10), "") << second.dump();

  t.keys({"x"});
  EXPECT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
}

}  // namespace
}  // namespace pvns::tmux::flow_test
