// The whole program through ten thousand calculator round trips on the
// scripted terminal: memory in use after them is what it was after a warm-up.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "soak/driven_terminal.h"
#include "soak/round_trips.h"
#include "widgets/farewell.h"

#if defined(__SANITIZE_ADDRESS__)
#define PVNS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PVNS_ASAN 1
#endif
#endif

#ifdef PVNS_ASAN
// The sanitizer runtime's count of bytes handed out and not yet freed (its
// header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace pvns::test::soak_test {
namespace {

std::size_t bytesInUse() {
#ifdef PVNS_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

std::vector<KeyString> keysOf(std::string_view script) {
  ScriptedTerminal parser;
  parser.type(script);
  std::vector<KeyString> keys;
  while (auto key = parser.readKey(std::chrono::milliseconds(0))) keys.push_back(*key);
  return keys;
}

TEST(Soak, TenThousandRoundTripsLeaveMemoryAsItWas) {
  constexpr int warmUpTrips = 500;
  constexpr int measuredTrips = 10'000;
  // A leak of four bytes a trip would show.
  constexpr std::size_t allowedGrowth = 32 * 1024;

  std::vector<std::vector<KeyString>> scripts;
  for (const RoundTrip& trip : roundTrips) scripts.push_back(keysOf(trip.keys));

  DrivenTerminal terminal;
  Console console(terminal);
  int trips = 0;
  std::size_t script = 0;
  std::size_t next = 0;  // the next key of the current script
  int extraEnters = 0;   // Enter keys given after the script, to get back
  bool titleDismissed = false;
  bool inTrip = false;
  std::size_t afterWarmUp = 0;
  std::size_t atEnd = 0;
  std::string stuckIn;
  // Per script: trips that came back before their last key, or needed Enter
  // keys after it; either means the trip did not go where its script says.
  std::vector<int> cutShort(scripts.size());
  std::vector<int> padded(scripts.size());

  terminal.driver = [&](const Screen& screen) -> std::optional<KeyString> {
    if (!titleDismissed) {
      titleDismissed = true;
      return " ";
    }
    if (atMainMenuPrompt(screen, true)) {
      terminal.clearTones();  // the test terminal's record, not the program's memory
      if (inTrip) {
        if (next < scripts[script].size()) ++cutShort[script];
        if (extraEnters > 0) ++padded[script];
        ++trips;
        script = (script + 1) % scripts.size();
      }
      if (trips == warmUpTrips) afterWarmUp = bytesInUse();
      if (trips == warmUpTrips + measuredTrips) {
        atEnd = bytesInUse();
        return std::nullopt;
      }
      inTrip = true;
      next = 0;
      extraEnters = 0;
    }
    if (next < scripts[script].size()) return scripts[script][next++];
    // A screen that wants more than its script: Enter on every field and
    // key wait leads back to the main menu.
    if (++extraEnters > 100) {
      stuckIn = std::string(roundTrips[script].name);
      return std::nullopt;
    }
    return "\r";
  };

  try {
    runProgram(console);
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd&) {
    FAIL() << "the farewell came in round trip " << trips;
  }

  for (std::size_t i = 0; i < scripts.size(); ++i) {
    EXPECT_EQ(cutShort[i], 0) << "round trip \"" << roundTrips[i].name << "\" came back before its last key";
    EXPECT_EQ(padded[i], 0) << "round trip \"" << roundTrips[i].name << "\" needed keys after its last one";
  }
  ASSERT_EQ(stuckIn, "") << "this screen did not lead back to the main menu";
  ASSERT_EQ(trips, warmUpTrips + measuredTrips);
  EXPECT_LE(atEnd, afterWarmUp + allowedGrowth)
      << "bytes in use grew from " << afterWarmUp << " to " << atEnd << " over " << measuredTrips << " round trips";
}

}  // namespace
}  // namespace pvns::test::soak_test
