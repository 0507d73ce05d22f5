// The writer's bytes played on a small model of an xterm-like terminal: after
// every update the terminal must show the frame, whatever came before it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "terminal/screen_writer.h"
#include "xterm_codes.h"

namespace pvns::screen_writer_replay_test {
namespace {

// What the terminal holds in a cell: the byte written there and the pen.
struct ModelCell {
  // One byte is enough because each glyph in modelGlyphs is a single byte.
  char text = ' ';
  bool lineDrawing = false;
  Pen pen;
};

// Just enough of xterm for what the writer sends.
class ModelTerminal {
 public:
  // Starts as a blank screen in default colours, with the cursor shown at the top left, so the
  // first update has to work from there.
  ModelTerminal(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

  // Control bytes other than Escape, carriage return and backspace fail the test, since the model
  // could not follow what they do to the screen.
  void play(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const char c = bytes[i];
      if (c == '\x1b') {
        i = escape(bytes, i + 1);
      } else if (c == '\r') {
        column_ = 0;
        pending_ = false;
        ++i;
      } else if (c == '\b') {
        if (column_ > 0) --column_;
        pending_ = false;
        ++i;
      } else {
        ASSERT_GE(static_cast<unsigned char>(c), 0x20) << "control byte " << int{c};
        // The wrap put off by the last column happens now, before the character is drawn. On the
        // bottom row this would scroll a real terminal and shift the whole picture, so it is a
        // failure here.
        if (pending_) {
          pending_ = false;
          column_ = 0;
          ASSERT_LT(++row_, rows_) << "the terminal would scroll";
        }
        ModelCell& cell = at(row_, column_);
        cell = {c, lineDrawing_, pen_};
        // Like xterm, the cursor stays on the last column after writing there and only remembers
        // that a wrap is due. This lets the bottom right cell be drawn without scrolling.
        if (column_ == columns_ - 1) {
          pending_ = true;
        } else {
          ++column_;
        }
        ++i;
      }
    }
  }

  ModelCell& at(int row, int column) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursorShown() const { return cursorShown_; }
  const Pen& pen() const { return pen_; }

 private:
  // Takes the index just after the Escape and returns the index after the whole sequence, where
  // play goes on.
  std::size_t escape(std::string_view bytes, std::size_t i) {
    if (bytes[i] == '(') {
      // ESC ( 0 selects the line-drawing set; any other letter goes back to ordinary text.
      // Characters written from then on carry the flag.
      lineDrawing_ = bytes[i + 1] == '0';
      return i + 2;
    }
    EXPECT_EQ(bytes[i], '[');
    std::size_t end = i + 1;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    // Everything between the bracket and the final byte, such as 3;5 for a cursor move to row 3,
    // column 5.
    const std::string parameters(bytes.substr(i + 1, end - i - 1));
    csi(parameters, bytes[end]);
    return end + 1;
  }

  static std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = std::min(text.find(';', start), text.size());
      // A missing number counts as 0, so 1;;3 gives 1, 0, 3, and empty text still gives one 0. The
      // result therefore has at least one entry, which csi relies on when it reads p[0].
      out.push_back(end > start ? std::stoi(text.substr(start, end - start)) : 0);
      if (end == text.size()) return out;
      start = end + 1;
    }
  }

  void csi(const std::string& parameters, char final) {
    // Handled before numbers is called, because stoi would throw on the question mark. It also
    // leaves a pending wrap alone.
    if (parameters == "?25" && (final == 'h' || final == 'l')) {
      cursorShown_ = final == 'h';
      return;
    }
    const std::vector<int> p = numbers(parameters);
    const int first = p[0];
    // A pen change keeps the wrap that is due, while any other sequence here cancels it. Without
    // this, a colour change after the last column would make the next character overwrite that
    // column.
    pending_ = pending_ && final == 'm';
    switch (final) {
      case 'H':
        row_ = (first > 0 ? first : 1) - 1;
        column_ = (p.size() > 1 && p[1] > 0 ? p[1] : 1) - 1;
        break;
      case 'G': column_ = (first > 0 ? first : 1) - 1; break;
      case 'd': row_ = (first > 0 ? first : 1) - 1; break;
      // Moving right stops at the last column and does not wrap. A missing or zero count means 1,
      // as it does for positions.
      case 'C': column_ = std::min(column_ + (first > 0 ? first : 1), columns_ - 1); break;
      case 'J':
        // Only the form that clears the whole screen is modelled; the cursor stays where it was.
        ASSERT_EQ(first, 2);
        for (ModelCell& cell : cells_) cell = erased();
        break;
      case 'K':
        for (int column = column_; column < columns_; ++column) at(row_, column) = erased();
        break;
      case 'm': sgr(p); break;
      default: FAIL() << "unexpected CSI " << parameters << final;
    }
  }

