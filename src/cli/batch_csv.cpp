#include "cli/batch_csv.h"

#include <algorithm>
#include <numeric>

namespace pvns::cli {

namespace {

bool isLineEnd(int c) { return c == '\n' || c == BlockInput::end; }

// The storage kept between records: above it, fields are let go, so that
// long fields in different columns of different records do not add up.
constexpr std::size_t mostKept = 2 * longestRecord;

}  // namespace

int CsvReader::get() {
  const int c = input_.get();
  if (c == BlockInput::end) return c;
  ++recordBytes_;
  if (c == '\n') ++lineEnds_;
  return c;
}

void CsvReader::refuse(std::string reason) {
  if (!refused_) fault_ = std::move(reason);
  refused_ = true;
}

bool CsvReader::refuseLong() {
  refuse("the record is longer than 1 MiB");
  cut_ = true;
  return false;
}

std::string* CsvReader::newField() {
  if (!keeping()) return nullptr;
  if (count_ == mostFields) {
    refuse("the record has more than " + std::to_string(mostFields) + " fields");
    cut_ = true;
    return nullptr;
  }
  if (count_ == fields_.size()) fields_.emplace_back();
  std::string& field = fields_[count_++];
  field.clear();
  return &field;
}

void CsvReader::takePlainRun(std::string* field) {
  const std::string_view held = input_.held();
  std::size_t run = 0;
  while (run < held.size() && held[run] != ',' && held[run] != '\r' && held[run] != '\n') ++run;
  if (run == 0) return;
  // Each byte is kept while the record is within its length, as get() and
  // keeping() would keep it one by one.
  if (field != nullptr && !refused_)
    field->append(held.data(), std::min(run, longestRecord - std::min(recordBytes_, longestRecord)));
  recordBytes_ += run;
  input_.skip(run);
  keeping();
}

bool CsvReader::next() {
  count_ = 0;
  fault_.clear();
  refused_ = false;
  cut_ = false;
  const std::size_t kept = std::accumulate(fields_.begin(), fields_.end(), std::size_t{0},
                                           [](std::size_t sum, const std::string& f) { return sum + f.capacity(); });
  if (kept > mostKept) fields_ = {};
  if (!started_) {
    started_ = true;
    if (input_.peek() == 0xef) {
      get();
      if (get() != 0xbb || get() != 0xbf) {
        refuse("the first line starts with bytes that are no text");
        for (int c = get(); !isLineEnd(c); c = get()) {
        }
        recordLine_ = 1;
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
    get();
    if (c == '\r' && input_.peek() != '\n') {
      leadingReturn = true;
      break;
    }
  }
  recordLine_ = lineEnds_ + 1;
  recordBytes_ = leadingReturn ? 1 : 0;
  for (;;) {
    std::string* field = newField();
    // A quote opens a quoted field only as the field's first character.
    const bool quotable = !leadingReturn;
    if (leadingReturn) {
      if (field != nullptr) field->push_back('\r');
      leadingReturn = false;
    }
    int c = get();
    if (c == '"' && quotable) {
      const std::size_t openedOn = lineEnds_ + 1;
      for (;;) {
        c = get();
        if (c == BlockInput::end) {
          const std::string unclosed =
              "a quoted field opened on line " + std::to_string(openedOn) + " has no closing quote";
          // What the record's text, read to the end, is no longer kept for.
          fault_ = recordBytes_ > longestRecord
                       ? "the record from line " + std::to_string(recordLine_) + " is longer than 1 MiB: " + unclosed +
                             ", and its " + std::to_string(recordBytes_) + " bytes to the end are skipped"
                       : unclosed;
          refused_ = true;
          if (cut_) count_ = 0;
          return true;
        }
        if (c == '"') {
          if (input_.peek() != '"') break;
          get();
        }
        if (field != nullptr && keeping()) field->push_back(static_cast<char>(c));
      }
      c = get();
      if (c == '\r' && input_.peek() == '\n') c = get();
      if (c != ',' && !isLineEnd(c)) {
        refuse("a quoted field goes on after its closing quote");
        // Its rest, to a comma or the line's end, is read as an unquoted field's.
        while (c != ',' && !isLineEnd(c)) c = get();
      }
    } else {
      while (c != ',' && !isLineEnd(c)) {
        if (c == '\r' && input_.peek() == '\n') {
          c = get();
          break;
        }
        if (field != nullptr && keeping()) field->push_back(static_cast<char>(c));
        takePlainRun(field);
        c = get();
      }
    }
    if (isLineEnd(c)) {
      keeping();
      // A record cut short has no fields worth keeping: none of them is
      // known to be whole.
      if (cut_) count_ = 0;
      return true;
    }
  }
}

}  // namespace pvns::cli
