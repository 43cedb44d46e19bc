#pragma once

#include <memory>
#include <vector>

#include "host/core/Component.hpp"
#include "host/render/Material.hpp"

namespace host {

// Draws its object with a list of materials. The shared materials may be used
// by many renderers; materials() gives this renderer copies of its own, made
// from the shared ones on first use, so changing them touches no other object.
class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  std::vector<std::shared_ptr<Material>>& materials();
  // The first of this renderer's own materials, or nullptr when it has none.
  Material* material();
  // The material the renderer draws with first, without making copies: its
  // own when it has them, else the first shared one; nullptr when it has none.
  const Material* drawnMaterial() const;
  // The same for the material slot `slot` (nullptr past the last one).
  const Material* drawnMaterial(std::size_t slot) const;

 private:
  // An enabled renderer makes its world's Rendering watch for a scene without a camera.
  void joinFacilities() final;

  std::vector<std::shared_ptr<Material>> own_;
  bool copied_ = false;
};

}  // namespace host
