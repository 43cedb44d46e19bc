#pragma once

#include <array>
#include <memory>

#include "core/RgbaF.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Sprite.hpp"

namespace host {

// Draws its sprite as a flat picture in its object's x-y plane, facing along
// the object's z axis: the sprite's rectangle at its pixels per unit, its
// pivot at the object's position, tinted by `color`. The picture's clear
// texels show what lies behind it. flipX and flipY mirror it about its pivot.
// Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  core::RgbaF color = core::RgbaF::white();
  bool flipX = false;
  bool flipY = false;

  // A corner of the drawn picture in the object's own space, with the
  // texture coordinates there (0..1, v counted up from the texture's bottom row).
  struct Corner {
    core::Vec3 position;
    core::Vec2 uv;
  };
  // The corners of the sprite's bottom-left, bottom-right, top-right and
  // top-left, where the flips put them. Needs a sprite with a texture.
  std::array<Corner, 4> corners() const;
};

}  // namespace host
