/*
 * Runs the tmux client once per request against a server of its own, whose socket lies in a fresh
 * temporary folder. The constructor writes run.sh there and has tmux start it in the pane; from
 * then on script and test meet through files in the folder: pid, status, modes-before and
 * modes-after, with bells written by a tmux hook. Screen reads go through capture-pane and
 * parseCapture into a Capture, which waitFor hands to the caller's condition. Waiting is polling
 * against a deadline. Process id, status, modes and bells need no answer from the server, so they
 * can be read while it is stopped.
 */
#include "tmux_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pvns::tmux {

namespace {

// Runs a program with the given environment; its standard input is empty.
Ran runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  Ran ran;
  if (spawned != 0) {
    ::close(out[0]);
    ran.output = "cannot start " + arguments[0];
    return ran;
  }
  char buffer[4096];
  // The parent's write end is closed by now, so read returns 0 once the last copy outside is gone.
  // Reading comes before waitpid, as a child with more output than the pipe holds would block on
  // its write and never exit.
  for (;;) {
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got > 0) {
      ran.output.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

// Within single quotes the shell takes everything but the quote itself literally, so each quote
// closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string hex(unsigned char byte) {
  static constexpr char digits[] = "0123456789abcdef";
  return {digits[byte >> 4], digits[byte & 15]};
}

// Applies the parameters of one ESC[...m in order to the pen, which keeps what they do not
// mention; unknown codes change nothing. For 0;1;92 the pen is reset, made bold and given the
// foreground 92 - 90 + 8 = 10.
void applySgr(const std::vector<int>& p, Cell& pen) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int code = p[i];
    if (code == 0) {
      pen = Cell{};
    } else if (code == 1) {
      pen.bold = true;
    } else if (code == 22) {
      pen.bold = false;
    } else if (code == 7) {
      pen.reverse = true;
    } else if (code == 27) {
      pen.reverse = false;
    } else if (code == 5) {
      pen.blink = true;
    } else if (code == 25) {
      pen.blink = false;
    } else if (code >= 30 && code <= 37) {
      pen.foreground = code - 30;
    } else if (code >= 90 && code <= 97) {
      pen.foreground = code - 90 + 8;
    } else if (code == 39) {
      pen.foreground = -1;
    } else if (code >= 40 && code <= 47) {
      pen.background = code - 40;
    } else if (code >= 100 && code <= 107) {
      pen.background = code - 100 + 8;
    } else if (code == 49) {
      pen.background = -1;
    } else if ((code == 38 || code == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (code == 38 ? pen.foreground : pen.background) = p[i + 2];
      // For 38;5;87 this steps over the 5 and the 87; read as a code of its own, the 5 would set
      // blink.
      i += 2;
    } else if ((code == 38 || code == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      (code == 38 ? pen.foreground : pen.background) = 1000;  // true colour: never what we send
      i += 4;
    }
  }
}

}  // namespace

std::string Capture::row(int r) const {
  std::string out = text(r, 1, static_cast<int>(rows.at(static_cast<std::size_t>(r - 1)).size()));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Counts cells, not bytes: two ░ are length 2 but six bytes. A range past the line's end is cut
// short, while a row outside 1 to height() throws from at(). column must be 1 or more, as its
// index is not checked.
std::string Capture::text(int r, int column, int length) const {
  std::string out;
  const auto& line = rows.at(static_cast<std::size_t>(r - 1));
  for (int c = column; c < column + length && c <= static_cast<int>(line.size()); ++c)
    out += line[static_cast<std::size_t>(c - 1)].text;
  return out;
}

const Cell& Capture::cell(int r, int column) const {
  return rows.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(column - 1));
}

bool Capture::contains(std::string_view wanted) const {
  for (int r = 1; r <= height(); ++r)
    if (row(r).find(wanted) != std::string::npos) return true;
  return false;
}

std::string Capture::dump() const {
  std::ostringstream out;
  for (int r = 1; r <= height(); ++r) out << (r < 10 ? " " : "") << r << "|" << row(r) << "\n";
  return out.str();
}

Capture parseCapture(std::string_view escaped, int width) {
  Capture capture;
  Cell pen;
  std::vector<Cell> line;
  for (std::size_t i = 0; i < escaped.size();) {
    const auto c = static_cast<unsigned char>(escaped[i]);
    if (c == '\n') {
      line.resize(static_cast<std::size_t>(std::max(width, static_cast<int>(line.size()))));
      capture.rows.push_back(std::move(line));
      line.clear();
      ++i;
    } else if (c == 0x1B && i + 1 < escaped.size() && escaped[i + 1] == '[') {
      // A sequence ends at its first byte from 0x40 to 0x7E. Those not ending in m are skipped
      // whole; one cut off by the end of the text takes i past it and ends the loop.
      std::size_t end = i + 2;
      while (end < escaped.size() && !(escaped[end] >= 0x40 && escaped[end] <= 0x7E)) ++end;
      if (end < escaped.size() && escaped[end] == 'm') {
        std::vector<int> parameters;
        std::istringstream fields(std::string(escaped.substr(i + 2, end - i - 2)));
        for (std::string field; std::getline(fields, field, ';');)
          parameters.push_back(field.empty() ? 0 : std::stoi(field));
        if (parameters.empty()) parameters.push_back(0);
        applySgr(parameters, pen);
      }
      i = end + 1;
    } else if (c == 0x1B) {
      i += 2;  // some other escape: not a cell
    } else if (c < 0x20) {
      ++i;  // the character set shifts around line drawing: not cells either
    } else {
      std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      Cell cell = pen;
      cell.text = std::string(escaped.substr(i, length));
      line.push_back(cell);
      i += length;
    }
  }
  if (!line.empty()) capture.rows.push_back(std::move(line));
  return capture;
}