  // Erased cells take the current background but no other attribute, as in xterm. Erasing with the
  // wrong pen therefore leaves a wrongly coloured stretch that expectShows finds.
  ModelCell erased() const { return {' ', false, Pen{-1, pen_.background}}; }

  void sgr(const std::vector<int>& p) {
    for (std::size_t k = 0; k < p.size(); ++k) {
      const int code = p[k];
      if (code == 0) {
        pen_ = {};
      } else if (code == 1) {
        pen_.bold = true;
      } else if (code == 5) {
        pen_.blink = true;
      } else if (code == 7) {
        pen_.reverse = true;
      } else if (code == 39) {
        pen_.foreground = -1;
      } else if (code == 49) {
        pen_.background = -1;
      } else if ((code == 38 || code == 48) && k + 2 < p.size() && p[k + 1] == 5) {
        (code == 38 ? pen_.foreground : pen_.background) = static_cast<short>(p[k + 2]);
        // Skips the 5 and the colour number. In 38;5;7 they would otherwise be read as blink and
        // reverse.
        k += 2;
      } else {
        FAIL() << "unexpected SGR " << code;
      }
    }
  }

  int rows_;
  int columns_;
  std::vector<ModelCell> cells_;
  int row_ = 0;
  int column_ = 0;
  // True between writing the last column and the next character or cursor move. column_ still
  // names the last column meanwhile.
  bool pending_ = false;
  bool lineDrawing_ = false;
  bool cursorShown_ = true;
  Pen pen_;
};

// Glyphs of a non-UTF-8 terminal: letters as they are, 196 and 218 from the
// line-drawing set.
GlyphTable modelGlyphs() {
  // The string pairs q with q and l with l, for the horizontal line and the corner. Code 176 has
  // no entry and the locale shows nothing, so it falls back to ASCII.
  return glyphTable(
      false, lineDrawingCharacters("qqll"), [](char32_t) { return false; }, [](char32_t) { return std::string(); });
}

void expectShows(ModelTerminal& terminal, const Frame& frame, const GlyphTable& glyphs, int update) {
  for (int row = 0; row < frame.rows; ++row)
    for (int column = 0; column < frame.columns; ++column) {
      const FrameCell& wanted = frame.at(row, column);
      const ModelCell& shown = terminal.at(row, column);
      const ShownGlyph& glyph = glyphs[wanted.glyph];
      ASSERT_EQ(std::string(1, shown.text), glyph.bytes)
          << "update " << update << " row " << row << " column " << column;
      ASSERT_EQ(shown.lineDrawing, glyph.lineDrawing) << "update " << update << " row " << row << " column " << column;
      // A blank that is not reversed shows only its background, so the writer is free to leave a
      // different foreground, bold or blink there. In reverse video the foreground fills the cell,
      // so the whole pen has to match.
      if (glyph.bytes == " " && !wanted.pen.reverse && !shown.pen.reverse) {
        ASSERT_EQ(shown.pen.background, wanted.pen.background)
            << "update " << update << " row " << row << " column " << column;
      } else {
        ASSERT_EQ(shown.pen, wanted.pen) << "update " << update << " row " << row << " column " << column;
      }
    }
  ASSERT_EQ(terminal.cursorShown(), frame.cursorVisible) << "update " << update;
  // A hidden cursor may be anywhere, so its position is compared only when it is shown.
  if (frame.cursorVisible) {
    ASSERT_EQ(terminal.row(), frame.cursorRow) << "update " << update;
    ASSERT_EQ(terminal.column(), frame.cursorColumn) << "update " << update;
  }
}

