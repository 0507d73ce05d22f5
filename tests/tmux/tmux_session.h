#pragma once

// The real program in a real terminal: pvns runs in a tmux pane of a private
// tmux server (its own socket, no user configuration), keys go in through
// send-keys, and the screen comes back through capture-pane with every
// cell's colours. The server, the pane and the program are all this
// session's own, and it ends them; nothing else is touched.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pvns::tmux {

using namespace std::chrono_literals;

// A colour as the terminal received it: -1 the terminal's default, 0-15 the
// ANSI colours (30-37, 90-97), 16-255 the 256-colour palette.
struct Cell {
  std::string text = " ";  // one character, UTF-8
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class Capture {
 public:
  std::vector<std::vector<Cell>> rows;

  int height() const { return static_cast<int>(rows.size()); }
  // 1-based, as the program counts; UTF-8.
  std::string row(int r) const;  // trailing blanks removed
  std::string text(int r, int column, int length) const;
  const Cell& cell(int r, int column) const;
  bool contains(std::string_view text) const;
  std::string dump() const;
};

// capture-pane -p -e output as cells; each line padded to `width`.
Capture parseCapture(std::string_view escaped, int width);

struct SessionOptions {
  // The program and its arguments; pvns when empty.
  std::vector<std::string> command;
  int columns = 80;
  int rows = 25;
  std::string term = "tmux-256color";
  std::string locale = "C.UTF-8";
  // A folder of compiled terminal descriptions (TERMINFO).
  std::string terminfo;
  // More NAME=value settings for the program's environment.
  std::vector<std::string> environment;
  // The program starts with SIGHUP ignored, as under nohup.
  bool ignoreHangup = false;
  // The pane runs an interactive shell instead, to start the program by hand.
  bool shell = false;
  // false: the terminal ignores the switch to and from the alternate screen,
  // as GNU screen does with its default `altscreen off`.
  bool alternateScreen = true;
};

class TmuxSession {
 public:
  explicit TmuxSession(SessionOptions options = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool available();
  static std::string programPath();
  // A small program of the terminal layer alone (tests/tmux/terminal_probe.cpp).
  static std::string probePath();

  // tmux key names: "F1", "Escape", "Enter", "Space", "C-s", "M-1", "BSpace".
  void keys(const std::vector<std::string>& names);
  // Characters as they are.
  void type(std::string_view text);
  // Raw bytes, as a terminal would send them.
  void bytes(std::string_view raw);
  // Raw bytes all at once, as a paste arrives (however long).
  void paste(std::string_view raw);

  Capture capture();
  // Polls the screen until `ready` holds; the last capture either way.
  Capture waitFor(const std::function<bool(const Capture&)>& ready, std::chrono::milliseconds limit = 10s);
  // Polls until the text is on screen; false when it never came.
  bool waitForText(std::string_view text, std::chrono::milliseconds limit = 10s);

  std::string format(std::string_view tmuxFormat);
  void resize(int columns, int rows);
  void killPane();
  // The tmux server's process: stopping it stalls the program's output, as
  // a frozen terminal emulator does.
  int serverPid();

  // The program's process id, its exit status as the shell reports it
  // (128 + n for signal n), and the terminal modes around it.
  int programPid();
  bool programAlive();
  std::optional<int> waitForExit(std::chrono::milliseconds limit = 10s);
  std::string modesBefore();
  std::string modesAfter();
  // Bells the pane has rung so far, once no new one has come for a while.
  int bells(std::chrono::milliseconds quiet = 500ms);

  const std::string& folder() const { return folder_; }

 private:
  std::string tmux(const std::vector<std::string>& arguments);
  std::string readFile(const std::string& name);

  SessionOptions options_;
  std::string folder_;
  std::string socket_;
  std::string configuration_ = "/dev/null";
  int pid_ = 0;
};

// Runs a program to its end, with an empty standard input and only PATH in
// its environment: its exit status and what it wrote (both streams).
struct Ran {
  int status = -1;
  std::string output;
};
Ran runCommand(const std::vector<std::string>& arguments, std::vector<std::string> environment = {});

// Writes a terminal description and compiles it into `folder` with tic.
bool compileTerminfo(const std::string& folder, std::string_view source);

}  // namespace pvns::tmux

// A test that needs tmux is skipped, not failed, where it is not installed.
#define NEED_TMUX() \
  if (!pvns::tmux::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed"