bool TmuxSession::available() { return std::string_view(TMUX_PROGRAM).size() > 0 && ::access(TMUX_PROGRAM, X_OK) == 0; }

std::string TmuxSession::programPath() { return PVNS_BINARY; }
std::string TmuxSession::probePath() { return PROBE_BINARY; }

TmuxSession::TmuxSession(SessionOptions options) : options_(std::move(options)) {
  char pattern[] = "/tmp/pvns-tmux-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  socket_ = folder_ + "/socket";

  std::ostringstream script;
  // The script's files have relative names, so without the cd they would not land where readFile()
  // looks. TERM is set in the script because tmux gives a pane a TERM of its own.
  script << "cd " << shellQuoted(folder_) << " || exit 1\n"
         << "unset LANG LC_CTYPE LC_MESSAGES ESCDELAY TERMINFO\n"
         << "export LC_ALL=" << shellQuoted(options_.locale) << " TERM=" << shellQuoted(options_.term) << "\n";
  if (!options_.terminfo.empty()) script << "export TERMINFO=" << shellQuoted(options_.terminfo) << "\n";
  for (const std::string& setting : options_.environment) script << "export " << shellQuoted(setting) << "\n";
  script << "ulimit -c 0\n";
  if (options_.shell) {
    // exec puts the shell in the script's place, so a shell session never writes pid, status or
    // modes files, and programPid() and waitForExit() would run out their time.
    script << "export PVNS=" << shellQuoted(programPath()) << "\n"
           << "PS1='$ ' ENV= exec sh -i\n";
  } else {
    // Ctrl+C and Ctrl+\ reach the whole foreground group; the wrapper outlives them to
    // report. (A handler, not an ignore: the program starts with the default.)
    script << "trap : INT QUIT\n"
           << "stty -g > modes-before\n"
           << "sh -c '" << (options_.ignoreHangup ? "trap \"\" HUP; " : "") << "echo $$ > pid; exec \"$0\" \"$@\"'";
    // The words become $0 and $@ of the sh -c above, which writes its own process id and then
    // execs them, so pid names the program and not a parent of it.
    if (options_.command.empty()) options_.command = {programPath()};
    for (const std::string& word : options_.command) script << " " << shellQuoted(word);
    // status and modes-after are written before the line is printed, so a test that sees the line
    // can read both. The sleep keeps the pane open; without it the session would end with the
    // script and the last screen be lost.
    script << "\n"
           << "echo $? > status\n"
           << "stty -g > modes-after\n"
           << "printf 'pvns ended\\n'\n"
           << "exec sleep 3600\n";
  }
  std::ofstream(folder_ + "/run.sh") << script.str();

  const std::string bellHook = "run-shell " + shellQuoted("echo >> " + folder_ + "/bells");
  // Read as the server starts, so before the program can ask for it.
  if (!options_.alternateScreen) {
    configuration_ = folder_ + "/tmux.conf";
    std::ofstream(configuration_) << "set -wg alternate-screen off\n";
  }
  // A lone ; separates tmux commands, so the bell options and the hook are in place when this one
  // call returns. bell-action any includes the current window, the only one there is.
  tmux({"new-session",
        "-d",
        "-s",
        "pvns",
        "-x",
        std::to_string(options_.columns),
        "-y",
        std::to_string(options_.rows),
        "sh " + folder_ + "/run.sh",
        ";",
        "set",
        "-s",
        "escape-time",
        "0",
        ";",
        "set",
        "-g",
        "monitor-bell",
        "on",
        ";",
        "set",
        "-g",
        "bell-action",
        "any",
        ";",
        "set-hook",
        "-g",
        "alert-bell",
        bellHook});
}

