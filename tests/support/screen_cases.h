#pragma once

// What the screen tests share: how a run ended, and the one table style for
// screen cases (a readable name, the keys, and the row they leave on screen).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pvns::test {

enum class Ending {
  waitingForKey,     // the script ran out where the program waits for a key
  farewell,          // Escape in a field ended the program
  mainMenu,          // the screen went back to the main menu
  calculationError,  // the arithmetic failed, which also leads to the main menu
};

inline std::ostream& operator<<(std::ostream& out, Ending ending) {
  switch (ending) {
    case Ending::waitingForKey: return out << "waiting for a key";
    case Ending::farewell: return out << "farewell";
    case Ending::mainMenu: return out << "back to the main menu";
    case Ending::calculationError: return out << "calculation error";
  }
  return out << "?";
}

// One row of a screen after the keys: the name shows in test names.
struct ScreenCase {
  const char* name;
  const char* keys;
  int row;
  const char* expected;  // the row's text, trailing blanks removed
};

inline void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// For INSTANTIATE_TEST_SUITE_P: each case is named by its `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace pvns::test
