/*
 * Turns a world and a camera into the data of one frame without drawing any of it. The viewport is
 * settled first, because its aspect shapes the projection; lights and surfaces follow, then
 * collider outlines if asked for. Surfaces come from two sources: solids for renderers without a
 * shape of their own, turned into flat-shaded meshes, and after them what meshSurfaces gives for
 * each active renderer.
 */
#include "frontend/SceneDrawList.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/MeshSurfaces.hpp"
#include "frontend/Projection.hpp"
#include "frontend/SceneSolids.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Light.hpp"
#include "host/render/RenderSettings.hpp"
#include "host/render/Renderer.hpp"

namespace frontend {
namespace {

constexpr core::RgbaF kSunColour{0.85f, 0.82f, 0.76f, 1.f};

LightDraw defaultSun() { return {true, core::Vec3{-0.35f, -0.85f, 0.4f}.normalized(), kSunColour, 0.f}; }

core::RgbaF times(const core::RgbaF& colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

std::vector<LightDraw> lightsOf(host::World& world) {
  std::vector<LightDraw> lights;
  for (const host::Light* light : world.service<host::RenderSettings>().lights()) {
    const bool directional = light->type == host::Light::Type::Directional;
    lights.push_back({directional, directional ? light->direction() : light->transform().position(),
                      times(light->color, light->intensity), light->range});
  }
  // The sun steps in only when the list is empty; a light of zero intensity still counts and keeps
  // it away.
  if (lights.empty()) lights.push_back(defaultSun());
  return lights;
}

void addMeshSurfaces(host::World& world, std::vector<MeshDraw>& meshes) {
  for (const host::Renderer* renderer : world.findObjectsOfType<host::Renderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    // The surfaces can be moved from because they belong to a temporary vector, which lives until
    // this loop ends.
    for (MeshDraw& surface : meshSurfaces(*renderer)) meshes.push_back(std::move(surface));
  }
}

std::vector<MeshDraw> meshesOf(const std::vector<Solid>& solids) {
  std::vector<MeshDraw> meshes;
  meshes.reserve(solids.size());
  for (const Solid& solid : solids) {
    MeshDraw mesh;
    mesh.colour = solid.colour;
    mesh.triangles.reserve(solid.triangles.size() * 3);
    for (const Triangle& triangle : solid.triangles) {
      // One normal for all three corners gives flat shading. Its direction follows the corner
      // order, so swapping two corners turns it round.
      const core::Vec3 normal =
          core::Vec3::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).normalized();
      for (const core::Vec3& corner : triangle) mesh.triangles.push_back({corner, normal, core::Vec2::zero()});
    }
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

host::Matrix4x4 projectionOf(const host::Camera& camera, float aspect) {
  // orthographicSize is half the height of the view, so the half width is that times the aspect.
  if (camera.orthographic)
    return orthographic(camera.orthographicSize * aspect, camera.orthographicSize, camera.nearClipPlane,
                        camera.farClipPlane);
  return perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
}

// An orthographic view looks the same way at every point: its eye stands this
// far behind the far plane, so that surfaces are lit and ordered as seen from
// that way alone.
constexpr float kOrthographicEyeDistance = 1.0e4f;

void viewThrough(SceneDrawList& list, const host::Camera& camera, float aspect) {
  const host::Transform& eye = camera.transform();
  // With a far plane at 1000 the eye stands 11000 back. The matrix below keeps the camera's real
  // position, since moving that back too would push the scene beyond the far plane.
  list.eye = camera.orthographic ? eye.position() - eye.forward() * (camera.farClipPlane + kOrthographicEyeDistance)
                                 : eye.position();
  list.viewProjection = projectionOf(camera, aspect) * worldToCamera(eye.position(), eye.rotation());
}

// The camera's viewport on the target; its rect counts rows from the bottom.
DrawViewport viewportOf(const host::Camera& camera, int width, int height) {
  const host::Rect part = camera.clampedRect();
  const auto column = [width](float fraction) { return static_cast<int>(std::lround(fraction * static_cast<float>(width))); };
  const auto row = [height](float fraction) { return static_cast<int>(std::lround(fraction * static_cast<float>(height))); };
  // Rounding the edges and not the sizes lets neighbouring viewports meet exactly. On 601 rows the
  // upper half has bottom 301 and top 601, so it starts at row 0 with height 300; the lower half
  // starts at row 300 with height 301.
  const int left = column(part.x), right = column(part.x + part.width);
  const int bottom = row(part.y), top = row(part.y + part.height);
  return {left, height - top, right - left, top - bottom};
}

void paintAs(SceneDrawList& list, const host::Camera& camera) {
  list.clear = camera.clearFlags;
  list.background = camera.backgroundColor;
  list.skyTop = camera.skyTopColor;
  list.skyBottom = camera.skyBottomColor;
}

std::vector<core::Vec3> edgesOf(const std::vector<Triangle>& triangles) {
  std::vector<core::Vec3> lines;
  // Three edges of two ends each make six points a triangle. An edge shared by two triangles is
  // listed twice.
  lines.reserve(triangles.size() * 6);
  for (const Triangle& t : triangles) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      lines.push_back(t[corner]);
      lines.push_back(t[(corner + 1) % 3]);
    }
  }
  return lines;
}

}  // namespace

SceneDrawList sceneDrawList(host::World& world, const host::Camera* camera, int width, int height,
                            bool colliderWireframes) {
  SceneDrawList list;
  list.viewport = {0, 0, width, height};
  if (camera == nullptr) return list;
  list.viewport = viewportOf(*camera, width, height);
  paintAs(list, *camera);
  // The floor of 1 keeps a viewport without height from dividing by zero.
  viewThrough(list, *camera, static_cast<float>(list.viewport.width) / static_cast<float>(std::max(list.viewport.height, 1)));
  list.ambient = world.service<host::RenderSettings>().ambientLight;
  list.lights = lightsOf(world);
  list.meshes = meshesOf(collectSolids(world));
  addMeshSurfaces(world, list.meshes);
  if (colliderWireframes) list.lines = edgesOf(colliderOutlines(world));
  return list;
}

}  // namespace frontend
