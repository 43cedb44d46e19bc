#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/Vec3.hpp"

namespace host {

// One Vec3 per vertex: the position, normal or tangent deltas of a blend-shape
// frame. Kept as stretches of stored values separated by stretches of zeros,
// so the zeros a frame holds over the vertices it does not move cost no memory
// (a frame of a mesh combined from many parts moves only one part's vertices).
// Stored values never change once stored, so copies of a list and lists that
// another was appended to share them instead of copying them.
class VertexDeltas {
 public:
  VertexDeltas() = default;
  // A list that stores every value given (a plain list converts implicitly).
  VertexDeltas(std::vector<core::Vec3> values);  // NOLINT(google-explicit-constructor)
  static VertexDeltas zeros(std::size_t count);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // How many deltas are held as values (the rest read as zero).
  std::size_t storedCount() const { return stored_; }
  // The delta of `vertex`; throws std::out_of_range past the end.
  core::Vec3 at(std::size_t vertex) const;

  void appendZeros(std::size_t count);
  void appendValues(std::span<const core::Vec3> values);
  // Appends `other` as it is kept: its zero stretches stay free and its
  // stored values are shared, not copied.
  void append(const VertexDeltas& other);

  // Writes every delta, zeros included, into `out`, which must be size() long
  // (std::invalid_argument otherwise).
  void copyTo(std::span<core::Vec3> out) const;
  std::vector<core::Vec3> toVector() const;

 private:
  using Values = std::vector<core::Vec3>;
  // `count` deltas for the vertices from `first`, read from `values` at `from`.
  struct Stretch {
    std::size_t first;
    std::size_t count;
    std::shared_ptr<const Values> values;
    std::size_t from;
  };

  void appendStretch(Stretch next);

  std::vector<Stretch> stretches_;
  std::size_t size_ = 0;
  std::size_t stored_ = 0;
};

}  // namespace host
