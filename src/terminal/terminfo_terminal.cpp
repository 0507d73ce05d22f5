#include "terminal/terminfo_terminal.h"

#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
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

#include "numbers/quoted_text.h"
#include "terminal/colours.h"
#include "terminal/frame.h"
#include "terminal/glyphs.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_fit.h"
#include "terminal/screen_writer.h"
#include "terminal/terminal_description.h"
#include "terminal/terminal_restore.h"
#include "terminal/tone_layer.h"

namespace pvns {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Reads that fail this many times in a row mean the terminal is gone.
constexpr int readFailureLimit = 8;
// A key that came within this of the program starting to wait for it was
// already on its way (a paste, type-ahead): the program did not wait.
constexpr auto noticeableWait = 20ms;
// The notice of a too-small terminal covers at most this much of it.
constexpr int largestNotice = 512;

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

// Asked of the tty itself: a terminal emulator may call itself "linux".
bool isVirtualConsole(int fd) {
  char keyboardType = 0;
  return ::ioctl(fd, KDGKBTYPE, &keyboardType) == 0;
}

// The bell, or a Linux console's tone generator.
class TerminalToneSink : public ToneSink {
 public:
  explicit TerminalToneSink(int fd) : fd_(fd) {}

  void setBell(std::string bell) { bell_ = std::move(bell); }

  void ringBell() override { writeAll(fd_, bell_); }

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
  std::string bell_ = "\a";
  bool useIoctl_ = true;
};

std::terminate_handler previousTerminate = nullptr;

bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

}  // namespace

struct TerminfoTerminal::State {
  State() : toneSink(outFd), tones(ToneMode::bell, toneSink) {}
  ~State() { leave(); }

  void start();
  void leave();
  void enter();
  void setModes();
  void prepareRestore();
  std::string farewellBytes() const;
  void readSize();
  bool updateSize();
  void handleEvents();
  void suspend();
  void readAvailable(Clock::time_point now);
  void draw();
  void send(std::string_view bytes) { writeAll(outFd, bytes); }

  int inFd = STDIN_FILENO;
  int outFd = STDOUT_FILENO;
  TerminalDescription description;
  bool alternateScreen = false;
  bool virtualConsole = false;
  PenRule pens;
  ScreenWriter writer;
  int rows = 0;
  int columns = 0;
  KeyDecoder decoder;
  TerminalToneSink toneSink;
  ToneLayer tones;
  Screen lastScreen;
  bool presented = false;
  bool waited = true;  // since the last key was read
  bool modesSaved = false;
  int readFailures = 0;
  std::string farewellLine;
  termios startModes{};
};

void TerminfoTerminal::State::start() {
  if (!::isatty(inFd) || !::isatty(outFd)) throw TerminalUnavailable("standard input and output must be a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw TerminalUnavailable("TERM is not set");
  // Only the character set: numbers are the program's own business.
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  auto found = readTerminalDescription(outFd);
  if (!found) throw TerminalUnavailable("unknown terminal type " + quotedText(term));
  description = std::move(*found);
  // Refused before anything is drawn: such a terminal would show nothing usable.
  if (!description.canPosition)
    throw TerminalUnavailable("terminal type " + quotedText(term) + " cannot position the cursor");
  if (!description.canClear)
    throw TerminalUnavailable("terminal type " + quotedText(term) + " cannot clear the screen");

  TerminalCodes codes = description.codes;
  virtualConsole = isVirtualConsole(outFd);
  tones.setMode(virtualConsole ? ToneMode::console : ToneMode::bell);
  if (!description.ring.empty()) toneSink.setBell(description.ring);
  if (virtualConsole) {
    description.cursorStyle = "\033[?4c";  // the console's own lower-half block
    description.cursorStyleReset = "\033[?0c";
  }
  codes.showCursor += description.cursorStyle;
  alternateScreen = !description.enterScreen.empty();

  const bool colours = !noColourWanted() && !codes.foreground.empty() && !codes.background.empty();
  pens.depth = colours ? colourDepthFor(description.colours) : ColourDepth::none;
  pens.blinks = !codes.blink.empty();

  auto shows = [utf8](char32_t codePoint) {
    const auto wide = static_cast<wchar_t>(codePoint);
    if (::wcwidth(wide) != 1) return false;
    if (utf8) return true;
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1);
  };
  auto encode = [utf8](char32_t codePoint) {
    if (utf8) return utf8Bytes(codePoint);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(codePoint), &state);
    return length == static_cast<std::size_t>(-1) ? std::string() : std::string(bytes, length);
  };
  const std::array<char, 128> lineDrawing =
      codes.enterLineDrawing.empty() ? std::array<char, 128>{} : lineDrawingCharacters(description.lineDrawingPairs);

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
  keys.extraSequences = description.keys;
  decoder = KeyDecoder(std::move(keys));

  readSize();
  writer = ScreenWriter(std::move(codes), glyphTable(utf8, lineDrawing, shows, encode), rows, columns);

  terminal_restore::saveModes(outFd);
  modesSaved = ::tcgetattr(outFd, &startModes) == 0;
  prepareRestore();
  terminal_restore::installFatalHandlers();
  terminal_restore::installEventHandlers();
  previousTerminate = std::set_terminate([] {
    terminal_restore::restoreWithoutWaiting();
    std::abort();
  });
  enter();
}

