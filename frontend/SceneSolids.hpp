#pragma once

#include <array>
#include <vector>

#include "core/RgbaF.hpp"
#include "core/Vec3.hpp"

namespace host {
class World;
}

namespace frontend {

using Triangle = std::array<core::Vec3, 3>;

// A body of the scene as the front end draws it: flat triangles in world
// space, in one colour.
struct Solid {
  std::vector<Triangle> triangles;
  core::RgbaF colour;
};

// The solids of the active objects that have a renderer without a shape of
// its own (no mesh, no sprite), in
// its first material's colour: the shape of the object's first solid collider
// (a box or a sphere; 2D colliders as flat boxes and discs in their object's
// plane), else a unit box. Colliders alone are not drawn: what a player sees
// is what has a renderer.
std::vector<Solid> collectSolids(const host::World& world);

// The shapes of every enabled collider on an active object, triggers
// included, for drawing them as wireframes.
std::vector<Triangle> colliderOutlines(const host::World& world);

}  // namespace frontend
