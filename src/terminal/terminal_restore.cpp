#include "terminal/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace pvns::terminal_restore {

namespace {

int terminalFd = -1;
// The same terminal opened once more, non-blocking, for restores that must
// never wait: a stalled terminal must not keep a signal from ending the
// program.
int signalFd = -1;
termios savedModes{};
bool haveModes = false;

// Two buffers, so a handler always finds a whole one while the other is
// being prepared.
constexpr std::size_t resetCapacity = 4096;
char resetBuffers[2][resetCapacity];
std::size_t resetLengths[2] = {0, 0};
std::atomic<int> activeReset{-1};
std::atomic<bool> restoreDone{false};
// Touched by signal handlers.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t eventFlags[3] = {0, 0, 0};

constexpr int fatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct Caught {
  int signal;
  Event event;
};
constexpr Caught eventSignals[] = {{SIGWINCH, Event::resized}, {SIGTSTP, Event::suspend}, {SIGCONT, Event::resumed}};

struct sigaction previousActions[NSIG];
bool caught[NSIG] = {};

// A crash may come from running out of stack.
alignas(16) char alternateStack[64 * 1024];

void writeAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Gives up rather than wait: whatever the terminal does not take at once is
// dropped.
void writeWithoutWaiting(const char* bytes, std::size_t length) {
  int fd = signalFd;
  int flags = -1;
  if (fd < 0) {
    fd = terminalFd;
    flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return;
  }
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags);
}

void onFatalSignal(int signal) {
  const int savedErrno = errno;
  restoreWithoutWaiting();
  // The signal's usual course: whatever was there before (the default, or
  // a sanitizer's report), delivered as this handler returns.
  ::sigaction(signal, &previousActions[signal], nullptr);
  caught[signal] = false;
  ::raise(signal);
  errno = savedErrno;
}

void onEventSignal(int signal) {
  const int savedErrno = errno;
  for (const Caught& c : eventSignals)
    if (c.signal == signal) eventFlags[static_cast<int>(c.event)] = 1;
  const char byte = 0;
  if (wakePipe[1] >= 0) {
    const ssize_t written = ::write(wakePipe[1], &byte, 1);  // a full pipe is awake already
    static_cast<void>(written);
  }
  errno = savedErrno;
}

void catchSignal(int signal, void (*handler)(int), int flags) {
  struct sigaction found {};
  ::sigaction(signal, nullptr, &found);
  // Started ignored (nohup, a background job): it stays ignored.
  if (found.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigfillset(&action.sa_mask);
  action.sa_flags = flags;
  if (!caught[signal]) previousActions[signal] = found;
  if (::sigaction(signal, &action, nullptr) == 0) caught[signal] = true;
}

}  // namespace

void saveModes(int fd) {
  terminalFd = fd;
  haveModes = ::tcgetattr(fd, &savedModes) == 0;
  char name[256];
  if (signalFd < 0 && ::ttyname_r(fd, name, sizeof name) == 0)
    signalFd = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

void prepare(std::string_view resets) {
  const int next = activeReset.load() == 0 ? 1 : 0;
  const std::size_t length = resets.size() < resetCapacity ? resets.size() : resetCapacity;
  std::memcpy(resetBuffers[next], resets.data(), length);
  resetLengths[next] = length;
  activeReset.store(next);
}

void restoreNow() noexcept {
  if (restoreDone.exchange(true)) return;
  if (terminalFd < 0) return;
  if (const int active = activeReset.load(); active >= 0) {
    // CAN first, so a sequence cut off half-way cannot swallow the resets.
    writeAll(terminalFd, "\x18", 1);
    writeAll(terminalFd, resetBuffers[active], resetLengths[active]);
  }
  if (haveModes) ::tcsetattr(terminalFd, TCSANOW, &savedModes);
}

void restoreWithoutWaiting() noexcept {
  if (restoreDone.exchange(true)) return;
  if (terminalFd < 0) return;
  // A stalled terminal's full output queue would leave no room for the
  // resets: what is still queued is dropped first, as the tty itself does for
  // Ctrl+C. The program is ending, so none of it would ever be seen anyway.
  ::tcflush(terminalFd, TCOFLUSH);
  if (const int active = activeReset.load(); active >= 0) {
    writeWithoutWaiting("\x18", 1);
    writeWithoutWaiting(resetBuffers[active], resetLengths[active]);
  }
  // TCSANOW: waiting for the output to drain is what must not happen.
  if (haveModes) ::tcsetattr(terminalFd, TCSANOW, &savedModes);
}

bool restored() noexcept { return restoreDone.load(); }
void rearm() noexcept { restoreDone.store(false); }

void installFatalHandlers() {
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t ours{};
    ours.ss_sp = alternateStack;
    ours.ss_size = sizeof alternateStack;
    ::sigaltstack(&ours, nullptr);
  }
  for (int signal : fatalSignals) catchSignal(signal, onFatalSignal, SA_ONSTACK);
}

void installEventHandlers() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  for (const Caught& c : eventSignals) catchSignal(c.signal, onEventSignal, SA_RESTART);
}

int wakeFd() { return wakePipe[0]; }

bool take(Event event) noexcept {
  const int index = static_cast<int>(event);
  if (!eventFlags[index]) return false;
  eventFlags[index] = 0;
  return true;
}

void drainWake() {
  char bytes[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

void stopProcess() {
  struct sigaction ours {};
  ::sigaction(SIGTSTP, nullptr, &ours);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  ::sigemptyset(&standard.sa_mask);
  ::sigaction(SIGTSTP, &standard, nullptr);
  sigset_t stop;
  ::sigemptyset(&stop);
  ::sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  // Continued.
  ::sigaction(SIGTSTP, &ours, nullptr);
}

void uninstallHandlers() {
  if (signalFd >= 0) {
    ::close(signalFd);
    signalFd = -1;
  }
  for (int signal = 1; signal < NSIG; ++signal) {
    if (!caught[signal]) continue;
    ::sigaction(signal, &previousActions[signal], nullptr);
    caught[signal] = false;
  }
}

}  // namespace pvns::terminal_restore
