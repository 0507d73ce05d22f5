#pragma once

// A file whose bytes are a given text, as a batch reads standard input.

#include <cstdio>
#include <string>

namespace pvns::cli {

class TextFile {
 public:
  explicit TextFile(std::string text) : text_(std::move(text)) {
    file_ = text_.empty() ? std::fopen("/dev/null", "r") : fmemopen(text_.data(), text_.size(), "r");
  }
  ~TextFile() { std::fclose(file_); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::string text_;
  std::FILE* file_;
};

}  // namespace pvns::cli