// Takes the terminal: its modes, its alternate screen, its line-drawing set.
void TerminfoTerminal::State::enter() {
  setModes();
  send(description.enterScreen + description.enableLineDrawing);
  writer.forget();
}

// Every key reaches the program, Ctrl+S and Ctrl+Q included; the terminal's
// signal keys (Ctrl+C, Ctrl+Z, Ctrl+\) keep their meaning.
void TerminfoTerminal::State::setModes() {
  if (!modesSaved) return;
  termios modes = startModes;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ISTRIP | ICRNL | INLCR | IGNCR | BRKINT | PARMRK);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ::tcsetattr(outFd, TCSANOW, &modes);
}

// What a restore writes: attributes and colours off, the cursor shown and in
// its usual shape, and the user's own screen back; without an alternate
// screen, the cursor on the line below the last screen instead, so the shell
// prompt does not cover it. The alternate screen is cleared, in the
// terminal's own colours, before it is left: a terminal that ignores the
// switch (GNU screen's `altscreen off`) would otherwise keep the program's
// last screen under whatever comes next.
void TerminfoTerminal::State::prepareRestore() {
  const TerminalCodes& codes = description.codes;
  std::string resets = codes.exitAttributes;
  if (!resetsColours(codes.exitAttributes)) resets += codes.originalColours;
  if (!codes.exitLineDrawing.empty() && codes.exitAttributes.find(codes.exitLineDrawing) == std::string::npos)
    resets += codes.exitLineDrawing;
  resets += description.cursorStyleReset + codes.showCursor;
  if (virtualConsole) resets += "\033[10]\033[11]";  // bell pitch and length back to their defaults
  if (alternateScreen) {
    resets += codes.clearScreen + description.exitScreen;
  } else {
    const ScreenFit fit = screenFit(rows, columns);
    const bool roomBelow = fit.fits && rows > fit.rowsShown;
    resets += withParameters(codes.cursorAddress, codes.padding, roomBelow ? fit.rowsShown : std::max(rows - 1, 0), 0);
    if (!roomBelow) resets += "\r\n";
  }
  terminal_restore::prepare(resets);
}

// After the resets, so in the terminal's own colours, which suit whatever
// theme it has. From the left edge, wherever a resize meanwhile has left the
// cursor, and over an erased row and everything below it, should the clear
// before the switch back have been lost.
std::string TerminfoTerminal::State::farewellBytes() const {
  const std::string& erase =
      !description.eraseBelow.empty() ? description.eraseBelow : description.codes.clearToLineEnd;
  return "\r" + erase + farewellLine + "\r\n";
}

