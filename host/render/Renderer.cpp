/*
 * Switches a renderer from its shared materials to private copies once materials() has run;
 * drawnMaterial() follows the switch without triggering it.
 */
#include "host/render/Renderer.hpp"

#include "host/core/World.hpp"
#include "host/render/Rendering.hpp"

namespace host {

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!copied_) {
    // An empty shared slot stays empty in the copy, so slot numbers match in both lists.
    for (const auto& shared : sharedMaterials)
      own_.push_back(shared ? std::make_shared<Material>(*shared) : std::shared_ptr<Material>());
    // Set even for an empty list, so later calls return own_ without copying again.
    copied_ = true;
  }
  return own_;
}

Material* Renderer::material() {
  auto& own = materials();
  return own.empty() ? nullptr : own.front().get();
}

void Renderer::joinFacilities() { world().service<Rendering>(); }

const Material* Renderer::drawnMaterial() const { return drawnMaterial(0); }

const Material* Renderer::drawnMaterial(std::size_t slot) const {
  const auto& drawn = copied_ ? own_ : sharedMaterials;
  return slot < drawn.size() ? drawn[slot].get() : nullptr;
}

}  // namespace host
