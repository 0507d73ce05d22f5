#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pvns::tmux::flow_test
