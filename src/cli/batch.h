#pragma once

// `pvns NAME --batch [FILE]`: a calculator run once for each record of a CSV
// file or JSON Lines, the records read, computed and written one at a time.

#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_calculator.h"

namespace pvns::cli {

// Text written to a stream (or added to a string) in large blocks: a
// record's lines are gathered and handed on together, and only between
// records.
class BatchOutput {
 public:
  explicit BatchOutput(std::ostream& stream) : stream_(&stream) {}
  explicit BatchOutput(std::string& text) : text_(&text) {}
  BatchOutput(const BatchOutput&) = delete;
  BatchOutput& operator=(const BatchOutput&) = delete;
  ~BatchOutput() { flush(); }

  std::string& buffer() { return buffer_; }
  void flushSometimes() {
    if (buffer_.size() >= 64 * 1024) flush();
  }
  void flush();
  // Whether the stream has refused what was written (a closed pipe, a full disk).
  bool failed() const;

 private:
  std::ostream* stream_ = nullptr;
  std::string* text_ = nullptr;
  std::string buffer_;
};

struct BatchRequest;

// Runs the batch the command line asked for, reading `in` (standard input)
// when it names no file. Yields the exit status: 0, 1 when any record was
// refused, 2 when the file cannot be opened or read to its end, or its header
// is not one of the calculator's.
int runBatch(const BatchCalculator& calculator, const BatchRequest& request, std::FILE* in, BatchOutput& out,
             BatchOutput& err);

}  // namespace pvns::cli
