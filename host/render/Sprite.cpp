/*
 * Builds sprites from a texture rectangle or from encoded image bytes.
 */
#include "host/render/Sprite.hpp"

#include "host/render/ImageCodec.hpp"

namespace host {

// A pixelsPerUnit that is not above zero becomes 100, which keeps the division in
// SpriteRenderer::corners() finite.
Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, core::Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit > 0.f ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::fromImageBytes(std::string_view bytes) {
  auto texture = std::make_shared<Texture>(1, 1);
  ImageCodec::loadImage(*texture, bytes);
  // Measured after loadImage(), because decoding may have changed the texture's size from 1 by 1.
  const Rect whole{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return std::make_shared<Sprite>(texture, whole, core::Vec2{0.5f, 0.5f});
}

}  // namespace host
