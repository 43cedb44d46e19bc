#pragma once

#include "host/core/Service.hpp"

namespace host {

class Material;
class RenderTexture;

// The graphics device: what it supports, and image copies for image
// post-processing. Reached as world.service<Graphics>().
class Graphics : public Service {
 public:
  explicit Graphics(World& world) : Service(world) {}

  // Whether cameras can post-process their image (true unless a test or the
  // platform says otherwise).
  bool supportsImageEffects() const { return supportsImageEffects_; }
  void setSupportsImageEffects(bool supported) { supportsImageEffects_ = supported; }

  // Copies `source` over the whole of `destination`, stretched to its size,
  // each pixel turned by the material's shader (unchanged without a material).
  static void blit(const RenderTexture& source, RenderTexture& destination,
                   const Material* material = nullptr);

 private:
  bool supportsImageEffects_ = true;
};

}  // namespace host
