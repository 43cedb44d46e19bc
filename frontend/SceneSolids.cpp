/*
 * Finds the world-space triangles that stand for objects and colliders. Solids are gathered by
 * walking the object tree down from each root, outlines by a flat search over the colliders. Both
 * ways turn a collider into triangles through the same shapeOf overloads, so a kind added there
 * shows up in both. An empty triangle list is the sign for no shape, on which the search moves on
 * to the next collider or falls back to a box.
 */
#include "frontend/SceneSolids.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/MeshSurfaces.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/SphereCollider.hpp"
#include "host/render/Material.hpp"
#include "host/render/Renderer.hpp"

namespace frontend {
namespace {

constexpr int kSphereRings = 8;
constexpr int kSphereSegments = 12;
constexpr int kDiscSegments = 20;

// The twelve triangles of a box given its eight corners, indexed by the bits
// (x, y, z) of each corner's side.
std::vector<Triangle> boxTriangles(const std::array<core::Vec3, 8>& corner) {
  // Each face lists its corners around its rim, so the diagonal from the first to the third cuts
  // it in two. The order also makes the cross product of a triangle's edges from its first corner
  // point outwards on an unmirrored box, which meshesOf turns into the normal: {4, 6, 7, 5} lies
  // at positive x and gives +x.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  std::vector<Triangle> triangles;
  for (const auto& face : kFaces) {
    triangles.push_back({corner[face[0]], corner[face[1]], corner[face[2]]});
    triangles.push_back({corner[face[0]], corner[face[2]], corner[face[3]]});
  }
  return triangles;
}

std::vector<Triangle> box(const host::Transform& transform, const core::Vec3& center, const core::Vec3& size) {
  std::array<core::Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The values 4, 2 and 1 pick the sides in x, y and z, the numbering boxTriangles relies on:
    // corner 6 is at +x, +y, -z.
    const core::Vec3 side{(i & 4) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 1) ? 0.5f : -0.5f};
    corners[static_cast<std::size_t>(i)] = transform.transformPoint(center + core::Vec3::scale(side, size));
  }
  return boxTriangles(corners);
}

// Taking the largest factor keeps spheres and discs round under an uneven scale, and the absolute
// value keeps a mirrored axis from giving a negative radius: (2, 1, -3) gives 3.
float largestScale(const host::Transform& transform) {
  const core::Vec3 s = transform.lossyScale();
  return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

std::vector<Triangle> sphere(const core::Vec3& centre, float radius) {
  const auto point = [&](int ring, int segment) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kSphereRings;
    const float azimuth = 2.f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSphereSegments;
    return centre + radius * core::Vec3{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                        std::sin(polar) * std::sin(azimuth)};
  };
  std::vector<Triangle> triangles;
  for (int ring = 0; ring < kSphereRings; ++ring) {
    for (int segment = 0; segment < kSphereSegments; ++segment) {
      const core::Vec3 a = point(ring, segment), b = point(ring + 1, segment);
      const core::Vec3 c = point(ring + 1, segment + 1), d = point(ring, segment + 1);
      // In the first ring a and d are both the top pole, and in the last b and c are both the
      // bottom one, so the triangle that would collapse is left out. That leaves 7 x 12 of each
      // kind, 168 in all.
      if (ring > 0) triangles.push_back({a, b, d});
      if (ring < kSphereRings - 1) triangles.push_back({b, c, d});
    }
  }
  return triangles;
}

std::vector<Triangle> disc(const core::Vec3& centre, float radius) {
  std::vector<Triangle> triangles;
  for (int i = 0; i < kDiscSegments; ++i) {
    const auto rim = [&](int step) {
      const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(step) / kDiscSegments;
      return centre + radius * core::Vec3{std::cos(angle), std::sin(angle), 0.f};
    };
    // A fan laid out in world x and y; step 20 comes back to the angle of step 0 and closes the
    // rim.
    triangles.push_back({centre, rim(i), rim(i + 1)});
  }
  return triangles;
}

