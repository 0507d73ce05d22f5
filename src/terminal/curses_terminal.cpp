#include "terminal/curses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "terminal/colours.h"
#include "terminal/glyphs.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_fit.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminal_type.h"
#include "terminal/tone_layer.h"

// Last, and without its function-like macros (timeout, move, clear, ...).
#define NCURSES_NOMACROS
#include <curses.h>

namespace pvns {

namespace {

using Clock = std::chrono::steady_clock;

// Reads that fail this many times in a row mean the terminal is gone.
constexpr int readFailureLimit = 8;

std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

std::string withParameters(const std::string& pattern, int first, int second = 0) {
  if (pattern.empty()) return {};
  const char* text = tiparm(pattern.c_str(), first, second);
  return text ? text : "";
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Key sequences the terminal's description names; the decoder knows the
// common ones already, these cover the rest.
std::vector<KeySequence> describedKeys() {
  struct Named {
    const char* capability;
    int scan;  // 0: Enter
  };
  static constexpr Named keys[] = {
      {"kf1", 59},   {"kf2", 60},   {"kf3", 61},    {"kf4", 62},    {"kf5", 63},    {"kf6", 64},    {"kf7", 65},
      {"kf8", 66},   {"kf9", 67},   {"kf10", 68},   {"kf11", 133},  {"kf12", 134},  {"khome", 71},  {"kcuu1", 72},
      {"kpp", 73},   {"kcub1", 75}, {"kb2", 76},    {"kcuf1", 77},  {"kend", 79},   {"kcud1", 80},  {"knp", 81},
      {"kich1", 82}, {"kdch1", 83}, {"kcbt", 15},   {"kLFT5", 115}, {"kRIT5", 116}, {"kHOM5", 119}, {"kEND5", 117},
      {"kUP5", 141}, {"kDN5", 145}, {"kPRV5", 132}, {"kNXT5", 118}, {"kent", 0},
  };
  std::vector<KeySequence> found;
  for (const Named& key : keys) {
    std::string bytes = capability(key.capability);
    if (bytes.empty()) continue;
    found.push_back(
        {std::move(bytes), key.scan == 0 ? KeyString(1, keyCode::enter) : extendedKey(static_cast<char>(key.scan))});
  }
  return found;
}

// The bell, or a Linux console's tone generator.
class TerminalToneSink : public ToneSink {
 public:
  explicit TerminalToneSink(int fd) : fd_(fd) {}

  void ringBell() override { beep(); }

  void sound(int hertz, std::chrono::milliseconds duration) override {
    const auto milliseconds = static_cast<int>(duration.count());
    // The tone ioctl works only on the program's own console; the console's
    // bell-pitch and bell-length codes work wherever its output goes.
    if (useIoctl_) {
      const unsigned long argument =
          static_cast<unsigned long>(milliseconds) << 16 | static_cast<unsigned long>(1193180 / std::max(hertz, 19));
      if (::ioctl(fd_, KDMKTONE, argument) != 0) useIoctl_ = false;
    }
    if (!useIoctl_) {
      char codes[64];
      std::snprintf(codes, sizeof codes, "\033[10;%d]\033[11;%d]\a", hertz, std::min(milliseconds, 2000));
      writeAll(fd_, codes);
    }
    std::this_thread::sleep_for(duration);
  }

 private:
  int fd_;
  bool useIoctl_ = true;
};

struct ShownGlyph {
  wchar_t character = L' ';
  attr_t attributes = A_NORMAL;
};

std::terminate_handler previousTerminate = nullptr;

}  // namespace

struct CursesTerminal::State {
  State() : toneSink(outFd), tones(ToneMode::bell, toneSink) {}
  ~State() { leave(); }

  void start();
  void leave();
  void discardQueuedStart();
  void setModes();
  void chooseGlyphs(bool utf8);
  void shortenResets();
  void prepareResets();
  bool updateSize();
  void handleEvents();
  void suspend();
  void readAvailable();
  void draw();
  bool drawRows(int rowsShown, bool lastTry);
  void drawNotice();
  void setCursor(bool visible);

