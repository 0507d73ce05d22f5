// The command line's output stream on a file descriptor: every byte arrives
// once and in order, however the writes fall against its buffer, and a
// refused write fails the stream.

#include "app/descriptor_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pvns::descriptor_stream_test {
namespace {

// What a file descriptor received, read back from the start.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

// A run of distinct bytes, so that a byte lost, doubled or moved shows.
std::string piece(std::size_t size, char first) {
  std::string text;
  for (std::size_t k = 0; k < size; ++k) text += static_cast<char>(first + static_cast<char>(k % 23));
  return text;
}

TEST(DescriptorStream, WritesEveryByteOnceInOrderWhateverTheSizes) {
  constexpr std::size_t held = 8;
  // Each case: the sizes of successive writes (0: one character through put).
  const std::vector<std::vector<std::size_t>> cases = {
      {},
      {1},
      {7},
      {8},
      {9},
      {7, 1},
      {7, 2},
      {8, 8},
      {3, 20, 3},
      {0, 0, 0},
      {0, 8, 0, 7},
      {16},
      {17, 0, 1},
      {5, 5, 5, 5, 5},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {100, 1, 100},
      {0, 7, 0},
      {8, 0, 8},
  };
  for (const std::size_t size : {held, std::size_t{0}}) {
    for (const std::vector<std::size_t>& writes : cases) {
      std::FILE* file = std::tmpfile();
      ASSERT_NE(file, nullptr);
      std::string expected;
      {
        DescriptorStream out(fileno(file), size);
        char first = 'a';
        for (const std::size_t count : writes) {
          if (count == 0) {
            out.put(first);
            expected += first;
          } else {
            const std::string text = piece(count, first);
            out << text;
            expected += text;
          }
          ++first;
        }
        EXPECT_TRUE(out.flush()) << size;
      }
      EXPECT_EQ(contents(file), expected) << "buffer " << size << ", " << writes.size() << " writes";
      std::fclose(file);
    }
  }
}

TEST(DescriptorStream, WhatIsHeldGoesOutWhenTheStreamEnds) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  { DescriptorStream(fileno(file), 64) << "left in the buffer"; }
  EXPECT_EQ(contents(file), "left in the buffer");
  std::fclose(file);
}

// A closed descriptor and one open only for reading refuse every write.
TEST(DescriptorStream, ARefusedWriteFailsTheStream) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  for (const std::size_t size : {std::size_t{8}, std::size_t{0}}) {
    DescriptorStream reading(ends[0], size);
    reading << "a line\n";
    EXPECT_FALSE(reading.flush()) << size;
    DescriptorStream longer(ends[0], size);
    longer << piece(100, 'a');
    EXPECT_FALSE(longer.flush()) << size;
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace pvns::descriptor_stream_test
