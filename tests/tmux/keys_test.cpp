#include <gtest/gtest.h>

#include <thread>

#include "tmux_session.h"

namespace pvns::tmux::keys_test {
namespace {

constexpr std::string_view cardTitle = "Accounting Ratio Reference Card";
constexpr std::string_view emptyField = "░░";

std::string menuField(const Capture& c) { return c.text(20, 26, 2); }

// A session at the main menu, its field empty.
class AtTheMenu : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    t_.emplace();
    ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
    t().keys({"Space"});
    ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
  }

  TmuxSession& t() { return *t_; }

  // Waits for the field to show `text`; what it showed last.
  std::string fieldBecomes(std::string_view text) {
    return menuField(t().waitFor([&](const Capture& c) { return menuField(c) == text; }, 5s));
  }

  void expectCardThenBack() {
    ASSERT_TRUE(t().waitForText(cardTitle)) << t().capture().dump();
    t().keys({"Space"});
    ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
    ASSERT_EQ(fieldBecomes(emptyField), emptyField);
  }

  std::optional<TmuxSession> t_;
};

TEST_F(AtTheMenu, EditingKeysInTheField) {
  t().type("12");
  EXPECT_EQ(fieldBecomes("12"), "12");
  t().keys({"Home", "DC"});  // Delete under the cursor
  EXPECT_EQ(fieldBecomes("2░"), "2░");
  t().keys({"End"});
  t().bytes("\x7f");  // Backspace as DEL
  EXPECT_EQ(fieldBecomes(emptyField), emptyField);
  t().type("3");
  t().keys({"Left"});
  t().type("4");  // inserted before the 3
  EXPECT_EQ(fieldBecomes("43"), "43");
  t().bytes("\b");  // Backspace as Ctrl+H
  EXPECT_EQ(fieldBecomes("3░"), "3░");
  t().keys({"IC", "Home"});  // overwrite mode
  t().type("5");
  EXPECT_EQ(fieldBecomes("5░"), "5░");
}

TEST_F(AtTheMenu, F1AndAlt1EitherWayOpenTheReferenceCard) {
  t().keys({"F1"});
  expectCardThenBack();
  t().keys({"M-1"});
  expectCardThenBack();
  // The other common F1 sequences.
  t().bytes("\x1b[11~");
  expectCardThenBack();
  t().bytes("\x1b[[A");
  expectCardThenBack();
  // Alt+1 as xterm sends it as it comes: "±", the eighth bit set on "1".
  t().bytes("\xc2\xb1");
  expectCardThenBack();
}

// A terminal that sets the eighth bit for Alt sends Alt+1 as the byte B1, and
// as C2 B1 when it speaks UTF-8, whatever the program's own locale: on the
// main menu both open the card; in a calculator's field neither ends it.
struct EighthBitCase {
  std::string locale;
  std::string bytes;
  friend void PrintTo(const EighthBitCase& c, std::ostream* out) {
    *out << c.locale << (c.bytes.size() == 1 ? ", B1" : ", C2 B1");
  }
};

class EighthBitAltOne : public testing::TestWithParam<EighthBitCase> {};

TEST_P(EighthBitAltOne, OpensTheCardOnTheMenuAndEndsNoField) {
  NEED_TMUX();
  const EighthBitCase& c = GetParam();
  TmuxSession t({.locale = c.locale});
  ASSERT_TRUE(t.waitForText("Press A Key To Continue!")) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();
  t.bytes(c.bytes);
  ASSERT_TRUE(t.waitForText(cardTitle)) << t.capture().dump();
  t.keys({"Space"});
  ASSERT_TRUE(t.waitForText("MAIN MENU")) << t.capture().dump();

  t.keys({"1", "Enter", "1", "Enter"});
  ASSERT_TRUE(t.waitForText("Principle Amount")) << t.capture().dump();
  t.bytes(c.bytes);
  t.type("5");
  const Capture field = t.waitFor([](const Capture& screen) { return screen.row(5).find('5') != std::string::npos; });
  EXPECT_NE(field.row(5).find('5'), std::string::npos) << field.dump();
  EXPECT_FALSE(field.contains("Interest Rate")) << "the field ended\n" << field.dump();
  EXPECT_FALSE(field.contains(cardTitle)) << field.dump();
}