  SCREEN* screen = nullptr;
  int inFd = STDIN_FILENO;
  int outFd = STDOUT_FILENO;
  int rows = 0;
  int columns = 0;
  bool linuxConsole = false;
  ColourDepth depth = ColourDepth::none;
  ColourPairs pairs{0};
  std::array<ShownGlyph, 256> glyphs{};
  KeyDecoder decoder;
  TerminalToneSink toneSink;
  ToneLayer tones;
  Screen lastScreen;
  bool presented = false;
  bool noticeShown = false;
  int cursorState = -1;  // as last sent: 0 hidden, 1 shown, -1 unknown
  std::string cursorShape;
  std::string cursorShapeReset;
  int readFailures = 0;
};

void CursesTerminal::State::start() {
  if (!::isatty(inFd) || !::isatty(outFd)) throw TerminalUnavailable("standard input and output must be a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw TerminalUnavailable("TERM is not set");
  // Only the character set: numbers are the program's own business.
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!terminalTypeKnown(outFd)) throw TerminalUnavailable(std::string("unknown terminal type ") + term);

  terminal_restore::saveModes(outFd);
  // Ours before curses', so curses leaves these signals to us.
  terminal_restore::installFatalHandlers();
  terminal_restore::installEventHandlers();
  previousTerminate = std::set_terminate([] {
    terminal_restore::restoreNow();
    std::abort();
  });

  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw TerminalUnavailable(std::string("unknown terminal type ") + term);
  discardQueuedStart();
  setModes();

  if (has_colors()) {
    start_color();
    // Pair 0 stays the terminal's own colours; without this curses also
    // blanks the bottom line as it ends, and that is the version line.
    use_default_colors();
    depth = colourDepthFor(COLORS);
    pairs = ColourPairs(std::min(COLOR_PAIRS, 32767));
  }
  chooseGlyphs(utf8);
  if (utf8 && depth == ColourDepth::palette256) shortenResets();

  const std::string termName = term;
  linuxConsole = toneModeFor(termName) == ToneMode::console;
  tones.setMode(toneModeFor(termName));
  if (linuxConsole) {
    cursorShape = "\033[?4c";  // the console's own lower-half block
    cursorShapeReset = "\033[?0c";
  } else if (const std::string style = capability("Ss"); !style.empty()) {
    cursorShape = withParameters(style, 3);  // a blinking underline, the nearest a terminal offers
    cursorShapeReset = withParameters(style, 0);
  }

  KeyDecoderSettings keys;
  keys.escapeDelay = escapeDelayFrom(std::getenv("ESCDELAY"));
  keys.utf8 = utf8;
  if (!utf8) {
    for (int byte = 128; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      wchar_t wide = 0;
      std::mbstate_t state{};
      if (std::mbrtowc(&wide, &c, 1, &state) == 1)
        keys.highBytes[static_cast<std::size_t>(byte - 128)] = static_cast<char32_t>(wide);
    }
  }
  keys.extraSequences = describedKeys();
  decoder = KeyDecoder(std::move(keys));

  rows = LINES;
  columns = COLS;
  updateSize();
  prepareResets();
}

// Curses switches to the alternate screen as it starts, and that screen is
// wiped when the program ends; the farewell must stay visible. So the
// switch is removed from the terminal's description, and what curses has
// already queued (the switch among it) goes nowhere; the next update starts
// the terminal afresh.
void CursesTerminal::State::discardQueuedStart() {
  for (const char* name : {"smcup", "rmcup"}) {
    char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) *value = '\0';
  }
  std::fflush(stdout);
  const int saved = ::dup(outFd);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && nowhere >= 0 && ::dup2(nowhere, outFd) >= 0) {
    endwin();
    ::dup2(saved, outFd);
  }
  if (nowhere >= 0) ::close(nowhere);
  if (saved >= 0) ::close(saved);
}

// Curses ends every update by resetting colours and attributes, with the
// xterm family's "ESC[39;49m ESC(B ESC[m": more than a typed digit itself
// costs. With 256 colours every cell of the screen has a colour pair of its
// own, so the default pair is only ever wanted with no attribute on; and with
// UTF-8 no cell uses the line-drawing character set. A plain "ESC[m" then does
// the work of both resets.
void CursesTerminal::State::shortenResets() {
  struct Shortening {
    const char* name;
    std::string_view usual;
  };
  for (const Shortening& s : {Shortening{"op", "\033[39;49m"}, Shortening{"sgr0", "\033(B\033[m"}}) {
    char* value = tigetstr(s.name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1) || std::string_view(value) != s.usual) continue;
    std::strcpy(value, "\033[m");  // shorter, so it fits where the old one stood
  }
}

