/*
 * Turns screen cells into strings that tests can compare and print. Text is gathered as one code
 * page 437 byte per cell and converted to UTF-8 last, so columns and lengths count cells although
 * the result may hold more bytes.
 */
#include "support/screen_check.h"

#include "console/cp437.h"

namespace pvns::test {

std::string textAt(const Screen& screen, int row, int column, int length) {
  std::string codes;
  // A length running past the right edge is cut there: column 78 with length 10 gives three cells.
  for (int c = column; c < column + length && c <= screenColumns; ++c)
    codes.push_back(static_cast<char>(screen.cell(row, c).code));
  return cp437ToUtf8(codes);
}

std::string rowText(const Screen& screen, int row) {
  std::string codes = screen.rowText(row);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  codes.erase(codes.find_last_not_of(' ') + 1);
  return cp437ToUtf8(codes);
}

namespace {
char hexDigit(int value) { return "0123456789abcdef"[value & 15]; }
}  // namespace

std::string foregrounds(const Screen& screen, int row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= screenColumns; ++c)
    out.push_back(hexDigit(screen.cell(row, c).foreground));
  return out;
}

std::string backgrounds(const Screen& screen, int row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= screenColumns; ++c)
    out.push_back(hexDigit(screen.cell(row, c).background));
  return out;
}

std::string colourAt(const Screen& screen, int row, int column) {
  const Cell& cell = screen.cell(row, column);
  return std::to_string(cell.foreground) + "/" + std::to_string(cell.background) + (cell.blink ? "*" : "");
}

std::string dump(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= screenRows; ++row) {
    // Rows 1 to 9 get a leading space so that the bars line up.
    out += (row < 10 ? " " : "") + std::to_string(row) + "|" + rowText(screen, row) + "\n";
  }
  return out;
}

}  // namespace pvns::test
