#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/render/PrimitiveMesh.hpp"

namespace host {
class Camera;
class GameObject;
class Light;
class Mesh;
class Renderer;
class Sprite;
class World;
}  // namespace host

// The scene files' kit for the world a player sees: objects placed by a pose,
// drawn as a primitive shape in one colour, the cameras that look at them and
// the light that shows them. Looks and poses are named values or table rows in
// the scene files, so a designer reads what stands where.
namespace content::scene {

// What an object looks like: its material's name, its shape and its colour.
struct Look {
  const char* material;
  host::PrimitiveType shape;
  core::RgbaF colour;
};

// Where an object stands in its parent: position, turn (Euler angles in
// degrees) and size along its own axes.
struct Pose {
  core::Vec3 position;
  core::Vec3 degrees;
  core::Vec3 size{1.f, 1.f, 1.f};
};

// One part of a prop made of several shapes: its look and its pose in the prop.
struct Part {
  Look look;
  Pose pose;
};

// A pose at `position`, `size` large and unturned.
Pose at(core::Vec3 position, core::Vec3 size = {1.f, 1.f, 1.f});

// Gives `object` the look's shared primitive mesh and a renderer in its colour.
host::Renderer& paint(host::GameObject& object, const Look& look);
// The same with a mesh of its own (a terrain's surface, ...) in place of the look's shape.
host::Renderer& paint(host::GameObject& object, std::shared_ptr<const host::Mesh> mesh, const Look& look);

// A new object that only shows `look`, at `pose` below `parent` (a root
// without one). Its size is its scale, so it does not change the size of any
// collider on the parent.
host::GameObject& shape(host::World& world, const std::string& name, const Look& look, const Pose& pose,
                        host::GameObject* parent = nullptr);

// Adds each part below `parent` as a shape named after its material.
void addParts(host::World& world, host::GameObject& parent, std::span<const Part> parts);

// One colour of a pixel picture: the character that stands for it in the
// picture's rows, and the colour.
struct Ink {
  char key;
  core::Rgba32 colour;
};

// A sprite painted from rows of characters, the top row first, one pixel a
// character in the ink of its key; a character without an ink is clear.
// Rows shorter than the longest are clear to its end. Its pivot is a fraction
// of the picture from its bottom-left; `pixelsPerUnit` pixels make a world unit.
std::shared_ptr<const host::Sprite> pixelSprite(std::span<const std::string_view> rows, std::span<const Ink> inks,
                                                float pixelsPerUnit, core::Vec2 pivot = {0.5f, 0.5f});

// Makes `object` the scene's main camera, looking along its forward axis.
host::Camera& mainCamera(host::GameObject& object);
// The scene's main camera below `parent` (a root without one), at `position`
// looking at `target` (both in world space).
host::Camera& mainCamera(host::World& world, const core::Vec3& position, const core::Vec3& target,
                         host::GameObject* parent = nullptr);

// The scene's main camera of a 2D scene at `position`, looking along +z
// without perspective, `halfHeight` world units above and below its centre.
host::Camera& sideViewCamera(host::World& world, const core::Vec3& position, float halfHeight);

// How a scene is lit: the sun's direction (Euler angles in degrees of the
// object it shines along), its colour and intensity, and the ambient colour.
struct Lighting {
  core::Vec3 sunDegrees;
  core::RgbaF sunColour;
  float sunIntensity;
  core::RgbaF ambient;
};

// The scene's sun, and its ambient colour.
host::Light& light(host::World& world, const Lighting& lighting);

}  // namespace content::scene
