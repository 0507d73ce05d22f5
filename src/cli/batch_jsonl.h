#pragma once

// JSON Lines read one record at a time: one object a line, its members
// numbers, strings, booleans, null, or arrays of those. A number keeps the
// text it was written with, so that it is read exactly as the same digits on
// the command line would be. Lines with nothing but blanks are skipped.

#include <cstdio>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "cli/batch_input.h"

namespace pvns::cli {

enum class JsonScalar { text, number, boolean, null };

struct JsonItem {
  JsonScalar kind = JsonScalar::text;
  std::string text;  // a string's value, a number as written, "true" or "false"; "" for null
};

struct JsonMember {
  std::string key;
  bool array = false;
  std::vector<JsonItem> storage;  // kept from record to record; the first `count` are this record's
  std::size_t count = 0;

  std::span<const JsonItem> items() const { return {storage.data(), count}; }  // one unless an array
};

class JsonLinesReader {
 public:
  explicit JsonLinesReader(std::FILE* file) : input_(file) {}

  // Reads the next record; false at the end of the input. A line that is no
  // such object still counts as a record: its fault() says why.
  bool next();

  // The members of the record just read, in the order they are written; their
  // storage is kept from record to record.
  std::span<const JsonMember> members() const { return {members_.data(), count_}; }
  const std::string& fault() const { return fault_; }
  // The line the record just read is on, from 1.
  std::size_t line() const { return lineNumber_; }
  bool failed() const { return input_.failed(); }
  int error() const { return input_.error(); }

  // Parser callbacks (nlohmann's SAX interface).
  class Events;

 private:
  friend class Events;
  JsonMember& newMember();

  BlockInput input_;
  std::string line_;
  std::vector<JsonMember> members_;
  std::size_t count_ = 0;
  std::unordered_set<std::string> keys_;  // the record's, to find one given twice at once
  std::size_t lineNumber_ = 0;
  std::string fault_;
};

}  // namespace pvns::cli
