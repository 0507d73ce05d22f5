/*
 * Turns a wanted frame into bytes that take the terminal from what it is believed to show to that
 * frame. An update is tried as changes to the present screen and, unless that comes out small,
 * also as a clear and full repaint; the shorter one wins. The drawing methods are const and work
 * on a TerminalState, Output and cell record passed in, so an attempt can be measured and thrown
 * away. Only adopt() turns an attempt into the remembered state_ and shown_, so its bytes must
 * reach the terminal whole and in order. forget() drops that belief, and the next update starts
 * with a clear.
 */
#include "terminal/screen_writer.h"

#include <algorithm>
#include <utility>

namespace pvns {

namespace {

// Unchanged cells between two changes are written again, rather than moved
// over, when that is shorter; past this many a move always is.
constexpr int longestRewrite = 12;
// An update this short is sent as it is, without trying a clear instead.
constexpr std::size_t smallUpdate = 256;

// True only when the whole string is one setting: a second escape inside it fails the digit test.
// ESC[m passes, with no parameters.
bool isSgr(std::string_view code) {
  if (code.size() < 3 || code[0] != '\x1b' || code[1] != '[' || code.back() != 'm') return false;
  return std::all_of(code.begin() + 2, code.end() - 1, [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// Needs a string that isSgr accepts; it cuts the two leading bytes and the final m, so ESC[m
// yields an empty view.
std::string_view sgrParameters(std::string_view sgr) { return sgr.substr(2, sgr.size() - 3); }

bool hasAttributes(const Pen& pen) { return pen.bold || pen.blink || pen.reverse; }

std::string repeated(std::string_view code, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += code;
  return out;
}

}  // namespace

// trailingSgr_ is the offset of a setting that ends exactly at the end of bytes_, or npos. It
// stays put after a merge, so a third setting joins the same sequence.
void ScreenWriter::Output::code(std::string_view code) {
  if (code.empty()) return;
  if (isSgr(code) && trailingSgr_ != std::string::npos) {
    // Two settings in a row become one: ESC[1m ESC[38;5;19m is ESC[1;38;5;19m.
    const std::string first(sgrParameters(std::string_view(bytes_).substr(trailingSgr_)));
    const std::string_view second = sgrParameters(code);
    // The old parameters were copied out first, because this cut destroys them in bytes_.
    bytes_.resize(trailingSgr_);
    bytes_ += "\x1b[";
    // Empty parameters mean a reset, so they are spelled out as 0: ESC[m followed by ESC[1m
    // becomes ESC[0;1m.
    bytes_ += first.empty() ? "0" : first;
    bytes_ += ';';
    bytes_ += second.empty() ? std::string_view("0") : second;
    bytes_ += 'm';
    return;
  }
  bytes_ += code;
  // A code may have other bytes before its final setting. For ESC(B ESC[m, six bytes without the
  // space, the last ESC[ is at 3, so the offset is three bytes before the end and the next setting
  // can still merge there.
  const std::size_t last = code.rfind("\x1b[");
  trailingSgr_ = last != std::string_view::npos && isSgr(code.substr(last)) ? bytes_.size() - (code.size() - last)
                                                                            : std::string::npos;
}

// Text ends the chance to merge: a later setting joined to one before the text would change how
// that text looks.
void ScreenWriter::Output::text(std::string_view text) {
  bytes_ += text;
  trailingSgr_ = std::string::npos;
}

ScreenWriter::ScreenWriter(TerminalCodes codes, GlyphTable glyphs, int terminalRows, int terminalColumns)
    : codes_(std::move(codes)), glyphs_(std::move(glyphs)) {
  // Codes without parameters get their padding expanded once here; those with parameters get it in
  // parameterised(), when their values are known.
  for (std::string* plain :
       {&codes_.home, &codes_.carriageReturn, &codes_.cursorRight, &codes_.cursorLeft, &codes_.clearScreen,
        &codes_.clearToLineEnd, &codes_.exitAttributes, &codes_.originalColours, &codes_.bold, &codes_.blink,
        &codes_.reverse, &codes_.enterLineDrawing, &codes_.exitLineDrawing, &codes_.showCursor, &codes_.hideCursor})
    *plain = expandPadding(*plain, codes_.padding);
  for (std::size_t code = 0; code < glyphs_.size(); ++code) {
    ShownGlyph& glyph = glyphs_[code];
    // Without a reverse code a reversed blank cannot be drawn, so the glyph falls back to an ASCII
    // character. This comes before blank_ is worked out, which depends on the final glyph.
    if (glyph.reverseBlank && codes_.reverse.empty()) {
      glyph.reverseBlank = false;
      glyph.bytes = std::string(1, asciiStandIn(static_cast<unsigned char>(code)));
    }
    hasReverseBlanks_ = hasReverseBlanks_ || glyph.reverseBlank;
    blank_[code] = glyph.bytes == " " && !glyph.lineDrawing && !glyph.reverseBlank;
  }
  resetEndsColours_ = resetsColours(codes_.exitAttributes);
  // The test for an empty code matters: find() reports an empty string as present at position 0.
  resetEndsLineDrawing_ =
      !codes_.exitLineDrawing.empty() && codes_.exitAttributes.find(codes_.exitLineDrawing) != std::string::npos;
  setTerminalSize(terminalRows, terminalColumns);
}

// The key packs the code above bit 48, the first value in bits 24-47 and the second in bits 0-23;
// row 2, column 5 gives 2 << 24 | 5 below the code. The masks keep a negative value out of its
// neighbours' bits. Since the key leaves out the patterns, codes_ must not change once strings
// have been made.
const std::string& ScreenWriter::parameterised(Code code, int first, int second) const {
  // tparm is far slower than the rest of an update: each string is made once.
  const auto key = static_cast<std::uint64_t>(code) << 48 | static_cast<std::uint64_t>(first & 0xFFFFFF) << 24 |
                   static_cast<std::uint64_t>(second & 0xFFFFFF);
  const auto found = made_.find(key);
  if (found != made_.end()) return found->second;
  const std::string* pattern = nullptr;
  switch (code) {
    case Code::cursorAddress: pattern = &codes_.cursorAddress; break;
    case Code::columnAddress: pattern = &codes_.columnAddress; break;
    case Code::rowAddress: pattern = &codes_.rowAddress; break;
    case Code::cursorRightBy: pattern = &codes_.cursorRightBy; break;
    case Code::foreground: pattern = &codes_.foreground; break;
    case Code::background: pattern = &codes_.background; break;
  }
  return made_.emplace(key, withParameters(*pattern, codes_.padding, first, second)).first->second;
}

void ScreenWriter::forget() {
  known_ = false;
  state_ = {};
}

// Forgets even when the size is the same as before, so each call costs a full repaint at the next
// update.
void ScreenWriter::setTerminalSize(int rows, int columns) {
  terminalRows_ = rows;
  terminalColumns_ = columns;
  forget();
}

// A blank looks the same whatever its foreground, unless it is reversed.
bool ScreenWriter::looksSame(const FrameCell& shown, const FrameCell& wanted) const {
  if (shown == wanted) return true;
  if (!blank_[shown.glyph] || !blank_[wanted.glyph] || shown.pen.reverse != wanted.pen.reverse) return false;
  // Reversed, a blank shows its foreground colour as its fill, and bold can alter that colour, so
  // both must match while the background need not.
  if (shown.pen.reverse) return shown.pen.foreground == wanted.pen.foreground && shown.pen.bold == wanted.pen.bold;
  return shown.pen.background == wanted.pen.background;
}

// Describes the cell an erase leaves under the present pen, so the pen must be set before this is
// called. With background 4 and backColourErase the cell has background 4; otherwise it has -1,
// the terminal's own.
FrameCell ScreenWriter::erased(const TerminalState& s) const {
  FrameCell cell;
  cell.pen.background = codes_.backColourErase && s.penKnown ? s.pen.background : short{-1};
  return cell;
}

// Erasing reaches the terminal's right edge: in a colour only when that edge
// is the frame's.
bool ScreenWriter::canErase(short background, const Frame& frame) const {
  if (codes_.clearToLineEnd.empty()) return false;
  return background == -1 || (codes_.backColourErase && frame.columns == terminalColumns_);
}

// A terminal that wraps (and scrolls) as soon as its last cell is written
// never gets that cell.
bool ScreenWriter::skipsCell(int row, int column) const {
  return codes_.autoMargin && !codes_.wrapPending && row == terminalRows_ - 1 && column == terminalColumns_ - 1;
}

// Keeps the record in step with what the reset really ended. If it leaves colours alone, known
// ones are carried over and unknown ones stay unknown, though bold, blink and reverse are now
// certainly off.
void ScreenWriter::resetAttributes(TerminalState& s, Output& o) const {
  o.code(codes_.exitAttributes);
  const Pen before = s.pen;
  const bool coloursKnown = s.penKnown;
  s.pen = {};
  if (resetEndsColours_) {
    s.penKnown = true;
  } else if (coloursKnown) {
    s.pen.foreground = before.foreground;
    s.pen.background = before.background;
  }
  if (resetEndsLineDrawing_) s.lineDrawing = 0;
}

// Attributes are switched off only by a full reset, after which those still wanted are sent again.
// Going from bold and reverse to reverse alone sends the reset, then reverse, then any colours the
// reset ended.
void ScreenWriter::setPen(TerminalState& s, Output& o, const Pen& want) const {
  if (s.penKnown && s.pen == want) return;
  const bool attributeOff =
      s.penKnown && ((s.pen.bold && !want.bold) || (s.pen.blink && !want.blink) || (s.pen.reverse && !want.reverse));
  if (!s.penKnown || attributeOff) resetAttributes(s, o);
  // Read after the reset above, which may have made the colours known.
  bool coloursKnown = s.penKnown;
  // Returning one colour to the terminal's own (-1) resets both. From 7 on 4 to 7 on -1, the
  // original colours are sent, both become -1, and foreground 7 is sent again below.
  const bool wantsOwnColours = (want.foreground == -1 && (!coloursKnown || s.pen.foreground != -1)) ||
                               (want.background == -1 && (!coloursKnown || s.pen.background != -1));
  if (wantsOwnColours) {
    if (!codes_.originalColours.empty()) {
      o.code(codes_.originalColours);
    } else if (!attributeOff) {
      resetAttributes(s, o);
    }
    s.pen.foreground = s.pen.background = -1;
    coloursKnown = true;
  }
  // These comparisons use the pen as any reset above left it, so whatever it ended is sent again.
  if (want.bold && !s.pen.bold) o.code(codes_.bold);
  if (want.blink && !s.pen.blink) o.code(codes_.blink);
  if (want.reverse && !s.pen.reverse) o.code(codes_.reverse);
  if (want.foreground != -1 && (!coloursKnown || s.pen.foreground != want.foreground))
    o.code(parameterised(Code::foreground, want.foreground));
  if (want.background != -1 && (!coloursKnown || s.pen.background != want.background))
    o.code(parameterised(Code::background, want.background));
  s.pen = want;
  s.penKnown = true;
}

void ScreenWriter::setLineDrawing(TerminalState& s, Output& o, bool on) const {
  if (s.lineDrawing == (on ? 1 : 0)) return;
  o.code(on ? codes_.enterLineDrawing : codes_.exitLineDrawing);
  s.lineDrawing = on ? 1 : 0;
}

// Repeating the single step wins ties. With ESC[C and ESC[nC, one column takes 3 bytes against 4,
// two columns 6 against 4. An empty result means the terminal offers neither way.
std::string ScreenWriter::rightBy(int count) const {
  std::string best = parameterised(Code::cursorRightBy, count);
  if (!codes_.cursorRight.empty() &&
      (best.empty() || static_cast<int>(codes_.cursorRight.size()) * count <= static_cast<int>(best.size())))
    best = repeated(codes_.cursorRight, count);
  return best;
}

// Starts from the absolute address and replaces it only with something strictly shorter. Relative
// moves need a known position; -1 marks an unknown one.
void ScreenWriter::moveTo(TerminalState& s, Output& o, int row, int column) const {
  if (s.row == row && s.column == column) return;
  // Some terminals cannot move with attributes on. The reset changes the pen, so callers move
  // first and set the pen afterwards.
  if (!codes_.moveInAttributes && (!s.penKnown || hasAttributes(s.pen))) resetAttributes(s, o);
  std::string best = parameterised(Code::cursorAddress, row, column);
  auto consider = [&best](std::string candidate) {
    if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row == 0 && column == 0) consider(codes_.home);
  if (s.row == row && s.column >= 0) {
    if (column > s.column) consider(rightBy(column - s.column));
    if (column < s.column) {
      if (!codes_.cursorLeft.empty()) consider(repeated(codes_.cursorLeft, s.column - column));
      if (!codes_.carriageReturn.empty()) {
        // A carriage return only reaches column 0; if there is no way right from there, this route
        // is dropped.
        const std::string after = column > 0 ? rightBy(column) : std::string();
        if (column == 0 || !after.empty()) consider(codes_.carriageReturn + after);
      }
    }
    consider(parameterised(Code::columnAddress, column));
  }
  if (s.column == column && s.row >= 0) consider(parameterised(Code::rowAddress, row));
  o.code(best);
  s.row = row;
  s.column = column;
}

void ScreenWriter::put(TerminalState& s, Output& o, int row, int column, const FrameCell& cell) const {
  const ShownGlyph& glyph = glyphs_[cell.glyph];
  // The pen goes first: its reset may also end line drawing, which the next call then switches on
  // again.
  setPen(s, o, cell.pen);
  setLineDrawing(s, o, glyph.lineDrawing);
  o.text(glyph.bytes);
  // From the last column on, where the cursor stands depends on the
  // terminal's margin: it is placed afresh before the next write.
  if (column + 1 >= terminalColumns_) {
    s.row = s.column = -1;
  } else {
    s.row = row;
    s.column = column + 1;
  }
}

// Brings one row up to date and records each cell in shown as it goes, so a trial run must be
// given a copy. The erase flag permits erasing the tail but does not force it.
void ScreenWriter::paintRow(TerminalState& s, Output& o, const Frame& frame, int row, FrameCell* shown,
                            bool erase) const {
  const int columns = frame.columns;
  int eraseFrom = columns;
  if (erase && columns > 0) {
    const Pen tail = frame.at(row, columns - 1).pen;
    // Finds the run of unreversed blanks at the row's end that share the last cell's background.
    // If text ends in column 29 and the rest is blank, from is 30; if the last cell is not blank,
    // nothing is erased.
    int from = columns;
    while (from > 0) {
      const FrameCell& cell = frame.at(row, from - 1);
      if (!blank_[cell.glyph] || cell.pen.reverse || cell.pen.background != tail.background) break;
      --from;
    }
    bool changes = false;
    for (int column = from; column < columns && !changes; ++column)
      changes = !looksSame(shown[column], frame.at(row, column));
    if (changes && canErase(tail.background, frame)) eraseFrom = from;
  }
  for (int column = 0; column < eraseFrom; ++column) {
    const FrameCell& wanted = frame.at(row, column);
    if (looksSame(shown[column], wanted)) continue;
    if (s.row == row && s.column >= 0 && s.column < column && column - s.column <= longestRewrite) {
      // Both ways across the gap are priced on copies. With two plain cells between, rewriting
      // costs 2 bytes and ESC[2C costs 4; cells in other pens add their codes and may lose.
      TerminalState rewriting = s;
      Output rewritten;
      for (int between = s.column; between < column; ++between)
        put(rewriting, rewritten, row, between, frame.at(row, between));
      TerminalState moving = s;
      Output moved;
      moveTo(moving, moved, row, column);
      if (rewritten.size() <= moved.size()) {
        for (int between = s.column; between < column; ++between) {
          put(s, o, row, between, frame.at(row, between));
          shown[between] = frame.at(row, between);
        }
      }
    }
    // Sends nothing if the rewrite above has already brought the cursor here.
    moveTo(s, o, row, column);
    if (!skipsCell(row, column)) put(s, o, row, column, wanted);
    // A skipped cell is recorded as shown too, or it would count as a change in every update.
    shown[column] = wanted;
  }
  if (eraseFrom < columns) {
    moveTo(s, o, row, eraseFrom);
    setPen(s, o, frame.at(row, eraseFrom).pen);
    o.code(codes_.clearToLineEnd);
    for (int column = eraseFrom; column < columns; ++column) shown[column] = erased(s);
  }
}

void ScreenWriter::hideCursor(TerminalState& s, Output& o, const Frame& frame) const {
  if (!frame.cursorVisible && s.cursorShown != 0) {
    o.code(codes_.hideCursor);
    s.cursorShown = 0;
  }
}

// Each changed row is painted twice on copies to compare lengths, then once for real. Cursor and
// pen carry over from row to row, so a row's price depends on those before it. The cursor is
// placed and shown last.
void ScreenWriter::paint(TerminalState& s, Output& o, const Frame& frame, Cells& shown) const {
  const auto columns = static_cast<std::size_t>(frame.columns);
  Cells trial(columns);
  for (int row = 0; row < frame.rows; ++row) {
    FrameCell* shownRow = shown.data() + static_cast<std::size_t>(row) * columns;
    bool changed = false;
    for (int column = 0; column < frame.columns && !changed; ++column)
      changed = !looksSame(shownRow[column], frame.at(row, column));
    if (!changed) continue;
    // Erasing the row's blank tail, or not: whichever is shorter.
    TerminalState plainState = s;
    Output plain;
    std::copy(shownRow, shownRow + columns, trial.begin());
    paintRow(plainState, plain, frame, row, trial.data(), false);
    TerminalState erasingState = s;
    Output erasing;
    std::copy(shownRow, shownRow + columns, trial.begin());
    paintRow(erasingState, erasing, frame, row, trial.data(), true);
    paintRow(s, o, frame, row, shownRow, erasing.size() < plain.size());
  }
  if (frame.cursorVisible && frame.rows > 0 && frame.columns > 0) {
    const int row = std::clamp(frame.cursorRow, 0, frame.rows - 1);
    const int column = std::clamp(frame.cursorColumn, 0, std::min(frame.columns, terminalColumns_) - 1);
    moveTo(s, o, row, column);
    // What is typed at the cursor then needs no colours of its own; only
    // where something can be typed (a field's fill or text, not a blank).
    if (!blank_[frame.at(row, column).glyph]) setPen(s, o, frame.at(row, column).pen);
    if (s.cursorShown != 1) {
      o.code(codes_.showCursor);
      s.cursorShown = 1;
    }
  }
}

void ScreenWriter::clear(TerminalState& s, Output& o, const Frame& frame, Cells& shown) const {
  // With background colour erase the clear can paint the most common blank
  // at once, when the frame covers the whole terminal.
  Pen pen;
  if (codes_.backColourErase && frame.columns == terminalColumns_ && frame.rows == terminalRows_) {
    // Indexed by background + 1: slot 0 counts the terminal's own colour, slots 1-256 the colours
    // 0-255. With 1200 blanks on colour 4 and 800 on -1, best is 5; when best is 0 the default pen
    // already fits.
    std::array<int, 257> counts{};
    int best = -1;
    for (const FrameCell& cell : frame.cells) {
      if (!blank_[cell.glyph] || cell.pen.reverse) continue;
      const int at = cell.pen.background + 1;
      if (++counts[static_cast<std::size_t>(at)] > (best < 0 ? 0 : counts[static_cast<std::size_t>(best)])) best = at;
    }
    if (best > 0) {
      for (const FrameCell& cell : frame.cells)
        if (blank_[cell.glyph] && !cell.pen.reverse && cell.pen.background + 1 == best) {
          pen = cell.pen;
          break;
        }
    }
  }
  pen.bold = pen.blink = false;
  setPen(s, o, pen);
  o.code(codes_.clearScreen);
  s.row = s.column = 0;
  // Must follow setPen, whose background decides what the erased cells hold.
  shown.assign(frame.cells.size(), erased(s));
}

// The reverse flag is flipped, not set, so a cell already reversed becomes a plain space.
// Converting before any comparison keeps shown_ and later frames in the same form.
Frame ScreenWriter::withReverseBlanks(Frame frame) const {
  for (FrameCell& cell : frame.cells) {
    if (!glyphs_[cell.glyph].reverseBlank) continue;
    cell.glyph = ' ';
    cell.pen.reverse = !cell.pen.reverse;
  }
  return frame;
}

std::string ScreenWriter::update(const Frame& wanted) {
  Frame converted;
  if (hasReverseBlanks_) converted = withReverseBlanks(wanted);
  const Frame& frame = hasReverseBlanks_ ? converted : wanted;
  const bool sameShape = known_ && shown_.rows == frame.rows && shown_.columns == frame.columns;
  TerminalState changedState = state_;
  Output changed;
  Cells changedCells;
  if (sameShape) {
    changedCells = shown_.cells;
    hideCursor(changedState, changed, frame);
    paint(changedState, changed, frame, changedCells);
    // A small change cannot be beaten by clearing and painting afresh.
    if (changed.size() <= smallUpdate) return adopt(changedState, std::move(changedCells), changed);
  }
  // The second attempt starts again from the untouched state_, not from where the first one ended.
  TerminalState clearedState = state_;
  Output cleared;
  Cells clearedCells;
  hideCursor(clearedState, cleared, frame);
  clear(clearedState, cleared, frame, clearedCells);
  paint(clearedState, cleared, frame, clearedCells);
  if (sameShape && changed.size() <= cleared.size()) return adopt(changedState, std::move(changedCells), changed);
  // Stores the new shape; adopt() then replaces the cells with what the attempt recorded, which
  // can differ from the frame where blanks merely look the same.
  shown_ = frame;
  known_ = true;
  return adopt(clearedState, std::move(clearedCells), cleared);
}

std::string ScreenWriter::adopt(const TerminalState& state, Cells cells, const Output& output) {
  state_ = state;
  shown_.cells = std::move(cells);
  return output.bytes();
}

}  // namespace pvns
