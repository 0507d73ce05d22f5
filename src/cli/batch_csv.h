#pragma once

// CSV records (RFC 4180) read one at a time from a stream: fields quoted or
// not, "" for a quote inside a quoted field, line breaks inside quotes, lines
// ended by CR LF or LF. A spreadsheet's byte order mark before the first
// record and lines with nothing on them are skipped.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/batch_input.h"

namespace pvns::cli {

class CsvReader {
 public:
  explicit CsvReader(std::FILE* file) : input_(file) {}

  // Reads the next record; false at the end of the input. A record that is
  // not well formed still counts as one: its fault() says why, and reading
  // goes on after its line.
  bool next();

  // The fields of the record just read. Their storage is kept from record to
  // record, so that reading allocates nothing once the longest is seen.
  std::span<const std::string> fields() const { return {fields_.data(), count_}; }
  // Why the record just read is not well formed; empty when it is.
  const std::string& fault() const { return fault_; }
  bool failed() const { return input_.failed(); }

 private:
  std::string& newField();
  void skipRestOfLine();
  // Counts one more byte of the record; true (and the fault set) past the longest.
  bool tooLong();

  BlockInput input_;
  std::vector<std::string> fields_;
  std::size_t count_ = 0;
  std::size_t recordBytes_ = 0;
  std::string fault_;
  bool started_ = false;
};

}  // namespace pvns::cli
