/*
 * Tests a text field's editing at two levels. One table feeds scripted keys straight to the key
 * handler and checks the effect of each key, the text and the cursor position, with no screen
 * involved. The other table and the single tests run the whole editor on a scripted console and
 * look at the result, the tones, the drawn cells and the colours. Insert mode outlives a field at
 * both levels, so some tests edit two fields in a row. A script without an ending key runs out
 * with an exception, which freezes the screen in the middle of an edit.
 */
#include "widgets/field_editor.h"

#include <gtest/gtest.h>

#include <ostream>

#include "console/scripted_terminal.h"
#include "support/screen_check.h"
#include "widgets/farewell.h"

namespace pvns::field_editor_test {
namespace {

using test::colourAt;
using test::textAt;

// The field needs free cells on its right: the drawing tests read up to column 14 and expect
// blanks there.
constexpr int fieldRow = 5;
constexpr int fieldColumn = 10;

// The order of the members matters: the console is built on the terminal and the editor on the
// console, and members are initialised in the order of declaration.
struct FieldFixture {
  ScriptedTerminal terminal;
  Console console{terminal};
  FieldEditor editor{console};

  // The field opens where the cursor stands, so the cursor is placed first. The keys must end the
  // edit, or ScriptExhausted leaves this call. Repeated calls use the same editor, so its insert
  // mode carries over from one to the next.
  EditResult edit(std::string_view keys, FieldOptions options) {
    console.moveCursor(fieldRow, fieldColumn);
    terminal.type(keys);
    return editor.run(options);
  }
  // A refused key sounds three tones, so six tones count as two beeps. The count means nothing
  // after a farewell, which plays ten tones of its own.
  int beeps() const { return static_cast<int>(terminal.tones().size()) / 3; }
};

// Capitals make no difference here, since such a field accepts digits and points but no letters.
FieldOptions numeric(int width, std::string initial = {}) {
  return {.numericOnly = true, .upperCase = true, .width = width, .initialText = std::move(initial)};
}
// Leaves letters as typed, so that the expected texts can be in small letters.
FieldOptions anyText(int width, std::string initial = {}) {
  return {.numericOnly = false, .upperCase = false, .width = width, .initialText = std::move(initial)};
}

// One edit from first key to last. The expected exit is empty after Enter, "F" after F1 and "P"
// after Down.
struct KeyCase {
  const char* name;
  FieldOptions options;
  const char* keys;
  const char* text;
  const char* exit;
  int beeps;
};

// ctest lists the case by its name, not its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class FieldKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FieldKeys, GiveTheTextAndExit) {
  const KeyCase& c = GetParam();
  FieldFixture f;
  // A new fixture for each row starts with insert mode on and no tones recorded, so the rows do
  // not depend on their order.
  const EditResult result = f.edit(c.keys, c.options);
  EXPECT_EQ(result.text, c.text);
  EXPECT_EQ(result.exit, c.exit);
  EXPECT_EQ(f.beeps(), c.beeps);
}

// The cursor starts on the first character of the initial text: 5 typed before "6.2" gives "56.2"
// in insert mode, and "5.2" once {Ins} has switched to overwriting. A field of width 2 takes 1 and
// 2 from "123" and beeps once for the 3. Each name becomes part of a test name, so it must be
// unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldKeys,
    testing::Values(
        KeyCase{"FullNumericFieldBeeps", numeric(2), "123\r", "12", "", 1},
        KeyCase{"MinusAndLetterBeep", numeric(5), "-1a\r", "1", "", 2},
        KeyCase{"SeveralPointsAreTyped", numeric(5), "1.2.3\r", "1.2.3", "", 0},
        KeyCase{"InsertBeforeInitialText", numeric(5, "6.2"), "5\r", "56.2", "", 0},
        KeyCase{"OverwriteInitialText", numeric(5, "6.2"), "{Ins}5\r", "5.2", "", 0},
        KeyCase{"DeleteThreeThenType", numeric(5, "6.2"), "{Del}{Del}{Del}5\r", "5", "", 0},
        KeyCase{"F1EndsLikeEnter", numeric(3), "12{F1}", "12", "F", 0},
        KeyCase{"DownEndsLikeEnter", numeric(3), "7{Down}", "7", "P", 0},
        // "±" (xterm's Alt+1) as F1 only where the field asks for it.
        KeyCase{"PlusMinusEndsLikeF1WhereAsked", FieldOptions{.numericOnly = true, .width = 3, .plusMinusIsF1 = true},
                "12\xF1", "12", "F", 0},
        KeyCase{"PlusMinusIsRefusedByANumericField", numeric(3), "1\xF1\r", "1", "", 1},
        KeyCase{"PlusMinusIsTypedIntoATextField", anyText(3), "1\xF1\r", "1\xF1", "", 0},
        KeyCase{"UnnamedExtendedKeysBeep", anyText(6), "ab{F5}{CtrlLeft}{AltX}\r", "ab", "", 3},
        KeyCase{"QuietKeys", anyText(6), "ab{Up}{PgUp}{PgDn}\r", "ab", "", 0},
        KeyCase{"LeftAtStartAndRightAfterTextAreQuiet", anyText(6), "{Left}ab{Right}{Del}\r", "ab", "", 0},
        KeyCase{"BackspaceAtStartIsQuiet", anyText(6), "ab{Home}{BS}\r", "ab", "", 0},
        KeyCase{"BackspaceRemovesBeforeCursor", anyText(6), "abc{Left}{BS}\r", "ac", "", 0},
        KeyCase{"HomeThenInsertInFront", anyText(6), "bc{Home}a\r", "abc", "", 0},
        KeyCase{"RightOnLastCellOfFullFieldBeeps", anyText(3), "abc{Home}{Right}{Right}{Right}\r", "abc", "", 1},
        KeyCase{"OverwriteFullFieldAfterTextBeeps", anyText(2), "{Ins}ab{End}c\r", "ab", "", 1},
        KeyCase{"UpperCaseOnLeaving", FieldOptions{.numericOnly = false, .upperCase = true, .width = 1}, "y\r", "Y", "",
                0},
        KeyCase{"CapitalsWithScanCodeValuesAreTyped", anyText(6), "GHKMPS\r", "GHKMPS", "", 0},
        KeyCase{"ControlCodesAreAccepted", anyText(6), "a\x01\x13\r", "a\x01\x13", "", 0}),
    [](const testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

// The key table alone, without a screen: what each key does to the text and
// the cursor, one letter per key: n none, c changed, m moved, r refused,
// e ended, f farewell.
struct KeyTableCase {
  const char* name;
  FieldOptions options;
  const char* keys;
  // One letter for each key read, so the length also shows that no key was lost or read twice.
  const char* effects;
  const char* text;
  // Counted from 1, where 1 is the first character. After typing "1.5" it is 4, the place behind
  // the text.
  std::size_t position;
};

void PrintTo(const KeyTableCase& c, std::ostream* out) { *out << c.name; }

// Having no default lets a compiler warn when a new effect is missing here.
char letterOf(KeyEffect effect) {
  switch (effect) {
    case KeyEffect::none: return 'n';
    case KeyEffect::changed: return 'c';
    case KeyEffect::moved: return 'm';
    case KeyEffect::refused: return 'r';
    case KeyEffect::ended: return 'e';
    case KeyEffect::farewell: return 'f';
  }
  // Matches no letter in the table, so an unknown effect fails the comparison.
  return '?';
}

class FieldKeyTable : public testing::TestWithParam<KeyTableCase> {};

TEST_P(FieldKeyTable, ChangesTextAndCursor) {
  const KeyTableCase& c = GetParam();
  ScriptedTerminal script;
  script.type(c.keys);
  // The handler changes this variable itself when {Ins} is pressed, so it has to live as long as
  // the handler.
  bool insertMode = true;
  FieldKeyHandler field(c.options, insertMode);
  // The loop below runs until the script is empty and does not stop at an ended edit. That is why
  // {F1}{Down} can give "ee" from one handler.
  std::string effects;
  while (auto key = script.readKey(std::chrono::milliseconds(0))) effects += letterOf(field.handle(*key));
  EXPECT_EQ(effects, c.effects);
  EXPECT_EQ(field.text(), c.text);
  EXPECT_EQ(field.position(), c.position);
}

// In "abc{Left}{BS}{Home}{Del}" the cursor goes from 4 to 3, BS removes the b and leaves it at 2,
// Home takes it to 1 and Del removes the a. That leaves "c", position 1 and the effects "cccmcmc".
INSTANTIATE_TEST_SUITE_P(
    Table, FieldKeyTable,
    testing::Values(KeyTableCase{"DigitsAndAPointAreTyped", numeric(5), "1.5", "ccc", "1.5", 4},
                    KeyTableCase{"ANumericFieldRefusesOthers", numeric(5), "-a1", "rrc", "1", 2},
                    KeyTableCase{"AFullFieldRefuses", numeric(2), "123", "ccr", "12", 3},
                    KeyTableCase{"InitialTextIsCutToTheWidth", numeric(2, "1234"), "{End}", "m", "12", 3},
                    KeyTableCase{"CursorKeysOnlyMove", anyText(6), "abc{Home}{Right}{End}{Left}", "cccmmmm", "abc", 3},
                    KeyTableCase{"LeftAtTheStartIsNothing", anyText(6), "{Left}{BS}", "nn", "", 1},
                    KeyTableCase{"RightPastTheTextIsNothing", anyText(6), "a{Right}{Del}", "cnn", "a", 2},
                    KeyTableCase{"RightOnTheLastCellIsRefused", anyText(2), "ab{Left}{Right}", "ccmr", "ab", 2},
                    KeyTableCase{"EditingKeysChangeTheText", anyText(6), "abc{Left}{BS}{Home}{Del}", "cccmcmc", "c", 1},
                    KeyTableCase{"InsertAndTheQuietKeys", anyText(6), "{Ins}{Up}{PgUp}{PgDn}", "nnnn", "", 1},
                    KeyTableCase{"OverwriteReplaces", anyText(6, "abc"), "{Ins}x", "nc", "xbc", 2},
                    KeyTableCase{"OtherExtendedKeysAreRefused", anyText(6), "{F5}{CtrlLeft}{AltX}", "rrr", "", 1},
                    KeyTableCase{"EnterEnds", anyText(6), "ab\r", "cce", "ab", 3},
                    KeyTableCase{"F1AndDownEnd", anyText(6), "{F1}{Down}", "ee", "", 1},
                    KeyTableCase{"EndingUpperCases", FieldOptions{.numericOnly = false, .upperCase = true, .width = 3},
                                 "ya\r", "cce", "YA", 3},
                    KeyTableCase{"EscapeIsTheFarewell", anyText(6), "a{Esc}", "cf", "a", 2}),
    [](const testing::TestParamInfo<KeyTableCase>& param) { return std::string(param.param.name); });

// The three handlers share one insert mode, as successive fields of an editor do.
TEST(FieldKeyHandler, HowTheEditEndedAndTheInsertModeItLeaves) {
  bool insertMode = true;
  FieldKeyHandler f1(numeric(3), insertMode);
  EXPECT_EQ(f1.handle(extendedKey(scanCode::f1)), KeyEffect::ended);
  EXPECT_EQ(f1.exit(), "F");
  FieldKeyHandler down(numeric(3), insertMode);
  EXPECT_EQ(down.handle(extendedKey(scanCode::down)), KeyEffect::ended);
  EXPECT_EQ(down.exit(), "P");
  FieldKeyHandler toggled(numeric(3, "12"), insertMode);
  toggled.handle(extendedKey(scanCode::insert));
  EXPECT_FALSE(insertMode) << "the editor's mode, for the next field";
  // Without this move the 3 would replace the 1 instead of being added behind "12".
  toggled.handle(extendedKey(scanCode::end));
  toggled.handle("3");
  EXPECT_TRUE(insertMode) << "typing after the text switches insert back on";
  EXPECT_EQ(toggled.text(), "123");
}

TEST(FieldEditor, TypingAfterTheTextSwitchesInsertModeOnForLaterFields) {
  FieldFixture f;
  EXPECT_EQ(f.edit("{Ins}{End}9\r", numeric(5, "6.2")).text, "6.29");
  EXPECT_TRUE(f.editor.insertMode());
  // Overwriting would have given "13".
  EXPECT_EQ(f.edit("1\r", numeric(5, "23")).text, "123") << "insert mode carries to the next field";
}

TEST(FieldEditor, OverwriteModeCarriesToTheNextField) {
  FieldFixture f;
  f.edit("{Ins}\r", numeric(3));
  // The 9 takes the place of the 1; inserting would have kept the 1.
  EXPECT_EQ(f.edit("9\r", numeric(3, "123")).text, "923");
}

TEST(FieldEditor, DrawsTheFieldWhileEditingAndGreenAfterwards) {
  FieldFixture f;
  // Puts an X in the first cell behind a field of width 3, to show when that cell is touched: not
  // during the edit, but on leaving.
  f.console.moveCursor(fieldRow, fieldColumn + 3);
  f.console.writeText("X");
  f.console.moveCursor(fieldRow, fieldColumn);
  f.terminal.type("12");
  // No key ends the edit, so the exception leaves the screen as it looks while the field is open.
  EXPECT_THROW(f.editor.run(numeric(3)), ScriptExhausted);
  EXPECT_EQ(textAt(f.console.screen(), fieldRow, fieldColumn, 4), "12░X");
  EXPECT_EQ(colourAt(f.console.screen(), fieldRow, fieldColumn), "1/7");
  EXPECT_EQ(colourAt(f.console.screen(), fieldRow, fieldColumn + 2), "1/7");
  EXPECT_EQ(f.console.cursorColumn(), fieldColumn + 2);
  EXPECT_TRUE(f.console.screen().cursorVisible());

  FieldFixture g;
  g.console.moveCursor(fieldRow, fieldColumn + 3);
  g.console.writeText("X");
  g.edit("12\r", numeric(3));
  // Columns 10 and 11 keep the text. Column 12 held the fill and column 13 the X, and both are
  // blank now.
  EXPECT_EQ(textAt(g.console.screen(), fieldRow, fieldColumn, 5), "12   ")
      << "the fill and the cell after the field are wiped";
  EXPECT_EQ(colourAt(g.console.screen(), fieldRow, fieldColumn), "10/0");
  // The colours stay set after the edit, so text written next would be light green on black too.
  EXPECT_EQ(g.console.screen().foreground(), lightGreen);
  EXPECT_EQ(g.console.screen().background(), black);
  EXPECT_EQ(g.console.cursorColumn(), fieldColumn + 2);
}

TEST(FieldEditor, UpperCaseShowsTypedLettersWhileEditing) {
  FieldFixture f;
  f.console.moveCursor(fieldRow, fieldColumn);
  f.terminal.type("y");
  // Capitals are made only when the edit ends, and here it never does, so the small y still shows.
  EXPECT_THROW(f.editor.run({.numericOnly = false, .upperCase = true, .width = 1}), ScriptExhausted);
  EXPECT_EQ(textAt(f.console.screen(), fieldRow, fieldColumn, 1), "y");
}

TEST(FieldEditor, EndOnAFullFieldPutsTheCursorPastTheField) {
  FieldFixture f;
  f.console.moveCursor(fieldRow, fieldColumn);
  f.terminal.type("ab{Home}{End}");
  EXPECT_THROW(f.editor.run(anyText(2)), ScriptExhausted);
  // The field covers columns 10 and 11, so the cursor is at 12, which is position 3 of a field of
  // width 2.
  EXPECT_EQ(f.console.cursorColumn(), fieldColumn + 2);
}

TEST(FieldEditor, EscapeRunsTheFarewellWithTextTyped) {
  FieldFixture f;
  // Row 25 is the one row whose text has to survive the farewell, so it gets some first.
  f.console.moveCursor(25, 2);
  f.console.writeText("Version: 2.00");
  // Escape leaves by exception, so the typed "12" is never returned as a result.
  EXPECT_THROW(f.edit("12{Esc}", numeric(3)), ProgramEnd);
  const Screen& s = f.console.screen();
  for (int row = 1; row <= 24; ++row) {
    if (row == 13) continue;
    EXPECT_EQ(test::rowText(s, row), "") << "row " << row;
  }
  EXPECT_EQ(test::rowText(s, 13), "        Thank you for using Parvensa by Voskel");
  EXPECT_EQ(colourAt(s, 13, 9), "10/0");
  EXPECT_EQ(test::rowText(s, 25), " Version: 2.00");
  EXPECT_EQ(s.cursorRow(), 16);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_FALSE(s.cursorVisible());

  std::vector<Tone> falling;
  // Ten tones from 10000 down to 1000. The comparison is exact, so an error beep among them would
  // fail it.
  for (int n = 10; n >= 1; --n) falling.push_back({n * 1000, 0.5});
  EXPECT_EQ(f.terminal.tones(), falling);
}

TEST(ErrorBeep, PlaysThreeTones) {
  ScriptedTerminal terminal;
  Console console(terminal);
  errorBeep(console);
  // FieldFixture::beeps divides by the number of tones listed here, so the two must change
  // together.
  EXPECT_EQ(terminal.tones(), (std::vector<Tone>{{1000, 1}, {1500, 2}, {500, 1}}));
}

TEST(UpperCaseLetters, ChangesOnlyAToZ) {
  EXPECT_EQ(upperCaseLetters("abz AZ 09-{}"), "ABZ AZ 09-{}");
  // Bytes above 127 must pass through unchanged, whatever letters a code page gives them.
  EXPECT_EQ(upperCaseLetters("\x81\xE1"), "\x81\xE1");
}

}  // namespace
}  // namespace pvns::field_editor_test
