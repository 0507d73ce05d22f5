#pragma once

// Putting the terminal back the way it was on every way out, including the
// ones that leave no time for an orderly end: termination signals and
// crashes restore with what was prepared beforehand (the start-up terminal
// modes and a prepared string of resets), then the signal takes its usual
// course. Everything a signal handler touches here is async-signal-safe.

#include <string_view>

namespace pvns::terminal_restore {

// Takes the terminal's modes as they are at start-up, and the descriptor the
// resets are written to; opens the terminal once more, non-blocking, for the
// restores that must not wait.
void saveModes(int terminalFd);
// The resets a restore writes, padding expanded: attributes off, cursor
// shown, the alternate screen left (or the cursor below the screen).
// Prepared again whenever the terminal's size changes.
void prepare(std::string_view resets);
// Writes the prepared resets and the saved modes back, once.
void restoreNow() noexcept;
// The same, never waiting for a stalled terminal: output still queued for
// it is discarded first, so the resets find room, and what it does not take
// at once is dropped; what signal handlers and std::terminate use.
void restoreWithoutWaiting() noexcept;
// Whether a restore has already happened.
bool restored() noexcept;
// Lets the next restoreNow() act again (after a resume from suspension).
void rearm() noexcept;

// Termination signals (INT, TERM, HUP, QUIT) and crashes (SEGV, BUS, FPE,
// ILL, ABRT) restore and then take their usual course. A signal the program
// was started with ignored stays ignored.
void installFatalHandlers();

// Signals the terminal acts on in its own time: each sets its flag and wakes
// the descriptor returned by wakeFd() (readable).
enum class Event { resized, suspend, resumed };
void installEventHandlers();
int wakeFd();
// Whether the event came since the last call; clears it.
bool take(Event event) noexcept;
void drainWake();

// Stops the process as Ctrl+Z does; returns once it is continued.
void stopProcess();

// Puts every signal this module caught back to the disposition it found.
void uninstallHandlers();

}  // namespace pvns::terminal_restore
