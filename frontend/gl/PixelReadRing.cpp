/*
 * Moves framebuffer pixels into memory through a ring of pixel pack buffers, so asking for a
 * picture and copying it out are separate steps. start() fills the slot behind the newest pending
 * read and takeOldest() empties the slot at oldest_, so reads come out in the order they were
 * started. Both leave the pack buffer unbound, because a bound one would redirect later
 * glReadPixels calls.
 */
#include "frontend/gl/PixelReadRing.hpp"

#include <epoxy/gl.h>

#include <cstring>
#include <stdexcept>

namespace frontend::gl {

PixelReadRing::PixelReadRing(int buffers) {
  if (buffers < 1) throw std::invalid_argument("a read-back ring holds at least one buffer");
  slots_.resize(static_cast<std::size_t>(buffers));
  for (Slot& slot : slots_) glGenBuffers(1, &slot.buffer);
}

PixelReadRing::~PixelReadRing() {
  for (Slot& slot : slots_) glDeleteBuffers(1, &slot.buffer);
}

void PixelReadRing::start(long number, int width, int height) {
  if (pending_ == capacity()) throw std::logic_error("every read-back buffer is still pending");
  // With 3 buffers, oldest_ at 2 and 2 reads pending, the next read goes to slot (2 + 2) % 3 = 1.
  Slot& slot = slots_[static_cast<std::size_t>((oldest_ + pending_) % capacity())];
  const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
  if (slot.bytes != bytes) {
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
    slot.bytes = bytes;
  }
  // With a pack buffer bound, the null pointer means offset 0 in that buffer, not a memory
  // address.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  // GL starts on the frame now instead of when the next frame is asked of it.
  glFlush();
  slot.read = {number, width, height};
  ++pending_;
}

PixelReadRing::Read PixelReadRing::takeOldest(std::vector<std::uint8_t>& into) {
  if (pending_ == 0) throw std::logic_error("no read-back is pending");
  // Freed first: a buffer that cannot be mapped loses its read, not the ring.
  Slot& slot = slots_[static_cast<std::size_t>(oldest_)];
  oldest_ = (oldest_ + 1) % capacity();
  --pending_;
  into.resize(slot.bytes);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
  const void* pixels = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(slot.bytes), GL_MAP_READ_BIT);
  if (pixels == nullptr) {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    throw std::runtime_error("a read-back buffer cannot be mapped");
  }
  std::memcpy(into.data(), pixels, slot.bytes);
  glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return slot.read;
}

}  // namespace frontend::gl
