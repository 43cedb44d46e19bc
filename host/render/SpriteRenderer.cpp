/*
 * Turns a sprite's pixel rectangle into four corners in object space, each paired with its texture
 * coordinates.
 */
#include "host/render/SpriteRenderer.hpp"

namespace host {

std::array<SpriteRenderer::Corner, 4> SpriteRenderer::corners() const {
  const Rect& rect = sprite->rect();
  const Texture& texture = *sprite->texture();
  const float unitsPerPixel = 1.f / sprite->pixelsPerUnit();
  const float width = rect.width * unitsPerPixel, height = rect.height * unitsPerPixel;
  // The pivot lands on the origin: 100 x 50 pixels at 100 per unit with a centred pivot gives left
  // -0.5 and bottom -0.25.
  const float left = -sprite->pivot().x * width, bottom = -sprite->pivot().y * height;
  const float mirrorX = flipX ? -1.f : 1.f, mirrorY = flipY ? -1.f : 1.f;
  // Flips negate positions while the texture coordinates stay, so flipping one axis also reverses
  // the winding of the corners.
  const auto at = [&](float x, float y) { return core::Vec3{mirrorX * x, mirrorY * y, 0.f}; };
  // The rectangle counts rows from the texture's top; texture coordinates from its bottom.
  const auto textureWidth = static_cast<float>(texture.width()), textureHeight = static_cast<float>(texture.height());
  const float u0 = rect.x / textureWidth, u1 = (rect.x + rect.width) / textureWidth;
  // For a texture 200 high, a rectangle at y 50 with height 50 gives vTop 0.75 and vBottom 0.5.
  const float vTop = 1.f - rect.y / textureHeight, vBottom = 1.f - (rect.y + rect.height) / textureHeight;
  return {{{at(left, bottom), {u0, vBottom}},
           {at(left + width, bottom), {u1, vBottom}},
           {at(left + width, bottom + height), {u1, vTop}},
           {at(left, bottom + height), {u0, vTop}}}};
}

}  // namespace host
