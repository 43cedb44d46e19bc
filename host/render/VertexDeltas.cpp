#include "host/render/VertexDeltas.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace host {

VertexDeltas::VertexDeltas(std::vector<core::Vec3> values) : values_(std::move(values)) {
  size_ = values_.size();
  if (size_ > 0) stretches_.push_back({0, size_, 0});
}

VertexDeltas VertexDeltas::zeros(std::size_t count) {
  VertexDeltas deltas;
  deltas.appendZeros(count);
  return deltas;
}

core::Vec3 VertexDeltas::at(std::size_t vertex) const {
  if (vertex >= size_) {
    throw std::out_of_range("vertex delta " + std::to_string(vertex) + " of " + std::to_string(size_));
  }
  // The last stretch that starts at or before the vertex.
  const auto after = std::upper_bound(stretches_.begin(), stretches_.end(), vertex,
                                      [](std::size_t v, const Stretch& s) { return v < s.first; });
  if (after == stretches_.begin()) return core::Vec3::zero();
  const Stretch& stretch = *(after - 1);
  const std::size_t inside = vertex - stretch.first;
  return inside < stretch.count ? values_[stretch.stored + inside] : core::Vec3::zero();
}

void VertexDeltas::appendZeros(std::size_t count) { size_ += count; }

void VertexDeltas::appendValues(std::span<const core::Vec3> values) {
  appendStretch({size_, values.size(), values_.size()});
  values_.insert(values_.end(), values.begin(), values.end());
  size_ += values.size();
}

void VertexDeltas::append(const VertexDeltas& other) {
  const std::size_t stored = values_.size();
  for (const Stretch& stretch : other.stretches_) {
    appendStretch({size_ + stretch.first, stretch.count, stored + stretch.stored});
  }
  values_.insert(values_.end(), other.values_.begin(), other.values_.end());
  size_ += other.size_;
}

void VertexDeltas::reserve(std::size_t values) { values_.reserve(values_.size() + values); }

// A stretch that continues the last one, in vertices and in storage, extends it.
void VertexDeltas::appendStretch(const Stretch& next) {
  if (next.count == 0) return;
  if (!stretches_.empty()) {
    Stretch& last = stretches_.back();
    if (last.first + last.count == next.first && last.stored + last.count == next.stored) {
      last.count += next.count;
      return;
    }
  }
  stretches_.push_back(next);
}

void VertexDeltas::copyTo(std::span<core::Vec3> out) const {
  if (out.size() != size_) {
    throw std::invalid_argument("vertex deltas: " + std::to_string(size_) + " deltas do not fit " +
                                std::to_string(out.size()) + " places");
  }
  std::fill(out.begin(), out.end(), core::Vec3::zero());
  for (const Stretch& stretch : stretches_) {
    const auto from = values_.begin() + static_cast<std::ptrdiff_t>(stretch.stored);
    std::copy(from, from + static_cast<std::ptrdiff_t>(stretch.count),
              out.begin() + static_cast<std::ptrdiff_t>(stretch.first));
  }
}

std::vector<core::Vec3> VertexDeltas::toVector() const {
  std::vector<core::Vec3> all(size_);
  copyTo(all);
  return all;
}

}  // namespace host