INSTANTIATE_TEST_SUITE_P(Locales, EighthBitAltOne,
                         testing::Values(EighthBitCase{"C", "\xb1"}, EighthBitCase{"C", "\xc2\xb1"},
                                         EighthBitCase{"C.UTF-8", "\xb1"}, EighthBitCase{"C.UTF-8", "\xc2\xb1"}),
                         [](const testing::TestParamInfo<EighthBitCase>& c) {
                           return (c.param.locale == "C" ? std::string("C") : std::string("Utf8")) +
                                  (c.param.bytes.size() == 1 ? "Byte" : "Pair");
                         });

TEST_F(AtTheMenu, AFunctionKeySplitInTransitIsNeverEscape) {
  // The sequence's second part comes from a second tmux command: a user's
  // Escape delay keeps a busy machine's gap between them within it.
  t_.emplace(SessionOptions{.environment = {"ESCDELAY=1000"}});
  ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
  t().keys({"Space"});
  ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();

  t().bytes("\x1b");
  std::this_thread::sleep_for(30ms);
  t().bytes("OP");
  expectCardThenBack();
  // Split after the sequence has begun: even past the Escape delay.
  t_.reset();
  t_.emplace(SessionOptions{.environment = {"ESCDELAY=50"}});
  ASSERT_TRUE(t().waitForText("Press A Key To Continue!")) << t().capture().dump();
  t().keys({"Space"});
  ASSERT_TRUE(t().waitForText("MAIN MENU")) << t().capture().dump();
  t().bytes("\x1b[1");
  std::this_thread::sleep_for(150ms);
  t().bytes("1~");
  expectCardThenBack();
  EXPECT_TRUE(t().programAlive());
}

TEST_F(AtTheMenu, CtrlSAndCtrlQReachTheProgramWithoutStoppingOutput) {
  t().keys({"C-s"});
  t().type("7");
  EXPECT_EQ(fieldBecomes("7░"), "7░");
  t().keys({"C-q"});
  t().type("8");
  EXPECT_EQ(fieldBecomes("78"), "78");
}

TEST_F(AtTheMenu, KeysTypedAheadAreTakenInOrder) {
  // An invalid selection, a re-prompt, then F1: all sent before any is read.
  t().keys({"1", "4", "Enter", "4", "F1"});
  expectCardThenBack();
}

TEST_F(AtTheMenu, GarbageNeitherCrashesNorCorruptsTheScreen) {
  const Capture before = t().capture();
  t().bytes("\xff\xfe\xc3(\x80\x1b[99;99;99~\x1b[?1;2c\x1bO\x01\x1b[" + std::string(300, '9') + "~");
  t().type(std::string(500, 'x') + "€ß");
  std::this_thread::sleep_for(300ms);
  const Capture after = t().waitFor([&](const Capture& c) { return menuField(c) == emptyField; });
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(after.row(r), before.row(r)) << "row " << r << "\n" << after.dump();
  EXPECT_TRUE(t().programAlive());
  t().keys({"F1"});
  expectCardThenBack();
}

TEST_F(AtTheMenu, ARefusedKeyRingsTheBellAndTheFarewellRingsNothing) {
  t().type("x");
  const int rung = t().bells();
  ASSERT_GE(rung, 1);
  t().keys({"Escape"});
  ASSERT_EQ(t().waitForExit(), 0);
  EXPECT_EQ(t().bells(), rung);
}

TEST_F(AtTheMenu, APasteIntoAFullFieldRingsTheBellOnce) {
  t().type("12");
  ASSERT_EQ(fieldBecomes("12"), "12");
  t().paste(std::string(10000, '5'));
  EXPECT_EQ(t().bells(), 1);
  EXPECT_EQ(menuField(t().capture()), "12");
  EXPECT_TRUE(t().programAlive());
}

TEST_F(AtTheMenu, ASequenceLongerThanAnyKeyIsDroppedNotTyped) {
  t().paste("\x1b[" + std::string(70000, '5') + "~");
  t().type("7");
  EXPECT_EQ(fieldBecomes("7░"), "7░");
  EXPECT_LE(t().bells(), 1);
}

TEST_F(AtTheMenu, EscapeEndsTheProgramPromptly) {
  t().keys({"Escape"});
  EXPECT_EQ(t().waitForExit(5s), 0);
  EXPECT_TRUE(t().waitForText("Thank you for using Parvensa by Voskel"));
}

}  // namespace
}  // namespace pvns::tmux::keys_test
