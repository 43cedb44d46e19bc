/*
 * Builds the draw for one sprite by carrying its corners through the object's placement matrix,
 * and hands back an empty draw when there is nothing to show.
 */
#include "frontend/SpriteSurface.hpp"

#include "frontend/Projection.hpp"
#include "host/core/Transform.hpp"
#include "host/render/SpriteRenderer.hpp"

namespace frontend {

MeshDraw spriteSurface(const host::SpriteRenderer& renderer) {
  MeshDraw surface;
  if (!renderer.sprite || !renderer.sprite->texture()) return surface;
  const host::Transform& transform = renderer.transform();
  const host::Matrix4x4 matrix = placementOf(transform);
  const core::Vec3 facing = transform.rotation() * core::Vec3{0.f, 0.f, -1.f};
  const auto corners = renderer.corners();
  // Two triangles share the diagonal from corner 0 to corner 2, so both wind the same way round.
  for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
    surface.triangles.push_back({transformPoint(matrix, corners[corner].position), facing, corners[corner].uv});
  surface.colour = renderer.color;
  surface.texture = renderer.sprite->texture();
  surface.blended = true;
  surface.clampedTexture = true;
  surface.specular = 0.f;  // a picture has no highlight
  return surface;
}

}  // namespace frontend
