#pragma once

// CSV records (RFC 4180) read one at a time from a stream: fields quoted or
// not, "" for a quote inside a quoted field, line breaks inside quotes, lines
// ended by CR LF or LF. A spreadsheet's byte order mark before the first
// record and lines with nothing on them are skipped.
//
// Memory is bounded by the bytes read, whatever the input: a record of more
// than 1 MiB (separators and quotes counted) or of more fields than any
// calculator reads is refused, and reading goes on after it, at the first
// line end outside quotes, as the same grammar reads it: no text inside a
// quoted field ever comes out as a record.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/batch_input.h"

namespace pvns::cli {

// The most fields a record may have: far more than any calculator has inputs,
// and few enough that their storage stays small.
inline constexpr std::size_t mostFields = 4096;

class CsvReader {
 public:
  explicit CsvReader(std::FILE* file) : input_(file) {}

  // Reads the next record; false at the end of the input. A record that is
  // not well formed still counts as one: its fault() says why, and reading
  // goes on after it.
  bool next();

  // The fields of the record just read. Their storage is kept from record to
  // record, so that reading allocates nothing once the longest is seen.
  std::span<const std::string> fields() const { return {fields_.data(), count_}; }
  // Why the record just read is not well formed; empty when it is.
  const std::string& fault() const { return fault_; }
  // The line the record just read begins on, from 1.
  std::size_t line() const { return recordLine_; }
  bool failed() const { return input_.failed(); }
  // The error that stopped reading (an errno value), when failed().
  int error() const { return input_.error(); }

 private:
  int get();
  // The next field's storage, or null once the record is refused.
  std::string* newField();
  // Whether the bytes of the record are still kept: false (and the fault
  // set) once the record is refused.
  bool keeping() { return refused_ ? false : recordBytes_ <= longestRecord || refuseLong(); }
  // Refuses the record for its length; false, as keeping() then is.
  bool refuseLong();
  // The bytes that follow in an unquoted field up to its end (a comma, a
  // line's end), at once, kept as keeping() keeps them.
  void takePlainRun(std::string* field);
  void refuse(std::string reason);

  BlockInput input_;
  std::vector<std::string> fields_;
  std::size_t count_ = 0;
  std::size_t recordBytes_ = 0;
  std::size_t lineEnds_ = 0;  // line feeds read so far
  std::size_t recordLine_ = 0;
  bool refused_ = false;
  bool cut_ = false;  // refused for its length or its count of fields
  std::string fault_;
  bool started_ = false;
};

}  // namespace pvns::cli
