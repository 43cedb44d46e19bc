/*
 * Keeps per-vertex deltas as ordered, non-overlapping stretches that point into shared, immutable
 * arrays; a vertex that no stretch covers reads as zero. Every addition goes to the end of the
 * list, so stretches_ stays sorted by first, which the binary search in at() needs. The appending
 * methods place their stretches relative to size_ and raise it only afterwards.
 */
#include "host/render/VertexDeltas.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace host {

VertexDeltas::VertexDeltas(std::vector<core::Vec3> values) {
  // Taken before the vector is moved into shared storage, after which its size can no longer be
  // relied on.
  const std::size_t count = values.size();
  appendStretch({0, count, std::make_shared<const Values>(std::move(values)), 0});
  size_ = count;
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
  // The list opens with zeros, or stores nothing at all.
  if (after == stretches_.begin()) return core::Vec3::zero();
  const Stretch& stretch = *(after - 1);
  const std::size_t inside = vertex - stretch.first;
  // With stretches over vertices 0-1 and 5-7, vertex 3 finds the first one, lies 3 inside a count
  // of 2 and reads zero; vertex 6 finds the second and reads its value at from + 1.
  return inside < stretch.count ? (*stretch.values)[stretch.from + inside] : core::Vec3::zero();
}

void VertexDeltas::appendZeros(std::size_t count) { size_ += count; }

void VertexDeltas::appendValues(std::span<const core::Vec3> values) {
  appendStretch({size_, values.size(), std::make_shared<const Values>(values.begin(), values.end()), 0});
  size_ += values.size();
}

void VertexDeltas::append(const VertexDeltas& other) {
  for (const Stretch& stretch : other.stretches_) {
    // Only the position shifts: onto a list of 10, a stretch starting at 4 lands at 14.
    appendStretch({size_ + stretch.first, stretch.count, stretch.values, stretch.from});
  }
  size_ += other.size_;
}

// A stretch that continues the last one, in vertices and in the same stored
// values, extends it.
void VertexDeltas::appendStretch(Stretch next) {
  if (next.count == 0) return;
  stored_ += next.count;
  if (!stretches_.empty()) {
    Stretch& last = stretches_.back();
    if (last.values == next.values && last.first + last.count == next.first &&
        last.from + last.count == next.from) {
      last.count += next.count;
      return;
    }
  }
  stretches_.push_back(std::move(next));
}

void VertexDeltas::copyTo(std::span<core::Vec3> out) const {
  if (out.size() != size_) {
    throw std::invalid_argument("vertex deltas: " + std::to_string(size_) + " deltas do not fit " +
                                std::to_string(out.size()) + " places");
  }
  // The stretches write only the stored vertices, so whatever `out` held elsewhere has to be
  // cleared first.
  std::fill(out.begin(), out.end(), core::Vec3::zero());
  for (const Stretch& stretch : stretches_) {
    const auto from = stretch.values->begin() + static_cast<std::ptrdiff_t>(stretch.from);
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
