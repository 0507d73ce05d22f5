// The whole program under random keys from the title screen on: each run
// ends waiting for a key or in the farewell, never in a crash, an escaped
// exception or a program that spins without waiting; and the main menu is
// the same screen every time it is come back to. A failing run prints
// its keys, which replay it in a ProgramHarness test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "soak/driven_terminal.h"
#include "support/screen_check.h"
#include "widgets/farewell.h"

namespace pvns::test::monkey_test {
namespace {

struct WeightedKey {
  std::string_view keys;  // ScriptedTerminal notation
  int weight;
};

// Mostly what reaches into the calculators (digits, Enter, points, answers),
// with every key the field editor knows and some it does not.
constexpr WeightedKey alphabet[] = {
    {"0", 3},      {"1", 6},       {"2", 5},      {"3", 4},          {"4", 3},      {"5", 4},      {"6", 2},
    {"7", 3},      {"8", 2},       {"9", 3},      {"\r", 24},        {".", 3},      {" ", 2},      {"-", 2},
    {"+", 1},      {"/", 3},       {"y", 1},      {"n", 1},          {"N", 1},      {"e", 1},      {"E", 1},
    {"&", 1},      {"H", 1},       {",", 1},      {"x", 1},          {"{F1}", 2},   {"{Down}", 2}, {"{Up}", 1},
    {"{Left}", 1}, {"{Right}", 1}, {"{Home}", 1}, {"{End}", 1},      {"{Ins}", 1},  {"{Del}", 1},  {"{BS}", 2},
    {"{PgUp}", 1}, {"{PgDn}", 1},  {"{F5}", 1},   {"{CtrlLeft}", 1}, {"{AltX}", 1}, {"{Tab}", 1},
};

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {
    for (const WeightedKey& key : alphabet) weights_.push_back(key.weight);
    pick_ = std::discrete_distribution<std::size_t>(weights_.begin(), weights_.end());
  }

  // A key in ScriptedTerminal notation: from the alphabet, now and then any
  // character at all, and rarely Escape.
  std::string next() {
    const auto roll = random_() % 1000;
    if (roll == 0) return "{Esc}";
    if (roll < 20) {
      const char c = static_cast<char>(1 + random_() % 255);
      if (c == 27 || c == '\r') return "x";
      return c == '{' ? "{{" : std::string(1, c);
    }
    return std::string(alphabet[pick_(random_)].keys);
  }

 private:
  std::mt19937 random_;
  std::vector<int> weights_;
  std::discrete_distribution<std::size_t> pick_;
};

// Printable, so that a failure can be pasted into a test.
std::string escaped(const std::string& keys) {
  std::string out;
  for (char c : keys) {
    if (c == '\r') out += "\\r";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x\"\"", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// Where the main menu, back at its prompt, differs from its first drawing
// (but for the selection field and what row 25 keeps around the version);
// empty when it does not.
std::string menuDifference(const Screen& first, const Screen& now) {
  // Cells are stored row by row: the runs around the field and row 25's
  // version text are compared at once (this runs at every wait in the menu).
  const auto same = [&](int fromRow, int fromColumn, int toRow, int toColumn) {
    const Cell* a = &first.cell(fromRow, fromColumn);
    return std::equal(a, &first.cell(toRow, toColumn) + 1, &now.cell(fromRow, fromColumn));
  };
  if (same(1, 1, 20, 25) && same(20, 29, 24, 80) && same(25, 2, 25, 14)) return "";
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column) {
      const bool field = row == 20 && column >= 26 && column <= 28;
      const bool keptOnRow25 = row == 25 && (column < 2 || column > 14);
      if (!field && !keptOnRow25 && !(first.cell(row, column) == now.cell(row, column)))
        return "row " + std::to_string(row) + ", column " + std::to_string(column);
    }
  return "";
}

TEST(Monkey, RandomKeysEndInAKeyWaitOrTheFarewell) {
  // PVNS_MONKEY_RUNS asks for a longer run (seeds 1 to N) by hand.
  const char* asked = std::getenv("PVNS_MONKEY_RUNS");
  const unsigned runs = asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : 400;
  constexpr int keysPerRun = 300;
  int farewells = 0;
  for (unsigned seed = 1; seed <= runs; ++seed) {
    Monkey monkey(seed);
    std::string typed;
    DrivenTerminal terminal;
    terminal.setIdleLimit(3);
    int keys = 0;
    std::optional<Screen> firstMenu;
    terminal.driver = [&](const Screen& screen) -> std::optional<KeyString> {
      if (atMainMenuPrompt(screen)) {
        if (!firstMenu) firstMenu = screen;
        const std::string difference = menuDifference(*firstMenu, screen);
        if (!difference.empty()) {
          ADD_FAILURE() << "seed " << seed << ": the main menu differs from its first drawing at " << difference
                        << "\nkeys \"" << escaped(typed) << "\"\n"
                        << dump(screen);
          return std::nullopt;
        }
      }
      if (keys++ == keysPerRun) return std::nullopt;
      const std::string key = monkey.next();
      typed += key;
      ScriptedTerminal parser;
      parser.type(key);
      return parser.readKey(std::chrono::milliseconds(0));
    };
    Console console(terminal);
    try {
      runProgram(console);
    } catch (const ScriptExhausted&) {
    } catch (const ProgramEnd&) {
      ++farewells;
      EXPECT_EQ(rowText(console.screen(), 13), "        Thank you for using Parvensa by Voskel")
          << "seed " << seed << ", keys \"" << escaped(typed) << "\"\n"
          << dump(console.screen());
    } catch (const std::exception& error) {
      ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\nkeys \"" << escaped(typed) << "\"\n"
                    << dump(console.screen());
    }
  }
  // The runs reach the farewell now and then, not every time.
  EXPECT_GT(farewells, 0);
  EXPECT_LT(farewells, static_cast<int>(runs));
}

}  // namespace
}  // namespace pvns::test::monkey_test