// Every key reaches the program, Ctrl+S and Ctrl+Q included; the terminal's
// signal keys (Ctrl+C, Ctrl+Z, Ctrl+\) keep their meaning.
void CursesTerminal::State::setModes() {
  raw();
  noecho();
  nonl();
  termios modes{};
  if (::tcgetattr(outFd, &modes) == 0) {
    modes.c_lflag |= ISIG;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ISTRIP);
    ::tcsetattr(outFd, TCSANOW, &modes);
  }
  def_prog_mode();
}

void CursesTerminal::State::chooseGlyphs(bool utf8) {
  auto shows = [utf8](char32_t codePoint) {
    const auto wide = static_cast<wchar_t>(codePoint);
    if (::wcwidth(wide) != 1) return false;
    if (utf8) return true;
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1);
  };
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const Glyph glyph = chooseGlyph(c, utf8, shows);
    ShownGlyph& shown = glyphs[c];
    if (glyph.kind == Glyph::Kind::lineDrawing) {
      const chtype drawn = acs_map[static_cast<unsigned char>(glyph.lineDrawingKey)];
      const auto character = static_cast<unsigned char>(drawn & A_CHARTEXT);
      shown.character = static_cast<wchar_t>(character >= 32 && character < 127 ? character : asciiStandIn(c));
      shown.attributes = character >= 32 && character < 127 ? (drawn & A_ATTRIBUTES) : A_NORMAL;
    } else {
      shown.character = static_cast<wchar_t>(glyph.character);
      shown.attributes = A_NORMAL;
    }
  }
}

// What a restore writes: attributes and colours off, the cursor shown and in
// its usual shape, and the cursor on the line below the screen, so the shell
// prompt does not cover the last screen.
void CursesTerminal::State::prepareResets() {
  std::string resets = capability("sgr0") + capability("op") + cursorShapeReset + capability("cnorm");
  if (linuxConsole) resets += "\033[10]\033[11]";  // bell pitch and length back to their defaults
  const ScreenFit fit = screenFit(rows, columns);
  const bool roomBelow = fit.fits && rows > fit.rowsShown;
  resets += withParameters(capability("cup"), roomBelow ? fit.rowsShown : std::max(rows - 1, 0), 0);
  if (!roomBelow) resets += "\r\n";
  terminal_restore::prepare(resets);
}

