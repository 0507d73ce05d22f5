/*
 * Gathers output in one block and passes it to write(2). Overflow, sync and destruction empty the
 * block through drain, and a refused write comes back as eof, a short count or -1, which the
 * ostream turns into badbit.
 */
#include "app/descriptor_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pvns {

DescriptorBuffer::DescriptorBuffer(int fd, std::size_t size)
    : fd_(fd), held_(size > 0 ? std::make_unique_for_overwrite<char[]>(size) : nullptr), size_(size) {
  setp(held_.get(), held_.get() + size_);
}

// The result is lost here: flush and test the stream beforehand to learn of a refused write.
DescriptorBuffer::~DescriptorBuffer() { drain(); }

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  // An eof argument asks only for emptying, so success needs some other value.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char c = traits_type::to_char_type(ch);
  if (size_ == 0) return writeAll(&c, 1) ? ch : traits_type::eof();
  *pptr() = c;
  pbump(1);
  return ch;
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize count) {
  if (count <= 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  const auto room = static_cast<std::size_t>(epptr() - pptr());
  if (size <= room) {
    std::memcpy(pptr(), text, size);
    pbump(static_cast<int>(size));
    return count;
  }
  // Too much to hold: what is held goes first, then the text itself unless it fits now.
  if (!drain()) return 0;
  // With an 8192-byte block, 5000 bytes are copied but 8192 go straight out.
  if (size < size_) {
    std::memcpy(pptr(), text, size);
    pbump(static_cast<int>(size));
    return count;
  }
  return writeAll(text, size) ? count : 0;
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

bool DescriptorBuffer::drain() {
  const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Resets even after a failure, so held bytes are dropped, not written twice.
  setp(held_.get(), held_.get() + size_);
  return written;
}

bool DescriptorBuffer::writeAll(const char* text, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd_, text, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

DescriptorStream::DescriptorStream(int fd, std::size_t size) : std::ostream(nullptr), buffer_(fd, size) {
  // The base is built before buffer_, hence the null start; rdbuf also clears the badbit that null
  // set.
  rdbuf(&buffer_);
}

}  // namespace pvns
