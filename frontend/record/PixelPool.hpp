#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace frontend::record {

// Pixel buffers handed back by the recorder's workers once a frame is
// encoded, to be filled again by the frame thread: a full-size frame is 8 MB,
// and a fresh buffer costs its pages' first touch on every frame. Keeps at
// most `limit` buffers; the ones beyond are freed. Safe between threads.
class PixelPool {
 public:
  explicit PixelPool(std::size_t limit) : limit_(limit) {}

  // A buffer given back earlier, with its size and old content (refill it
  // whole), or an empty one when none is waiting.
  std::vector<std::uint8_t> take();
  void give(std::vector<std::uint8_t> pixels);

 private:
  std::size_t limit_;
  std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> free_;
};

}  // namespace frontend::record
