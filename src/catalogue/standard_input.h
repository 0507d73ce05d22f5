#pragma once

// Where a file named "-" is read from: the program's standard input while a
// command runs, and nothing otherwise, so that tests and fuzzing never wait on
// it.

#include <cstdio>

namespace pvns::catalogue {

// The stream, or null when there is none to read.
std::FILE* standardInput();

// Makes `in` the standard input for as long as it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(std::FILE* in);
  ~StandardInputFrom();
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  std::FILE* before_;
};

}  // namespace pvns::catalogue