TmuxSession::~TmuxSession() {
  // The server goes first, while its socket still exists; closing the pane hangs up the program.
  // One started with SIGHUP ignored can live on and is killed next. pid_ is tested before
  // programAlive(), which would otherwise wait ten seconds for a pid file that a shell session
  // never has.
  tmux({"kill-server"});
  if (pid_ > 0 && programAlive()) ::kill(pid_, SIGKILL);  // ours, and it outlived its terminal
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {TMUX_PROGRAM, "-S", socket_, "-f", configuration_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const char* path = std::getenv("PATH");
  const Ran ran = runProgram(command, {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "HOME=" + folder_,
                                       "LC_ALL=C.UTF-8", "TMUX_TMPDIR=" + folder_});
  return ran.output;
}

void TmuxSession::keys(const std::vector<std::string>& names) {
  std::vector<std::string> arguments = {"send-keys", "-t", "pvns"};
  arguments.insert(arguments.end(), names.begin(), names.end());
  tmux(arguments);
}

void TmuxSession::type(std::string_view text) { tmux({"send-keys", "-t", "pvns", "-l", std::string(text)}); }

void TmuxSession::bytes(std::string_view raw) {
  std::vector<std::string> arguments = {"send-keys", "-t", "pvns", "-H"};
  for (char c : raw) arguments.push_back(hex(static_cast<unsigned char>(c)));
  tmux(arguments);
}

void TmuxSession::paste(std::string_view raw) {
  const std::string file = folder_ + "/paste";
  std::ofstream(file, std::ios::binary) << raw;
  // Going by file avoids the limit on argument length; -r keeps line feeds from being turned into
  // carriage returns.
  tmux({"load-buffer", "-b", "pasted", file, ";", "paste-buffer", "-r", "-d", "-b", "pasted", "-t", "pvns"});
}

Capture TmuxSession::capture() {
  const int width = std::atoi(format("#{pane_width}").c_str());
  return parseCapture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "pvns"}), width);
}

Capture TmuxSession::waitFor(const std::function<bool(const Capture&)>& ready, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Capture now = capture();
    // Judged before the clock is read, so even a limit of 0 gives one try. The caller can tell a
    // timeout from success only by testing the result again, as waitForText does.
    if (ready(now) || std::chrono::steady_clock::now() >= deadline) return now;
    std::this_thread::sleep_for(50ms);
  }
}

bool TmuxSession::waitForText(std::string_view text, std::chrono::milliseconds limit) {
  return waitFor([&](const Capture& c) { return c.contains(text); }, limit).contains(text);
}

std::string TmuxSession::format(std::string_view tmuxFormat) {
  std::string out = tmux({"display-message", "-p", "-t", "pvns", std::string(tmuxFormat)});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "pvns", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void TmuxSession::killPane() { tmux({"kill-pane", "-t", "pvns"}); }

int TmuxSession::serverPid() { return std::atoi(format("#{pid}").c_str()); }

std::string TmuxSession::readFile(const std::string& name) {
  std::ifstream in(folder_ + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int TmuxSession::programPid() {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (pid_ == 0 && std::chrono::steady_clock::now() < deadline) {
    pid_ = std::atoi(readFile("pid").c_str());
    if (pid_ == 0) std::this_thread::sleep_for(20ms);
  }
  return pid_;
}

bool TmuxSession::programAlive() {
  if (programPid() <= 0 || ::kill(pid_, 0) != 0) return false;
  // A finished program the server has not reaped yet is not running.
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // In "1234 (pvns) Z 1" the last ) is at 10 and the state two further on, at 12. The name may
  // hold parentheses itself, hence rfind. With no line to read, the answer of kill() stands.
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const std::string status = readFile("status");
    // The shell creates the file before echo fills it; the closing newline shows that the number
    // is whole.
    if (!status.empty() && status.back() == '\n') return std::atoi(status.c_str());
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

std::string TmuxSession::modesBefore() { return readFile("modes-before"); }

std::string TmuxSession::modesAfter() {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  std::string modes = readFile("modes-after");
  while ((modes.empty() || modes.back() != '\n') && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    modes = readFile("modes-after");
  }
  return modes;
}

int TmuxSession::bells(std::chrono::milliseconds quiet) {
  auto count = [&] {
    const std::string rung = readFile("bells");
    return static_cast<int>(std::count(rung.begin(), rung.end(), '\n'));
  };
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  int last = count();
  auto steadySince = std::chrono::steady_clock::now();
  // The hook runs apart from the program, so its lines arrive late; each new one starts the quiet
  // time again, up to ten seconds in all.
  while (std::chrono::steady_clock::now() - steadySince < quiet && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    if (const int now = count(); now != last) {
      last = now;
      steadySince = std::chrono::steady_clock::now();
    }
  }
  return last;
}

Ran runCommand(const std::vector<std::string>& arguments, std::vector<std::string> environment) {
  const char* path = std::getenv("PATH");
  environment.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
  return runProgram(arguments, environment);
}

bool compileTerminfo(const std::string& folder, std::string_view source) {
  const std::string file = folder + "/description.src";
  std::ofstream(file) << source;
  const char* path = std::getenv("PATH");
  // -x keeps capabilities that tic does not know. The folder can then serve as
  // SessionOptions::terminfo. False also covers a tic that could not be started, as its status is
  // -1.
  return runProgram({"tic", "-x", "-o", folder, file}, {std::string("PATH=") + (path ? path : "/usr/bin:/bin")})
             .status == 0;
}

}  // namespace pvns::tmux
