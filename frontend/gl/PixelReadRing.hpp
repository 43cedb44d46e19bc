#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frontend::gl {

// Reads pictures back from GL without waiting for them: each read goes into
// a pixel buffer of its own, which GL fills once it has drawn the picture,
// while the frame thread goes on with the next frames; the pixels are taken
// out of the oldest buffer later, when GL is most likely done with it. Holds
// `buffers` reads at most. Needs the context that made it current for its
// whole life.
class PixelReadRing {
 public:
  struct Read {
    long number = 0;
    int width = 0;
    int height = 0;
  };

  explicit PixelReadRing(int buffers);
  ~PixelReadRing();
  PixelReadRing(const PixelReadRing&) = delete;
  PixelReadRing& operator=(const PixelReadRing&) = delete;

  int capacity() const { return static_cast<int>(slots_.size()); }
  // Reads started and not taken yet.
  int pending() const { return pending_; }

  // Starts reading the bound read framebuffer's `width` x `height` pixels
  // (RGBA, 8 bits a channel, rows as GL stores them) under `number`. Throws
  // std::logic_error when every buffer holds a read not taken yet.
  void start(long number, int width, int height);
  // The oldest pending read: waits for GL to have filled it, copies its
  // pixels into `into` (resized to them) and frees its buffer. Throws
  // std::logic_error when nothing is pending.
  Read takeOldest(std::vector<std::uint8_t>& into);

 private:
  struct Slot {
    unsigned buffer = 0;
    std::size_t bytes = 0;  // what the buffer's storage holds
    Read read;
  };

  std::vector<Slot> slots_;
  int oldest_ = 0;
  int pending_ = 0;
};

}  // namespace frontend::gl
