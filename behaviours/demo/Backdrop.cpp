/*
 * Clears the framebuffer service's picture to the chosen colour on every update.
 */
#include "behaviours/demo/Backdrop.hpp"

#include "host/core/World.hpp"
#include "host/render/Framebuffer.hpp"

namespace behaviours::demo {

void Backdrop::update() { world().service<host::Framebuffer>().clear(colour); }

}  // namespace behaviours::demo