// The frame fills the terminal, or a wider terminal has room beside it that
// must stay blank in the terminal's own colours.
class ScreenWriterReplay : public testing::TestWithParam<int> {};

TEST_P(ScreenWriterReplay, EveryUpdateLeavesTheTerminalShowingItsFrame) {
  constexpr int rows = 6;
  constexpr int columns = 12;
  const int terminalColumns = columns + GetParam();
  const GlyphTable glyphs = modelGlyphs();
  // The first three pens are colours without attributes, and pick(3) takes the starting background
  // from them; pick(6) reaches them all.
  const Pen pens[] = {{}, {19, 248}, {83, 19}, {227, 19, true, true}, {-1, -1, false, false, true}, {203, 16, true}};
  // The blank is listed twice, so a quarter of the random cells are blank and erasing has a chance
  // to be worthwhile.
  const unsigned char characters[] = {' ', ' ', 'a', 'b', '7', 196, 218, 176};
  std::mt19937 random(20261230);
  auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };

  for (int run = 0; run < 40; ++run) {
    ScreenWriter writer(xtermCodes(), glyphs, rows, terminalColumns);
    ModelTerminal terminal(rows, terminalColumns);
    Frame frame(rows, columns);
    const Pen background = pens[pick(3)];
    for (FrameCell& cell : frame.cells) cell.pen = background;
    for (int update = 0; update < 60; ++update) {
      // A few cells, a run along a row, or a whole new screen.
      const int kind = pick(10);
      if (kind == 0) {
        const Pen pen = pens[pick(6)];
        // The first two characters are both blanks, so this is an empty screen in one pen.
        for (FrameCell& cell : frame.cells) cell = {characters[pick(2)], pen};
      } else {
        // Kinds 1 to 4 change one cell, the rest a run of 1 to 24 cells, up to two full rows.
        const int changes = kind < 5 ? 1 : pick(columns * 2) + 1;
        int row = pick(rows);
        int column = pick(columns);
        const Pen pen = pens[pick(6)];
        for (int i = 0; i < changes; ++i) {
          // Kinds below 8 use one pen for the whole run; 8 and 9 pick a new one for each cell,
          // which forces many pen changes.
          frame.at(row, column) = {characters[pick(8)], kind < 8 ? pen : pens[pick(6)]};
          if (++column == columns) {
            column = 0;
            // A run goes on in the next row, and from the bottom row back to the top.
            row = (row + 1) % rows;
          }
        }
      }
      frame.cursorVisible = pick(4) != 0;
      frame.cursorRow = pick(rows);
      frame.cursorColumn = pick(columns);
      if (pick(20) == 0) {
        // The model keeps its cells and pen, so the next update must give the right picture
        // without counting on what was sent earlier.
        writer.forget();
      }
      terminal.play(writer.update(frame));
      // A fatal assertion inside expectShows leaves only that function; this wrapper ends the test
      // as well, so one mismatch is not followed by thousands more.
      ASSERT_NO_FATAL_FAILURE(expectShows(terminal, frame, glyphs, update)) << "run " << run;
      for (int row = 0; row < rows; ++row)
        for (int column = columns; column < terminalColumns; ++column) {
          ASSERT_EQ(terminal.at(row, column).text, ' ') << "run " << run << " update " << update;
          // An erase to the end of the row in a coloured pen would spill into these columns, which
          // lie outside the frame.
          ASSERT_EQ(terminal.at(row, column).pen.background, -1) << "run " << run << " update " << update;
        }
    }
  }
}

// The parameter is the number of spare columns, giving terminals 12 and 15 columns wide. With
// none, a write to the frame's last column also leaves a wrap pending.
INSTANTIATE_TEST_SUITE_P(ScreenWriter, ScreenWriterReplay, testing::Values(0, 3),
                         [](const testing::TestParamInfo<int>& c) {
                           return c.param == 0 ? std::string("FrameFillsTheTerminal") : std::string("WiderTerminal");
                         });

}  // namespace
}  // namespace pvns::screen_writer_replay_test
