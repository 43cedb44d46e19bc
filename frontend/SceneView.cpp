/*
 * Paints a world into a texture with the software raster: the background, then the solids under
 * one fixed light. A scene takes one of two routes, from the side or through the main camera; each
 * supplies only a mapping from world position to pixel and depth, and drawSolids does the rest.
 * Both mappings must give y downwards and a depth that grows away from the viewer, because the
 * raster keeps the smallest.
 */
#include "frontend/SceneView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "frontend/Raster.hpp"
#include "frontend/SceneSolids.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Texture.hpp"

namespace frontend {
namespace {

constexpr core::Rgba32 kSky{38, 44, 56, 255};
// Half the height of the side view, in world units, around the main camera.
constexpr float kSideViewHalfHeight = 6.f;

core::Rgba32 shaded(const core::RgbaF& colour, const Triangle& triangle) {
  static const core::Vec3 light = core::Vec3{0.35f, 0.85f, -0.4f}.normalized();
  const core::Vec3 normal = core::Vec3::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).normalized();
  // The absolute value lights both sides of a triangle alike, so corner order does not matter
  // here. The shade runs from 0.45 to 1: a dot product of 0.5 gives 0.725, and a channel of 0.8
  // then becomes 148.
  const float shade = 0.45f + 0.55f * std::abs(core::Vec3::dot(normal, light));
  const auto channel = [&](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value * shade, 0.f, 1.f) * 255.f));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

// Fills every triangle whose corners `project` maps to raster pixels (y down)
// and depth; a triangle with a corner it cannot map is left out.
template <class Project>
void drawSolids(Raster& raster, const std::vector<Solid>& solids, const Project& project) {
  for (const Solid& solid : solids) {
    for (const Triangle& triangle : solid.triangles) {
      const auto a = project(triangle[0]), b = project(triangle[1]), c = project(triangle[2]);
      if (!a || !b || !c) continue;
      raster.fillTriangle(*a, *b, *c, shaded(solid.colour, triangle));
    }
  }
}

void drawPerspective(Raster& raster, const host::Camera& camera, const std::vector<Solid>& solids) {
  const float height = static_cast<float>(raster.height());
  drawSolids(raster, solids, [&](const core::Vec3& position) -> std::optional<core::Vec3> {
    const core::Vec3 screen = camera.worldToScreenPoint(position);
    if (screen.z < camera.nearClipPlane || screen.z > camera.farClipPlane) return std::nullopt;
    // Turns over a y counted up from the bottom, which needs the camera to measure its screen by
    // the raster's own height.
    return core::Vec3{screen.x, height - screen.y, screen.z};
  });
}

// The part of the world in view, in world units; its width follows from the picture's aspect.
struct SideFrame {
  float centreX = 0.f;
  float centreY = 0.f;
  float halfHeight = kSideViewHalfHeight;
};

SideFrame aroundAllBodies(const std::vector<Solid>& solids) {
  // Bounds that start inside out let the first corner set them all. Without any corner minX stays
  // above maxX, and the default frame is returned.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const Solid& solid : solids) {
    for (const Triangle& triangle : solid.triangles) {
      for (const core::Vec3& p : triangle) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
  }
  if (minX > maxX) return {};
  // The factor 0.6 leaves a tenth of the height free above and below, and 0.35 fits the width on
  // pictures at least about 1.43 times as wide as high. Bodies 20 wide and 4 high give the largest
  // of 2.4, 7 and 1, so 7. The 1 keeps the height that drawSideView divides by above zero.
  return {(minX + maxX) / 2.f, (minY + maxY) / 2.f, std::max({(maxY - minY) * 0.6f, (maxX - minX) * 0.35f, 1.f})};
}

void drawSideView(Raster& raster, const host::Camera* camera, const std::vector<Solid>& solids) {
  SideFrame frame = aroundAllBodies(solids);
  if (camera != nullptr) {
    const core::Vec3 eye = camera->transform().position();
    frame = {eye.x, eye.y, kSideViewHalfHeight};
  }
  // Around a camera, a picture 600 high shows 12 units at 50 pixels each, so a point 2 above the
  // centre lands at 300 - 100 = 200.
  const float pixelsPerUnit = static_cast<float>(raster.height()) / (2.f * frame.halfHeight);
  const float midX = static_cast<float>(raster.width()) / 2.f, midY = static_cast<float>(raster.height()) / 2.f;
  drawSolids(raster, solids, [&](const core::Vec3& position) -> std::optional<core::Vec3> {
    return core::Vec3{midX + (position.x - frame.centreX) * pixelsPerUnit,
                      midY - (position.y - frame.centreY) * pixelsPerUnit, position.z};
  });
}

}  // namespace

void drawScene(const host::World& world, host::Texture& screen) {
  Raster raster(screen);
  raster.clear(kSky);
  const std::vector<Solid> solids = collectSolids(world);
  const host::Camera* camera = host::Camera::main(world);
  // Tested before the camera, so a scene with 2D bodies takes only the camera's position and not
  // its projection.
  if (hasBodies2D(world)) {
    drawSideView(raster, camera, solids);
  } else if (camera != nullptr) {
    drawPerspective(raster, *camera, solids);
  }
}

}  // namespace frontend
