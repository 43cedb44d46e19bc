/*
 * Keeps one texture matched to the screen size and remembers the last clear colour, so that a
 * resize repaints in it.
 */
#include "host/render/Framebuffer.hpp"

#include "host/render/Screen.hpp"
#include "host/core/World.hpp"

namespace host {

Framebuffer::Framebuffer(World& world)
    : Service(world), pixels_(world.service<Screen>().width(), world.service<Screen>().height()) {}

Texture& Framebuffer::pixels() {
  const Screen& screen = world().service<Screen>();
  if (pixels_.width() != screen.width() || pixels_.height() != screen.height()) {
    pixels_ = Texture(screen.width(), screen.height());
    // clear() calls pixels() again, so the new texture must already be in place, or the two would
    // call each other without end.
    clear(clearColour_);
  }
  return pixels_;
}

void Framebuffer::clear(const core::RgbaF& colour) {
  clearColour_ = colour;
  pixels().fill(core::toRgba32(colour));
}

const Texture& Framebuffer::capture() {
  Texture& picture = pixels();
  if (captureDrawer_) captureDrawer_(picture);
  return picture;
}

}  // namespace host
