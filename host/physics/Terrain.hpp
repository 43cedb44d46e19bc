#pragma once

#include <cstdint>
#include <vector>

#include "core/Vec3.hpp"
#include "host/physics/Collider.hpp"

namespace host {

// The ground as a height field over a rectangle of the x-z plane, from the
// object's position (a corner) to position + (width, 0, length). Heights are
// samples on a regular grid, in world units above the object's position;
// between samples the surface is interpolated bilinearly, beyond the rectangle
// it continues its nearest edge. It ignores the object's rotation and scale.
// Without samples it is flat at the object's height (for heightAt) and
// stops nothing. As a collider it is the surface of its samples (each grid
// cell two triangles), standing still: put no rigid body above it.
class Terrain : public Collider {
 public:
  // `columns` samples along x and `rows` along z, at least 2 of each, given
  // row by row from the corner (the first `columns` are at z = 0). Throws
  // std::invalid_argument for a size that does not fit or a rectangle that is
  // not positive.
  void setHeights(float width, float length, int columns, int rows, std::vector<float> heights);

  float width() const { return width_; }
  float length() const { return length_; }

  // The world height of the surface straight above or below `point` (whose y is ignored).
  float heightAt(const core::Vec3& point) const;

  // The samples, row by row, and the grid's size.
  const std::vector<float>& heights() const { return heights_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  detail::ShapeDescription shape() const override;
  float sample(int column, int row) const;
  // Where `offset` (from the corner) falls between samples: the lower index and the fraction past it.
  static void locate(float offset, float extent, int samples, int& index, float& fraction);

  float width_ = 0.f;
  float length_ = 0.f;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<float> heights_;
  std::uint64_t version_ = 0;  // counts setHeights calls
};

}  // namespace host
