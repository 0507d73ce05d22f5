/*
 * Reads everything the program wants from the terminfo entry in one pass and hands it back as
 * plain data. The order matters: the entry is set up first, the padding rule is filled from the
 * line speed and the entry's own flags, and only then are strings expanded with it. Parameterised
 * patterns stay raw, because their padding is expanded when the parameters go in. The entry is
 * released at the end, after every value has been copied out.
 */
#include "terminal/terminal_description.h"

#include <termios.h>

#include "terminal/terminfo_library.h"

namespace pvns {

namespace {

std::string text(const char* name) {
  const char* value = terminfo::text(name);
  // tigetstr returns null for a capability the entry lacks and -1 cast to a pointer for a name
  // that is not a string capability; both become an empty string.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

int number(const char* name) {
  // Negative results mean absent or not numeric, so callers see 0 for both.
  const int value = terminfo::number(name);
  return value < 0 ? 0 : value;
}

bool flag(const char* name) { return terminfo::flag(name) > 0; }

int baudOf(speed_t speed) {
  struct Speed {
    speed_t code;
    int baud;
  };
  static constexpr Speed speeds[] = {
      {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
      {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
      {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
      {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
  };
  for (const Speed& s : speeds)
    if (s.code == speed) return s.baud;
  // Speeds outside the table, B0 among them, count as 38400, so the rate stays positive;
  // expandPadding writes no pad characters at a rate of 0.
  return 38400;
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
    std::string bytes = text(key.capability);
    // An empty sequence would match no real key press, so keys the entry does not name are left
    // out.
    if (bytes.empty()) continue;
    // Scan codes above 127, such as 133, may turn negative as char, but the byte stays the same.
    found.push_back(
        {std::move(bytes), key.scan == 0 ? KeyString(1, keyCode::enter) : extendedKey(static_cast<char>(key.scan))});
  }
  return found;
}

}  // namespace

std::optional<TerminalDescription> readTerminalDescription(int fd) {
  // Has to succeed before any of the lookups below, which read the entry it makes current.
  if (!terminfo::setUp(fd)) return std::nullopt;

  TerminalDescription d;
  PaddingRule& padding = d.codes.padding;
  termios modes{};
  padding.baud = ::tcgetattr(fd, &modes) == 0 ? baudOf(::cfgetospeed(&modes)) : 38400;
  const int paddingBaud = number("pb");
  // With a padding rate of 9600, a line at 19200 gets ordinary delays and one at 2400 does not. A
  // missing rate reads as 0 and turns them off.
  padding.delays = !flag("xon") && paddingBaud > 0 && padding.baud >= paddingBaud;
  padding.hasPadCharacter = !flag("npc");
  const std::string pad = text("pad");
  padding.padCharacter = pad.empty() ? '\0' : pad[0];
  // Holds the rule by reference, so the rule must be complete before the first call.
  auto plain = [&padding](const char* name) { return expandPadding(text(name), padding); };

  TerminalCodes& c = d.codes;
  c.cursorAddress = text("cup");
  c.columnAddress = text("hpa");
  c.rowAddress = text("vpa");
  c.cursorRightBy = text("cuf");
  c.foreground = text("setaf");
  c.background = text("setab");
  c.home = plain("home");
  c.carriageReturn = plain("cr");
  c.cursorRight = plain("cuf1");
  c.cursorLeft = plain("cub1");
  c.clearScreen = plain("clear");
  if (c.clearScreen.empty()) {
    // Home and erase to the end of the screen do the same.
    const std::string erase = plain("ed");
    // Position 0, 0 stands in for a missing home string. If that is missing too the result is
    // empty, clearScreen stays empty and canClear ends up false.
    const std::string home = !c.home.empty() ? c.home : withParameters(c.cursorAddress, padding, 0, 0);
    if (!erase.empty() && !home.empty()) c.clearScreen = home + erase;
  }
  c.clearToLineEnd = plain("el");
  c.exitAttributes = plain("sgr0");
  c.originalColours = plain("op");
  c.bold = plain("bold");
  c.blink = plain("blink");
  c.reverse = plain("rev");
  c.enterLineDrawing = plain("smacs");
  c.exitLineDrawing = plain("rmacs");
  c.showCursor = plain("cnorm");
  c.hideCursor = plain("civis");
  c.backColourErase = flag("bce");
  c.moveInAttributes = flag("msgr");
  c.autoMargin = flag("am");
  c.wrapPending = flag("xenl");

  d.colours = number("colors");
  d.describedRows = number("lines");
  d.describedColumns = number("cols");
  d.enterScreen = plain("smcup");
  d.exitScreen = plain("rmcup");
  d.eraseBelow = plain("ed");
  d.enableLineDrawing = plain("enacs");
  // Kept raw, since it is a table of character pairs rather than something to send.
  d.lineDrawingPairs = text("acsc");
  d.ring = plain("bel");
  if (const std::string style = text("Ss"); !style.empty()) {
    d.cursorStyle = withParameters(style, padding, 3);  // a blinking underline, the nearest a terminal offers
    const std::string reset = plain("Se");
    // Without a reset string of its own, style 0 is asked for through the same pattern.
    d.cursorStyleReset = !reset.empty() ? reset : withParameters(style, padding, 0);
  }
  d.canPosition = !c.cursorAddress.empty();
  d.canClear = !c.clearScreen.empty();
  d.keys = describedKeys();

  // Nothing may query the entry after this; the strings in d are copies and outlive it.
  terminfo::letGo();
  return d;
}

}  // namespace pvns
