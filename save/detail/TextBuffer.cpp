#include "save/detail/TextBuffer.hpp"

#include <algorithm>
#include <cassert>

namespace tlk2 {

void TextBuffer::prepare(std::size_t capacity) {
  size_ = 0;
  if (capacity <= capacity_) return;
  bytes_.reset();  // the old storage goes before the new one is taken
  // Not value-initialised: the bytes are left as the allocator gives them.
  bytes_.reset(new char[capacity]);
  capacity_ = capacity;
}

void TextBuffer::setSize(std::size_t size) {
  assert(size <= capacity_);
  size_ = size;
}

void TextBuffer::assign(std::string_view text) {
  prepare(text.size());
  std::copy(text.begin(), text.end(), bytes_.get());
  size_ = text.size();
}

void TextBuffer::release() {
  bytes_.reset();
  size_ = 0;
  capacity_ = 0;
}

}  // namespace tlk2