bool CursesTerminal::State::updateSize() {
  winsize size{};
  int newRows = rows;
  int newColumns = columns;
  if (::ioctl(outFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    newRows = size.ws_row;
    newColumns = size.ws_col;
  }
  if (newRows == rows && newColumns == columns && newRows == LINES && newColumns == COLS) return false;
  rows = newRows;
  columns = newColumns;
  resizeterm(rows, columns);
  prepareResets();
  return true;
}

void CursesTerminal::State::suspend() {
  endwin();
  terminal_restore::restoreNow();
  terminal_restore::stopProcess();
  terminal_restore::rearm();
  // The next update takes the terminal back (curses resumes after endwin).
}

void CursesTerminal::State::handleEvents() {
  terminal_restore::drainWake();
  bool redraw = false;
  if (terminal_restore::take(terminal_restore::Event::suspend)) {
    suspend();
    redraw = true;
  }
  if (terminal_restore::take(terminal_restore::Event::resumed)) {
    // Stopped and continued from outside: whoever had the terminal meanwhile
    // may have changed its modes.
    if (!redraw) reset_prog_mode();
    redraw = true;
  }
  const bool resized = terminal_restore::take(terminal_restore::Event::resized);
  if ((resized || redraw) && updateSize()) redraw = true;
  if (!redraw) return;
  clearok(curscr, TRUE);
  cursorState = -1;
  if (presented) draw();
}

void CursesTerminal::State::readAvailable() {
  pollfd input{inFd, POLLIN, 0};
  if (::poll(&input, 1, 0) <= 0 || input.revents == 0) return;
  char bytes[4096];
  const ssize_t got = ::read(inFd, bytes, sizeof bytes);
  if (got > 0) {
    readFailures = 0;
    decoder.feed(std::string_view(bytes, static_cast<std::size_t>(got)), Clock::now());
    return;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (++readFailures >= readFailureLimit) throw TerminalGone();
}

void CursesTerminal::State::setCursor(bool visible) {
  if (cursorState == (visible ? 1 : 0)) return;
  curs_set(visible ? 1 : 0);
  // Straight out: curses has nothing queued between updates.
  if (visible) writeAll(outFd, cursorShape);
  cursorState = visible ? 1 : 0;
}

bool CursesTerminal::State::drawRows(int rowsShown, bool lastTry) {
  std::array<cchar_t, screenColumns> line{};
  for (int row = 1; row <= rowsShown; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = lastScreen.cell(row, column);
      const ShownGlyph& glyph = glyphs[cell.code];
      attr_t attributes = glyph.attributes;
      short pair = 0;
      const TerminalColours colours = terminalColours(depth, cell.foreground, cell.background);
      if (depth != ColourDepth::none) {
        if (const auto found = pairs.pairFor(colours.foreground, colours.background)) {
          if (found->isNew) init_pair(found->number, colours.foreground, colours.background);
          pair = found->number;
        } else if (!lastTry) {
          return false;
        }
      }
      if (colours.bold) attributes |= A_BOLD;
      if (colours.reverse) attributes |= A_REVERSE;
      if (cell.blink) attributes |= A_BLINK;
      const wchar_t text[2] = {glyph.character, L'\0'};
      setcchar(&line[static_cast<std::size_t>(column - 1)], text, attributes, pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), screenColumns);
  }
  return true;
}

void CursesTerminal::State::draw() {
  const ScreenFit fit = screenFit(rows, columns);
  if (!fit.fits) return drawNotice();
  if (noticeShown) {
    werase(stdscr);
    noticeShown = false;
  }
  if (!drawRows(fit.rowsShown, false)) {
    // Every pair is taken: hand them out afresh for this screen, and repaint
    // everything, since cells already shown may have changed colour.
    pairs.reset();
    clearok(curscr, TRUE);
    drawRows(fit.rowsShown, true);
  }
  const int row = lastScreen.rawCursorRow();
  const int column = std::min(lastScreen.rawCursorColumn(), screenColumns);
  const bool visible = lastScreen.cursorVisible() && row <= fit.rowsShown;
  wmove(stdscr, std::min(row, fit.rowsShown) - 1, column - 1);
  if (!visible) setCursor(false);
  wnoutrefresh(stdscr);
  doupdate();
  if (visible) setCursor(true);
}

void CursesTerminal::State::drawNotice() {
  setCursor(false);
  werase(stdscr);
  if (rows > 0 && columns > 0) {
    const std::string notice = tooSmallNotice(rows, columns);
    wattrset(stdscr, A_NORMAL);
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), static_cast<int>(notice.size()));
  }
  noticeShown = true;
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::State::leave() {
  if (screen != nullptr) {
    endwin();
    terminal_restore::restoreNow();
    delscreen(screen);
    screen = nullptr;
  } else {
    terminal_restore::restoreNow();
  }
  terminal_restore::uninstallHandlers();
  if (previousTerminate) std::set_terminate(previousTerminate);
  previousTerminate = nullptr;
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) { state_->start(); }

CursesTerminal::~CursesTerminal() = default;

void CursesTerminal::present(const Screen& screen) {
  state_->lastScreen = screen;
  state_->presented = true;
  state_->draw();
}

std::optional<KeyString> CursesTerminal::readKey(std::optional<std::chrono::milliseconds> timeout) {
  State& s = *state_;
  s.tones.keyWait();
  const auto start = Clock::now();
  const std::optional<Clock::time_point> deadline =
      timeout ? std::optional<Clock::time_point>(start + *timeout) : std::nullopt;
  for (;;) {
    s.handleEvents();
    s.readAvailable();
    const auto now = Clock::now();
    // While the terminal is too small the program waits where it is.
    const bool fits = screenFit(s.rows, s.columns).fits;
    if (fits) {
      if (auto key = s.decoder.next(now)) return key;
    }
    if (deadline && now >= *deadline) return std::nullopt;

    std::optional<Clock::time_point> wakeAt = deadline;
    if (fits) {
      if (const auto decision = s.decoder.decisionTime()) wakeAt = wakeAt ? std::min(*wakeAt, *decision) : *decision;
    }
    int waitMilliseconds = -1;
    if (wakeAt) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wakeAt - now).count();
      waitMilliseconds = static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
    }
    pollfd watched[2] = {{s.inFd, POLLIN, 0}, {terminal_restore::wakeFd(), POLLIN, 0}};
    ::poll(watched, watched[1].fd >= 0 ? 2 : 1, waitMilliseconds);
  }
}

void CursesTerminal::playTone(int hertz, double ticks) { state_->tones.play(hertz, ticks); }

std::tm CursesTerminal::localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace pvns
