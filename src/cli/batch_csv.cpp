#include "cli/batch_csv.h"

namespace pvns::cli {

namespace {

bool isLineEnd(int c) { return c == '\n' || c == BlockInput::end; }

}  // namespace

std::string& CsvReader::newField() {
  if (count_ == fields_.size()) fields_.emplace_back();
  std::string& field = fields_[count_++];
  field.clear();
  return field;
}

bool CsvReader::tooLong() {
  if (++recordBytes_ <= longestRecord) return false;
  fault_ = "the record is longer than 1 MiB";
  return true;
}

void CsvReader::skipRestOfLine() {
  for (int c = input_.get(); !isLineEnd(c); c = input_.get()) {
  }
}

bool CsvReader::next() {
  count_ = 0;
  recordBytes_ = 0;
  fault_.clear();
  if (!started_) {
    started_ = true;
    if (input_.peek() == 0xef) {
      input_.get();
      if (input_.get() != 0xbb || input_.get() != 0xbf) {
        fault_ = "the first line starts with bytes that are no text";
        skipRestOfLine();
        newField();
        return true;
      }
    }
  }
  // Lines with nothing on them are no records.
  bool leadingReturn = false;
  for (;;) {
    const int c = input_.peek();
    if (c == BlockInput::end) return false;
    if (c != '\n' && c != '\r') break;
    input_.get();
    if (c == '\r' && input_.peek() != '\n') {
      leadingReturn = true;
      break;
    }
  }
  for (;;) {
    std::string& field = newField();
    if (leadingReturn) {
      field.push_back('\r');
      leadingReturn = false;
    }
    int c = input_.get();
    if (c == '"' && field.empty()) {
      for (;;) {
        c = input_.get();
        if (c == BlockInput::end) {
          fault_ = "a quoted field has no closing quote";
          return true;
        }
        if (c == '"') {
          if (input_.peek() != '"') break;
          input_.get();
        }
        if (tooLong()) {
          skipRestOfLine();
          return true;
        }
        field.push_back(static_cast<char>(c));
      }
      c = input_.get();
      if (c == '\r' && input_.peek() == '\n') c = input_.get();
      if (c != ',' && !isLineEnd(c)) {
        fault_ = "a quoted field goes on after its closing quote";
        skipRestOfLine();
        return true;
      }
    } else {
      while (c != ',' && !isLineEnd(c)) {
        if (c == '\r' && input_.peek() == '\n') {
          c = input_.get();
          break;
        }
        if (tooLong()) {
          skipRestOfLine();
          return true;
        }
        field.push_back(static_cast<char>(c));
        c = input_.get();
      }
    }
    if (isLineEnd(c)) return true;
  }
}

}  // namespace pvns::cli
