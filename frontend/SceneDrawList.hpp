#pragma once

#include <memory>
#include <vector>

#include "core/RgbaF.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Matrix4x4.hpp"

namespace host {
class Texture;
class World;
}  // namespace host

namespace frontend {

// A corner of a drawn triangle, in world space.
struct DrawVertex {
  core::Vec3 position;
  core::Vec3 normal;
  core::Vec2 uv;
};

// A surface in one material: three vertices a triangle. The texture's
// coordinates are the vertices' times the scale plus the offset; without a
// texture the colour alone is drawn. An alpha below 1, or `blended`, blends
// it over what is behind it. Lights leave a highlight of `specular` strength
// on it, the smaller and sharper the higher its `shininess`.
struct MeshDraw {
  std::vector<DrawVertex> triangles;
  core::RgbaF colour = core::RgbaF::white();
  std::shared_ptr<const host::Texture> texture;
  core::Vec2 textureOffset = core::Vec2::zero();
  core::Vec2 textureScale{1.f, 1.f};
  bool blended = false;  // blended whatever its colour's alpha: a picture whose texels may be clear
  bool clampedTexture = false;  // the texture shown once, its edges not blending with the opposite ones
  float specular = 0.15f;
  float shininess = 32.f;
};

// A light: directional (from infinitely far along `vector`, the way it
// travels) or a point (shining from `vector`, fading out at `range`).
struct LightDraw {
  bool directional = true;
  core::Vec3 vector;
  core::RgbaF colour;  // colour x intensity
  float range = 0.f;
};

// The part of the target a scene is drawn to, in the target's pixels: the
// column and row of its corner at the lowest row index (the picture's top,
// since a target's first row is its top), then its size.
struct DrawViewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Everything one frame of the scene draws, as data: the view, the light, the
// background and the surfaces. The GL back end draws it; nothing in it
// refers back to the world.
struct SceneDrawList {
  host::Matrix4x4 viewProjection = host::Matrix4x4::identity();  // world to clip space
  core::Vec3 eye;  // the camera's position; for an orthographic view, a point far back along its forward axis
  DrawViewport viewport;  // painted and drawn to alone; the rest of the target is left as it was
  host::Camera::ClearFlags clear = host::Camera::ClearFlags::Skybox;
  core::RgbaF background;  // for a solid colour clear
  core::RgbaF skyTop = host::Camera::kDefaultSkyTop;
  core::RgbaF skyBottom = host::Camera::kDefaultSkyBottom;
  core::RgbaF ambient;
  std::vector<LightDraw> lights;
  std::vector<MeshDraw> meshes;
  // Lines drawn over the surfaces in one colour, two ends a line (the
  // colliders' wireframes when they are asked for).
  std::vector<core::Vec3> lines;
  core::RgbaF lineColour{0.2f, 1.f, 0.3f, 1.f};
};

// The scene of `world` on a target of `width` x `height` pixels as `camera`
// sees it, with its projection, clear and viewport; without a camera
// (nullptr), only the default sky over the whole target. Renderers with a
// mesh draw it, sprite renderers their sprite as a textured quad; other
// renderers draw as their object's collider (a box or a sphere) or a unit box; colliders alone are not drawn. The scene's lights
// shine over its ambient colour; a scene without a light has one sun.
// With `colliderWireframes`, every collider's shape is outlined as well.
SceneDrawList sceneDrawList(host::World& world, const host::Camera* camera, int width, int height,
                            bool colliderWireframes = false);

}  // namespace frontend
