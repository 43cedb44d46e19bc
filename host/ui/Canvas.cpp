/*
 * Works out how many screen pixels a canvas unit covers and, from that, how large the screen is in
 * canvas units.
 */
#include "host/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/World.hpp"
#include "host/render/Screen.hpp"

namespace host::ui {

float Canvas::scaleFor(float screenWidth, float screenHeight) const {
  // The lower bound keeps the factor above zero, because rect() divides by it.
  if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-3f);
  // Blending the logarithms keeps a screen twice as wide and half as high at scale 1 for a match of 0.5.
  const float byWidth = std::log2(screenWidth / std::max(referenceResolution.x, 1.f));
  const float byHeight = std::log2(screenHeight / std::max(referenceResolution.y, 1.f));
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // For a 1920 x 1080 reference, a 3840 x 1080 screen gives 1 by width and 0 by height; a match of
  // 0.5 yields 2^0.5, about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

float Canvas::scale() const {
  const CanvasRect screen = screenRect(world());
  return scaleFor(screen.width, screen.height);
}

CanvasRect Canvas::rect() const {
  const CanvasRect screen = screenRect(world());
  const float factor = scaleFor(screen.width, screen.height);
  return {0.f, 0.f, screen.width / factor, screen.height / factor};
}

CanvasRect Canvas::screenRect(World& world) {
  const Screen& screen = world.service<Screen>();
  return {0.f, 0.f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

}  // namespace host::ui
