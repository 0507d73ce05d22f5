#pragma once

// Frames in, bytes out. The writer keeps what the terminal shows (its cells,
// cursor, attributes and colours as last sent) and sends only the cells that
// changed, with the shortest moves and attribute changes the terminal's
// description allows. Attributes stay as they are between updates, and the
// pen is left on the colours of the cell under a visible cursor, so a
// character typed there costs that character alone. Plain capability strings
// may come with their padding still to expand.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "terminal/frame.h"
#include "terminal/glyphs.h"
#include "terminal/terminal_codes.h"

namespace pvns {

class ScreenWriter {
 public:
  ScreenWriter() = default;
  ScreenWriter(TerminalCodes codes, GlyphTable glyphs, int terminalRows, int terminalColumns);

  // The bytes that bring the terminal from what it shows to `frame`.
  std::string update(const Frame& frame);
  // The terminal's contents and modes are no longer known (it was resized,
  // or someone else had it): the next update repaints everything.
  void forget();
  void setTerminalSize(int rows, int columns);

 private:
  // The terminal as last sent to; -1 where unknown.
  struct TerminalState {
    int row = -1;
    int column = -1;
    bool penKnown = false;
    Pen pen;
    int lineDrawing = -1;
    int cursorShown = -1;
  };
  // The bytes of one update, with adjacent attribute settings ("ESC [ ... m")
  // merged into one.
  class Output {
   public:
    void code(std::string_view code);
    void text(std::string_view text);
    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

   private:
    std::string bytes_;
    std::size_t trailingSgr_ = std::string::npos;
  };
  using Cells = std::vector<FrameCell>;
  enum class Code { cursorAddress, columnAddress, rowAddress, cursorRightBy, foreground, background };

  // The frame with each reverse-blank glyph made a blank in the cell's
  // colours swapped.
  Frame withReverseBlanks(Frame frame) const;
  const std::string& parameterised(Code code, int first, int second = 0) const;
  bool looksSame(const FrameCell& shown, const FrameCell& wanted) const;
  FrameCell erased(const TerminalState& s) const;
  bool canErase(short background, const Frame& frame) const;
  bool skipsCell(int row, int column) const;

  void resetAttributes(TerminalState& s, Output& o) const;
  void setPen(TerminalState& s, Output& o, const Pen& want) const;
  void setLineDrawing(TerminalState& s, Output& o, bool on) const;
  std::string rightBy(int count) const;
  void moveTo(TerminalState& s, Output& o, int row, int column) const;
  void put(TerminalState& s, Output& o, int row, int column, const FrameCell& cell) const;

  void paintRow(TerminalState& s, Output& o, const Frame& frame, int row, FrameCell* shown, bool erase) const;
  void hideCursor(TerminalState& s, Output& o, const Frame& frame) const;
  void paint(TerminalState& s, Output& o, const Frame& frame, Cells& shown) const;
  void clear(TerminalState& s, Output& o, const Frame& frame, Cells& shown) const;
  std::string adopt(const TerminalState& state, Cells cells, const Output& output);

  TerminalCodes codes_;
  mutable std::unordered_map<std::uint64_t, std::string> made_;
  GlyphTable glyphs_{};
  std::array<bool, 256> blank_{};
  bool hasReverseBlanks_ = false;
  bool resetEndsColours_ = false;
  bool resetEndsLineDrawing_ = false;
  int terminalRows_ = 0;
  int terminalColumns_ = 0;

  bool known_ = false;
  Frame shown_;
  TerminalState state_;
};

}  // namespace pvns
