/*
 * Stores a checked grid of heights and answers height queries from it. setHeights replaces the
 * whole grid, and heightAt turns a world point into a cell and two fractions through locate, then
 * blends the four samples around it. shape hands out a pointer to the terrain itself rather than a
 * copy of the samples.
 */
#include "host/physics/Terrain.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription.hpp"

namespace host {

void Terrain::setHeights(float width, float length, int columns, int rows, std::vector<float> heights) {
  // The negated comparisons also reject NaN. All checks come before the first assignment, so a
  // throw leaves the previous grid intact.
  if (!(width > 0.f) || !(length > 0.f))
    throw std::invalid_argument("terrain: width and length must be positive");
  if (columns < 2 || rows < 2)
    throw std::invalid_argument("terrain: at least 2 by 2 height samples are needed");
  if (heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    throw std::invalid_argument("terrain: " + std::to_string(heights.size()) +
                                " heights given for a grid of " + std::to_string(columns) + " by " +
                                std::to_string(rows));
  width_ = width;
  length_ = length;
  columns_ = columns;
  rows_ = rows;
  heights_ = std::move(heights);
  // Descriptions from before and after a change hold the same terrain pointer; this number tells
  // them apart.
  ++version_;
}

detail::ShapeDescription Terrain::shape() const {
  detail::ShapeDescription spec;
  spec.kind = detail::ShapeDescription::Kind::HeightField;
  spec.terrain = this;
  spec.version = version_;
  return spec;
}

float Terrain::sample(int column, int row) const {
  return heights_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

// With extent 10 and 5 samples the spacing is 2.5, so offset 6 gives index 2 and fraction 0.4. The
// far edge gives index 3 and fraction 1, which keeps index + 1 a valid sample.
void Terrain::locate(float offset, float extent, int samples, int& index, float& fraction) {
  const float spacing = extent / static_cast<float>(samples - 1);
  const float steps = std::clamp(offset / spacing, 0.f, static_cast<float>(samples - 1));
  index = std::min(static_cast<int>(steps), samples - 2);
  fraction = steps - static_cast<float>(index);
}

float Terrain::heightAt(const core::Vec3& point) const {
  const core::Vec3 corner = transform().position();
  if (heights_.empty()) return corner.y;
  int column = 0;
  int row = 0;
  float fx = 0.f;
  float fz = 0.f;
  locate(point.x - corner.x, width_, columns_, column, fx);
  locate(point.z - corner.z, length_, rows_, row, fz);
  const float nearRow = sample(column, row) + (sample(column + 1, row) - sample(column, row)) * fx;
  const float farRow = sample(column, row + 1) + (sample(column + 1, row + 1) - sample(column, row + 1)) * fx;
  return corner.y + nearRow + (farRow - nearRow) * fz;
}

}  // namespace host
