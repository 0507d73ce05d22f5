#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_session.h"

namespace pvns::tmux::worksheet_test {
namespace {

std::string menuField(const Capture& c) { return c.text(20, 26, 2); }

// The row that reads `text`; 0 when none does.
int rowReading(const Capture& c, std::string_view text) {
  for (int row = 1; row <= c.height(); ++row)
    if (c.row(row) == text) return row;
  return 0;
}

// The calculators of main menu 13, in a real terminal: each typed value
// followed by Enter.
class Worksheets {
 public:
  Worksheets() {
    EXPECT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
    t.keys({"Space"});
  }

  // From the main menu, menu 13 and the calculator of the description given:
  // on menu 13's own list, or on the list of one of the groups it lists.
  Capture open(std::string_view description) {
    int groups = 0;
    for (int group = 0; group <= groups; ++group) {
      // Whole, not half drawn: its last entry and the empty field.
      const Capture menu = t.waitFor([](const Capture& c) {
        return c.contains("MAIN MENU") && menuField(c) == "░░" && c.row(16) == "  [13]  More Calculators";
      });
      EXPECT_EQ(menu.row(16), "  [13]  More Calculators") << menu.dump();
      enter("13");
      Capture list = t.waitFor([](const Capture& c) { return c.row(2) == "  More Calculators"; });
      if (group == 0) {
        while (list.row(5 + groups).find("    [") == 0) ++groups;
      } else {
        enter(std::to_string(group));
        list = t.waitFor([](const Capture& c) { return c.row(2) != "  More Calculators"; });
      }
      for (int row = 5; row <= 22; ++row) {
        const std::string text = list.row(row);
        if (text.find(description) == std::string::npos) continue;
        const std::size_t at = text.find('[');
        enter(text.substr(at + 1, text.find(']') - at - 1));
        const Capture opened =
            t.waitFor([&](const Capture& c) { return c.row(2).find(description) != std::string::npos; });
        EXPECT_TRUE(opened.row(2).find(description) != std::string::npos) << opened.dump();
        return opened;
      }
      enter("0");  // no such item: back to the main menu
    }
    ADD_FAILURE() << "no " << description << "\n" << t.capture().dump();
    return t.capture();
  }

  void enter(std::string_view text) {
    std::string typed(text);
    typed.erase(0, typed.find_first_not_of(' '));
    // A leading minus would read as one of send-keys' own options.
    if (!typed.empty() && typed.front() == '-') {
      t.bytes(typed);
    } else if (!typed.empty()) {
      t.type(typed);
    }
    t.keys({"Enter"});
  }

  void values(const std::vector<std::string>& typed) {
    for (const std::string& text : typed) enter(text);
  }

  Capture waitForRow(int row, std::string_view text) {
    return t.waitFor([&](const Capture& c) { return c.row(row) == text; });
  }

  // Enter alone in the fields left, as many as the calculator has, until
  // `text` is on screen.
  Capture enterUntil(std::string_view text) {
    for (int field = 0; field < 16; ++field) {
      const Capture shown = t.waitFor([&](const Capture& c) { return c.contains(text); }, 600ms);
      if (shown.contains(text)) return shown;
      t.keys({"Enter"});
    }
    return t.waitFor([&](const Capture& c) { return c.contains(text); });
  }

  void backToTheMenu() {
    t.keys({"x"});
    EXPECT_TRUE(t.waitFor([](const Capture& c) {
                   return c.contains("MAIN MENU") && menuField(c) == "░░";
                 }).contains("MAIN MENU"))
        << t.capture().dump();
  }

  TmuxSession t;
};

TEST(WorksheetFlow, BondPriceRateAndARefusalFromMenu13) {
  NEED_TMUX();
  Worksheets w;
  w.open("A bond's price");
  w.values({"2008-02-15", "2017-11-15", "5.75", "6.5"});
  Capture shown = w.enterUntil("dirty price");
  EXPECT_NE(rowReading(shown, " clean price        : 94.6344"), 0) << shown.dump();
  EXPECT_NE(rowReading(shown, " accrued            : 1.4375"), 0) << shown.dump();
  const int dirty = rowReading(shown, " dirty price        : 96.0719");
  ASSERT_NE(dirty, 0) << shown.dump();
  // #55FFFF and #FF5555 of the 256-colour palette.
  EXPECT_EQ(shown.cell(dirty, 23).foreground, 87) << "light cyan";
  w.backToTheMenu();

  w.open("A nominal rate's effective");
  w.values({"5.25", "", "4"});
  shown = w.enterUntil("effective :");
  EXPECT_NE(rowReading(shown, " effective : 5.3543 %"), 0) << shown.dump();
  w.backToTheMenu();

  w.open("A bond's price");
  w.values({"2018-02-15", "2017-11-15", "5.75", "6.5"});
  const std::string reason = " settlement 2018-02-15 is not before the maturity, 2017-11-15";
  shown = w.enterUntil(reason);
  const int refused = rowReading(shown, reason);
  ASSERT_NE(refused, 0) << shown.dump();
  EXPECT_EQ(shown.cell(refused, 2).foreground, 203) << "light red";
  w.backToTheMenu();

  w.t.keys({"Escape"});
  EXPECT_EQ(w.t.waitForExit(), 0) << w.t.capture().dump();
}

TEST(WorksheetFlow, AmortizePagesItsRowsAndXirrTakesDatedFlows) {
  NEED_TMUX();
  Worksheets w;
  w.open("A loan's schedule");
  // principal, rate, years; per-year, from and to left empty, exact and
  // equal-principal answered no, then the extra.
  w.values({"200000", "6", "30", "", "", "", "n", "n", "200"});
  Capture shown = w.enterUntil("last payment");
  EXPECT_NE(rowReading(shown, " payments         : 252"), 0) << shown.dump();
  EXPECT_NE(rowReading(shown, " last payment     : 702.08"), 0) << shown.dump();
  for (int key = 0; key < 3 && shown.row(4).find("number") == std::string::npos; ++key) {
    w.t.keys({"Space"});
    shown = w.waitForRow(5, "      1  1,199.10  200.00  1,000.00     399.10  199,600.90");
  }
  EXPECT_EQ(shown.row(4), " number   payment   extra  interest  principal     balance") << shown.dump();
  EXPECT_EQ(shown.row(24), "     20  1,199.10  200.00    960.33     438.77  191,627.24");
  for (int page = 3; page <= 14; ++page) {
    w.t.keys({"Space"});
    const std::string first = std::to_string(page * 20 - 39);
    shown = w.t.waitFor([&](const Capture& c) { return c.row(5).find(" " + first + "  ") != std::string::npos; });
  }
  EXPECT_EQ(shown.row(16), "    252    702.08    0.00      3.49     698.59        0.00") << shown.dump();
  EXPECT_EQ(shown.row(18), " total payment    : 301,676.18");
  w.backToTheMenu();

  w.open("Internal rate of return of cash flows on dates");
  w.values({"5"});
  EXPECT_TRUE(w.t.waitForText("[Input flow: date and amount]")) << w.t.capture().dump();
  w.values({"2008-01-01", "-10000", "2008-03-01", "2750", "2008-10-30", "4250", "2009-02-15", "3250", "2009-04-01",
            "2750", "y"});
  shown = w.waitForRow(6, " xirr : 37.3363 %");
  EXPECT_EQ(shown.row(6), " xirr : 37.3363 %") << shown.dump();
  w.backToTheMenu();
}

}  // namespace
}  // namespace pvns::tmux::worksheet_test
