#pragma once

// An output stream straight onto a file descriptor, for the command line's
// standard output and error: the standard streams (eight of them, set up
// before main wherever <iostream> is included) cost every start their
// set-up and the page faults of their code, and the command line writes
// through one stream of each.

#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>

namespace pvns {

class DescriptorBuffer final : public std::streambuf {
 public:
  // `size` 0: every write goes out at once, as to standard error.
  DescriptorBuffer(int fd, std::size_t size);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Everything held so far written out; false when the descriptor refused
  // some of it (a full disk, a closed or broken output).
  bool drain();
  bool writeAll(const char* text, std::size_t count);

  int fd_;
  // Left unset: only the pages written into are ever touched.
  std::unique_ptr<char[]> held_;
  std::size_t size_;
};

// The stream and its buffer in one: fails (badbit) once a write is refused.
class DescriptorStream : public std::ostream {
 public:
  DescriptorStream(int fd, std::size_t size);

 private:
  DescriptorBuffer buffer_;
};

}  // namespace pvns
