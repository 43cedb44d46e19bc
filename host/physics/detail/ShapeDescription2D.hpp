#pragma once

#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"

namespace host::detail {

// What a 2D collider asks the physics engine to build: plain data, compared
// step by step, so a change of size, offset or scale rebuilds the engine's shape.
struct ShapeDescription2D {
  enum class Kind { Circle, Polygon, Edge };

  Kind kind = Kind::Polygon;
  // In the collider's object's own axes, around its origin, under its scale
  // (world units). Circle: one point, its centre; Polygon: its corners in
  // order round it; Edge: the points of the line, end to end.
  std::vector<core::Vec2> points;
  // Circle: its radius.
  float radius = 0.f;

  bool operator==(const ShapeDescription2D&) const = default;
};

// A shape of `kind` through `points` of the object's own plane, moved by
// `offset`, under the object's scale.
inline ShapeDescription2D shapeThrough(ShapeDescription2D::Kind kind, const std::vector<core::Vec2>& points,
                                       const core::Vec2& offset, const core::Vec3& scale) {
  ShapeDescription2D description;
  description.kind = kind;
  description.points.reserve(points.size());
  for (const core::Vec2& point : points)
    description.points.push_back({(offset.x + point.x) * scale.x, (offset.y + point.y) * scale.y});
  return description;
}

}  // namespace host::detail
