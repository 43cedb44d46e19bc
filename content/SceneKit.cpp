/*
 * Builds the visible parts of a scene from plain values: painted shapes, pixel sprites, cameras
 * and a sun. shape() and addParts() end in paint(), which pairs a mesh with a renderer, and the
 * camera helpers all end in the overload that tags an object and adds the camera. Returned
 * references point to components or objects held by the world's objects, so callers can adjust
 * them but do not own them.
 */
#include "content/SceneKit.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Light.hpp"
#include "host/render/Material.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/RenderSettings.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Sprite.hpp"
#include "host/render/Texture.hpp"

namespace content::scene {

Pose at(core::Vec3 position, core::Vec3 size) { return {position, core::Vec3::zero(), size}; }

namespace {

host::Renderer& addRenderer(host::GameObject& object, const Look& look) {
  auto& renderer = object.addComponent<host::Renderer>();
  // Every call makes a new material, so two objects painted with the same look can be recoloured
  // separately.
  renderer.sharedMaterials = {std::make_shared<host::Material>(look.material, look.colour)};
  return renderer;
}

}  // namespace

host::Renderer& paint(host::GameObject& object, const Look& look) {
  host::addPrimitiveMesh(object, look.shape);
  return addRenderer(object, look);
}

// Only the look's material name and colour are used here; its shape is ignored. The mesh itself is
// shared, not copied.
host::Renderer& paint(host::GameObject& object, std::shared_ptr<const host::Mesh> mesh, const Look& look) {
  object.addComponent<host::MeshFilter>().sharedMesh = std::move(mesh);
  return addRenderer(object, look);
}

host::GameObject& shape(host::World& world, const std::string& name, const Look& look, const Pose& pose,
                        host::GameObject* parent) {
  host::GameObject& object = world.createObject(name, parent);
  host::Transform& transform = object.transform();
  // The pose is applied in local terms, so with a parent it is relative to that parent and follows
  // it.
  transform.setLocalPosition(pose.position);
  transform.setLocalEulerAngles(pose.degrees);
  transform.setLocalScale(pose.size);
  paint(object, look);
  return object;
}

void addParts(host::World& world, host::GameObject& parent, std::span<const Part> parts) {
  for (const Part& part : parts) shape(world, part.look.material, part.look, part.pose, &parent);
}

std::shared_ptr<const host::Sprite> pixelSprite(std::span<const std::string_view> rows, std::span<const Ink> inks,
                                                float pixelsPerUnit, core::Vec2 pivot) {
  // Width and height are at least 1, so a picture without rows, or with only empty ones, becomes a
  // single clear pixel. Rows of 3, 5 and 4 characters give a texture of 5 by 3.
  std::size_t width = 1;
  for (const std::string_view row : rows) width = std::max(width, row.size());
  const int columns = static_cast<int>(width), lines = std::max(static_cast<int>(rows.size()), 1);
  auto picture = std::make_shared<host::Texture>(columns, lines);
  // Cleared first, because the loop below writes only pixels that have an ink; gaps and the ends
  // of short rows keep this value.
  picture->fill({0, 0, 0, 0});
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      // If two inks have the same key, the first one is used.
      const auto ink = std::find_if(inks.begin(), inks.end(), [&](const Ink& i) { return i.key == rows[y][x]; });
      if (ink != inks.end()) picture->setPixel(static_cast<int>(x), static_cast<int>(y), ink->colour);
    }
  }
  // Must come before the sprite is made, since the picture is moved into it and the local pointer
  // is empty afterwards.
  picture->apply();
  const host::Rect whole{0.f, 0.f, static_cast<float>(columns), static_cast<float>(lines)};
  return std::make_shared<host::Sprite>(std::move(picture), whole, pivot, pixelsPerUnit);
}

host::Camera& mainCamera(host::GameObject& object) {
  object.setTag(std::string(host::Camera::kMainCameraTag));
  return object.addComponent<host::Camera>();
}

host::Camera& mainCamera(host::World& world, const core::Vec3& position, const core::Vec3& target,
                         host::GameObject* parent) {
  host::GameObject& object = world.createObject("Main Camera", parent);
  // Set in world space after the object has its parent, so the parent's own pose does not shift
  // it. The position comes before lookAt(), because the direction is taken from where the object
  // stands.
  object.transform().setPosition(position);
  object.transform().lookAt(target);
  return mainCamera(object);
}

host::Camera& sideViewCamera(host::World& world, const core::Vec3& position, float halfHeight) {
  // The target is one unit further along z: from (3, 2, -10) the camera looks at (3, 2, -9),
  // straight ahead wherever it stands.
  host::Camera& camera = mainCamera(world, position, position + core::Vec3{0.f, 0.f, 1.f});
  camera.orthographic = true;
  camera.orthographicSize = halfHeight;
  return camera;
}

host::Light& light(host::World& world, const Lighting& lighting) {
  host::GameObject& object = world.createObject("Sun");
  object.transform().setEulerAngles(lighting.sunDegrees);
  auto& sun = object.addComponent<host::Light>();
  sun.color = lighting.sunColour;
  sun.intensity = lighting.sunIntensity;
  // The ambient colour belongs to the world's render settings and not to the sun, so a second call
  // replaces it while adding another light.
  world.service<host::RenderSettings>().ambientLight = lighting.ambient;
  return sun;
}

}  // namespace content::scene
