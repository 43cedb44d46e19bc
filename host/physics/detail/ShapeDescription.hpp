#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Vec3.hpp"

namespace host {
class Mesh;
class Terrain;
}  // namespace host

namespace host::detail {

// What a collider asks the physics engine to build: plain data, compared step
// by step, so a change of size, scale or mesh rebuilds the engine's shape.
struct ShapeDescription {
  enum class Kind { Box, Sphere, Capsule, Mesh, HeightField };

  Kind kind = Kind::Box;
  // Where the shape sits, in the local space of the collider's object.
  core::Vec3 center = core::Vec3::zero();
  // Box: half extents along the object's axes; Sphere: x is the radius;
  // Capsule: x the radius, y half the length of the straight part. World units.
  core::Vec3 extents = core::Vec3::zero();
  // Capsule: the object's own axis it lies along (0 x, 1 y, 2 z).
  int axis = 1;
  // Mesh: its vertices (and, for a static mesh, its triangles), scaled by `scale`.
  std::shared_ptr<const Mesh> mesh;
  std::size_t vertexCount = 0;
  core::Vec3 scale = core::Vec3::one();
  // HeightField: the terrain and the count of its height changes.
  const Terrain* terrain = nullptr;
  std::uint64_t version = 0;

  bool operator==(const ShapeDescription&) const = default;
};

}  // namespace host::detail
