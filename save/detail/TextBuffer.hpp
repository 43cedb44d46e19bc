#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace tlk2 {

// The bytes of a document's plain text, which the XML parser reads and edits
// in place. Its storage is kept when it is reused for a text of the same size
// or smaller, and it is never filled before the caller writes it: a slot read
// overwrites every byte it keeps.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&&) noexcept = default;
  TextBuffer& operator=(TextBuffer&&) noexcept = default;

  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  std::string_view view() const { return {bytes_.get(), size_}; }

  // Room for at least `capacity` bytes, the size set to 0. What the storage
  // held before is lost when it has to grow.
  void prepare(std::size_t capacity);
  // Sets the size to `size`, which the caller has written (at most the capacity).
  void setSize(std::size_t size);
  // Holds a copy of `text`.
  void assign(std::string_view text);
  // Gives the storage back.
  void release();

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace tlk2