void TerminfoTerminal::State::readSize() {
  winsize size{};
  if (::ioctl(outFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  } else if (rows == 0) {
    rows = description.describedRows > 0 ? description.describedRows : 24;
    columns = description.describedColumns > 0 ? description.describedColumns : 80;
  }
}

bool TerminfoTerminal::State::updateSize() {
  const int oldRows = rows;
  const int oldColumns = columns;
  readSize();
  if (rows == oldRows && columns == oldColumns) return false;
  writer.setTerminalSize(rows, columns);
  prepareRestore();
  return true;
}

void TerminfoTerminal::State::suspend() {
  terminal_restore::restoreNow();
  terminal_restore::stopProcess();
  terminal_restore::rearm();
  enter();
}

void TerminfoTerminal::State::handleEvents() {
  terminal_restore::drainWake();
  bool resumed = false;
  if (terminal_restore::take(terminal_restore::Event::suspend)) {
    suspend();
    resumed = true;
  }
  if (terminal_restore::take(terminal_restore::Event::resumed)) {
    // Stopped and continued from outside: whoever had the terminal meanwhile
    // may have changed its modes and what it shows.
    if (!resumed) setModes();
    resumed = true;
  }
  bool redraw = false;
  if (resumed) {
    // A window resized while the program was stopped tells only the shell,
    // which had the terminal then: the size is read again as on a resize.
    updateSize();
    writer.forget();
    redraw = true;
  }
  if (terminal_restore::take(terminal_restore::Event::resized) && updateSize()) redraw = true;
  if (redraw && presented) draw();
}

void TerminfoTerminal::State::readAvailable(Clock::time_point now) {
  pollfd input{inFd, POLLIN, 0};
  if (::poll(&input, 1, 0) <= 0 || input.revents == 0) return;
  char bytes[4096];
  const ssize_t got = ::read(inFd, bytes, sizeof bytes);
  if (got > 0) {
    readFailures = 0;
    decoder.feed(std::string_view(bytes, static_cast<std::size_t>(got)), now);
    return;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (++readFailures >= readFailureLimit) throw TerminalGone();
}

void TerminfoTerminal::State::draw() {
  const ScreenFit fit = screenFit(rows, columns);
  const Frame frame = fit.fits ? frameOf(lastScreen, fit.rowsShown, pens)
                               : textFrame(std::min(rows, largestNotice), std::min(columns, largestNotice),
                                           tooSmallNotice(rows, columns));
  send(writer.update(frame));
}

void TerminfoTerminal::State::leave() {
  if (!modesSaved) return;
  terminal_restore::restoreNow();
  if (alternateScreen && !farewellLine.empty()) send(farewellBytes());
  terminal_restore::uninstallHandlers();
  if (previousTerminate) std::set_terminate(previousTerminate);
  previousTerminate = nullptr;
  modesSaved = false;
}

TerminfoTerminal::TerminfoTerminal() : state_(std::make_unique<State>()) { state_->start(); }

TerminfoTerminal::~TerminfoTerminal() = default;

void TerminfoTerminal::endWith(std::string_view line) { state_->farewellLine = line; }

void TerminfoTerminal::present(const Screen& screen) {
  state_->lastScreen = screen;
  state_->presented = true;
  state_->draw();
}

std::optional<KeyString> TerminfoTerminal::readKey(std::optional<std::chrono::milliseconds> timeout) {
  State& s = *state_;
  const auto start = Clock::now();
  std::optional<Clock::time_point> deadline;
  if (timeout && *timeout >= 1s) {
    deadline = start + *timeout;
  } else if (timeout && timeout->count() > 0) {
    // A short timed wait is a clock's refresh (the title screen's): nothing
    // it shows changes before the local clock's next second, so it sleeps
    // until just after that.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto intoSecond = sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    deadline = start + std::chrono::ceil<std::chrono::milliseconds>(1s - intoSecond) + 2ms;
  } else if (timeout) {
    deadline = start;
  }
  for (;;) {
    s.handleEvents();
    const auto now = Clock::now();
    s.readAvailable(now);
    const bool fits = screenFit(s.rows, s.columns).fits;
    if (fits) {
      if (auto key = s.decoder.next(now)) {
        s.tones.keyRead(s.waited);
        s.waited = false;
        return key;
      }
    } else {
      // Typed while the screen cannot be seen: acting on them would be blind.
      while (s.decoder.next(now + KeyDecoder::sequenceTimeout + 1s)) {
      }
    }
    if (deadline && now >= *deadline) return std::nullopt;

    std::optional<Clock::time_point> wakeAt = deadline;
    if (const auto decision = s.decoder.decisionTime()) wakeAt = wakeAt ? std::min(*wakeAt, *decision) : *decision;
    int waitMilliseconds = -1;
    if (wakeAt) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wakeAt - now).count();
      waitMilliseconds = static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
    }
    pollfd watched[2] = {{s.inFd, POLLIN, 0}, {terminal_restore::wakeFd(), POLLIN, 0}};
    const auto before = Clock::now();
    ::poll(watched, watched[1].fd >= 0 ? 2 : 1, waitMilliseconds);
    if (Clock::now() - before >= noticeableWait) s.waited = true;
  }
}

void TerminfoTerminal::playTone(int hertz, double ticks) { state_->tones.play(hertz, ticks); }

std::tm TerminfoTerminal::localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace pvns
