// The program on a bare pseudo-terminal whose reader stops reading, so that
// its output queue fills: a fatal signal must still leave the terminal its
// resets, and they must be the last bytes it gets.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace pvns::tmux::stalled_output_test {
namespace {

using Clock = std::chrono::steady_clock;

// A capability of xterm-256color as terminfo gives it.
std::string capability(const std::string& name) {
  const Ran ran = runCommand({"tput", "-T", "xterm-256color", name});
  return ran.status == 0 ? ran.output : std::string();
}

class PtyProgram {
 public:
  PtyProgram() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      const std::string program = TmuxSession::programPath();
      const char* const environment[] = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin", nullptr};
      ::execle(program.c_str(), program.c_str(), static_cast<char*>(nullptr), environment);
      ::_exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }

  // Everything that comes until the terminal has been quiet for `quiet`, or
  // until the program's side is closed.
  std::string read(std::chrono::milliseconds quiet, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::string got;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      pollfd watched{master_, POLLIN, 0};
      if (::poll(&watched, 1, static_cast<int>(quiet.count())) <= 0) break;
      char bytes[65536];
      const ssize_t n = ::read(master_, bytes, sizeof bytes);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // EIO: the program's side is closed
      got.append(bytes, static_cast<std::size_t>(n));
    }
    return got;
  }

  // How the program ended (a wait status), if it did within `limit`.
  std::optional<int> waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!status_ && Clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return status_;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

class StalledOutput : public testing::TestWithParam<int> {};

TEST_P(StalledOutput, AFatalSignalDropsWhatIsQueuedAndTheResetsComeLast) {
  const int signal = GetParam();
  const std::string leaveScreen = capability("rmcup");
  const std::string showCursor = capability("cnorm");
  const std::string plainAttributes = capability("sgr0");
  if (leaveScreen.empty() || showCursor.empty() || plainAttributes.empty())
    GTEST_SKIP() << "terminfo has no xterm-256color";

  PtyProgram p;
  ASSERT_TRUE(p.started());
  const std::string drawn = p.read(std::chrono::milliseconds(500));
  ASSERT_NE(drawn.find("Continue!"), std::string::npos) << "the title screen never came";

  // The reader stops; each SIGCONT has the program draw its whole screen
  // again (someone else may have had the terminal), some 5 KB a time, until
  // the queue is full and its writes block.
  for (int i = 0; i < 300; ++i) {
    ::kill(p.pid(), SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_FALSE(p.waitForExit(std::chrono::milliseconds(0)));

  ASSERT_EQ(::kill(p.pid(), signal), 0);
  const std::optional<int> status = p.waitForExit(std::chrono::seconds(5));
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal);

  // Reading again: whatever was already on its way (at most what the line
  // discipline held), then the resets after their CAN, then nothing.
  const std::string rest = p.read(std::chrono::milliseconds(300));
  const std::size_t cancel = rest.rfind('\x18');
  ASSERT_NE(cancel, std::string::npos) << "the resets never came";
  const std::string resets = rest.substr(cancel + 1);
  EXPECT_LT(rest.size(), 16384u) << "the queued screens were delivered, not dropped";
  EXPECT_NE(resets.find(plainAttributes), std::string::npos);
  EXPECT_NE(resets.find(showCursor), std::string::npos);
  EXPECT_TRUE(resets.ends_with(leaveScreen)) << "after the resets: " << testing::PrintToString(resets);
}

INSTANTIATE_TEST_SUITE_P(Signals, StalledOutput, testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const testing::TestParamInfo<int>& c) { return std::string(sigabbrev_np(c.param)); });

}  // namespace
}  // namespace pvns::tmux::stalled_output_test