// A collider's shape in world space; empty for a kind that is not drawn.
std::vector<Triangle> shapeOf(const host::Collider& collider) {
  const host::Transform& transform = collider.transform();
  if (const auto* boxCollider = dynamic_cast<const host::BoxCollider*>(&collider))
    return box(transform, boxCollider->center, boxCollider->size);
  if (const auto* sphereCollider = dynamic_cast<const host::SphereCollider*>(&collider))
    return sphere(transform.transformPoint(sphereCollider->center), sphereCollider->radius * largestScale(transform));
  return {};
}

std::vector<Triangle> shapeOf(const host::Collider2D& collider) {
  const host::Transform& transform = collider.transform();
  // A z size of zero flattens the box: front and back coincide, and the four sides have no area.
  if (const auto* box2D = dynamic_cast<const host::BoxCollider2D*>(&collider))
    return box(transform, {box2D->offset.x, box2D->offset.y, 0.f}, {box2D->size.x, box2D->size.y, 0.f});
  if (const auto* circle = dynamic_cast<const host::CircleCollider2D*>(&collider))
    return disc(transform.transformPoint({circle->offset.x, circle->offset.y, 0.f}),
                circle->radius * largestScale(transform));
  return {};
}

// The shape of an object's first solid collider; empty when it has none.
std::vector<Triangle> colliderShape(const host::GameObject& object) {
  for (const auto* collider : object.getComponents<host::Collider>()) {
    if (!collider->isActiveAndEnabled()) continue;
    // An unknown kind gives an empty shape and the search goes on, so a 2D collider is used only
    // when no active 3D one has a shape.
    if (std::vector<Triangle> shape = shapeOf(*collider); !shape.empty()) return shape;
  }
  for (const auto* collider : object.getComponents<host::Collider2D>()) {
    if (!collider->isActiveAndEnabled()) continue;
    if (std::vector<Triangle> shape = shapeOf(*collider); !shape.empty()) return shape;
  }
  return {};
}

// The first active renderer alone decides how the object is drawn; null when there is none.
const host::Renderer* drawingRenderer(const host::GameObject& object) {
  for (const auto* renderer : object.getComponents<host::Renderer>()) {
    if (renderer->isActiveAndEnabled()) return renderer;
  }
  return nullptr;
}

void collectFrom(const host::GameObject& object, std::vector<Solid>& solids) {
  // Returning here leaves out the whole branch below, not just this object.
  if (!object.activeInHierarchy()) return;
  const host::Renderer* renderer = drawingRenderer(object);
  // sceneDrawList adds the surfaces of renderers with their own shape separately; a solid here
  // would cover them with a second body.
  if (renderer != nullptr && !drawsItsOwnShape(*renderer)) {
    std::vector<Triangle> shape = colliderShape(object);
    // The unit box goes through the object's transform, so it still shows its place, turn and
    // scale.
    if (shape.empty()) shape = box(object.transform(), core::Vec3::zero(), core::Vec3::one());
    const host::Material* material = renderer->drawnMaterial();
    solids.push_back({std::move(shape), material != nullptr ? material->color() : core::RgbaF::white()});
  }
  for (const host::GameObject* child : object.children()) collectFrom(*child, solids);
}

}  // namespace

std::vector<Solid> collectSolids(const host::World& world) {
  std::vector<Solid> solids;
  for (const host::GameObject* root : world.rootObjects()) collectFrom(*root, solids);
  return solids;
}

std::vector<Triangle> colliderOutlines(const host::World& world) {
  std::vector<Triangle> triangles;
  // Generic, so that the static type of the collider picks between the 3D and the 2D shapeOf.
  const auto add = [&](const auto& collider) {
    if (!collider.isActiveAndEnabled()) return;
    const std::vector<Triangle> shape = shapeOf(collider);
    triangles.insert(triangles.end(), shape.begin(), shape.end());
  };
  for (const auto* collider : world.findObjectsOfType<host::Collider>()) add(*collider);
  for (const auto* collider : world.findObjectsOfType<host::Collider2D>()) add(*collider);
  return triangles;
}

}  // namespace frontend
