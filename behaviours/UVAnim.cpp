/*
 * Takes the material's texture offset at start, then accumulates it in curx and cury and writes it
 * back every frame. The material is looked up anew on each update rather than kept.
 */
#include "behaviours/UVAnim.hpp"

#include "host/core/MissingReference.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/render/Renderer.hpp"

namespace behaviours {

// Null both without a renderer and without a material, so callers need only one check.
host::Material* UVAnim::ownMaterial() const {
  auto* renderer = gameObject().getComponent<host::Renderer>();
  return renderer ? renderer->material() : nullptr;
}

void UVAnim::start() {
  const host::Material* material = ownMaterial();
  if (!host::requireReferences(*this, "UVAnim", {{"renderer with a material", material != nullptr}})) return;
  const core::Vec2 offset = material->mainTextureOffset();
  // Starting from the current offset avoids a jump on the first update.
  curx = offset.x;
  cury = offset.y;
}

void UVAnim::update() {
  host::Material* material = ownMaterial();
  if (material == nullptr) return;  // the renderer went away since the first frame
  const float frameTime = world().time().deltaTime();
  curx += frameTime * speedx;
  cury += frameTime * speedy;
  material->setMainTextureOffset({curx, cury});
}

}  // namespace behaviours
