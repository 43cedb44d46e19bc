#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/Vec3.hpp"

namespace host {

// One Vec3 per vertex: the position, normal or tangent deltas of a blend-shape
// frame. Kept as stretches of stored values separated by stretches of zeros,
// so the zeros a frame holds over the vertices it does not move cost no memory
// (a frame of a mesh combined from many parts moves only one part's vertices).
class VertexDeltas {
 public:
  VertexDeltas() = default;
  // A list that stores every value given (a plain list converts implicitly).
  VertexDeltas(std::vector<core::Vec3> values);  // NOLINT(google-explicit-constructor)
  static VertexDeltas zeros(std::size_t count);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // How many values are kept in memory (the rest read as zero).
  std::size_t storedCount() const { return values_.size(); }
  // The delta of `vertex`; throws std::out_of_range past the end.
  core::Vec3 at(std::size_t vertex) const;

  void appendZeros(std::size_t count);
  void appendValues(std::span<const core::Vec3> values);
  // Appends `other` as it is kept: its zero stretches stay free.
  void append(const VertexDeltas& other);
  // Makes room for `values` more stored values.
  void reserve(std::size_t values);

  // Writes every delta, zeros included, into `out`, which must be size() long
  // (std::invalid_argument otherwise).
  void copyTo(std::span<core::Vec3> out) const;
  std::vector<core::Vec3> toVector() const;

 private:
  // `count` stored values for the vertices from `first`, kept in values_ from `stored`.
  struct Stretch {
    std::size_t first;
    std::size_t count;
    std::size_t stored;
  };

  void appendStretch(const Stretch& next);

  std::vector<Stretch> stretches_;
  std::vector<core::Vec3> values_;
  std::size_t size_ = 0;
};

}  // namespace host
