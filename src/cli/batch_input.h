#pragma once

// A file read in large blocks and handed out a byte at a time: the batch
// readers look at every byte, and a call into stdio for each would cost more
// than the calculation of a record.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

namespace pvns::cli {

// The longest record a batch reads: longer ones are refused, so that no
// input (a file without line breaks, /dev/zero) can take memory without end.
inline constexpr std::size_t longestRecord = 1024 * 1024;

class BlockInput {
 public:
  explicit BlockInput(std::FILE* file) : file_(file), block_(std::make_unique_for_overwrite<char[]>(blockSize)) {}

  static constexpr int end = -1;

  int peek() { return at_ != end_ || refill() ? static_cast<unsigned char>(*at_) : end; }
  int get() { return at_ != end_ || refill() ? static_cast<unsigned char>(*at_++) : end; }
  // The bytes of the block not yet taken, without reading more: a reader
  // that looks for one byte among many takes the run before it at once.
  std::string_view held() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }
  void skip(std::size_t count) { at_ += count; }
  // Whether the file could not be read to its end (an I/O error, not its end).
  bool failed() const { return failed_; }
  // Why, when it failed: an errno value.
  int error() const { return error_; }

 private:
  static constexpr std::size_t blockSize = 64 * 1024;

  bool refill() {
    if (file_ == nullptr) return false;
    const std::size_t count = std::fread(block_.get(), 1, blockSize, file_);
    if (count == 0) {
      error_ = errno;
      failed_ = std::ferror(file_) != 0;
      file_ = nullptr;
      return false;
    }
    at_ = block_.get();
    end_ = at_ + count;
    return true;
  }

  std::FILE* file_;
  std::unique_ptr<char[]> block_;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace pvns::cli
