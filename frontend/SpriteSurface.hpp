#pragma once

#include "frontend/SceneDrawList.hpp"

namespace host {
class SpriteRenderer;
}

namespace frontend {

// A sprite renderer's picture as a quad in world space: two triangles with the
// sprite's texture over its rectangle (clamped at its edges), in the
// renderer's colour, blended over what is behind it. Empty (no triangles) without a sprite or its texture.
MeshDraw spriteSurface(const host::SpriteRenderer& renderer);

}  // namespace frontend
